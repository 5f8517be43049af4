#include "notifications_helper/signal_handler.hpp"

#include "notifications_helper/fifo_path.hpp"

#include <unistd.h>

namespace notifications_helper {

void signalHandler(int /*signalNumber*/) {
  ::unlink(kFifoPath);
  ::_exit(0);
}

}  // namespace notifications_helper
