// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

// Called right before and right after the application object is created.
// Without a display to open a window on (no X server or Wayland compositor
// that can be reached, and no other window system chosen) the toolkit would
// print the list of its platform plugins and abort. In between these two
// calls the program says instead, in one sentence on standard error, that it
// needs a graphical session, then in one line what the toolkit said failed
// (the display it could not reach, or the platform plugin it could not load
// and the ones it has), and ends with exit status 1. What the toolkit prints
// while it starts is held back meanwhile and passed on once it has started.
void expect_graphical_session();
void graphical_session_opened();

// The window draws with the processor alone and never with OpenGL: on X the
// toolkit is told before it starts not to load its OpenGL support, which
// would bring in the system's OpenGL driver for nothing, tens of MiB, and
// short of address space abort the process inside that driver ("LLVM ERROR:
// out of memory"). A choice of the user's own (QT_XCB_GL_INTEGRATION) stays.
void draw_without_opengl();
