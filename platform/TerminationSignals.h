// Ending the program by a signal (SIGTERM at logout or shutdown, SIGHUP when
// its terminal goes away, SIGINT for Ctrl+C) closes a window the normal way:
// it saves what it saves when the user closes it, and the program then ends
// through its ordinary exit, which also removes the run's temporary folder.
//
// The signal handler does nothing but write the signal's number into a pipe,
// the one kind of work a handler may safely do; the event loop reads the pipe
// and closes the window.
#pragma once

class QWidget;

// Closes window (QWidget::close) when SIGTERM, SIGHUP or SIGINT arrives. The
// handlers are installed at the first call, which needs the application
// object; false when they cannot be installed.
bool CloseOnTerminationSignals(QWidget* window);
