#pragma once
// Processes seen by their PIDs: whether anything was sent to end one, and a process of the
// test's own on a chosen PID that has been freed.

#include <sys/types.h>

namespace e2e {

// Alive, not on its way out and with no signal waiting for it: nothing has been sent to end it.
// A kill shows at once as a pending signal, then as the exiting flag, then as a zombie (or
// no process), so this holds right after the sender acted, with no time left to pass.
bool Untouched(pid_t pid);

// A child of this process that takes the freed PID `pid` (root only: ns_last_pid names the PID
// before it, and other processes may take it first; then again) and waits to be ended. Its
// PID, which is `pid`; -1 when the PID could not be had.
pid_t TakePid(pid_t pid);
// Ends and reaps a child that TakePid made.
void EndTaker(pid_t taker);

}  // namespace e2e
