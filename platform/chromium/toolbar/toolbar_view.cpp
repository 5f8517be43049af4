/*
 * Runs the toolbar's behaviour around its controls: choosing the display mode, following command
 * states and laying out the row. Command changes arrive from the controller as soon as the
 * constructor registers for them, while the control pointers are still null, so the handlers test
 * each pointer before use. InitLayout needs the location bar to exist, and joins the container to
 * the overflow logic only when there is an overflow button. Each later layout passes from the
 * toolbar to the container, which settles overflow first.
 */
#include "platform/chromium/toolbar/toolbar_view.hpp"

#include "platform/chromium/location_bar/location_bar_view.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/toolbar/avatar_toolbar_button.hpp"
#include "platform/chromium/toolbar/back_forward_button.hpp"
#include "platform/chromium/toolbar/browser_app_menu_button.hpp"
#include "platform/chromium/toolbar/home_button.hpp"
#include "platform/chromium/toolbar/overflow_button.hpp"
#include "platform/chromium/toolbar/reload_button.hpp"
#include "platform/chromium/views/flex_layout.hpp"
#include "platform/chromium/window/browser.hpp"
#include "platform/chromium/window/command_updater.hpp"

#include <initializer_list>

namespace {

// The order decides: a window with both an app controller and a tab strip becomes CUSTOM_TAB.
ToolbarView::DisplayMode DisplayModeFor(const Browser& browser) {
  if (browser.app_controller() != nullptr) return ToolbarView::DisplayMode::CUSTOM_TAB;
  if (browser.SupportsWindowFeature(Browser::FEATURE_TABSTRIP)) return ToolbarView::DisplayMode::NORMAL;
  return ToolbarView::DisplayMode::LOCATION;
}

// The commands whose buttons follow their enabled state.
constexpr int kWatchedCommands[] = {IDC_BACK, IDC_FORWARD, IDC_RELOAD, IDC_HOME, IDC_SHOW_AVATAR_MENU};

}  // namespace

void ToolbarView::ContainerView::Layout() {
  // Must precede the base layout, which would otherwise place the controls by the overflow
  // button's old visibility. The pointer stays null until InitLayout sets it.
  if (toolbar_controller_ != nullptr) toolbar_controller_->UpdateOverflowButtonVisibility();
  View::Layout();
}

ToolbarView::ToolbarView(Browser* browser, BrowserView* browser_view)
    : browser_(browser),
      browser_view_(browser_view),
      display_mode_(DisplayModeFor(*browser)),
      container_view_(AddChildView(std::make_unique<ContainerView>())) {
  SetAccessibleRole(ax::mojom::Role::kToolbar);
  for (int id : kWatchedCommands) browser_->command_controller()->AddCommandObserver(id, this);
}

// Unregisters while the browser is still alive; otherwise the command controller would keep a
// pointer to a destroyed toolbar.
ToolbarView::~ToolbarView() { browser_->command_controller()->RemoveCommandObserver(this); }

void ToolbarView::EnabledStateChangedForCommand(int id, bool enabled) {
  for (views::Button* button : std::initializer_list<views::Button*>{back_, forward_, reload_, home_, avatar_}) {
    if (button != nullptr && button->tag() == id) button->SetEnabled(enabled);
  }
}

void ToolbarView::UpdateTypeAndSeverity(AppMenuIconController::TypeAndSeverity type_and_severity) {
  // Without an app-menu button there is nothing to badge.
  if (app_menu_button_ != nullptr) app_menu_button_->SetTypeAndSeverity(type_and_severity);
}

void ToolbarView::InitLayout() {
  container_view_->SetLayoutManager(std::make_unique<views::FlexLayout>())
      ->SetCrossAxisAlignment(views::LayoutAlignment::kCenter);
  // The location bar starts from its preferred size and has no upper bound, so it absorbs the
  // spare width.
  location_bar_->SetProperty(views::kFlexBehaviorKey,
                             views::FlexSpecification{.minimum = views::MinimumFlexSizeRule::kPreferred,
                                                      .maximum = views::MaximumFlexSizeRule::kUnbounded});
  if (overflow_button_ != nullptr) {
    toolbar_controller_ = std::make_unique<ToolbarController>(container_view_, overflow_button_);
    // The container only borrows this pointer; the toolbar's unique_ptr owns the controller.
    container_view_->toolbar_controller_ = toolbar_controller_.get();
  }
}

void ToolbarView::OnShowForwardButtonChanged() {
  // Visibility is set before the layout so that the freed or needed room is counted in the same
  // pass.
  forward_->SetVisible(show_forward_button_.GetValue());
  container_view_->Layout();
}

void ToolbarView::OnShowHomeButtonChanged() {
  home_->SetVisible(show_home_button_.GetValue());
  container_view_->Layout();
}

void ToolbarView::Layout() {
  container_view_->SetBounds(0, 0, width(), height());
  container_view_->Layout();
}
