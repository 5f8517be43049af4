/*
 * Holds the one application object in a function-local slot and turns calls on it into log entries
 * and delegate callbacks. Setters record their message first and then store the value. The launch,
 * activation, reopen and last-window calls read the stored delegate and forward to it without
 * recording, though a yes to the last-window question ends in terminate, which does record. The
 * delegate is a raw pointer, so it must outlive its use here or be cleared with a null
 * setDelegate.
 */
#include "platform/appkit/application.hpp"

#include "platform/appkit/menu.hpp"

namespace appkit {
namespace {

// The process's one application object.
std::unique_ptr<NSApplication>& sharedSlot() {
  // Built on the first call, so it is ready even for code that runs during static initialization
  // elsewhere.
  static std::unique_ptr<NSApplication> shared;
  return shared;
}

}  // namespace

NSApplication* NSApp() { return sharedSlot().get(); }

NSApplication& NSApplication::sharedApplication() {
  return sharedApplication([] { return std::make_unique<NSApplication>(); });
}

// The factory runs only while the slot is empty; later calls ignore it and return the existing
// object, whatever its class. It must not return null, because the result is dereferenced. NSApp()
// stays null while the factory runs, as the slot is filled afterwards.
NSApplication& NSApplication::sharedApplication(const Factory& make) {
  std::unique_ptr<NSApplication>& shared = sharedSlot();
  if (!shared) shared = make();
  return *shared;
}

// Destroys the object, so references and NSApp() pointers taken earlier must not be used after
// this.
void NSApplication::resetSharedApplication() { sharedSlot().reset(); }

NSApplication::NSApplication(std::shared_ptr<MessageLog> log) : log_(std::move(log)) {}

NSApplication::~NSApplication() = default;

NSApplicationActivationPolicy NSApplication::activationPolicy() {
  log_->record(receiverName(), "activationPolicy");
  return policy_;
}

bool NSApplication::setActivationPolicy(NSApplicationActivationPolicy policy) {
  log_->record(receiverName(), "setActivationPolicy:", std::to_string(static_cast<long>(policy)));
  // A refused change has already been logged, so the entry alone does not show that the policy
  // took.
  if (!acceptsPolicyChanges_) return false;
  policy_ = policy;
  return true;
}

void NSApplication::setApplicationIconImage(const NSImage& image) {
  log_->record(receiverName(), "setApplicationIconImage:", image.path());
  icon_ = image;
}

void NSApplication::setDelegate(NSApplicationDelegate* delegate) {
  log_->record(receiverName(), "setDelegate:");
  delegate_ = delegate;
}

void NSApplication::terminate() {
  log_->record(receiverName(), "terminate:");
  terminated_ = true;
}

void NSApplication::setMainMenu(std::shared_ptr<NSMenu> menu) {
  // The text is taken before the move on the next line, which leaves the parameter null.
  log_->record(receiverName(), "setMainMenu:", menuText(menu.get()));
  mainMenu_ = std::move(menu);
}

void NSApplication::setServicesMenu(std::shared_ptr<NSMenu> menu) {
  log_->record(receiverName(), "setServicesMenu:", menuText(menu.get()));
  servicesMenu_ = std::move(menu);
}

void NSApplication::setWindowsMenu(std::shared_ptr<NSMenu> menu) {
  log_->record(receiverName(), "setWindowsMenu:", menuText(menu.get()));
  windowsMenu_ = std::move(menu);
}

void NSApplication::setHelpMenu(std::shared_ptr<NSMenu> menu) {
  log_->record(receiverName(), "setHelpMenu:", menuText(menu.get()));
  helpMenu_ = std::move(menu);
}

NSNotification NSApplication::notification(const char* name) { return NSNotification{name, this}; }

void NSApplication::finishLaunching() {
  if (delegate_ == nullptr) return;
  delegate_->applicationWillFinishLaunching(notification(NSApplicationWillFinishLaunchingNotification));
  delegate_->applicationDidFinishLaunching(notification(NSApplicationDidFinishLaunchingNotification));
}

void NSApplication::activate() {
  if (delegate_ != nullptr)
    delegate_->applicationDidBecomeActive(notification(NSApplicationDidBecomeActiveNotification));
}

bool NSApplication::reopen(bool hasVisibleWindows) {
  if (delegate_ == nullptr) return true;
  return delegate_->applicationShouldHandleReopen(*this, hasVisibleWindows);
}

void NSApplication::lastWindowDidClose() {
  // Without a delegate nothing is asked and the application stays. terminate is virtual, so a
  // subclass's override receives this request too.
  if (delegate_ != nullptr && delegate_->applicationShouldTerminateAfterLastWindowClosed(*this)) terminate();
}

}  // namespace appkit
