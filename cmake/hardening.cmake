# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 zarvin developers
#
# The hardening that Debian builds its packages with (dpkg-buildflags with
# hardening=+all): a position-independent program, stack protection, the
# checked variants of the C library's string and memory functions, and a
# relocation table that is read-only once the program has started.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong)
# MinGW's GCC 12 stops with an internal error on stack clash protection, and
# its C library keeps the stack protector's and the checked functions' code in
# libssp.
if(MINGW)
    link_libraries(ssp)
else()
    add_compile_options(-fstack-clash-protection)
endif()
# The checked functions need optimisation (glibc warns without it), and the
# sanitizers check those calls themselves.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
# A Windows program's linker knows no such table.
if(NOT WIN32)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
