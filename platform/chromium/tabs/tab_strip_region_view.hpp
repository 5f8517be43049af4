#pragma once

#include "platform/chromium/base/callback_list.hpp"
#include "platform/chromium/views/touch_ui_controller.hpp"
#include "platform/chromium/views/view.hpp"

#include <memory>

class FrameGrabHandle;
class Profile;
class ProductSpecificationsButton;
class TabSearchContainer;
class TabStrip;
class TabStripActionContainer;
class TabStripControlButton;
class TabStripScrollContainer;

// The view in a browser window's top area that holds the tab strip and the
// controls beside it, under a flexible layout. The controls are owned by
// the view tree; the region points to them, each pointer empty until its
// control exists. Each change of touch mode runs the tab-strip margin
// update again. This is a UI thread class.
//
// The constructor's body is the browser build's (login_browser/tab_strip/):
// a program that links this class links login_browser_tab_strip too.
class TabStripRegionView : public views::View {
 public:
  explicit TabStripRegionView(std::unique_ptr<TabStrip> tab_strip);
  ~TabStripRegionView() override;

  const char* GetClassName() const override { return "TabStripRegionView"; }

  // The flexible layout, then the new-tab button, which the layout ignores,
  // at the start of the tab strip container's trailing margin.
  void Layout() override;

  bool render_tab_search_before_tab_strip() const { return render_tab_search_before_tab_strip_; }
  TabStrip* tab_strip() const { return tab_strip_; }
  views::View* tab_strip_container() const { return tab_strip_container_; }
  TabStripScrollContainer* tab_strip_scroll_container() const { return tab_strip_scroll_container_; }
  TabStripControlButton* new_tab_button() const { return new_tab_button_; }
  FrameGrabHandle* reserved_grab_handle_space() const { return reserved_grab_handle_space_; }
  TabSearchContainer* tab_search_container() const { return tab_search_container_; }
  ProductSpecificationsButton* product_specifications_button() const { return product_specifications_button_; }
  TabStripActionContainer* action_container() const { return action_container_; }

 private:
  // The new-tab button floats over the tab strip container's trailing
  // margin, which keeps room for it whether it shows or not: the button
  // paints to its own layer and the layout ignores it.
  void UpdateTabStripMargin();

  Profile* const profile_;
  // Whether tab search stands before the tab strip; decided once, before
  // any child exists.
  const bool render_tab_search_before_tab_strip_;

  TabStripActionContainer* action_container_ = nullptr;
  views::View* tab_strip_container_ = nullptr;
  FrameGrabHandle* reserved_grab_handle_space_ = nullptr;
  TabStrip* tab_strip_ = nullptr;
  TabStripScrollContainer* tab_strip_scroll_container_ = nullptr;
  TabStripControlButton* new_tab_button_ = nullptr;
  TabSearchContainer* tab_search_container_ = nullptr;
  ProductSpecificationsButton* product_specifications_button_ = nullptr;

  base::CallbackListSubscription touch_ui_subscription_ =
      ui::TouchUiController::Get()->RegisterCallback([this] { UpdateTabStripMargin(); });
};
