#pragma once

#include "platform/appkit/menu_item.hpp"
#include "platform/appkit/object.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// What the tab list's items send their `activateTab:` to.
class TabMenuListener : public appkit::NSObject {
 public:
  std::string description() const override { return "TabMenuListener"; }
};

// Lists the open tabs of the main window's browser at the end of the Tab
// submenu, after its static items (which end with a separator): one item per
// tab, sending `activateTab:` to a TabMenuListener, the active tab's item
// checked. The items go when the bridge goes.
//
// This is a UI thread class; the application controller keeps one while a
// normal browser window is main.
class TabMenuBridge {
 public:
  struct Tab {
    std::u16string title;
    bool active = false;
  };

  // `tab_menu_item` is the main menu's Tab item.
  TabMenuBridge(appkit::NSMenuItem* tab_menu_item, std::vector<Tab> tabs);
  ~TabMenuBridge();
  TabMenuBridge(const TabMenuBridge&) = delete;
  TabMenuBridge& operator=(const TabMenuBridge&) = delete;

  const TabMenuListener& listener() const { return listener_; }

 private:
  appkit::NSMenuItem* tab_menu_item_;
  TabMenuListener listener_;
  std::size_t static_items_ = 0;
};
