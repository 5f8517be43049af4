/*
 * Builds the groups of a page context menu. The steps read the click's parameters and the source
 * around the page, and append to the end of one shared menu model, so the order of the calls is
 * the order the user sees. Some steps pass the work to a manager, or to an observer that is
 * created on first use, registered once and kept as a member. The small queries at the end answer
 * the steps' conditions from the source, features, preferences and command line, and store
 * nothing.
 */
#include "platform/chromium/context_menu/render_view_context_menu.hpp"

#include "platform/chromium/base/command_line.hpp"
#include "platform/chromium/base/user_metrics.hpp"
#include "platform/chromium/context_menu/click_to_call_utils.hpp"
#include "platform/chromium/context_menu/context_menu_features.hpp"
#include "platform/chromium/context_menu/context_menu_switches.hpp"
#include "platform/chromium/context_menu/lens_overlay_settings_policy_value.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/context_menu_strings.hpp"
#include "platform/chromium/menus/l10n_util.hpp"
#include "platform/chromium/prefs/pref_names.hpp"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

using blink::ContextMenuDataMediaType;
using blink::FormControlType;
using Group = content::ContextMenuContentType::ItemGroup;

constexpr const char kDevToolsScheme[] = "devtools";
constexpr const char kPdfMimeType[] = "application/pdf";

// The sample that the password generation histogram takes when the menu
// offers to generate a password.
constexpr int kPasswordGenerationContextMenuShown = 14;

// The form controls that the emoji picker may fill: those that hold free
// text. A number or password field takes none.
constexpr FormControlType kEmojiFields[] = {
    FormControlType::kInputText, FormControlType::kInputSearch, FormControlType::kInputEmail,
    FormControlType::kInputUrl,  FormControlType::kTextArea,
};

}  // namespace

// The matcher and both managers are given a pointer to this menu, so the menu must stay at its
// address while they live. The base is constructed before them, so the source and the parameters
// are in place by then.
RenderViewContextMenu::RenderViewContextMenu(ContextMenuSource& source, const content::ContextMenuParams& params)
    : RenderViewContextMenuBase(source, params),
      extension_items_(this),
      autofill_context_menu_manager_(this),
      password_manual_fallback_context_menu_manager_(this),
      platform_editable_submenu_model_(nullptr) {}

// The owned observers are destroyed with this class's members, before the base, which received
// only raw pointers to them through AddObserver. Nothing in the base's teardown may call them.
RenderViewContextMenu::~RenderViewContextMenu() = default;

// The ticks are not stored in the model: each is one bit of the media flags that came with the
// click, so it shows the media's state as the parameters recorded it. A new check item needs a
// case here, or its tick is left to the base.
bool RenderViewContextMenu::IsCommandIdChecked(int command_id) const {
  switch (command_id) {
    case IDC_CONTENT_CONTEXT_LOOP:
      return (params_.media_flags & blink::kMediaLoop) != 0;
    case IDC_CONTENT_CONTEXT_CONTROLS:
      return (params_.media_flags & blink::kMediaControls) != 0;
    case IDC_CONTENT_CONTEXT_PICTUREINPICTURE:
      return (params_.media_flags & blink::kMediaPictureInPicture) != 0;
    default:
      return RenderViewContextMenuBase::IsCommandIdChecked(command_id);
  }
}

void RenderViewContextMenu::AppendPasswordItems() {
  // With the manual fallback the password entries come with autofill's.
  if (base::FeatureList::IsEnabled(password_manager::features::kPasswordManualFallbackAvailable)) return;
  // Remembers whether the field's own entries put anything in the menu, so that a separator
  // follows only a group that has items.
  bool added = false;
  const std::optional<PasswordManagerDriver>& driver = source_.password_manager;
  // A password control qualifies even when the manager does not know it. Any other control, such
  // as a text box for a user name, qualifies only through knows_field.
  if (driver.has_value() && (params_.form_control_type == FormControlType::kInputPassword || driver->knows_field)) {
    if (driver->manual_generation_available) {
      menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_GENERATEPASSWORD, IDS_CONTENT_CONTEXT_GENERATEPASSWORD);
      // The sample is taken while the menu is built, so it counts offers of the entry and not its
      // use.
      source_.histograms.Add("PasswordGeneration.Event", kPasswordGenerationContextMenuShown);
      added = true;
    }
    if (driver->can_show_password_manager) {
      menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_SHOWALLSAVEDPASSWORDS, IDS_PASSWORD_MANAGER_OPEN);
      added = true;
    }
  }
  // The passkey entry stands outside the field check above, so it can appear alone. The two
  // branches exclude each other, so the group ends in one separator: generation and a passkey give
  // two items and one separator, a passkey alone gives one of each.
  if (base::FeatureList::IsEnabled(features::kWebAuthnUsePasskeyFromAnotherDeviceInContextMenu) && driver.has_value() &&
      driver->passkey_from_another_device_usable) {
    menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_USE_PASSKEY_FROM_ANOTHER_DEVICE,
                                    IDS_CONTENT_CONTEXT_USE_PASSKEY_FROM_ANOTHER_DEVICE);
    menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  } else if (added) {
    menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  }
}

// Only the load entry depends on the image's contents being absent. The save and copy entries are
// appended in either case.
void RenderViewContextMenu::AppendImageItems() {
  if (!params_.has_image_contents) {
    menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_LOAD_IMAGE, IDS_CONTENT_CONTEXT_LOAD_IMAGE);
  }
  if (!IsInGlicPanel()) {
    menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_OPENIMAGENEWTAB, IDS_CONTENT_CONTEXT_OPENIMAGENEWTAB);
  }
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_SAVEIMAGEAS, IDS_CONTENT_CONTEXT_SAVEIMAGEAS);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_COPYIMAGE, IDS_CONTENT_CONTEXT_COPYIMAGE);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_COPYIMAGELOCATION, IDS_CONTENT_CONTEXT_COPYIMAGELOCATION);
}

void RenderViewContextMenu::AppendSearchWebForImageItems() {
  const std::optional<DefaultSearchEngine>& engine = source_.default_search_engine;
  // The engine must be present before the next statement reads is_google from it; this return is
  // what guarantees that.
  if (!params_.has_image_contents || !engine.has_value() || !engine->has_image_search_provider) return;
  // Command and label are chosen by separate tests. The command depends on the feature and the
  // engine, while AppendSearchItem picks the label by whether the window offers Lens.
  const int command_id = base::FeatureList::IsEnabled(lens::features::kLensStandalone) && engine->is_google
                             ? IDC_CONTENT_CONTEXT_SEARCHLENSFORIMAGE
                             : IDC_CONTENT_CONTEXT_SEARCHWEBFORIMAGE;
  AppendSearchItem(command_id, IDS_CONTENT_CONTEXT_LENS_SEARCH_IMAGE, IDS_CONTENT_CONTEXT_SEARCHWEBFORIMAGE,
                   kSearchForImageItem);
}

// The loop, controls and picture-in-picture entries are check items, whose ticks
// IsCommandIdChecked supplies. The two entries for a single frame each have a feature of their own
// and can appear independently.
void RenderViewContextMenu::AppendVideoItems() {
  menu_model_.AddCheckItemWithStringId(IDC_CONTENT_CONTEXT_LOOP, IDS_CONTENT_CONTEXT_LOOP);
  menu_model_.AddCheckItemWithStringId(IDC_CONTENT_CONTEXT_CONTROLS, IDS_CONTENT_CONTEXT_CONTROLS);
  menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_OPENAVNEWTAB, IDS_CONTENT_CONTEXT_OPENVIDEONEWTAB);
  if (base::FeatureList::IsEnabled(media::kContextMenuSaveVideoFrameAs)) {
    menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_SAVEVIDEOFRAMEAS, IDS_CONTENT_CONTEXT_SAVEVIDEOFRAMEAS);
  }
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_SAVEAVAS, IDS_CONTENT_CONTEXT_SAVEVIDEOAS);
  if (base::FeatureList::IsEnabled(media::kContextMenuCopyVideoFrame)) {
    menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_COPYVIDEOFRAME, IDS_CONTENT_CONTEXT_COPYVIDEOFRAME);
  }
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_COPYAVLOCATION, IDS_CONTENT_CONTEXT_COPYVIDEOLOCATION);
  menu_model_.AddCheckItemWithStringId(IDC_CONTENT_CONTEXT_PICTUREINPICTURE, IDS_CONTENT_CONTEXT_PICTUREINPICTURE);

  // Unlike an image's search, a frame's is offered whatever engine the
  // profile has: the feature alone decides.
  if (!base::FeatureList::IsEnabled(media::kContextMenuSearchForVideoFrame)) return;
  // A missing engine counts as not Google, so the web search command is used. AppendSearchItem
  // copes with the missing engine when it builds the label.
  const int command_id = IsDefaultSearchEngineGoogle() ? IDC_CONTENT_CONTEXT_SEARCHLENSFORVIDEOFRAME
                                                       : IDC_CONTENT_CONTEXT_SEARCHWEBFORVIDEOFRAME;
  AppendSearchItem(command_id, IDS_CONTENT_CONTEXT_LENS_SEARCH_VIDEO_FRAME, IDS_CONTENT_CONTEXT_SEARCHWEBFORVIDEOFRAME,
                   kSearchForVideoFrameItem);
}

// The commands are the same ones the video step uses; only the labels for opening, saving and
// copying differ. A handler cannot tell audio from video by the command id alone.
void RenderViewContextMenu::AppendAudioItems() {
  menu_model_.AddCheckItemWithStringId(IDC_CONTENT_CONTEXT_LOOP, IDS_CONTENT_CONTEXT_LOOP);
  menu_model_.AddCheckItemWithStringId(IDC_CONTENT_CONTEXT_CONTROLS, IDS_CONTENT_CONTEXT_CONTROLS);
  menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_OPENAVNEWTAB, IDS_CONTENT_CONTEXT_OPENAUDIONEWTAB);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_SAVEAVAS, IDS_CONTENT_CONTEXT_SAVEAUDIOAS);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_COPYAVLOCATION, IDS_CONTENT_CONTEXT_COPYAUDIOLOCATION);
}

// A canvas has pixels but no image address, so of the image commands only saving and copying the
// picture are reused here.
void RenderViewContextMenu::AppendCanvasItems() {
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_SAVEIMAGEAS, IDS_CONTENT_CONTEXT_SAVEIMAGEAS);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_COPYIMAGE, IDS_CONTENT_CONTEXT_COPYIMAGE);
}

void RenderViewContextMenu::AppendSpellingAndSearchSuggestionItems() {
  // A kiosk's fields get no spelling help, emoji or writing help.
  if (IsForceAppMode()) return;
  // A repeated call reuses the observer, so it is registered with the base only once. InitMenu
  // still runs on each call with the click's parameters.
  if (!spelling_suggestions_menu_observer_) {
    spelling_suggestions_menu_observer_ = std::make_unique<SpellingMenuObserver>(this);
    AddObserver(spelling_suggestions_menu_observer_.get());
  }
  // This comes before the steps below, so anything the observer puts in the menu stands above the
  // emoji and compose entries.
  spelling_suggestions_menu_observer_->InitMenu(params_);

  const bool misspelled = !params_.misspelled_word.empty();
  if (misspelled) menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  // A misspelled word suppresses the emoji entry, whatever the field. The separator above then
  // closes the spelling group instead.
  const bool emoji = !misspelled && IsEmojiAllowedForField();
  if (emoji) menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_EMOJI, IDS_CONTENT_CONTEXT_EMOJI);

  if (source_.compose_offered) {
    AddItemWithIdentifier(IDC_CONTEXT_COMPOSE, l10n_util::GetStringUTF16(IDS_COMPOSE_SUGGESTION_MAIN_TEXT),
                          kComposeMenuItem);
    // The flag is set by position, so this must directly follow the add: with five items in the
    // menu, the new one is at index 4.
    menu_model_.SetIsNewFeatureAt(menu_model_.GetItemCount() - 1, true);
    // The sample and the action are both recorded as the item is appended, whether or not the user
    // goes on to pick it.
    source_.histograms.Add("Compose.ContextMenu.CTR", 0);
    base::RecordAction(base::UserMetricsAction("Compose.ContextMenu.ItemSeen"));
    // This separator also closes the emoji entry, which shares the group. A text area with no
    // misspelling and compose offered gets emoji, compose, separator; without compose, the branch
    // below adds the separator after emoji.
    menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  } else if (emoji) {
    menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  }
}

void RenderViewContextMenu::AppendAutofillItems() { autofill_context_menu_manager_.AppendItems(params_); }

// The manager adds its entry only while the manual fallback feature is on, and AppendPasswordItems
// returns at once in that case. The two steps therefore never both offer password entries.
void RenderViewContextMenu::AppendPasswordManualFallbackItems() {
  password_manual_fallback_context_menu_manager_.AppendItems(params_);
}

// The editing commands are appended without asking whether each can act at the moment, for
// instance whether there is anything to undo.
void RenderViewContextMenu::AppendEditableItems() {
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_UNDO, IDS_CONTENT_CONTEXT_UNDO);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_REDO, IDS_CONTENT_CONTEXT_REDO);
  menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_CUT, IDS_CONTENT_CONTEXT_CUT);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_COPY, IDS_CONTENT_CONTEXT_COPY);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_PASTE, IDS_CONTENT_CONTEXT_PASTE);
  // A misspelled word shortens the group: undo, redo, cut, copy and paste remain, five items
  // instead of seven.
  if (params_.misspelled_word.empty()) {
    menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_PASTE_AND_MATCH_STYLE,
                                    IDS_CONTENT_CONTEXT_PASTE_AND_MATCH_STYLE);
    menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_SELECTALL, IDS_CONTENT_CONTEXT_SELECTALL);
  }
  menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
}

void RenderViewContextMenu::AppendGlicItems() {
  AddItemWithIdentifier(IDC_CONTENT_CONTEXT_GLIC_RELOAD, l10n_util::GetStringUTF16(IDS_CONTENT_CONTEXT_RELOAD),
                        kGlicReloadMenuItem);
  AddItemWithIdentifier(IDC_CONTENT_CONTEXT_GLIC_CLOSE, l10n_util::GetStringUTF16(IDS_CONTENT_CONTEXT_CLOSE),
                        kGlicCloseMenuItem);
}

// The separator goes only in front, so a step that follows must bring its own if it is to start a
// new group.
void RenderViewContextMenu::AppendCopyItem() {
  menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_COPY, IDS_CONTENT_CONTEXT_COPY);
}

void RenderViewContextMenu::AppendSharingItems() {
  const std::size_t items_initial = menu_model_.GetItemCount();
  menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  // The separator is not added to an empty menu nor after another one; only
  // one that was added may be taken out again.
  const std::size_t items_before_sharing = menu_model_.GetItemCount();
  const bool starting_separator_added = items_before_sharing > items_initial;
  AppendClickToCallItem();
  if (menu_model_.GetItemCount() > items_before_sharing) {
    menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  } else if (starting_separator_added) {
    // The count taken before the separator is also the separator's index. With six items the
    // separator lands at index 6 and makes seven; if no call item follows, removing index 6
    // restores the six.
    menu_model_.RemoveItemAt(items_initial);
  }
}

void RenderViewContextMenu::AppendClickToCallItem() {
  const bool enabled = source_.profile.GetPrefs()->GetBoolean(prefs::kClickToCallEnabled);
  std::optional<std::string> phone_number = ExtractPhoneNumberForClickToCall(enabled, params_.link_url);
  // The selection is consulted only when there is no link at all. A link that yields no number
  // ends the search, even if the selected text holds one.
  if (!phone_number && params_.link_url.is_empty()) {
    phone_number = ExtractPhoneNumberFromSelection(enabled, params_.selection_text);
  }
  if (!phone_number) return;
  // The observer is created only once a number has been found, so a menu with nothing to call
  // registers none.
  if (!click_to_call_context_menu_observer_) {
    click_to_call_context_menu_observer_ = std::make_unique<ClickToCallContextMenuObserver>(this);
    AddObserver(click_to_call_context_menu_observer_.get());
  }
  click_to_call_context_menu_observer_->BuildMenu(*phone_number);
}

void RenderViewContextMenu::AppendPartialTranslateItem() {
  // CanTranslatePage also establishes that the translate service is present, which the dereference
  // below relies on.
  if (!IsDefaultSearchEngineGoogle() || !CanTranslatePage()) return;
  const TranslateService& translate = *source_.translate;
  // When the target language is not accepted for selections, the entry falls back to the command
  // that AppendTranslateItem uses, with the same language in its label.
  if (translate.accepts_target_language_for_selection) {
    menu_model_.AddItem(
        IDC_CONTENT_CONTEXT_PARTIAL_TRANSLATE,
        l10n_util::GetStringFUTF16(IDS_CONTENT_CONTEXT_PARTIAL_TRANSLATE, translate.target_language_name));
  } else {
    menu_model_.AddItem(IDC_CONTENT_CONTEXT_TRANSLATE,
                        l10n_util::GetStringFUTF16(IDS_CONTENT_CONTEXT_TRANSLATE, translate.target_language_name));
  }
}

void RenderViewContextMenu::AppendLanguageSettings() {
  // A browser forced to run a single app gets no entry leading to the language settings.
  if (IsForceAppMode()) return;
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_LANGUAGE_SETTINGS, IDS_CONTENT_CONTEXT_LANGUAGE_SETTINGS);
}

void RenderViewContextMenu::AppendPlatformEditableItems() {
  // The submenu is a member that outlives one call, so it is emptied first. Without this a second
  // call would leave six directions in it instead of three.
  platform_editable_submenu_model_.Clear();
  platform_editable_submenu_model_.AddItemWithStringId(IDC_WRITING_DIRECTION_DEFAULT,
                                                       IDS_CONTENT_CONTEXT_WRITING_DIRECTION_DEFAULT);
  platform_editable_submenu_model_.AddItemWithStringId(IDC_WRITING_DIRECTION_LTR,
                                                       IDS_CONTENT_CONTEXT_WRITING_DIRECTION_LTR);
  platform_editable_submenu_model_.AddItemWithStringId(IDC_WRITING_DIRECTION_RTL,
                                                       IDS_CONTENT_CONTEXT_WRITING_DIRECTION_RTL);
  // The parent model is handed the submenu's address, which is why the submenu is a member and not
  // a local of this step.
  menu_model_.AddSubMenuWithStringId(IDC_WRITING_DIRECTION_MENU, IDS_CONTENT_CONTEXT_WRITING_DIRECTION_MENU,
                                     &platform_editable_submenu_model_);
}

void RenderViewContextMenu::AppendRotationItems() {
  // Leaving before the separator keeps media that cannot be rotated from getting an empty group.
  if ((params_.media_flags & blink::kMediaCanRotate) == 0) return;
  menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_ROTATECW, IDS_CONTENT_CONTEXT_ROTATECW);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_ROTATECCW, IDS_CONTENT_CONTEXT_ROTATECCW);
}

void RenderViewContextMenu::AppendAllExtensionItems() {
  // The selection goes along because an item's title may hold "%s", which stands for the selected
  // text.
  extension_items_.AppendAllExtensionItems(params_.selection_text);
}

void RenderViewContextMenu::AppendCurrentExtensionItems() {
  // The host of the page's address serves as the extension id here, which limits the step to the
  // extension that the page belongs to.
  extension_items_.AppendCurrentExtensionItems(params_.page_url.host_piece(), params_.selection_text);
}

void RenderViewContextMenu::AppendAccessibilityLabelsItems() {
  // Added before the observer is asked, so that whatever it appends starts a group of its own.
  menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  if (!accessibility_labels_menu_observer_) {
    accessibility_labels_menu_observer_ = std::make_unique<AccessibilityLabelsMenuObserver>(this);
    AddObserver(accessibility_labels_menu_observer_.get());
  }
  accessibility_labels_menu_observer_->InitMenu(params_);
}

// Does not check what kind of page was clicked; the caller must call it only where these entries
// apply.
void RenderViewContextMenu::AppendDevtoolsForUnpackedExtensions() {
  menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_RELOAD_PACKAGED_APP, IDS_CONTENT_CONTEXT_RELOAD_PACKAGED_APP);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_RESTART_PACKAGED_APP, IDS_CONTENT_CONTEXT_RESTART_APP);
  menu_model_.AddItemWithStringId(IDC_CONTENT_CONTEXT_INSPECTBACKGROUNDPAGE, IDS_CONTENT_CONTEXT_INSPECTBACKGROUNDPAGE);
}

void RenderViewContextMenu::AppendPrintPreviewItems() {
  // Registering the observer is the whole effect of this step. A second call finds it in place and
  // does nothing.
  if (!print_preview_menu_observer_) {
    print_preview_menu_observer_ = std::make_unique<PrintPreviewContextMenuObserver>();
    AddObserver(print_preview_menu_observer_.get());
  }
}

void RenderViewContextMenu::AppendLiveCaptionItem() {
  const bool on = source_.profile.GetPrefs()->GetBoolean(prefs::kLiveCaptionEnabled);
  // A plain item, not a check item, so the label carries the state: it names what picking the
  // entry will do, and reads as disable while captions are on.
  menu_model_.AddItem(IDC_LIVE_CAPTION, l10n_util::GetStringUTF16(on ? IDS_CONTENT_CONTEXT_LIVE_CAPTION_DISABLE
                                                                     : IDS_CONTENT_CONTEXT_LIVE_CAPTION_ENABLE));
}

// Appends without testing whether Lens can be used; IsRegionSearchEnabled answers that. The
// feature below changes only the wording, not the command.
void RenderViewContextMenu::AppendRegionSearchItem() {
  const int label = base::FeatureList::IsEnabled(lens::features::kLensOverlayEntrypointLabelAlt)
                        ? IDS_CONTENT_CONTEXT_LENS_OVERLAY_ALT
                        : IDS_CONTENT_CONTEXT_LENS_OVERLAY;
  menu_model_.AddItemWithIcon(IDC_CONTENT_CONTEXT_LENS_REGION_SEARCH, l10n_util::GetStringUTF16(label),
                              ui::ImageModel::FromVectorIcon(kLensIcon));
  menu_model_.SetElementIdentifierAt(menu_model_.GetItemCount() - 1, kRegionSearchItem);
}

void RenderViewContextMenu::AppendSendTabToSelfItem() {
  // A separator is not added to an empty menu or after another one, so this pair sets the item
  // apart without doubling a neighbour's separator.
  menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
  menu_model_.AddItemWithStringId(IDC_SEND_TAB_TO_SELF, IDS_CONTEXT_MENU_SEND_TAB_TO_SELF);
  menu_model_.AddSeparator(ui::NORMAL_SEPARATOR);
}

// The tab must have a translate service, since the optional is dereferenced unchecked. A true
// answer from CanTranslatePage is enough to ensure it.
void RenderViewContextMenu::AppendTranslateItem() {
  menu_model_.AddItem(
      IDC_CONTENT_CONTEXT_TRANSLATE,
      l10n_util::GetStringFUTF16(IDS_CONTENT_CONTEXT_TRANSLATE, source_.translate->target_language_name));
}

void RenderViewContextMenu::AppendSearchItem(int command_id, int lens_label, int engine_label,
                                             ui::ElementIdentifier identifier) {
  if (IsLensOverlayAvailable()) {
    menu_model_.AddItemWithIcon(command_id, l10n_util::GetStringUTF16(lens_label),
                                ui::ImageModel::FromVectorIcon(kLensIcon));
  } else {
    const std::optional<DefaultSearchEngine>& engine = source_.default_search_engine;
    menu_model_.AddItem(command_id, l10n_util::GetStringFUTF16(engine_label, engine ? engine->short_name : u""));
  }
  // Each branch above appends exactly one item, so the last index is the new item's in either
  // case.
  menu_model_.SetElementIdentifierAt(menu_model_.GetItemCount() - 1, identifier);
}

void RenderViewContextMenu::AddItemWithIdentifier(int command_id, const std::u16string& label,
                                                  ui::ElementIdentifier identifier) {
  // The identifier is attached by position, so no other item may be appended between these two
  // calls.
  menu_model_.AddItem(command_id, label);
  menu_model_.SetElementIdentifierAt(menu_model_.GetItemCount() - 1, identifier);
}

// The pointer leads into the source's own optional, so it must not be kept beyond the source or
// past a change of that optional. Callers have to handle null, which stands for a page in no
// browser window.
const ContextMenuBrowserWindow* RenderViewContextMenu::GetBrowser() const {
  return source_.browser ? &*source_.browser : nullptr;
}

bool RenderViewContextMenu::IsFullscreen() const {
  const ContextMenuBrowserWindow* browser = GetBrowser();
  return browser != nullptr && browser->is_fullscreen;
}

// All three conditions must hold, and a page in no browser window fails the first. The preference
// is compared with the single value kEnabled, 0, so 1 or any other number turns Lens off.
bool RenderViewContextMenu::IsLensOverlayAvailable() const {
  const ContextMenuBrowserWindow* browser = GetBrowser();
  return browser != nullptr && browser->lens_overlay_supported &&
         source_.profile.GetPrefs()->GetInteger(prefs::kLensOverlaySettings) ==
             static_cast<int>(lens::prefs::LensOverlaySettingsPolicyValue::kEnabled);
}

bool RenderViewContextMenu::IsRegionSearchEnabled() const {
  // The order matters: the first test is false when there is no window, so the pointer is
  // dereferenced only when it is not null.
  return IsLensOverlayAvailable() && !GetBrowser()->active_tab_excluded_from_lens;
}

bool RenderViewContextMenu::IsDefaultSearchEngineGoogle() const {
  return source_.default_search_engine.has_value() && source_.default_search_engine->is_google;
}

// The feature and the source's flag must both be on besides the page being the panel's own; with
// either off, that page is treated like any other.
bool RenderViewContextMenu::IsInGlicPanel() const {
  return base::FeatureList::IsEnabled(features::kGlic) && source_.glic_enabled && source_.is_glic_panel_page;
}

bool RenderViewContextMenu::IsFullPagePlugin() const {
  // A plugin whose address is the page's own address is the document itself, not something
  // embedded in it.
  if (params_.src_url == params_.page_url) return true;
  // The document's type alone does not decide: with the feature off, a PDF counts as full page
  // only if the frame is the plugin's guest.
  if (source_.contents_mime_type == kPdfMimeType && base::FeatureList::IsEnabled(chrome_pdf::features::kPdfOopif)) {
    return true;
  }
  return source_.is_plugin_guest;
}

bool RenderViewContextMenu::IsDevToolsURL(const GURL& url) const { return url.SchemeIs(kDevToolsScheme); }

bool RenderViewContextMenu::CanTranslatePage() const {
  return source_.translate.has_value() && source_.translate->can_translate_page;
}

bool RenderViewContextMenu::IsForceAppMode() const {
  // Only the presence of the switch counts; a value given with it is not looked at.
  return base::CommandLine::ForCurrentProcess().HasSwitch(switches::kForceAppMode);
}

bool RenderViewContextMenu::IsEmojiAllowedForField() const {
  // No control type means that the click was not on a form control, and the emoji picker is then
  // not restricted. With a type, only those in the list pass: a text area does, a password field
  // does not.
  if (!params_.form_control_type.has_value()) return true;
  return std::find(std::begin(kEmojiFields), std::end(kEmojiFields), *params_.form_control_type) !=
         std::end(kEmojiFields);
}
