#pragma once

#include "platform/appkit/event.hpp"
#include "platform/appkit/image.hpp"
#include "platform/appkit/message_log.hpp"
#include "platform/appkit/object.hpp"
#include "platform/appkit/selector.hpp"
#include "platform/appkit/string.hpp"

#include <memory>
#include <optional>
#include <string>

namespace appkit {

class NSMenu;

// A menu item's check mark.
enum NSControlStateValue : long {
  NSControlStateValueMixed = -1,
  NSControlStateValueOff = 0,
  NSControlStateValueOn = 1,
};

// One item of a menu: a regular item, a separator or a section header. It
// records, in its own log and in order, every message that sets one of its
// properties or its submenu, from the message that made it on; reading a
// property is not recorded (menu walks read them all the time).
//
// As in AppKit, a new regular item is enabled, not hidden, has tag 0, no
// target and the Command modifier mask; separators and section headers are
// disabled. The target is not retained. Items are shared (a menu and its
// caller both hold them); one item is in at most one menu.
class NSMenuItem {
 private:
  struct Passkey {
    explicit Passkey() = default;
  };

 public:
  enum class Kind { kRegular, kSeparator, kSectionHeader };

  // `initWithTitle:action:keyEquivalent:`.
  static std::shared_ptr<NSMenuItem> initWithTitle(NSString title, SEL action, NSString keyEquivalent);
  static std::shared_ptr<NSMenuItem> separatorItem();
  // A section header (a disabled title line). The class answers this from
  // macOS 14 on; on an older system it throws `UnrecognizedSelector`.
  static std::shared_ptr<NSMenuItem> sectionHeaderWithTitle(NSString title);

  NSMenuItem(Passkey, Kind kind, NSString title, SEL action, NSString keyEquivalent);
  NSMenuItem(const NSMenuItem&) = delete;
  NSMenuItem& operator=(const NSMenuItem&) = delete;
  ~NSMenuItem();

  Kind kind() const { return kind_; }
  bool isSeparatorItem() const { return kind_ == Kind::kSeparator; }
  bool isSectionHeader() const { return kind_ == Kind::kSectionHeader; }

  const NSString& title() const { return title_; }
  void setTitle(NSString title);
  SEL action() const { return action_; }
  void setAction(SEL action);
  NSObject* target() const { return target_; }
  void setTarget(NSObject* target);
  int tag() const { return tag_; }
  void setTag(int tag);
  const NSString& keyEquivalent() const { return keyEquivalent_; }
  void setKeyEquivalent(NSString keyEquivalent);
  NSEventModifierFlags keyEquivalentModifierMask() const { return keyEquivalentModifierMask_; }
  void setKeyEquivalentModifierMask(NSEventModifierFlags mask);
  bool isAlternate() const { return alternate_; }
  void setAlternate(bool alternate);
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden);
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  NSControlStateValue state() const { return state_; }
  void setState(NSControlStateValue state);
  const std::optional<NSImage>& image() const { return image_; }
  void setImage(std::optional<NSImage> image);

  // Null (nil) when the item has none.
  const std::shared_ptr<NSMenu>& submenu() const { return submenu_; }
  bool hasSubmenu() const { return submenu_ != nullptr; }
  // Null removes the submenu.
  void setSubmenu(std::shared_ptr<NSMenu> submenu);

  // The menu that holds the item; null when none does.
  NSMenu* menu() const { return menu_; }

  const std::shared_ptr<MessageLog>& messageLog() const { return log_; }

 private:
  friend class NSMenu;

  void record(const char* selector, std::string argument = {});

  Kind kind_;
  std::shared_ptr<MessageLog> log_ = std::make_shared<MessageLog>();
  NSString title_;
  SEL action_;
  NSObject* target_ = nullptr;
  int tag_ = 0;
  NSString keyEquivalent_;
  NSEventModifierFlags keyEquivalentModifierMask_ = NSEventModifierFlagCommand;
  bool alternate_ = false;
  bool hidden_ = false;
  bool enabled_ = true;
  NSControlStateValue state_ = NSControlStateValueOff;
  std::optional<NSImage> image_;
  std::shared_ptr<NSMenu> submenu_;
  NSMenu* menu_ = nullptr;
};

}  // namespace appkit
