/*
 * Turns a description into AppKit items, recursing through the submenu list. `Build` settles the
 * form first: removed, separator, section header, then ordinary item, so an earlier flag overrides
 * a later one. Only an ordinary item gets a key, action, target, symbol or submenu.
 */
#include "login_browser/main_menu/menu_item_builder.hpp"

#include "platform/appkit/image.hpp"
#include "platform/appkit/menu.hpp"
#include "platform/appkit/system_version.hpp"
#include "platform/chromium/menus/accelerators_cocoa.hpp"
#include "platform/chromium/menus/key_equivalent_and_modifier_mask.hpp"
#include "platform/chromium/menus/l10n_util.hpp"

namespace chrome::internal {

MenuItemBuilder::~MenuItemBuilder() {
  // The object references go first, then the children from last to first,
  // then the string argument.
  target = {};
  key_equivalent = {};
  symbol_name.reset();
  if (submenu) {
    while (!submenu->empty()) submenu->pop_back();
  }
  string_arg = {};
}

std::shared_ptr<appkit::NSMenuItem> MenuItemBuilder::Build() const {
  if (is_removed) return nullptr;

  if (is_separator) {
    std::shared_ptr<appkit::NSMenuItem> item = appkit::NSMenuItem::separatorItem();
    // Zero means no tag, so the separator keeps AppKit's default.
    if (tag != 0) item->setTag(tag);
    item->setHidden(is_hidden);
    return item;
  }

  const appkit::NSString title = string_arg.empty() ? l10n_util::GetNSStringWithFixup(string_id)
                                                    : l10n_util::GetNSStringFWithFixup(string_id, string_arg);

  if (is_section_header) {
    std::shared_ptr<appkit::NSMenuItem> item;
    // Real section headers exist from macOS 14 on; older systems get a disabled item without
    // action or key.
    if (appkit::MacOSMajorVersion() >= 14) {
      item = appkit::NSMenuItem::sectionHeaderWithTitle(title);
    } else {
      item = appkit::NSMenuItem::initWithTitle(title, appkit::SEL(), appkit::NSString());
      item->setEnabled(false);
    }
    if (tag != 0) item->setTag(tag);
    item->setHidden(is_hidden);
    return item;
  }

  // The command accelerator map wins over the description's own key.
  appkit::NSString item_key_equivalent = key_equivalent;
  appkit::NSEventModifierFlags item_modifier_mask = key_equivalent_modifier_mask;
  // With tag 0 the map is not asked. A Command "e" written on an untagged entry thus survives,
  // while on a tagged one a map entry replaces both key and modifiers, never just one of them.
  if (tag != 0) {
    if (const ui::Accelerator* accelerator = AcceleratorsCocoa::GetInstance()->GetAcceleratorForCommand(tag)) {
      const KeyEquivalentAndModifierMask equivalent = GetKeyEquivalentAndModifierMaskFromAccelerator(*accelerator);
      item_key_equivalent = equivalent.keyEquivalent();
      item_modifier_mask = equivalent.modifierMask();
    }
  }

  // An item that opens a submenu sends nothing.
  const appkit::SEL item_action = submenu ? appkit::SEL() : action;

  std::shared_ptr<appkit::NSMenuItem> item = appkit::NSMenuItem::initWithTitle(title, item_action, item_key_equivalent);
  // A null target is meaningful: AppKit then looks for a handler along the responder chain.
  item->setTarget(target.get());
  item->setTag(tag);
  item->setKeyEquivalentModifierMask(item_modifier_mask);
  item->setAlternate(is_alternate);
  item->setHidden(is_hidden);

  if (appkit::MacOSMajorVersion() >= 26 && symbol_name) {
    item->setImage(appkit::NSImage::imageWithPrivateSystemSymbolName(*symbol_name, std::nullopt));
  }

  if (submenu) {
    std::shared_ptr<appkit::NSMenu> menu = appkit::NSMenu::initWithTitle(title);
    for (const MenuItemBuilder& child : *submenu) {
      // Removed children build to null and are left out, so they take no place in the menu.
      if (std::shared_ptr<appkit::NSMenuItem> built = child.Build()) menu->addItem(std::move(built));
    }
    item->setSubmenu(std::move(menu));
  }

  return item;
}

}  // namespace chrome::internal
