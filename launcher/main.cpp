// Tovanu Login Launcher: starts the login browser that stands beside this
// program's own bundle, in this very process, passing on the arguments that
// follow the launcher's own name.

#include "platform/foundation/bundle.hpp"
#include "platform/foundation/file_manager.hpp"
#include "platform/foundation/path_string.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The browser's main executable, relative to the folder that holds both
// bundles.
constexpr char kBrowserExecutable[] = "Tovanu Login.app/Contents/MacOS/Tovanu Login";

// The browser's argument vector. It is never freed: execv replaces the
// process, and when it fails the process ends right after. Kept here, it
// stays reachable until then, so the memory checkers do not count it as lost.
char** volatile browserArguments = nullptr;

}  // namespace

int main(int argc, char* argv[]) {
  int status = 1;
  {  // The path objects live in this scope and are released when it ends.
    // The target lies in the folder that holds the launcher's bundle. Without
    // a bundle path there is no target at all, and the not-found line names
    // the executable's place inside the folder only.
    std::string targetPath = kBrowserExecutable;
    bool haveTarget = false;
    if (const std::optional<foundation::Bundle> bundle = foundation::Bundle::mainBundle();
        bundle && !bundle->bundlePath().empty()) {
      const std::string folder =
          foundation::stringByStandardizingPath(foundation::stringByDeletingLastPathComponent(bundle->bundlePath()));
      targetPath = foundation::stringByAppendingPathComponent(folder, kBrowserExecutable);
      haveTarget = true;
    }

    // Any kind of file will do here; whether it can be run is for execv to
    // find out.
    if (!haveTarget || !foundation::FileManager::defaultManager().fileExistsAtPath(targetPath)) {
      std::fprintf(stderr, "Target executable not found at %s\n", targetPath.c_str());
      status = 1;
    } else {
      const char* const representation = foundation::fileSystemRepresentation(targetPath);

      // One slot for each of the launcher's arguments (at least one, for the
      // target path) and a terminating null slot, all null to begin with.
      const std::size_t slots = static_cast<std::size_t>(argc > 0 ? argc : 1) + 1;
      char** const arguments = static_cast<char**>(std::calloc(slots, sizeof(char*)));
      browserArguments = arguments;

      // Slot 0 is the target path: the launcher's own name is not passed on.
      // An absent argument stays absent.
      bool copied = arguments != nullptr && representation != nullptr;
      if (copied) {
        arguments[0] = ::strdup(representation);
        copied = arguments[0] != nullptr;
      }
      for (int i = 1; copied && i < argc; ++i) {
        if (argv[i] == nullptr) continue;
        arguments[i] = ::strdup(argv[i]);
        copied = arguments[i] != nullptr;
      }

      if (!copied) {
        std::fputs("Failed to allocate memory for arguments\n", stderr);
        status = 1;
      } else {
        ::execv(representation, arguments);
        // Only reached when the browser could not replace the launcher.
        const int error = errno;
        std::perror("execv failed");
        status = error != 0 ? error : 1;
      }
    }
  }
  return status;
}
