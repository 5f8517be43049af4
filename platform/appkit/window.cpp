/*
 * Models a window as stored properties plus a transcript. A setter records its message with the
 * argument as text and then stores the value; the property getters record too, so reading state
 * also lengthens the log. The optional properties first pass through require, which throws before
 * anything is logged or changed. The frame and the standard buttons are derived from the style
 * mask at construction, and after that storing one property does not adjust another.
 */
#include "platform/appkit/window.hpp"

namespace appkit {
namespace {

// Lowercase hexadecimal without padding, taken four bits at a time from the low end. 132 gives 4,
// then 8 is put in front of it, for "0x84".
std::string hex(std::uint64_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  // The body runs once even for zero, so an empty mask prints as "0x0" and not as a bare "0x".
  do {
    out.insert(out.begin(), kDigits[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  return "0x" + out;
}

// Grows only the height, and leaves the origin where it was: a titled window with content 600 high
// gets a frame 628 high, while a borderless one keeps 600.
NSRect frameForContentRect(NSRect content, NSWindowStyleMask styleMask) {
  if (styleMask & NSWindowStyleMaskTitled) content.size.height += kTitleBarHeight;
  return content;
}

}  // namespace

const char* selectorName(WindowSelector selector) {
  switch (selector) {
    case WindowSelector::setCollectionBehavior:
      return "setCollectionBehavior:";
    case WindowSelector::setMovable:
      return "setMovable:";
    case WindowSelector::setMovableByWindowBackground:
      return "setMovableByWindowBackground:";
    case WindowSelector::setShowsResizeIndicator:
      return "setShowsResizeIndicator:";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so compilers can
  // warn when a new selector is not handled here.
  return "";
}

bool OptionalWindowSetters::has(WindowSelector selector) const {
  switch (selector) {
    case WindowSelector::setCollectionBehavior:
      return setCollectionBehavior;
    case WindowSelector::setMovable:
      return setMovable;
    case WindowSelector::setMovableByWindowBackground:
      return setMovableByWindowBackground;
    case WindowSelector::setShowsResizeIndicator:
      return setShowsResizeIndicator;
  }
  // An unknown selector counts as one the window lacks, so require throws for it.
  return false;
}

NSWindow::NSWindow(NSRect contentRect, NSWindowStyleMask styleMask, NSBackingStoreType backing, bool defer,
                   OptionalWindowSetters setters, std::shared_ptr<MessageLog> log)
    : NSWindow("NSWindow", contentRect, styleMask, backing, defer, setters, std::move(log)) {}

// Both public and subclass construction end here. The log parameter has been moved from by the
// time the body runs, so the body must use log_.
NSWindow::NSWindow(std::string className, NSRect contentRect, NSWindowStyleMask styleMask, NSBackingStoreType backing,
                   bool defer, OptionalWindowSetters setters, std::shared_ptr<MessageLog> log)
    : className_(std::move(className)),
      log_(std::move(log)),
      setters_(setters),
      styleMask_(styleMask),
      frame_(frameForContentRect(contentRect, styleMask)) {
  // Logs the content rectangle as it was passed, not the frame computed from it. A buffered,
  // non-deferred window with mask 15 ends its argument with "0xf 2 NO".
  record("initWithContentRect:styleMask:backing:defer:", toString(contentRect) + " " + hex(styleMask) + " " +
                                                             std::to_string(static_cast<int>(backing)) + " " +
                                                             boolText(defer));
  // The buttons get the window's own log, so their messages and the window's fall into one
  // sequence.
  if (styleMask & NSWindowStyleMaskTitled) {
    closeButton_.emplace("closeButton", log_);
    miniaturizeButton_.emplace("miniaturizeButton", log_);
    zoomButton_.emplace("zoomButton", log_);
  }
}

NSWindow::~NSWindow() = default;

void NSWindow::record(const char* selector, std::string argument) {
  log_->record(className_, selector, std::move(argument));
}

// Throws unless this kind of window has the optional setter. A getter is checked against its
// setter's flag, so isMovable fails exactly where setMovable: does; sent puts the message really
// used into the error text.
void NSWindow::require(WindowSelector selector, const char* sent) {
  if (!setters_.has(selector)) throw UnrecognizedSelector(className_ + " does not respond to " + sent);
}

// Asking is itself a message and is recorded whatever the answer. It does not throw for a setter
// the window lacks, so it can be sent ahead of any optional one.
bool NSWindow::respondsToSelector(WindowSelector selector) {
  record("respondsToSelector:", selectorName(selector));
  return setters_.has(selector);
}

NSWindowStyleMask NSWindow::styleMask() {
  record("styleMask");
  return styleMask_;
}

// Replaces the whole mask; to change one bit, a caller combines it with the current value first.
// The frame and buttons stay as construction made them.
void NSWindow::setStyleMask(NSWindowStyleMask mask) {
  record("setStyleMask:", hex(mask));
  styleMask_ = mask;
}

NSButton* NSWindow::standardWindowButton(NSWindowButton button) {
  record("standardWindowButton:", std::to_string(static_cast<int>(button)));
  // Stays null for a number outside the enumeration, which then gets the same nil answer as a
  // window without buttons.
  std::optional<NSButton>* slot = nullptr;
  switch (button) {
    case NSWindowCloseButton:
      slot = &closeButton_;
      break;
    case NSWindowMiniaturizeButton:
      slot = &miniaturizeButton_;
      break;
    case NSWindowZoomButton:
      slot = &zoomButton_;
      break;
  }
  // The pointer leads into the window's own member, so it is valid only while the window lives and
  // the caller must not delete it.
  return slot != nullptr && slot->has_value() ? &**slot : nullptr;
}

NSWindowCollectionBehavior NSWindow::collectionBehavior() {
  require(WindowSelector::setCollectionBehavior, "collectionBehavior");
  record("collectionBehavior");
  return collectionBehavior_;
}

void NSWindow::setCollectionBehavior(NSWindowCollectionBehavior behavior) {
  // The check comes before the record, so a refused message leaves neither a log entry nor a
  // changed value.
  require(WindowSelector::setCollectionBehavior, "setCollectionBehavior:");
  record("setCollectionBehavior:", hex(behavior));
  collectionBehavior_ = behavior;
}

bool NSWindow::isMovable() {
  require(WindowSelector::setMovable, "isMovable");
  record("isMovable");
  return movable_;
}

void NSWindow::setMovable(bool movable) {
  require(WindowSelector::setMovable, "setMovable:");
  record("setMovable:", boolText(movable));
  movable_ = movable;
}

bool NSWindow::isMovableByWindowBackground() {
  require(WindowSelector::setMovableByWindowBackground, "isMovableByWindowBackground");
  record("isMovableByWindowBackground");
  return movableByWindowBackground_;
}

void NSWindow::setMovableByWindowBackground(bool movable) {
  require(WindowSelector::setMovableByWindowBackground, "setMovableByWindowBackground:");
  record("setMovableByWindowBackground:", boolText(movable));
  movableByWindowBackground_ = movable;
}

bool NSWindow::showsResizeIndicator() {
  require(WindowSelector::setShowsResizeIndicator, "showsResizeIndicator");
  record("showsResizeIndicator");
  return showsResizeIndicator_;
}

void NSWindow::setShowsResizeIndicator(bool shows) {
  require(WindowSelector::setShowsResizeIndicator, "setShowsResizeIndicator:");
  record("setShowsResizeIndicator:", boolText(shows));
  showsResizeIndicator_ = shows;
}

NSRect NSWindow::frame() {
  record("frame");
  return frame_;
}

// The rectangle is taken as the full frame, with no title bar height added, and is not clamped to
// the minimum and maximum sizes. The display flag appears only in the log.
void NSWindow::setFrame(NSRect frame, bool display) {
  record("setFrame:display:", toString(frame) + " " + boolText(display));
  frame_ = frame;
}

NSSize NSWindow::minSize() {
  record("minSize");
  return minSize_;
}

void NSWindow::setMinSize(NSSize size) {
  record("setMinSize:", toString(size));
  minSize_ = size;
}

NSSize NSWindow::maxSize() {
  record("maxSize");
  return maxSize_;
}

// Stored as given, without a comparison with the minimum size or a change to the current frame.
void NSWindow::setMaxSize(NSSize size) {
  record("setMaxSize:", toString(size));
  maxSize_ = size;
}

NSSize NSWindow::contentMinSize() {
  record("contentMinSize");
  return contentMinSize_;
}

void NSWindow::setContentMinSize(NSSize size) {
  record("setContentMinSize:", toString(size));
  contentMinSize_ = size;
}

NSSize NSWindow::contentMaxSize() {
  record("contentMaxSize");
  return contentMaxSize_;
}

void NSWindow::setContentMaxSize(NSSize size) {
  record("setContentMaxSize:", toString(size));
  contentMaxSize_ = size;
}

// Keeps the flag for isReleasedWhenClosed to report; it has no effect on the lifetime of this C++
// object.
void NSWindow::setReleasedWhenClosed(bool released) {
  record("setReleasedWhenClosed:", boolText(released));
  releasedWhenClosed_ = released;
}

void NSWindow::setTitlebarAppearsTransparent(bool transparent) {
  record("setTitlebarAppearsTransparent:", boolText(transparent));
  titlebarAppearsTransparent_ = transparent;
}

void NSWindow::setTitleVisibility(NSWindowTitleVisibility visibility) {
  // Enumerations are logged by number, so a hidden title prints as "1".
  record("setTitleVisibility:", std::to_string(static_cast<int>(visibility)));
  titleVisibility_ = visibility;
}

void NSWindow::setAnimationBehavior(NSWindowAnimationBehavior behavior) {
  record("setAnimationBehavior:", std::to_string(static_cast<int>(behavior)));
  animationBehavior_ = behavior;
}

bool NSWindow::isReleasedWhenClosed() {
  record("isReleasedWhenClosed");
  return releasedWhenClosed_;
}

bool NSWindow::titlebarAppearsTransparent() {
  record("titlebarAppearsTransparent");
  return titlebarAppearsTransparent_;
}

NSWindowTitleVisibility NSWindow::titleVisibility() {
  record("titleVisibility");
  return titleVisibility_;
}

NSWindowAnimationBehavior NSWindow::animationBehavior() {
  record("animationBehavior");
  return animationBehavior_;
}

}  // namespace appkit
