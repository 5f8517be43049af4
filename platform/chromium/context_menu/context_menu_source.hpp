#pragma once

#include "platform/chromium/base/histogram_recorder.hpp"
#include "platform/chromium/context_menu/context_menu_content_type.hpp"
#include "platform/chromium/profiles/profile.hpp"

#include <optional>
#include <string>
#include <vector>

// What a page context menu reads of the browser around the clicked page:
// the window that holds the page, the tab, the profile's services and what
// the user's other devices can do. Each service says only what the menu
// asks of it. Features, preferences and command-line switches are read
// where the browser keeps them.

// The browser window that holds the page.
struct ContextMenuBrowserWindow {
  bool is_fullscreen = false;
  // Whether the window's Lens overlay can run at all (its other conditions
  // than the policy preference, which the menu reads on its own).
  bool lens_overlay_supported = true;
  // Whether the active tab is of a kind that Lens leaves out.
  bool active_tab_excluded_from_lens = false;
  // Whether the user has other devices that the tab can be sent to.
  bool send_tab_to_self_offered = false;
};

// The profile's default search engine.
struct DefaultSearchEngine {
  std::u16string short_name = {};
  bool is_google = false;
  // Whether the engine can search for an image.
  bool has_image_search_provider = false;
};

// The translate service of the tab.
struct TranslateService {
  bool can_translate_page = false;
  // The language the page and selections would be translated into.
  std::u16string target_language_name = {};
  // Whether a selection may be translated into that language.
  bool accepts_target_language_for_selection = false;
};

// The password manager's driver for the clicked frame.
struct PasswordManagerDriver {
  // Whether the manager knows the clicked field as one of a login form.
  bool knows_field = false;
  bool manual_generation_available = false;
  bool can_show_password_manager = false;
  // Whether a passkey from another device may sign in to the field.
  bool passkey_from_another_device_usable = false;
};

// One item an extension registered for page context menus.
struct ExtensionMenuItem {
  // The extension's id; the page's own extension has the page's host.
  std::string extension_id = {};
  // Its title; "%s" stands for the selected text.
  std::u16string title = {};
};

// The page that was clicked and the browser around it.
struct ContextMenuSource {
  // The profile of the page's tab, whose preferences the menu reads.
  Profile profile;
  // The window that holds the page; absent when the page is in no browser
  // window (an app window, a panel).
  std::optional<ContextMenuBrowserWindow> browser = ContextMenuBrowserWindow{};
  content::ContextMenuContentType::PageKind page_kind = content::ContextMenuContentType::PageKind::kWebPage;
  // The MIME type of the tab's document.
  std::string contents_mime_type = "text/html";
  // Whether the clicked frame is the guest that shows a plugin's document.
  bool is_plugin_guest = false;
  std::optional<DefaultSearchEngine> default_search_engine = {};
  // Absent when the tab has no translate service.
  std::optional<TranslateService> translate = {};
  // Absent when the frame has no password manager driver.
  std::optional<PasswordManagerDriver> password_manager = {};
  // The user's other devices that can place a phone call, by name.
  std::vector<std::u16string> call_devices = {};
  // Whether the compose service offers its writing help for the clicked
  // field.
  bool compose_offered = false;
  std::vector<ExtensionMenuItem> extension_items = {};
  // Whether a screen reader is running.
  bool screen_reader_enabled = false;
  bool glic_enabled = false;
  // Whether the page is the one the Glic panel itself shows.
  bool is_glic_panel_page = false;

  // The tab's histograms.
  base::HistogramRecorder histograms = {};
};
