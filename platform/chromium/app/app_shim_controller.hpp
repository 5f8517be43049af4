#pragma once

#include "platform/appkit/image.hpp"
#include "platform/appkit/menu.hpp"
#include "platform/appkit/object.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The controller of an installed web app's shim process: when the shim
// connects to the browser it builds the shim's main menu (as an installed
// web app's, under the app's name) and from then on shows in the People
// menu the profiles the browser sends it.
//
// This is a UI thread class.
class AppShimController : public appkit::NSObject {
 public:
  // One profile the browser offers the app in, as the People menu shows it.
  struct ProfileMenuItem {
    std::u16string title = {};
    int tag = 0;
    bool active = false;
    std::optional<appkit::NSImage> icon = {};
  };

  explicit AppShimController(std::u16string app_name);

  // The shim connected: the main menu is built for the app, then the People
  // menu gets the empty list.
  void OnShimConnected();

  // The browser's list of profiles. An empty one hides the People menu and
  // takes its submenu away; any other shows it with one item per profile,
  // each selecting its profile through this controller.
  void SetProfileMenuItems(const std::vector<ProfileMenuItem>& items);

  // The main menu the shim built; null before it connected.
  const std::shared_ptr<appkit::NSMenu>& main_menu() const { return main_menu_; }

  // appkit::NSObject:
  std::string description() const override { return "AppShimController"; }

 private:
  std::u16string app_name_;
  std::shared_ptr<appkit::NSMenu> main_menu_;
};
