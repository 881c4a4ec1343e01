#pragma once
// Ending a program on SIGINT and SIGTERM. The embedded database engine catches both signals without
// ending the process (it passes them on to a handler installed before it), so a program that opens a
// database installs this at its start.

// From now on SIGINT and SIGTERM end the application's event loop, as closing its window would.
// Needs the application object; does nothing where the system has no such signals.
void QuitOnTerminationSignals();
