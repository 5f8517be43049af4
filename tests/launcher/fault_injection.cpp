// Linked into a test build of the launcher (with --wrap for calloc, strdup,
// free and foundation::Bundle::mainBundle) so that tests can make the steps
// the running system never lets fail fail on request, and see what the
// launcher gives back. TOVANU_TEST_FAIL names the failure:
//   "calloc"    the argument vector cannot be allocated;
//   "strdup:N"  the Nth copy (1 = the target path) cannot be made;
//   "bundle"    the launcher's own bundle path cannot be obtained.
// TOVANU_TEST_EXECUTABLE_PATH gives the path by which the system names the
// running executable, so that its bundle path may be one the running
// system never gives on Linux (with "." and ".." components or doubled
// separators). Without either the build behaves as the launcher.
//
// The argument vector and its copies are never to be freed: a free of one
// of them writes "freed an argument copy" to standard error, which the
// tests read.

#include "platform/foundation/bundle.hpp"

#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

const char* failure() { return std::getenv("TOVANU_TEST_FAIL"); }

bool failing(const char* what) {
  const char* wanted = failure();
  return wanted != nullptr && std::strcmp(wanted, what) == 0;
}

bool failingCopy(unsigned number) {
  const char* wanted = failure();
  if (wanted == nullptr || std::strncmp(wanted, "strdup:", 7) != 0) return false;
  return std::strtoul(wanted + 7, nullptr, 10) == number;
}

unsigned copiesMade = 0;

// What calloc and strdup handed out, as far as there is room to note it.
constexpr std::size_t kNoted = 1024;
void* handedOut[kNoted];
std::size_t handedOutCount = 0;

void* note(void* memory) {
  if (memory != nullptr && handedOutCount < kNoted) handedOut[handedOutCount++] = memory;
  return memory;
}

bool wasHandedOut(const void* memory) {
  for (std::size_t i = 0; i < handedOutCount; ++i) {
    if (handedOut[i] == memory) return true;
  }
  return false;
}

}  // namespace

// The bundle wrappers stand under the C++ function's mangled name so the
// linker's --wrap can reach them; clang warns that a C++ return type is not
// C, which is the point here.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

extern "C" {

void* __real_calloc(std::size_t count, std::size_t size);
char* __real_strdup(const char* text);
void __real_free(void* memory);
std::optional<foundation::Bundle> __real__ZN10foundation6Bundle10mainBundleEv();

void* __wrap_calloc(std::size_t count, std::size_t size) {
  if (failing("calloc")) return nullptr;
  return note(__real_calloc(count, size));
}

char* __wrap_strdup(const char* text) {
  if (failingCopy(++copiesMade)) return nullptr;
  return static_cast<char*>(note(__real_strdup(text)));
}

void __wrap_free(void* memory) {
  if (memory != nullptr && wasHandedOut(memory)) {
    static constexpr char kLine[] = "freed an argument copy\n";
    (void)!::write(STDERR_FILENO, kLine, sizeof kLine - 1);
  }
  __real_free(memory);
}

std::optional<foundation::Bundle> __wrap__ZN10foundation6Bundle10mainBundleEv() {
  if (failing("bundle")) return std::nullopt;
  if (const char* executable = std::getenv("TOVANU_TEST_EXECUTABLE_PATH")) {
    return foundation::Bundle::forExecutable(executable);
  }
  return __real__ZN10foundation6Bundle10mainBundleEv();
}

}  // extern "C"

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
