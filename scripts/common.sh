# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 zarvin developers
# Shared by scripts/run and scripts/test: installs the Debian packages that
# are missing and builds the program. Sourced, not run.

ZARVIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# build_depends build|test: the packages that debian/control's
# Build-Depends, the one list of what the build needs, names for building
# (those without <!nocheck>) or for the tests besides (those with it); of
# alternatives the first. debhelper-compat, which only dpkg-buildpackage
# needs, is left out (scripts/debian-package installs debhelper).
build_depends() {
    awk -v want="$1" '
        /^#/ { next }
        /^[^ \t]/ { in_field = ($0 ~ /^Build-Depends:/) ; sub(/^Build-Depends:/, "") }
        in_field { field = field " " $0 }
        END {
            count = split(field, entries, ",")
            for (i = 1; i <= count; i++) {
                entry = entries[i]
                kind = (entry ~ /<!nocheck>/) ? "test" : "build"
                sub(/\|.*/, "", entry)
                split(entry, words, " ")
                if (words[1] != "" && words[1] != "debhelper-compat" && kind == want) print words[1]
            }
        }' "$ZARVIN_ROOT/debian/control"
}
# What building needs: debian/control's Build-Depends, and the compiler and
# make, which Debian's builders always have (build-essential) and so the
# Build-Depends do not name.
mapfile -t ZARVIN_BUILD_PACKAGES < <(build_depends build)
ZARVIN_BUILD_PACKAGES+=(make g++)
# What running needs besides: the toolkit's Russian catalogue and the fonts
# that the tests see too.
ZARVIN_RUN_PACKAGES=(qt6-translations-l10n fonts-dejavu-core)
# The same for a build against Qt 5.15 (ZARVIN_QT=5) instead.
ZARVIN_QT5_BUILD_PACKAGES=(cmake make g++ qtbase5-dev qtbase5-dev-tools libgl-dev fonts-dejavu-core qttranslations5-l10n)
# What the tests need besides (debian/control's <!nocheck> Build-Depends): a
# real X server and tools to drive it, a fixed clock, the fonts and the
# toolkit's Russian catalogue.
mapfile -t ZARVIN_TEST_PACKAGES < <(build_depends test)
# The Qt 6 styles and platform themes that Debian packages, as a desktop
# brings them along (GNOME's: the Adwaita styles and the GTK platform theme).
# The tests paint in every installed style, so that each run covers them;
# Debian 13 adds Oxygen, Kvantum and Breeze.
ZARVIN_QT6_STYLE_PACKAGES=(adwaita-qt6 qt6-gtk-platformtheme)
ZARVIN_QT6_STYLE_PACKAGES_DEBIAN13=(kde-style-oxygen-qt6 qt-style-kvantum kde-style-breeze)
# qt6_style_packages: the style packages of this Debian release.
qt6_style_packages() {
    local release
    release=$(. /etc/os-release 2>/dev/null && echo "${VERSION_ID:-0}")
    echo "${ZARVIN_QT6_STYLE_PACKAGES[@]}"
    if [ "${release%%.*}" -ge 13 ] 2>/dev/null; then
        echo "${ZARVIN_QT6_STYLE_PACKAGES_DEBIAN13[@]}"
    fi
}
# What scripts/gtk-theme needs besides the tests' packages and the styles: a
# session bus of its own and, on it, the accessibility bus that a desktop
# has (GTK asks for it, and warns on stderr when the bus cannot be found).
ZARVIN_GTK_THEME_PACKAGES=(dbus-daemon at-spi2-core)
# What scripts/fuzz needs besides: clang and its libFuzzer runtime.
ZARVIN_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
# What scripts/screen-reader needs besides the build: the screen reader and
# its speech server, a session bus, an X server with a tool to type on it, a
# fixed clock.
ZARVIN_SCREEN_READER_PACKAGES=(orca speech-dispatcher python3-pyatspi at-spi2-core dbus xvfb xdotool faketime)
# What scripts/memcheck needs besides.
ZARVIN_MEMCHECK_PACKAGES=(valgrind)
# What scripts/package-smoke needs besides: the package's tools and checkers,
# an X server with a window manager, and tools to read the screen.
ZARVIN_PACKAGE_PACKAGES=(dpkg-dev lintian rpm rpmlint appstream desktop-file-utils imagemagick x11-utils xvfb xdotool openbox)
# What scripts/debian-package needs besides the Build-Depends: Debian's
# package build (with build-essential, which it checks for) and its checker,
# and git and xz for the upstream tarball.
ZARVIN_DEBIAN_PACKAGE_PACKAGES=(build-essential dpkg-dev debhelper lintian git xz-utils)
# What scripts/wayland-session needs: the compositor, and what builds its
# test module. The toolkit's Wayland plugin comes with ZARVIN_QT: qt6-wayland
# or qtwayland5.
ZARVIN_WAYLAND_PACKAGES=(weston libweston-10-dev pkgconf gcc imagemagick)

# count_logo_pixels IMAGE: how many pixels of IMAGE have the colour of the
# start page's logo, a dark blue panel.
count_logo_pixels() {
    convert "$1" -fuzz 6% -fill black +opaque "#2B4C7F" -fill white -opaque "#2B4C7F" \
        -format "%[fx:int(mean*w*h+0.5)]" info:
}
# What scripts/debian13 needs to make a Debian 13 root and clone into it.
ZARVIN_DEBIAN13_PACKAGES=(debootstrap debian-archive-keyring git)
# What scripts/windows needs: the MinGW compiler, the host's Qt tools for the
# toolkit for Windows, Wine for its tests, and NSIS and icoutils for its
# packages.
ZARVIN_WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools xz-utils wine64 fonts-wine faketime fonts-dejavu-core nsis icoutils)
# What it needs besides when it builds that toolkit from Debian's source.
ZARVIN_WINDOWS_QT_SOURCE_PACKAGES=(dpkg-dev perl python3 qt6-translations-l10n)
# What scripts/windows-smoke needs: an X server with a window manager, tools
# to read the screen and to set and press its keys, and unzip.
ZARVIN_WINDOWS_SMOKE_PACKAGES=(xvfb xauth xdotool x11-utils x11-xkb-utils python3-xlib imagemagick openbox unzip)
# check_window_icon WINDOW FOLDER ICONS SIZE...: the X window WINDOW's
# _NET_WM_ICON, which the title bar and the window list show, must hold the
# icon of the folder ICONS (data/icons) in each SIZE, pixel for pixel; FOLDER
# receives each of its icons as icon-<w>x<h>.pam.
check_window_icon() {
    local window=$1 folder=$2 icons=$3 size differing
    shift 3
    xprop -len 16000000 -id "$window" -notype 32c _NET_WM_ICON >"$folder/icon.xprop"
    python3 - "$folder" >"$folder/icon-sizes" <<'EOF' || return 1
import sys
folder = sys.argv[1]
with open(folder + "/icon.xprop") as text:
    values = [int(v) for v in text.read().split("=", 1)[1].replace(",", " ").split()]
while values:
    width, height = values[0], values[1]
    pixels = values[2:2 + width * height]
    values = values[2 + width * height:]
    if len(pixels) != width * height:
        sys.exit("_NET_WM_ICON ends inside its %dx%d icon" % (width, height))
    with open("%s/icon-%dx%d.pam" % (folder, width, height), "wb") as out:
        out.write(b"P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n" % (width, height))
        out.write(bytes(b for argb in pixels for b in ((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24)))
    print("%dx%d" % (width, height))
EOF
    echo "_NET_WM_ICON sizes: $(tr "\n" " " <"$folder/icon-sizes")"
    for size in "$@"; do
        [ -f "$folder/icon-${size}x${size}.pam" ] || { echo "_NET_WM_ICON lacks ${size}x${size}" >&2; return 1; }
        # Compared premultiplied: where the icon is transparent its colour
        # does not count.
        differing=$(compare -metric AE -fuzz 2% \
                        \( "$folder/icon-${size}x${size}.pam" -background black -alpha remove \) \
                        \( "$icons/${size}x${size}/zarvin.png" -background black -alpha remove \) null: 2>&1 || true)
        [ "$differing" = 0 ] || { echo "_NET_WM_ICON ${size}x${size}: $differing pixels differ from the icon" >&2; return 1; }
    done
}
# What scripts/multi-config needs besides.
ZARVIN_MULTI_CONFIG_PACKAGES=(ninja-build)

# install_missing PACKAGE...: installs those of the packages that are not
# installed yet, with apt-get (through sudo when not root). With
# ZARVIN_NO_INSTALL=1 it installs nothing: it names what is missing and stops.
install_missing() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "${ZARVIN_NO_INSTALL:-0}" = 1 ]; then
        echo "These Debian packages are missing, and ZARVIN_NO_INSTALL=1 says not to install them: ${missing[*]}" >&2
        exit 1
    fi
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "This system has no apt-get. Install these packages (Debian names) and run again: ${missing[*]}" >&2
        exit 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Installing ${missing[*]} needs root, and sudo is not available. Install them as root and run again." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    # Another install running at the same time (a second script, the
    # system's own updates) holds apt's locks; wait for it rather than fail.
    local wait=(-o DPkg::Lock::Timeout=1200 -o Acquire::Retries=3)
    "${sudo[@]}" apt-get "${wait[@]}" update -q
    # Through env: sudo would drop the variable.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait[@]}" install -y -q --no-install-recommends "${missing[@]}"
}

# build DIR [CMAKE OPTION...]: configures DIR (once) and builds everything in it,
# or only the targets that ZARVIN_BUILD_TARGETS names.
build() {
    local dir=$1
    shift
    local targets=()
    [ -n "${ZARVIN_BUILD_TARGETS:-}" ] && targets=(--target ${ZARVIN_BUILD_TARGETS})
    cmake -S "$ZARVIN_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
}
