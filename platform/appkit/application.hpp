#pragma once

#include "platform/appkit/application_delegate.hpp"
#include "platform/appkit/image.hpp"
#include "platform/appkit/message_log.hpp"
#include "platform/appkit/object.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace appkit {

// How the application takes part in the user interface: regular (Dock icon
// and menu bar), accessory (neither; active only through its windows) or
// prohibited (no user interface at all).
enum NSApplicationActivationPolicy : long {
  NSApplicationActivationPolicyRegular = 0,
  NSApplicationActivationPolicyAccessory = 1,
  NSApplicationActivationPolicyProhibited = 2,
};

// The application object. There is one per process, made by the first
// `sharedApplication` and reachable as `NSApp()` from then on; it records
// every message it is sent.
//
// The launch, activation, reopen and last-window events the window server
// would deliver are driven by the caller through `finishLaunching`,
// `activate`, `reopen` and `lastWindowDidClose`; they send the delegate what
// the application would and are not themselves recorded.
class NSMenu;

class NSApplication : public NSObject {
 public:
  static constexpr const char* kClassName = "NSApplication";

  using Factory = std::function<std::unique_ptr<NSApplication>()>;

  // The shared application, made by `make` if there is none yet (a subclass
  // passes a factory of its own kind; the plain form makes an NSApplication).
  static NSApplication& sharedApplication();
  static NSApplication& sharedApplication(const Factory& make);

  // Ends the shared application so the next `sharedApplication` makes a new
  // one. A real process has one for its whole life; callers that drive
  // several start-ups in one process use this between them.
  static void resetSharedApplication();

  explicit NSApplication(std::shared_ptr<MessageLog> log = std::make_shared<MessageLog>());
  ~NSApplication() override;
  NSApplication(const NSApplication&) = delete;
  NSApplication& operator=(const NSApplication&) = delete;

  NSApplicationActivationPolicy activationPolicy();
  // Returns whether the policy took. The application starts regular.
  bool setActivationPolicy(NSApplicationActivationPolicy policy);

  void setApplicationIconImage(const NSImage& image);
  const std::optional<NSImage>& applicationIconImage() const { return icon_; }

  void setDelegate(NSApplicationDelegate* delegate);
  NSApplicationDelegate* delegate() const { return delegate_; }

  // Ends the application. A subclass may route the request elsewhere.
  virtual void terminate();
  bool isTerminated() const { return terminated_; }

  // Whether the application is of class `T` or a subclass of it.
  template <class T>
  bool isKindOfClass() {
    log_->record(receiverName(), "isKindOfClass:", T::kClassName);
    return isInstanceOf(dynamic_cast<T*>(this));
  }

  // Launch: the delegate's will-finish and did-finish launching, in order.
  void finishLaunching();
  // The application became active (a window was clicked, or it activated
  // itself): the delegate's did-become-active.
  void activate();
  // The running application was opened again. Returns the delegate's answer
  // (YES: the application's own reopen handling goes on).
  bool reopen(bool hasVisibleWindows);
  // The application's last window closed: the delegate is asked whether to
  // terminate, and on YES the application is sent `terminate:`.
  void lastWindowDidClose();

  // When set to false, `setActivationPolicy:` answers NO and the policy
  // stays, as when the window server refuses the change.
  void setAcceptsActivationPolicyChanges(bool accepts) { acceptsPolicyChanges_ = accepts; }

  // The menus the application shows and fills: the main menu, the
  // Services submenu the system fills with the available services, and the
  // Window and Help menus the system adds its own items to. Each setter
  // retains what it is given; nil clears.
  void setMainMenu(std::shared_ptr<NSMenu> menu);
  const std::shared_ptr<NSMenu>& mainMenu() const { return mainMenu_; }
  void setServicesMenu(std::shared_ptr<NSMenu> menu);
  const std::shared_ptr<NSMenu>& servicesMenu() const { return servicesMenu_; }
  void setWindowsMenu(std::shared_ptr<NSMenu> menu);
  const std::shared_ptr<NSMenu>& windowsMenu() const { return windowsMenu_; }
  void setHelpMenu(std::shared_ptr<NSMenu> menu);
  const std::shared_ptr<NSMenu>& helpMenu() const { return helpMenu_; }

  std::string description() const override { return receiverName(); }

  const std::shared_ptr<MessageLog>& messageLog() const { return log_; }

 protected:
  static bool isInstanceOf(const void* cast) { return cast != nullptr; }

  // The name the application's messages carry in the log.
  static const char* receiverName() { return "NSApp"; }
  MessageLog& log() { return *log_; }

 private:
  NSNotification notification(const char* name);

  std::shared_ptr<MessageLog> log_;
  NSApplicationActivationPolicy policy_ = NSApplicationActivationPolicyRegular;
  bool acceptsPolicyChanges_ = true;
  std::optional<NSImage> icon_;
  NSApplicationDelegate* delegate_ = nullptr;
  bool terminated_ = false;
  std::shared_ptr<NSMenu> mainMenu_;
  std::shared_ptr<NSMenu> servicesMenu_;
  std::shared_ptr<NSMenu> windowsMenu_;
  std::shared_ptr<NSMenu> helpMenu_;
};

// The shared application; null until `sharedApplication` made it.
NSApplication* NSApp();

}  // namespace appkit
