#pragma once

#include "platform/chromium/location_bar/icon_label_bubble_delegate.hpp"
#include "platform/chromium/location_bar/location_bar_model.hpp"
#include "platform/chromium/location_bar/location_icon_view.hpp"
#include "platform/chromium/location_bar/page_action_icon_view_delegate.hpp"
#include "platform/chromium/views/button.hpp"
#include "platform/chromium/views/drag_controller.hpp"
#include "platform/chromium/views/view.hpp"

#include <vector>

class Browser;
class CommandUpdater;
class ContentSettingImageView;
class IntentChipButton;
class OmniboxView;
class PageActionContainerView;
class PageActionIconContainerView;
class PermissionChipView;
class PermissionDashboardView;
class Profile;
class SelectedKeywordView;

// The location bar of a browser window: leading decorations (the
// permission chip or dashboard, the location icon, the selected keyword),
// the omnibox, and trailing ones (content-setting icons, the action
// container, the page-action icons, the intent chip, the clear button). A
// bar may belong to no browser (a bar in a dialog). The children are owned
// by the view tree; the bar points to them. This is a UI thread class.
//
// Init's and Layout's bodies are the browser build's
// (login_browser/location_bar/): a program that links this class links
// login_browser_location_bar too.
class LocationBarView : public views::View,
                        public LocationIconView::Delegate,
                        public views::DragController,
                        public IconLabelBubbleDelegate,
                        public PageActionIconViewDelegate {
 public:
  // Room between the bar's edges and its first decorations, and between
  // decorations.
  static constexpr int kEdgePadding = 6;
  static constexpr int kItemPadding = 4;
  // The bar's height, and the least width it wants.
  static constexpr int kHeight = 28;
  static constexpr int kMinimumWidth = 240;
  // Room between page-action icons.
  static constexpr int kPageActionIconSpacing = 8;

  LocationBarView(Browser* browser, Profile* profile, CommandUpdater* command_updater, bool is_popup_mode);
  ~LocationBarView() override;

  const char* GetClassName() const override { return "LocationBarView"; }

  // Creates the children, once, before the bar is first laid out.
  void Init();
  bool IsInitialized() const { return initialized_; }

  // Places the decorations and the omnibox.
  void Layout() override;

  // The active tab's page changed: the location icon takes its state from
  // the new model and the bar is laid out again.
  void Update(const LocationBarModel& model);

  // Whether the omnibox is in keyword mode, so that the selected keyword
  // shows.
  bool ShouldShowKeywordBubble() const;

  Browser* browser() const { return browser_; }
  Profile* profile() const { return profile_; }
  bool is_popup_mode() const { return is_popup_mode_; }
  LocationIconView* location_icon_view() const { return location_icon_view_; }
  OmniboxView* omnibox_view() const { return omnibox_view_; }
  SelectedKeywordView* selected_keyword_view() const { return selected_keyword_view_; }
  PermissionChipView* permission_chip() const { return permission_chip_; }
  PermissionDashboardView* permission_dashboard() const { return permission_dashboard_view_; }
  const std::vector<ContentSettingImageView*>& content_setting_views() const { return content_setting_views_; }
  PageActionContainerView* page_action_container() const { return page_action_container_; }
  PageActionIconContainerView* page_action_icon_container() const { return page_action_icon_container_; }
  IntentChipButton* intent_chip() const { return intent_chip_; }
  views::Button* clear_all_button() const { return clear_all_button_; }
  // How often the page-information bubble was opened from the bar.
  int page_info_bubble_count() const { return page_info_bubble_count_; }

  // LocationIconView::Delegate:
  const LocationBarModel& GetLocationBarModel() const override { return model_; }
  void OnLocationIconPressed() override;

  // views::DragController:
  bool CanStartDragForView(const views::View* sender) const override;

  // IconLabelBubbleDelegate:
  int GetIconLabelBubbleHeight() const override { return kHeight - 2 * kItemPadding; }

  // PageActionIconViewDelegate:
  bool ShouldHidePageActionIcons() const override;

 protected:
  gfx::Size CalculatePreferredSize() const override { return gfx::Size{kMinimumWidth, kHeight}; }

 private:
  CommandUpdater* command_updater() const { return command_updater_; }
  // The bar's bounds less the edge padding: the room for decorations and
  // the omnibox.
  gfx::Rect GetLocalBoundsWithoutEdgePadding() const;

  Browser* const browser_;
  Profile* const profile_;
  CommandUpdater* const command_updater_;
  const bool is_popup_mode_;
  LocationBarModel model_;
  bool initialized_ = false;
  int page_info_bubble_count_ = 0;

  PermissionChipView* permission_chip_ = nullptr;
  PermissionDashboardView* permission_dashboard_view_ = nullptr;
  LocationIconView* location_icon_view_ = nullptr;
  OmniboxView* omnibox_view_ = nullptr;
  SelectedKeywordView* selected_keyword_view_ = nullptr;
  std::vector<ContentSettingImageView*> content_setting_views_;
  PageActionContainerView* page_action_container_ = nullptr;
  PageActionIconContainerView* page_action_icon_container_ = nullptr;
  IntentChipButton* intent_chip_ = nullptr;
  views::Button* clear_all_button_ = nullptr;
};
