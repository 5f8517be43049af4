#pragma once

#include "platform/appkit/button.hpp"
#include "platform/appkit/geometry.hpp"
#include "platform/appkit/message_log.hpp"
#include "platform/appkit/unrecognized_selector.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace appkit {

using NSWindowStyleMask = std::uint64_t;
inline constexpr NSWindowStyleMask NSWindowStyleMaskBorderless = 0;
inline constexpr NSWindowStyleMask NSWindowStyleMaskTitled = 1u << 0;
inline constexpr NSWindowStyleMask NSWindowStyleMaskClosable = 1u << 1;
inline constexpr NSWindowStyleMask NSWindowStyleMaskMiniaturizable = 1u << 2;
inline constexpr NSWindowStyleMask NSWindowStyleMaskResizable = 1u << 3;
inline constexpr NSWindowStyleMask NSWindowStyleMaskFullSizeContentView = 1u << 15;

using NSWindowCollectionBehavior = std::uint64_t;
inline constexpr NSWindowCollectionBehavior NSWindowCollectionBehaviorDefault = 0;
inline constexpr NSWindowCollectionBehavior NSWindowCollectionBehaviorManaged = 1u << 2;
inline constexpr NSWindowCollectionBehavior NSWindowCollectionBehaviorFullScreenPrimary = 1u << 7;
inline constexpr NSWindowCollectionBehavior NSWindowCollectionBehaviorFullScreenAuxiliary = 1u << 8;

enum NSWindowButton : int {
  NSWindowCloseButton = 0,
  NSWindowMiniaturizeButton = 1,
  NSWindowZoomButton = 2,
};

enum NSBackingStoreType : int { NSBackingStoreBuffered = 2 };

enum NSWindowTitleVisibility : int { NSWindowTitleVisible = 0, NSWindowTitleHidden = 1 };

enum NSWindowAnimationBehavior : int {
  NSWindowAnimationBehaviorDefault = 0,
  NSWindowAnimationBehaviorNone = 2,
  NSWindowAnimationBehaviorDocumentWindow = 3,
};

// The setters that not every kind of window has; a caller asks
// `respondsToSelector:` before sending one.
enum class WindowSelector { setCollectionBehavior, setMovable, setMovableByWindowBackground, setShowsResizeIndicator };

const char* selectorName(WindowSelector selector);

// Which of the optional setters a kind of window has.
struct OptionalWindowSetters {
  bool setCollectionBehavior = true;
  bool setMovable = true;
  bool setMovableByWindowBackground = true;
  bool setShowsResizeIndicator = true;

  static constexpr OptionalWindowSetters all() { return {}; }
  static constexpr OptionalWindowSetters none() {
    return {.setCollectionBehavior = false,
            .setMovable = false,
            .setMovableByWindowBackground = false,
            .setShowsResizeIndicator = false};
  }
  bool has(WindowSelector selector) const;
};

// The height a titled window's title bar adds to its content rectangle.
inline constexpr double kTitleBarHeight = 28;

// A window. It records every message it and its buttons are sent, under the
// window's class name. A titled window has the three standard buttons; a
// window without a title bar has none. Sending an optional setter (and its
// getter) to a window kind that lacks it throws `UnrecognizedSelector`.
class NSWindow {
 public:
  // `initWithContentRect:styleMask:backing:defer:`.
  NSWindow(NSRect contentRect, NSWindowStyleMask styleMask, NSBackingStoreType backing, bool defer,
           OptionalWindowSetters setters = OptionalWindowSetters::all(),
           std::shared_ptr<MessageLog> log = std::make_shared<MessageLog>());
  virtual ~NSWindow();
  NSWindow(const NSWindow&) = delete;
  NSWindow& operator=(const NSWindow&) = delete;

  // The window's class, as its messages are logged.
  const std::string& className() const { return className_; }

  bool respondsToSelector(WindowSelector selector);

  NSWindowStyleMask styleMask();
  void setStyleMask(NSWindowStyleMask mask);

  // The button, or null (nil) when the window has none of that kind.
  NSButton* standardWindowButton(NSWindowButton button);

  NSWindowCollectionBehavior collectionBehavior();
  void setCollectionBehavior(NSWindowCollectionBehavior behavior);

  bool isMovable();
  void setMovable(bool movable);
  bool isMovableByWindowBackground();
  void setMovableByWindowBackground(bool movable);
  bool showsResizeIndicator();
  void setShowsResizeIndicator(bool shows);

  // The frame: the content rectangle plus the title bar, in screen points.
  NSRect frame();
  void setFrame(NSRect frame, bool display);

  // The smallest and largest frame (title bar included).
  NSSize minSize();
  void setMinSize(NSSize size);
  NSSize maxSize();
  void setMaxSize(NSSize size);
  // The smallest and largest content rectangle, kept apart from the frame's
  // limits. An empty size sets no limit.
  NSSize contentMinSize();
  void setContentMinSize(NSSize size);
  NSSize contentMaxSize();
  void setContentMaxSize(NSSize size);

  void setReleasedWhenClosed(bool released);
  void setTitlebarAppearsTransparent(bool transparent);
  void setTitleVisibility(NSWindowTitleVisibility visibility);
  void setAnimationBehavior(NSWindowAnimationBehavior behavior);

  bool isReleasedWhenClosed();
  bool titlebarAppearsTransparent();
  NSWindowTitleVisibility titleVisibility();
  NSWindowAnimationBehavior animationBehavior();

  const std::shared_ptr<MessageLog>& messageLog() const { return log_; }

 protected:
  // For subclasses: the same, logged under the subclass's name.
  NSWindow(std::string className, NSRect contentRect, NSWindowStyleMask styleMask, NSBackingStoreType backing,
           bool defer, OptionalWindowSetters setters, std::shared_ptr<MessageLog> log);

  void record(const char* selector, std::string argument = {});

 private:
  void require(WindowSelector selector, const char* sent);

  std::string className_;
  std::shared_ptr<MessageLog> log_;
  OptionalWindowSetters setters_;
  NSWindowStyleMask styleMask_;
  NSRect frame_;
  std::optional<NSButton> closeButton_;
  std::optional<NSButton> miniaturizeButton_;
  std::optional<NSButton> zoomButton_;
  NSWindowCollectionBehavior collectionBehavior_ = NSWindowCollectionBehaviorDefault;
  bool movable_ = true;
  bool movableByWindowBackground_ = false;
  bool showsResizeIndicator_ = true;
  NSSize minSize_{};
  NSSize maxSize_{};
  NSSize contentMinSize_{};
  NSSize contentMaxSize_{};
  bool releasedWhenClosed_ = true;
  bool titlebarAppearsTransparent_ = false;
  NSWindowTitleVisibility titleVisibility_ = NSWindowTitleVisible;
  NSWindowAnimationBehavior animationBehavior_ = NSWindowAnimationBehaviorDefault;
};

}  // namespace appkit
