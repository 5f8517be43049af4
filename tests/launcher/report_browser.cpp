// Stands in for the login browser in the launcher's end-to-end tests. It
// writes what it was started with to standard output as NUL-ended fields:
//   "pid=<process id>", "marker=<TOVANU_TEST_MARKER>" (or "no-marker"),
//   "argc=<count>", then each argument.
// Then, when asked through the environment, it copies standard input to
// standard error (TOVANU_TEST_ECHO_STDIN), ends by a signal
// (TOVANU_TEST_SIGNAL) or ends with a given status (TOVANU_TEST_EXIT_STATUS).

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void field(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\0', stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  field("pid=" + std::to_string(::getpid()));
  const char* marker = std::getenv("TOVANU_TEST_MARKER");
  field(marker != nullptr ? std::string("marker=") + marker : std::string("no-marker"));
  field("argc=" + std::to_string(argc));
  for (int i = 0; i < argc; ++i) field(argv[i]);
  std::fflush(stdout);

  if (std::getenv("TOVANU_TEST_ECHO_STDIN") != nullptr) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) std::fwrite(buffer, 1, n, stderr);
  }
  if (const char* signalNumber = std::getenv("TOVANU_TEST_SIGNAL")) {
    ::signal(std::atoi(signalNumber), SIG_DFL);
    ::raise(std::atoi(signalNumber));
  }
  const char* exitStatus = std::getenv("TOVANU_TEST_EXIT_STATUS");
  return exitStatus != nullptr ? std::atoi(exitStatus) : 0;
}
