#pragma once

#include "platform/appkit/event.hpp"
#include "platform/appkit/menu_item.hpp"
#include "platform/appkit/object.hpp"
#include "platform/appkit/selector.hpp"
#include "platform/appkit/string.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace chrome::internal {

// The plain description of one main-menu item, from which `Build` makes the
// AppKit item and, for a submenu, the whole tree below it. Menu builders
// write descriptions as values, copy them into a parent's submenu list,
// build the top one and let them go: a description should not outlive the
// builder that made it. Exposed so the menu builders and their tests share
// it.
//
// Two forms: an item names its title's string id and sets what it needs of
// the rest; a separator sets `is_separator` and keeps string id 0 (only its
// tag, hidden and removed flags count).
//
// Copying copies every field: the target is retained again, the string
// argument and the submenu are copied child by child. Destroying one
// releases the target first, then destroys its children from last to first
// and frees the string argument.
struct MenuItemBuilder {
  bool is_separator = false;
  int string_id = 0;
  // When not empty, the title is the string formatted with it in its first
  // placeholder.
  std::u16string string_arg = {};
  int tag = 0;
  // Nil sends the action along the responder chain.
  appkit::Retained<appkit::NSObject> target = {};
  appkit::SEL action = {};
  // The item's own key equivalent and modifiers, used only when the command
  // accelerator map has no entry for the tag.
  appkit::NSString key_equivalent = {};
  appkit::NSEventModifierFlags key_equivalent_modifier_mask = 0;
  // Shown in place of the item before it while its modifiers are held.
  bool is_alternate = false;
  // Yields no item at all.
  bool is_removed = false;
  // The children of a submenu item; present but empty still makes an
  // (empty) submenu.
  std::optional<std::vector<MenuItemBuilder>> submenu = {};
  // Built, then hidden.
  bool is_hidden = false;
  // A disabled title line.
  bool is_section_header = false;
  // A system symbol shown beside the title from macOS 26 on.
  std::optional<appkit::NSString> symbol_name = {};

  ~MenuItemBuilder();

  // The item this describes, with its submenu built child by child; null
  // (nil) when the description is removed.
  std::shared_ptr<appkit::NSMenuItem> Build() const;
};

}  // namespace chrome::internal
