/*
 * Appends one item per tab to the Tab submenu and takes them off again from the end.
 */
#include "platform/chromium/app/tab_menu_bridge.hpp"

#include "platform/appkit/menu.hpp"

TabMenuBridge::TabMenuBridge(appkit::NSMenuItem* tab_menu_item, std::vector<Tab> tabs) : tab_menu_item_(tab_menu_item) {
  appkit::NSMenu* menu = tab_menu_item_->submenu().get();
  if (menu == nullptr) return;
  // Must be counted before the first tab is added, as the destructor trims back to this number:
  // with 5 static items and 3 tabs, it removes indexes 7, 6 and 5.
  static_items_ = menu->numberOfItems();
  for (const Tab& tab : tabs) {
    std::shared_ptr<appkit::NSMenuItem> item = appkit::NSMenuItem::initWithTitle(tab.title, "activateTab:", u"");
    item->setTarget(&listener_);
    item->setState(tab.active ? appkit::NSControlStateValueOn : appkit::NSControlStateValueOff);
    menu->addItem(std::move(item));
  }
}

TabMenuBridge::~TabMenuBridge() {
  appkit::NSMenu* menu = tab_menu_item_->submenu().get();
  if (menu == nullptr) return;
  while (menu->numberOfItems() > static_items_) menu->removeItemAtIndex(menu->numberOfItems() - 1);
}
