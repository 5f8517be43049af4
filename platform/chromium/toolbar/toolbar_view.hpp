#pragma once

#include "platform/chromium/prefs/boolean_pref_member.hpp"
#include "platform/chromium/toolbar/app_menu_icon_controller.hpp"
#include "platform/chromium/toolbar/toolbar_controller.hpp"
#include "platform/chromium/views/view.hpp"
#include "platform/chromium/window/command_observer.hpp"

#include <memory>

class AvatarToolbarButton;
class BackForwardButton;
class BatterySaverButton;
class Browser;
class BrowserAppMenuButton;
class BrowserView;
class CustomTabBarView;
class ExtensionsToolbarContainer;
class HomeButton;
class LocationBarView;
class MediaToolbarButtonView;
class OverflowButton;
class PerformanceInterventionButton;
class PinnedActionToolbarButton;
class PinnedToolbarActionsContainer;
class ReloadButton;
class SplitTabsToolbarButton;

// The toolbar of a browser window: the controls left and right of the
// location bar, in an inner container view. Its display mode is chosen at
// construction: the custom-tab bar for a window with a web-app controller,
// the full toolbar for a window with a tab strip, the location bar alone
// otherwise. The controls are owned by the view tree; the toolbar points
// to them, each pointer empty until its control exists. The toolbar
// watches the back, forward, reload, home and profile commands, from
// construction, and hands each change of their enabled state to the
// button with that command's tag. This is a UI thread class.
//
// Init's body is the browser build's (login_browser/toolbar/): a program
// that links this class links login_browser_toolbar too.
class ToolbarView : public views::View, public CommandObserver, public AppMenuIconController::Delegate {
 public:
  enum class DisplayMode { NORMAL, LOCATION, CUSTOM_TAB };

  // The view the controls stand in, left to right. Before each layout the
  // responsive toolbar decides whether the overflow button shows.
  class ContainerView : public views::View {
   public:
    const char* GetClassName() const override { return "ToolbarView::ContainerView"; }
    void Layout() override;

   private:
    friend class ToolbarView;
    ToolbarController* toolbar_controller_ = nullptr;
  };

  // `browser` and `browser_view` outlive the toolbar.
  ToolbarView(Browser* browser, BrowserView* browser_view);
  ~ToolbarView() override;

  const char* GetClassName() const override { return "ToolbarView"; }

  // Creates the controls for the display mode, starts the two preference
  // watchers and builds the layout; once per toolbar, when the browser view
  // is added to its widget.
  void Init();
  bool initialized() const { return initialized_; }

  // The container takes the whole toolbar.
  void Layout() override;

  Browser* browser() const { return browser_; }
  BrowserView* browser_view() const { return browser_view_; }
  DisplayMode display_mode() const { return display_mode_; }
  ContainerView* container_view() const { return container_view_; }
  LocationBarView* location_bar() const { return location_bar_; }
  BackForwardButton* back_button() const { return back_; }
  BackForwardButton* forward_button() const { return forward_; }
  ReloadButton* reload_button() const { return reload_; }
  HomeButton* home_button() const { return home_; }
  ExtensionsToolbarContainer* extensions_container() const { return extensions_container_; }
  PinnedToolbarActionsContainer* pinned_toolbar_actions_container() const { return pinned_toolbar_actions_container_; }
  PinnedActionToolbarButton* tab_search_button() const { return tab_search_button_; }
  AvatarToolbarButton* avatar_button() const { return avatar_; }
  OverflowButton* overflow_button() const { return overflow_button_; }
  CustomTabBarView* custom_tab_bar() const { return custom_tab_bar_; }
  // The button that opens the main menu, or null when the toolbar has none.
  BrowserAppMenuButton* GetAppMenuButton() const { return app_menu_button_; }
  AppMenuIconController* app_menu_icon_controller() { return &app_menu_icon_controller_; }

  // CommandObserver:
  void EnabledStateChangedForCommand(int id, bool enabled) override;

  // AppMenuIconController::Delegate:
  void UpdateTypeAndSeverity(AppMenuIconController::TypeAndSeverity type_and_severity) override;

 private:
  // The container's layout, with the location bar taking the room the
  // other controls leave, and the responsive toolbar over the overflow
  // button.
  void InitLayout();
  void OnShowForwardButtonChanged();
  void OnShowHomeButtonChanged();

  Browser* const browser_;
  BrowserView* const browser_view_;
  const DisplayMode display_mode_;
  ContainerView* const container_view_;

  views::View* background_view_left_ = nullptr;
  views::View* background_view_right_ = nullptr;
  BackForwardButton* back_ = nullptr;
  BackForwardButton* forward_ = nullptr;
  ReloadButton* reload_ = nullptr;
  HomeButton* home_ = nullptr;
  SplitTabsToolbarButton* split_tabs_ = nullptr;
  LocationBarView* location_bar_ = nullptr;
  ExtensionsToolbarContainer* extensions_container_ = nullptr;
  views::View* toolbar_divider_ = nullptr;
  PinnedToolbarActionsContainer* pinned_toolbar_actions_container_ = nullptr;
  PinnedActionToolbarButton* tab_search_button_ = nullptr;
  BatterySaverButton* battery_saver_button_ = nullptr;
  PerformanceInterventionButton* performance_intervention_button_ = nullptr;
  MediaToolbarButtonView* media_button_ = nullptr;
  AvatarToolbarButton* avatar_ = nullptr;
  OverflowButton* overflow_button_ = nullptr;
  BrowserAppMenuButton* app_menu_button_ = nullptr;
  CustomTabBarView* custom_tab_bar_ = nullptr;

  BooleanPrefMember show_forward_button_;
  BooleanPrefMember show_home_button_;
  AppMenuIconController app_menu_icon_controller_{this};
  std::unique_ptr<ToolbarController> toolbar_controller_;
  bool initialized_ = false;
};
