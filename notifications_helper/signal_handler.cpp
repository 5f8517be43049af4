/*
 * Deletes the path first, then leaves through `_exit`, which skips atexit handlers and stdio
 * flushing.
 */
#include "notifications_helper/signal_handler.hpp"

#include "notifications_helper/owned_fifo.hpp"

#include <unistd.h>

namespace notifications_helper {

void signalHandler(int /*signalNumber*/) {
  removeOwnedFifo();
  ::_exit(0);
}

}  // namespace notifications_helper
