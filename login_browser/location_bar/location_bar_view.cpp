// The location bar's initialisation and layout as the login browser has
// them: the icon container gets no bookmark star and no install-app icon,
// and the location icon is created hidden and disabled and hidden again on
// every layout pass. Everything else is the platform's.
#include "platform/chromium/location_bar/location_bar_view.hpp"

#include "platform/chromium/base/feature_list.hpp"
#include "platform/chromium/commerce/commerce_feature_list.hpp"
#include "platform/chromium/location_bar/content_setting_image_view.hpp"
#include "platform/chromium/location_bar/intent_chip_button.hpp"
#include "platform/chromium/location_bar/location_bar_features.hpp"
#include "platform/chromium/location_bar/location_bar_layout.hpp"
#include "platform/chromium/location_bar/omnibox_view.hpp"
#include "platform/chromium/location_bar/page_action_container_view.hpp"
#include "platform/chromium/location_bar/page_action_icon_container_view.hpp"
#include "platform/chromium/location_bar/page_action_icon_params.hpp"
#include "platform/chromium/location_bar/page_actions_migration.hpp"
#include "platform/chromium/location_bar/permission_chip_view.hpp"
#include "platform/chromium/location_bar/permission_dashboard_view.hpp"
#include "platform/chromium/location_bar/selected_keyword_view.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"

#include <initializer_list>
#include <memory>
#include <vector>

// Creates the child views once, in a fixed order, and keeps plain pointers to them, while the view
// tree owns the views. Layout relies on these pointers, so initialized_ is set only at the very
// end.
void LocationBarView::Init() {
  // Just one of the two permission views is created; Layout tests both pointers for null before
  // using either.
  if (base::FeatureList::IsEnabled(features::kLeftHandSideActivityIndicators)) {
    permission_dashboard_view_ = AddChildView(std::make_unique<PermissionDashboardView>());
  } else {
    permission_chip_ = AddChildView(std::make_unique<PermissionChipView>());
  }

  auto location_icon_view = std::make_unique<LocationIconView>(this);
  location_icon_view->SetProperty(views::kElementIdentifierKey, kLocationIconElementId);
  location_icon_view->set_drag_controller(this);
  // The local pointer is empty after this move, so further changes must go through the member.
  location_icon_view_ = AddChildView(std::move(location_icon_view));
  // The login window shows one site; it has no page information to offer
  // and no security state worth a click.
  location_icon_view_->SetVisible(false);
  // Layout repeats the hiding but not this call, so the disabled state rests on this line alone.
  location_icon_view_->SetEnabled(false);

  omnibox_view_ = AddChildView(std::make_unique<OmniboxView>());
  selected_keyword_view_ = AddChildView(std::make_unique<SelectedKeywordView>());
  selected_keyword_view_->SetVisible(false);

  // The index serves as the image type, so the vector holds one view per type in ascending order.
  for (int image_type = 0; image_type < ContentSettingImageView::kNumImageTypes; ++image_type) {
    content_setting_views_.push_back(AddChildView(std::make_unique<ContentSettingImageView>(image_type)));
  }

  page_action_container_ = AddChildView(std::make_unique<PageActionContainerView>(browser_));

  // The icon container's icons, in the order they stand. Neither the
  // bookmark star nor the install-app icon is among them: the login window
  // bookmarks nothing and installs nothing.
  PageActionIconParams params;
  // A reference into params: the list must be complete before params is handed to the container
  // below.
  std::vector<PageActionIconType>& types = params.types_enabled;
  using enum PageActionIconType;
  const auto append = [&types](std::initializer_list<PageActionIconType> more) {
    types.insert(types.end(), more.begin(), more.end());
  };
  // Without a browser only the five card, IBAN and reauthentication icons are listed; the rest
  // need one.
  if (browser_ != nullptr) {
    if (base::FeatureList::IsEnabled(commerce::kProductSpecifications)) append({kProductSpecifications});
    append({kDiscounts, kPriceInsights, kPriceTracking});
    if (base::FeatureList::IsEnabled(features::kOptimizationGuideIconView)) append({kOptimizationGuide});
    append({kClickToCall, kSmsRemoteFetcher, kSaveAutofillAddress, kManagePasswords});
    // With navigation capturing on, the intent picker is left out here and the separate intent
    // chip may take its place further down.
    if (!base::FeatureList::IsEnabled(features::kPwaNavigationCapturing)) append({kIntentPicker});
    append({kFind, kTranslate, kZoom, kFileSystemAccess, kCookieControls, kPaymentsOfferNotification, kMemorySaver});
  }
  append({kSaveCard, kSaveIban, kFilledCardInformation, kVirtualCardEnroll, kMandatoryReauth});
  if (browser_ != nullptr) {
    // Each insertion at the front pushes earlier ones back. With AI mode, a Lens icon that is not
    // always visible and the homework chip all enabled, the list starts homework, Lens, AI mode,
    // so reordering these blocks changes the icons' order.
    if (base::FeatureList::IsEnabled(features::kAiModeOmniboxEntryPoint)) types.insert(types.begin(), kAiMode);
    if (base::FeatureList::IsEnabled(features::kLensOverlayOmniboxEntryPoint) &&
        features::kLensOverlayParamOmniboxEntryPoint.Get()) {
      // An always-visible Lens icon goes behind the card icons instead of to the front.
      if (features::kLensOverlayParamOmniboxEntryPointAlwaysVisible.Get()) {
        append({kLensOverlay});
      } else {
        types.insert(types.begin(), kLensOverlay);
      }
    }
    if (base::FeatureList::IsEnabled(features::kLensOverlayEduActionChip)) {
      types.insert(types.begin(), kLensOverlayHomework);
    }
    if (base::FeatureList::IsEnabled(features::kDataSharing) ||
        base::FeatureList::IsEnabled(features::kDataSharingJoinOnly)) {
      append({kCollaborationMessaging});
    }
  }
  params.icon_color = ui::kColorToolbar;
  params.between_icon_spacing = kPageActionIconSpacing;
  params.browser = browser_;
  params.command_updater = command_updater();
  params.icon_label_bubble_delegate = this;
  params.page_action_icon_delegate = this;
  page_action_icon_container_ = AddChildView(std::make_unique<PageActionIconContainerView>(params));

  // The chip exists only with a browser, with capturing on and with the intent picker not
  // migrated; otherwise the pointer stays null, which Layout allows for.
  if (browser_ != nullptr && base::FeatureList::IsEnabled(features::kPwaNavigationCapturing) &&
      !IsPageActionMigrated(PageActionIconType::kIntentPicker)) {
    intent_chip_ = AddChildView(std::make_unique<IntentChipButton>());
  }

  // The callback reads omnibox_view_ when the button is pressed, not when it is created.
  clear_all_button_ = AddChildView(std::make_unique<views::Button>([this] { omnibox_view_->ExitKeywordMode(); }));
  clear_all_button_->SetVisible(false);

  initialized_ = true;
}

void LocationBarView::Layout() {
  // Several views below are used without a null check, so a layout pass that arrives before Init
  // has finished must stop here.
  if (!IsInitialized()) return;

  // Hidden anew on each pass, so a bubble from an earlier keyword does not linger once keyword
  // mode ends.
  selected_keyword_view_->SetVisible(false);

  LocationBarLayout leading_decorations(LocationBarLayout::Position::kLeftEdge, kItemPadding);
  LocationBarLayout trailing_decorations(LocationBarLayout::Position::kRightEdge, kItemPadding);

  if (permission_dashboard_view_ != nullptr && permission_dashboard_view_->GetVisible()) {
    leading_decorations.AddDecoration(permission_dashboard_view_);
  } else if (permission_chip_ != nullptr && permission_chip_->GetVisible()) {
    leading_decorations.AddDecoration(permission_chip_);
  }

  if (ShouldShowKeywordBubble()) {
    location_icon_view_->SetVisible(false);
    selected_keyword_view_->SetKeyword(omnibox_view_->keyword());
    leading_decorations.AddDecoration(selected_keyword_view_, /*auto_collapse=*/true);
  } else {
    // Never among the leading decorations: the location icon takes no room
    // and stays hidden, whatever the page.
    location_icon_view_->SetVisible(false);
  }

  // Skips null and hidden views, so they take up no room; the intent chip is the one that may be
  // null after Init.
  const auto add_trailing = [&trailing_decorations](views::View* view) {
    if (view != nullptr && view->GetVisible()) trailing_decorations.AddDecoration(view);
  };
  add_trailing(clear_all_button_);
  add_trailing(page_action_icon_container_);
  add_trailing(page_action_container_);
  // Walks backwards because this side is filled from the right edge: views of types 0, 1, 2 are
  // added as 2, 1, 0.
  for (auto it = content_setting_views_.rbegin(); it != content_setting_views_.rend(); ++it) add_trailing(*it);
  add_trailing(intent_chip_);

  // Both passes work on this one rectangle, leading side first, and what remains of it becomes the
  // omnibox's bounds. Setting those bounds any earlier would ignore the room the decorations take.
  gfx::Rect location_bounds = GetLocalBoundsWithoutEdgePadding();
  leading_decorations.LayoutPass(&location_bounds);
  trailing_decorations.LayoutPass(&location_bounds);
  omnibox_view_->SetBoundsRect(location_bounds);
}
