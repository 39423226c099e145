// The signals a terminal session answers. Those that end the program (SIGHUP, SIGTERM,
// SIGQUIT, SIGINT) are only noted by their handler; a size change (SIGWINCH) goes on to
// ncurses' handler. Both wake the input's wait, which then acts outside the handler.
#pragma once

namespace platform {

// Installs the handlers; called once the terminal is set up (ncurses has its SIGWINCH
// handler then). Safe to call again.
void CatchTerminalSignals();

// The ending signal caught first, 0 while none came.
int CaughtEndingSignal();

// Readable after a caught signal until DrainSignalWakes; for poll().
int SignalWakeDescriptor();
void DrainSignalWakes();

} // namespace platform
