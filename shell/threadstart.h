// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <cstddef>

class QString;

// Called first thing in main, before any thread starts. The toolkit paints
// with a pool of threads, one for each processor core, and the C library
// would give each its own 8 MiB stack and 64 MiB heap: several hundred MiB of
// address space that the program never uses, and which a limit on it
// (ulimit -v) does not leave. Threads then get a 1 MiB stack and share the
// one heap. Only with the GNU C library; elsewhere it does nothing.
void keep_threads_small();

// Ends the program when memory runs out: when the toolkit could not start a
// thread (the thread's work would never be done, and the window would wait
// for it for ever, unpainted), or when an allocation fails with no one to
// catch it. The program says in one sentence that it is short of memory,
// then gives what failed in one line (the toolkit's own, or "std::bad_alloc"),
// and ends with exit status 1. Installs a message handler that passes every
// other message on.
void end_when_memory_runs_out();

// The same for one message caught by another handler: returns if `message`
// is not the toolkit's report of a thread that did not start.
void end_if_a_thread_did_not_start(const QString &message);

// The same, saying `what` in the second line, unless `bytes` can be had now:
// before a step of the toolkit's that would crash if one of its allocations
// failed.
void end_unless_memory_for(std::size_t bytes, const char *what);
