// The toolbar's initialisation as the login browser has it: the profile
// button is created in its usual place and never shown, and there is no
// app-menu button at all. Every other control keeps the platform's rule.
#include "platform/chromium/toolbar/toolbar_view.hpp"

#include "platform/chromium/base/command_line.hpp"
#include "platform/chromium/location_bar/location_bar_view.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/prefs/pref_names.hpp"
#include "platform/chromium/profiles/profile.hpp"
#include "platform/chromium/tabs/tab_search_feature.hpp"
#include "platform/chromium/tabs/tab_switches.hpp"
#include "platform/chromium/toolbar/avatar_toolbar_button.hpp"
#include "platform/chromium/toolbar/back_forward_button.hpp"
#include "platform/chromium/toolbar/battery_saver_button.hpp"
#include "platform/chromium/toolbar/custom_tab_bar_view.hpp"
#include "platform/chromium/toolbar/extensions_toolbar_container.hpp"
#include "platform/chromium/toolbar/home_button.hpp"
#include "platform/chromium/toolbar/media_toolbar_button_view.hpp"
#include "platform/chromium/toolbar/overflow_button.hpp"
#include "platform/chromium/toolbar/performance_intervention_button.hpp"
#include "platform/chromium/toolbar/pinned_toolbar_actions_container.hpp"
#include "platform/chromium/toolbar/reload_button.hpp"
#include "platform/chromium/toolbar/split_tabs_toolbar_button.hpp"
#include "platform/chromium/toolbar/toolbar_action_ids.hpp"
#include "platform/chromium/toolbar/toolbar_features.hpp"
#include "platform/chromium/views/browser_element_identifiers.hpp"
#include "platform/chromium/window/browser.hpp"

#include <memory>

void ToolbarView::Init() {
  background_view_left_ = AddChildViewAt(std::make_unique<views::View>(), 0);
  background_view_right_ = AddChildViewAt(std::make_unique<views::View>(), 0);
  Profile* profile = browser_->profile();
  auto location_bar = std::make_unique<LocationBarView>(browser_, profile, browser_->command_controller(),
                                                        display_mode_ != DisplayMode::NORMAL);

  // The custom-tab and location-only toolbars are the platform's: neither
  // has a profile or an app-menu button.
  if (display_mode_ != DisplayMode::NORMAL) {
    location_bar_ = container_view_->AddChildView(std::move(location_bar));
    if (display_mode_ == DisplayMode::CUSTOM_TAB) {
      custom_tab_bar_ = container_view_->AddChildView(std::make_unique<CustomTabBarView>());
    } else {
      pinned_toolbar_actions_container_ =
          container_view_->AddChildView(std::make_unique<PinnedToolbarActionsContainer>());
    }
    location_bar_->Init();
    InitLayout();
    initialized_ = true;
    return;
  }

  back_ = container_view_->AddChildView(std::make_unique<BackForwardButton>(BackForwardButton::Direction::kBack));
  forward_ = container_view_->AddChildView(std::make_unique<BackForwardButton>(BackForwardButton::Direction::kForward));
  reload_ = container_view_->AddChildView(std::make_unique<ReloadButton>());
  home_ = container_view_->AddChildView(std::make_unique<HomeButton>());
  if (base::FeatureList::IsEnabled(features::kSideBySide)) {
    split_tabs_ = container_view_->AddChildView(std::make_unique<SplitTabsToolbarButton>());
  }
  location_bar_ = container_view_->AddChildView(std::move(location_bar));
  if (!profile->IsGuestSession()) {
    extensions_container_ = container_view_->AddChildView(std::make_unique<ExtensionsToolbarContainer>());
    toolbar_divider_ = container_view_->AddChildView(std::make_unique<views::View>());
  }
  pinned_toolbar_actions_container_ = container_view_->AddChildView(std::make_unique<PinnedToolbarActionsContainer>());
  if (!base::CommandLine::ForCurrentProcess().HasSwitch(switches::kRemoveTabsearchButton) &&
      features::HasTabSearchToolbarButton()) {
    tab_search_button_ = pinned_toolbar_actions_container_->CreateOrGetButtonForAction(kActionTabSearch);
    tab_search_button_->SetProperty(views::kElementIdentifierKey, kTabSearchButtonElementId);
  }
  battery_saver_button_ = container_view_->AddChildView(std::make_unique<BatterySaverButton>());
  performance_intervention_button_ = container_view_->AddChildView(std::make_unique<PerformanceInterventionButton>());
  if (base::FeatureList::IsEnabled(features::kGlobalMediaControls)) {
    media_button_ = container_view_->AddChildView(std::make_unique<MediaToolbarButtonView>());
  }

  avatar_ = container_view_->AddChildView(std::make_unique<AvatarToolbarButton>());
  // The login browser has one profile and nothing to switch to: the button
  // stays, so that its command and everything anchored to it still find it,
  // but it never shows, whatever the profile's kind or the command line.
  avatar_->SetVisible(false);

  overflow_button_ = container_view_->AddChildView(std::make_unique<OverflowButton>());
  overflow_button_->SetVisible(false);

  // No app-menu button: the login browser offers no menu of browser
  // commands.
  app_menu_button_ = nullptr;

  app_menu_icon_controller_.UpdateDelegate();
  location_bar_->Init();

  PrefService* prefs = profile->GetPrefs();
  show_forward_button_.Init(prefs::kShowForwardButton, prefs, [this] { OnShowForwardButtonChanged(); });
  forward_->SetVisible(show_forward_button_.GetValue());
  show_home_button_.Init(prefs::kShowHomeButton, prefs, [this] { OnShowHomeButtonChanged(); });
  home_->SetVisible(show_home_button_.GetValue());

  InitLayout();

  back_->set_tag(IDC_BACK);
  forward_->set_tag(IDC_FORWARD);
  reload_->set_tag(IDC_RELOAD);
  home_->set_tag(IDC_HOME);
  avatar_->set_tag(IDC_SHOW_AVATAR_MENU);

  initialized_ = true;
}
