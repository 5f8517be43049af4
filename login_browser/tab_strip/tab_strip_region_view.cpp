// The tab strip region's constructor as the login browser has it: the
// new-tab button and the tab-search container are created in their usual
// places and never shown. The children, their order and every other
// control are the platform's.
#include "platform/chromium/tabs/tab_strip_region_view.hpp"

#include "platform/chromium/base/command_line.hpp"
#include "platform/chromium/commerce/commerce_feature_list.hpp"
#include "platform/chromium/menus/l10n_util.hpp"
#include "platform/chromium/menus/tab_strip_strings.hpp"
#include "platform/chromium/tabs/frame_grab_handle.hpp"
#include "platform/chromium/tabs/layout_constants.hpp"
#include "platform/chromium/tabs/product_specifications_button.hpp"
#include "platform/chromium/tabs/tab_features.hpp"
#include "platform/chromium/tabs/tab_search_container.hpp"
#include "platform/chromium/tabs/tab_search_feature.hpp"
#include "platform/chromium/tabs/tab_strip.hpp"
#include "platform/chromium/tabs/tab_strip_action_container.hpp"
#include "platform/chromium/tabs/tab_strip_control_button.hpp"
#include "platform/chromium/tabs/tab_strip_scroll_container.hpp"
#include "platform/chromium/tabs/tab_switches.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"
#include "platform/chromium/views/flex_layout.hpp"
#include "platform/chromium/window/browser.hpp"

namespace {

// With this switch the constructor builds neither the action container nor the search container,
// whatever the features say.
bool HasRemoveTabSearchSwitch() {
  return base::CommandLine::ForCurrentProcess().HasSwitch(switches::kRemoveTabsearchButton);
}

// The layer must be created first, as `layer()` has nothing to configure before that. Marking it
// non-opaque lets what lies behind the view show through its unpainted parts.
void PaintToNonOpaqueLayer(views::View* view) {
  view->SetPaintToLayer();
  view->layer()->SetFillsBoundsOpaquely(false);
}

}  // namespace

// Both initialisers run while `tab_strip` still owns the strip. The second reads `profile_`, so
// `profile_` has to stay declared ahead of it in the class.
TabStripRegionView::TabStripRegionView(std::unique_ptr<TabStrip> tab_strip)
    : profile_(tab_strip->controller()->GetProfile()),
      render_tab_search_before_tab_strip_(!tabs::GetTabSearchTrailingTabstrip(profile_) &&
                                          (HasRemoveTabSearchSwitch() || !features::HasTabSearchToolbarButton())) {
  SetBackground(views::CreateSolidBackground(ui::kColorFrameActive));
  SetLayoutManager(std::make_unique<views::FlexLayout>());
  SetAccessibleRole(ax::mojom::Role::kTabList);
  // The strip is moved into the view tree below, which leaves the parameter empty; from then on it
  // is reached through this raw pointer.
  tab_strip_ = tab_strip.get();
  const Browser* browser = tab_strip_->GetBrowser();

  // Built here but added later, because the order of the `AddChildView` calls sets the order of
  // the children. At most one of the first two is filled, and the third only together with
  // `tab_search_container`.
  std::unique_ptr<TabStripActionContainer> action_container;
  std::unique_ptr<TabSearchContainer> tab_search_container;
  std::unique_ptr<ProductSpecificationsButton> product_specifications_button;
  if (browser != nullptr && browser->is_type_normal() && !HasRemoveTabSearchSwitch()) {
    if (features::HasTabSearchToolbarButton()) {
      action_container = std::make_unique<TabStripActionContainer>();
      action_container->SetProperty(views::kCrossAxisAlignmentKey, views::LayoutAlignment::kStart);
    } else {
      tab_search_container = std::make_unique<TabSearchContainer>();
      tab_search_container->SetProperty(views::kCrossAxisAlignmentKey, views::LayoutAlignment::kCenter);
      if (base::FeatureList::IsEnabled(commerce::kProductSpecifications)) {
        product_specifications_button = std::make_unique<ProductSpecificationsButton>();
        product_specifications_button->SetProperty(views::kCrossAxisAlignmentKey, views::LayoutAlignment::kCenter);
      }
    }
  }

  // A search container exists only when the switch is absent and the toolbar button is off, so the
  // flag then comes down to "not trailing". With the switch present the flag can be true as well,
  // but the container is null and nothing is added.
  if (render_tab_search_before_tab_strip_ && tab_search_container) {
    PaintToNonOpaqueLayer(tab_search_container.get());
    tab_search_container_ = AddChildView(std::move(tab_search_container));
    // Tabs are switched by clicking them; the login window offers no search
    // over them.
    tab_search_container_->SetVisible(false);
    // Takes the container out of the flex layout, so it claims no width ahead of the tabs.
    tab_search_container_->SetProperty(views::kViewIgnoredByLayoutKey, true);
    if (product_specifications_button) {
      PaintToNonOpaqueLayer(product_specifications_button.get());
      product_specifications_button_ = AddChildView(std::move(product_specifications_button));
      product_specifications_button_->SetProperty(views::kViewIgnoredByLayoutKey, true);
    }
  }

  // Either way `tab_strip_container_` is the region's direct child: the scroll container wrapping
  // the strip, or the strip itself. The raw scroll pointer is taken before ownership moves on.
  if (base::FeatureList::IsEnabled(features::kScrollableTabStrip)) {
    auto scroll_container = std::make_unique<TabStripScrollContainer>(std::move(tab_strip));
    tab_strip_scroll_container_ = scroll_container.get();
    tab_strip_container_ = AddChildView(std::move(scroll_container));
  } else {
    tab_strip_container_ = AddChildView(std::move(tab_strip));
  }
  // Order 1 is served before the grab handle's order 2: the tabs grow to their preferred width at
  // most and may shrink to nothing.
  tab_strip_container_->SetProperty(views::kFlexBehaviorKey,
                                    views::FlexSpecification{.minimum = views::MinimumFlexSizeRule::kScaleToZero,
                                                             .maximum = views::MaximumFlexSizeRule::kPreferred,
                                                             .order = 1});

  // Without a browser or an app controller this is false, and the button is created.
  const bool app_hides_new_tab_button =
      browser != nullptr && browser->app_controller() != nullptr && browser->app_controller()->ShouldHideNewTabButton();
  if (!app_hides_new_tab_button) {
    // The callback copies the raw strip pointer, since the parameter was already moved from.
    new_tab_button_ = AddChildView(std::make_unique<TabStripControlButton>(
        tab_strip_->controller(), [tab_strip = tab_strip_] { tab_strip->NewTabButtonPressed(); }));
    new_tab_button_->SetProperty(views::kElementIdentifierKey, kNewTabButtonElementId);
    new_tab_button_->SetTooltipText(l10n_util::GetStringUTF16(IDS_TOOLTIP_NEW_TAB));
    new_tab_button_->SetAccessibleName(l10n_util::GetStringUTF16(IDS_ACCNAME_NEWTAB));
    // The login window keeps the tabs it was given; it opens no others.
    new_tab_button_->SetVisible(false);
  }

  reserved_grab_handle_space_ = AddChildView(std::make_unique<FrameGrabHandle>());
  // The handle keeps its preferred width and takes whatever the tabs leave. If these two share
  // 1000 and the handle prefers 40, tabs preferring 600 leave it 400; tabs preferring 1200 get
  // 960.
  reserved_grab_handle_space_->SetProperty(views::kFlexBehaviorKey,
                                           views::FlexSpecification{.minimum = views::MinimumFlexSizeRule::kPreferred,
                                                                    .maximum = views::MaximumFlexSizeRule::kUnbounded,
                                                                    .order = 2});
  SetProperty(views::kElementIdentifierKey, kTabStripRegionElementId);

  // The trailing case: the product button goes in before the search container, the reverse of the
  // leading order, and both stay in the flex layout.
  if (browser != nullptr && tab_search_container && !render_tab_search_before_tab_strip_) {
    if (product_specifications_button) {
      product_specifications_button_ = AddChildView(std::move(product_specifications_button));
    }
    tab_search_container_ = AddChildView(std::move(tab_search_container));
    // Hidden in this place too, for the same reason.
    tab_search_container_->SetVisible(false);
    // The arguments run top, left, bottom, right, so the padding is on the right only.
    tab_search_container_->SetProperty(views::kMarginsKey,
                                       gfx::Insets::TLBR(0, 0, 0, GetLayoutConstant(TAB_STRIP_PADDING)));
  }

  // Filled only when the toolbar button feature is on, in which case no search container was
  // built.
  if (action_container) action_container_ = AddChildView(std::move(action_container));

  UpdateTabStripMargin();
}
