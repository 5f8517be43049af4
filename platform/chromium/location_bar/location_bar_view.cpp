/*
 * Carries a page change through the location bar: Update stores the model, refreshes the children
 * that depend on it and lays the bar out again. The stored model also decides whether the location
 * icon can be dragged and whether page-action icons hide.
 */
#include "platform/chromium/location_bar/location_bar_view.hpp"

#include "platform/chromium/location_bar/omnibox_view.hpp"
#include "platform/chromium/location_bar/page_action_container_view.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"

LocationBarView::LocationBarView(Browser* browser, Profile* profile, CommandUpdater* command_updater,
                                 bool is_popup_mode)
    : browser_(browser), profile_(profile), command_updater_(command_updater), is_popup_mode_(is_popup_mode) {
  SetProperty(views::kElementIdentifierKey, kLocationBarElementId);
}

LocationBarView::~LocationBarView() = default;

void LocationBarView::Update(const LocationBarModel& model) {
  model_ = model;
  // The child pointers start out null, so before initialisation only the model is stored.
  if (!initialized_) return;
  location_icon_view_->Update();
  page_action_container_->Update(model_);
  // Comes last because the icon's label and the install action's visibility change the preferred
  // sizes.
  Layout();
}

bool LocationBarView::ShouldShowKeywordBubble() const { return omnibox_view_->is_keyword_selected(); }

void LocationBarView::OnLocationIconPressed() { ++page_info_bubble_count_; }

bool LocationBarView::CanStartDragForView(const views::View* sender) const {
  // The page's address can be dragged out of the location icon, as a link.
  return sender == location_icon_view_ && !model_.url.empty();
}

bool LocationBarView::ShouldHidePageActionIcons() const { return !initialized_ || model_.url.empty(); }

gfx::Rect LocationBarView::GetLocalBoundsWithoutEdgePadding() const {
  // A bar 240 wide leaves 228, starting at x 6.
  return gfx::Rect{kEdgePadding, 0, width() - 2 * kEdgePadding, height()};
}
