/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Copyright 2026 zarvin developers */
/*
 * A module for Debian's weston 10 (weston --modules=PATH): on SIGUSR2 the
 * compositor asks every application window to close (xdg_toplevel.close),
 * as a user's click on a server-drawn close button or a shell's "close"
 * would, and logs each window's app_id. scripts/wayland-session uses it to
 * check that the program ends cleanly when its compositor closes it, and
 * that its window carries the application id. Built by that script with the C
 * compiler and libweston-10-dev.
 */
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <weston.h>

#include <signal.h>

static int close_windows(int signal_number, void *data)
{
    struct weston_compositor *compositor = data;
    struct weston_view *view;

    (void)signal_number;
    wl_list_for_each(view, &compositor->view_list, link)
    {
        if (weston_surface_is_desktop_surface(view->surface)) {
            struct weston_desktop_surface *window = weston_surface_get_desktop_surface(view->surface);
            const char *app_id = weston_desktop_surface_get_app_id(window);

            weston_log("weston_close_windows: closing a window of app_id %s\n", app_id ? app_id : "(none)");
            weston_desktop_surface_close(window);
        }
    }
    weston_log("weston_close_windows: asked the windows to close\n");
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
    struct wl_event_loop *loop = wl_display_get_event_loop(compositor->wl_display);

    (void)argc;
    (void)argv;
    if (!wl_event_loop_add_signal(loop, SIGUSR2, close_windows, compositor))
        return -1;
    weston_log("weston_close_windows: SIGUSR2 closes the windows\n");
    return 0;
}
