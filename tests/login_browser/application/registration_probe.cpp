// Runs the application object's registration in a process of its own, so
// the main bundle is the bundle the program was copied into, and prints the
// messages the application object was sent, one a line. With
// "--plain-application-first" a plain application object exists before the
// registration starts.
#include "platform/appkit/application.hpp"
#include "platform/chromium/app/browser_cr_application.hpp"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--plain-application-first") == 0) {
    appkit::NSApplication::sharedApplication();
  }
  RegisterBrowserCrApp();
  for (const std::string& line : appkit::NSApp()->messageLog()->lines()) std::printf("%s\n", line.c_str());
  return 0;
}
