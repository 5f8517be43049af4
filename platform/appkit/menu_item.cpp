/*
 * Builds the three kinds of menu item and logs the messages that change them. Each factory
 * constructs the item and then records the creating message, which makes it the first entry in
 * that item's own log. Setters record the new value as text before storing it, an order that
 * matters where the value is moved into the field. The back pointer to the holding menu is not set
 * here; NSMenu maintains it as a friend.
 */
#include "platform/appkit/menu_item.hpp"

#include "platform/appkit/menu.hpp"
#include "platform/appkit/system_version.hpp"
#include "platform/appkit/unrecognized_selector.hpp"

#include <utility>

namespace appkit {
namespace {

std::string quoted(const NSString& text) { return "\"" + toString(text) + "\""; }

std::string selectorText(SEL selector) { return selector.empty() ? "nil" : std::string(selector); }

// A non-empty symbol name marks a symbol image; otherwise the image came from a file and its path
// is shown.
std::string imageText(const std::optional<NSImage>& image) {
  if (!image) return "nil";
  if (!image->symbolName().empty()) return "symbol " + quoted(image->symbolName());
  return image->path();
}

const char* stateText(NSControlStateValue state) {
  switch (state) {
    case NSControlStateValueMixed:
      return "mixed";
    case NSControlStateValueOff:
      return "off";
    case NSControlStateValueOn:
      return "on";
  }
  // Reached when the enum carries a value other than the three named ones, such as 2 cast to the
  // type.
  return "?";
}

}  // namespace

// Regular items start enabled; separators and section headers start disabled, overriding the
// field's default of true. setEnabled does not look at the kind, so it can change this later.
NSMenuItem::NSMenuItem(Passkey, Kind kind, NSString title, SEL action, NSString keyEquivalent)
    : kind_(kind),
      title_(std::move(title)),
      action_(action),
      keyEquivalent_(std::move(keyEquivalent)),
      enabled_(kind == Kind::kRegular) {}

NSMenuItem::~NSMenuItem() = default;

std::shared_ptr<NSMenuItem> NSMenuItem::initWithTitle(NSString title, SEL action, NSString keyEquivalent) {
  auto item =
      std::make_shared<NSMenuItem>(Passkey(), Kind::kRegular, std::move(title), action, std::move(keyEquivalent));
  // Title and key equivalent are read back from the item because the parameters were moved into
  // it.
  item->record("initWithTitle:action:keyEquivalent:",
               quoted(item->title_) + " " + selectorText(action) + " " + quoted(item->keyEquivalent_));
  return item;
}

std::shared_ptr<NSMenuItem> NSMenuItem::separatorItem() {
  auto item = std::make_shared<NSMenuItem>(Passkey(), Kind::kSeparator, NSString(), SEL(), NSString());
  item->record("separatorItem");
  return item;
}

std::shared_ptr<NSMenuItem> NSMenuItem::sectionHeaderWithTitle(NSString title) {
  // Checked before anything is built, so a refusal creates no item and no log entry: version 13
  // throws, version 14 goes on.
  if (MacOSMajorVersion() < 14)
    throw UnrecognizedSelector("NSMenuItem does not respond to sectionHeaderWithTitle: before macOS 14");
  auto item = std::make_shared<NSMenuItem>(Passkey(), Kind::kSectionHeader, std::move(title), SEL(), NSString());
  item->record("sectionHeaderWithTitle:", quoted(item->title_));
  return item;
}

void NSMenuItem::record(const char* selector, std::string argument) {
  log_->record("NSMenuItem", selector, std::move(argument));
}

void NSMenuItem::setTitle(NSString title) {
  // The text has to be made before the move, which leaves the parameter's contents unspecified.
  record("setTitle:", quoted(title));
  title_ = std::move(title);
}

void NSMenuItem::setAction(SEL action) {
  record("setAction:", selectorText(action));
  action_ = action;
}

void NSMenuItem::setTarget(NSObject* target) {
  record("setTarget:", descriptionOf(target));
  // Stored as a raw pointer, so the target's owner must keep it alive or set the target to null
  // first.
  target_ = target;
}

void NSMenuItem::setTag(int tag) {
  record("setTag:", std::to_string(tag));
  tag_ = tag;
}

void NSMenuItem::setKeyEquivalent(NSString keyEquivalent) {
  record("setKeyEquivalent:", quoted(keyEquivalent));
  keyEquivalent_ = std::move(keyEquivalent);
}

void NSMenuItem::setKeyEquivalentModifierMask(NSEventModifierFlags mask) {
  // The mask is logged by flag names, so Command alone reads "Command" and an empty mask reads
  // "0".
  record("setKeyEquivalentModifierMask:", modifierFlagsText(mask));
  keyEquivalentModifierMask_ = mask;
}

void NSMenuItem::setAlternate(bool alternate) {
  record("setAlternate:", boolText(alternate));
  alternate_ = alternate;
}

void NSMenuItem::setHidden(bool hidden) {
  record("setHidden:", boolText(hidden));
  hidden_ = hidden;
}

void NSMenuItem::setEnabled(bool enabled) {
  record("setEnabled:", boolText(enabled));
  enabled_ = enabled;
}

void NSMenuItem::setState(NSControlStateValue state) {
  record("setState:", stateText(state));
  state_ = state;
}

void NSMenuItem::setImage(std::optional<NSImage> image) {
  record("setImage:", imageText(image));
  image_ = std::move(image);
}

void NSMenuItem::setSubmenu(std::shared_ptr<NSMenu> submenu) {
  record("setSubmenu:", menuText(submenu.get()));
  // The item becomes a co-owner of the new submenu and lets go of the previous one, which is
  // destroyed if nothing else holds it. The item's own menu() is unaffected, as it names the menu
  // that contains the item.
  submenu_ = std::move(submenu);
}

}  // namespace appkit
