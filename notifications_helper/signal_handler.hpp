#pragma once

namespace notifications_helper {

// For SIGTERM, SIGINT and SIGHUP: deletes the FIFO path if it still names
// the FIFO this process made, and ends the process with status 0. Only
// async-signal-safe calls.
void signalHandler(int signalNumber);

}  // namespace notifications_helper
