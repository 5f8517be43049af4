// The login browser's page context menu: the platform's initialisation,
// whole and in the platform's order, with the groups that would take the
// user away from the login page, keep a copy of it or reveal its workings
// left empty.

#include "platform/chromium/context_menu/render_view_context_menu.hpp"

#include "platform/chromium/base/command_line.hpp"
#include "platform/chromium/base/feature_list.hpp"
#include "platform/chromium/context_menu/context_menu_features.hpp"
#include "platform/chromium/context_menu/context_menu_switches.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/context_menu_strings.hpp"
#include "platform/chromium/menus/l10n_util.hpp"

#include <cstddef>

using content::ContextMenuContentType;

void RenderViewContextMenu::InitMenu() {
  RenderViewContextMenuBase::InitMenu();

  AppendPasswordItems();

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_PAGE)) AppendPageItems();

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_LINK)) {
    AppendLinkItems();
    if (params_.media_type != blink::ContextMenuDataMediaType::kNone) menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  }

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_MEDIA_IMAGE)) AppendImageItems();

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_SEARCHWEBFORIMAGE)) {
    AppendSearchWebForImageItems();
  }

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_MEDIA_VIDEO)) AppendVideoItems();

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_MEDIA_AUDIO)) AppendAudioItems();

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_MEDIA_CANVAS)) AppendCanvasItems();

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_MEDIA_PLUGIN)) AppendPluginItems();

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_EDITABLE)) {
    AppendSpellingAndSearchSuggestionItems();
  }

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_AUTOFILL)) {
    if (base::FeatureList::IsEnabled(password_manager::features::kPasswordManualFallbackAvailable)) {
      AppendPasswordManualFallbackItems();
      AppendAutofillItems();
    } else {
      AppendAutofillItems();
      AppendPasswordManualFallbackItems();
    }
  }

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_EDITABLE)) AppendEditableItems();

  if (IsInGlicPanel()) AppendGlicItems();

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_COPY)) AppendCopyItem();

  AppendLinkToTextItems();

  if (!content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_LINK)) AppendSharingItems();

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_SEARCH_PROVIDER) &&
      params_.misspelled_word.empty()) {
    AppendSearchProvider();
  }

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_PRINT) &&
      params_.media_type != blink::ContextMenuDataMediaType::kImage) {
    AppendPrintItem();
  }

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_PARTIAL_TRANSLATE)) {
    AppendPartialTranslateItem();
  }

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_EDITABLE) && params_.misspelled_word.empty() &&
      !content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_MEDIA_PLUGIN)) {
    menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
    AppendLanguageSettings();
    AppendPlatformEditableItems();
  }

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_MEDIA_PLUGIN)) AppendRotationItems();

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_ALL_EXTENSION)) AppendAllExtensionItems();
  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_CURRENT_EXTENSION)) {
    AppendCurrentExtensionItems();
  }

  // Image descriptions are for web pages, not the developer tools' own.
  if (!IsDevToolsURL(params_.page_url)) AppendAccessibilityLabelsItems();

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_DEVELOPER)) AppendDeveloperItems();

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_DEVTOOLS_UNPACKED_EXT)) {
    AppendDevtoolsForUnpackedExtensions();
  }

  if (content_type_->SupportsGroup(ContextMenuContentType::ITEM_GROUP_PRINT_PREVIEW)) AppendPrintPreviewItems();

  // A group that ended the menu may have left its separator last.
  const std::size_t count = menu_model_.GetItemCount();
  if (count > 0 && menu_model_.GetTypeAt(count - 1) == ui::MenuModel::TYPE_SEPARATOR) {
    menu_model_.RemoveItemAt(count - 1);
  }

  // The image-descriptions entry on its own is no menu worth showing.
  if (accessibility_labels_menu_observer_ && accessibility_labels_menu_observer_->ShouldShowLabelsItem() &&
      menu_model_.GetItemCount() == 1) {
    menu_model_.RemoveItemAt(0);
  }
}

void RenderViewContextMenu::AppendPageItems() {
  if (IsFullscreen()) {
    AddItemWithIdentifier(IDC_CONTENT_CONTEXT_EXIT_FULLSCREEN,
                          l10n_util::GetStringUTF16(IDS_CONTENT_CONTEXT_EXIT_FULLSCREEN), kExitFullscreenMenuItem);
    menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  }

  menu_model_.AddItemWithStringId(IDC_BACK, IDS_CONTENT_CONTEXT_BACK);
  menu_model_.AddItemWithStringId(IDC_FORWARD, IDS_CONTENT_CONTEXT_FORWARD);
  menu_model_.AddItemWithStringId(IDC_RELOAD, IDS_CONTENT_CONTEXT_RELOAD);
  menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);

  if (base::FeatureList::IsEnabled(media::kLiveCaptionRightClick)) AppendLiveCaptionItem();

  if (IsRegionSearchEnabled()) AppendRegionSearchItem();

  if (GetBrowser() != nullptr && GetBrowser()->send_tab_to_self_offered) AppendSendTabToSelfItem();

  if (CanTranslatePage() && base::CommandLine::ForCurrentProcess().HasSwitch(switches::kTranslateScriptURL)) {
    AppendTranslateItem();
  }

  // No save-page, print, cast or QR-code item: the login page is neither
  // kept, printed, sent to a screen nor handed on as a code.
}

void RenderViewContextMenu::AppendLinkItems() {
  if (params_.link_url.is_empty()) return;
  // Nothing opens, saves or copies the link: a link leads out of the login
  // page only by being clicked. Calling a telephone link from the user's
  // other devices stays.
  menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  AppendClickToCallItem();
}

void RenderViewContextMenu::AppendPluginItems() {
  if (IsFullPagePlugin() && params_.link_url.is_empty() && params_.selection_text.empty() && !params_.is_editable) {
    // A plugin that is the whole page gets the page's items.
    AppendPageItems();
  }
  // An embedded plugin offers nothing of its own: saving, opening or
  // printing it would take its document out of the login page.
}

// Copying a link to the highlighted text would hand the page's address out.
void RenderViewContextMenu::AppendLinkToTextItems() {}

// Selected text is not searched for nor opened as an address: either would
// leave the login page.
void RenderViewContextMenu::AppendSearchProvider() {}

// The login page is not printed.
void RenderViewContextMenu::AppendPrintItem() {}

// The page's source and the inspector stay closed.
void RenderViewContextMenu::AppendDeveloperItems() {}
