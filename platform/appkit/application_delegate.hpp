#pragma once

#include "platform/appkit/notification.hpp"

namespace appkit {

class NSApplication;

// The application's delegate. A delegate that does not implement a method
// gets what the application does without one: nothing, YES to a reopen
// (the application's own reopen handling) and NO to terminating after the
// last window closed.
class NSApplicationDelegate {
 public:
  virtual ~NSApplicationDelegate() = default;

  virtual void applicationWillFinishLaunching(const NSNotification&) {}
  virtual void applicationDidFinishLaunching(const NSNotification&) {}
  virtual void applicationDidBecomeActive(const NSNotification&) {}
  virtual bool applicationShouldHandleReopen(NSApplication&, bool /*hasVisibleWindows*/) { return true; }
  virtual bool applicationShouldTerminateAfterLastWindowClosed(NSApplication&) { return false; }
};

}  // namespace appkit
