/*
 * Describes the Edit menu as one nested `MenuItemBuilder` value and turns it into a tree of AppKit
 * items with a single `Build` call. No entry sets a target, so AppKit offers each action to the
 * responder chain, starting at the focused view, which is how the text commands reach the field
 * being edited. Entries with a tag take their key from the command accelerator map when it has one
 * for them; entries without a tag keep the key written here, or have none.
 */
#include "login_browser/main_menu/menu_builders.hpp"
#include "login_browser/main_menu/menu_item_builder.hpp"
#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/main_menu_strings.hpp"

namespace chrome {

using internal::MenuItemBuilder;

// None of the parameters is read; the signature has to match `MenuBuilder`, because
// `BuildMainMenu` calls this function through a table of such pointers. The entries are therefore
// the same for a browser and an installed web app. The result is not null, since the top
// description leaves `is_removed` false.
std::shared_ptr<appkit::NSMenuItem> BuildEditMenu(appkit::NSApplication* /*nsapp*/, appkit::NSObject* /*app_delegate*/,
                                                  const std::u16string& /*product_name*/, bool /*is_pwa*/) {
  // Paste and Match Style is listed twice on purpose. The first entry has a tag, so its key comes
  // from the accelerator map. The second has no tag, so `Build` skips the map and keeps its own
  // key: "V" with Command and Option, where the capital letter adds Shift in AppKit. As an
  // alternate it stands in for the entry directly before it, so nothing may be put between the
  // two. The "e", "j", ":" and ";" entries are untagged for the same reason. Designated
  // initializers must follow the field order of the struct.
  const MenuItemBuilder edit_menu{
      .string_id = IDS_EDIT_MENU_MAC,
      .tag = IDC_EDIT_MENU,
      .submenu = std::vector<MenuItemBuilder>{
          {.string_id = IDS_EDIT_UNDO_MAC, .tag = IDC_CONTENT_CONTEXT_UNDO, .action = "undo:"},
          {.string_id = IDS_EDIT_REDO_MAC, .tag = IDC_CONTENT_CONTEXT_REDO, .action = "redo:"},
          {.is_separator = true},
          {.string_id = IDS_CUT_MAC, .tag = IDC_CONTENT_CONTEXT_CUT, .action = "cut:"},
          {.string_id = IDS_COPY_MAC, .tag = IDC_CONTENT_CONTEXT_COPY, .action = "copy:"},
          {.string_id = IDS_PASTE_MAC, .tag = IDC_CONTENT_CONTEXT_PASTE, .action = "paste:"},
          {.string_id = IDS_PASTE_MATCH_STYLE_MAC,
           .tag = IDC_CONTENT_CONTEXT_PASTE_AND_MATCH_STYLE,
           .action = "pasteAndMatchStyle:",
           .symbol_name = u"paintbrush.page.on.clipboard"},
          {.string_id = IDS_PASTE_MATCH_STYLE_MAC,
           .action = "pasteAndMatchStyle:",
           .key_equivalent = u"V",
           .key_equivalent_modifier_mask = appkit::NSEventModifierFlagCommand | appkit::NSEventModifierFlagOption,
           .is_alternate = true,
           .symbol_name = u"paintbrush.page.on.clipboard"},
          {.string_id = IDS_DELETE_MAC, .tag = IDC_CONTENT_CONTEXT_DELETE, .action = "delete:"},
          {.string_id = IDS_SELECT_ALL_MAC, .tag = IDC_CONTENT_CONTEXT_SELECTALL, .action = "selectAll:"},
          {.is_separator = true},
          {.string_id = IDS_EDIT_FIND_SUBMENU_MAC,
           .tag = IDC_FIND_MENU,
           .submenu =
               std::vector<MenuItemBuilder>{
                   {.string_id = IDS_EDIT_SEARCH_WEB_MAC, .tag = IDC_FOCUS_SEARCH, .action = "commandDispatch:"},
                   {.is_separator = true},
                   {.string_id = IDS_EDIT_FIND_MAC, .tag = IDC_FIND, .action = "commandDispatch:"},
                   {.string_id = IDS_EDIT_FIND_NEXT_MAC, .tag = IDC_FIND_NEXT, .action = "commandDispatch:"},
                   {.string_id = IDS_EDIT_FIND_PREVIOUS_MAC, .tag = IDC_FIND_PREVIOUS, .action = "commandDispatch:"},
                   {.string_id = IDS_EDIT_USE_SELECTION_MAC,
                    .action = "copyToFindPboard:",
                    .key_equivalent = u"e",
                    .key_equivalent_modifier_mask = appkit::NSEventModifierFlagCommand},
                   {.string_id = IDS_EDIT_JUMP_TO_SELECTION_MAC,
                    .action = "centerSelectionInVisibleArea:",
                    .key_equivalent = u"j",
                    .key_equivalent_modifier_mask = appkit::NSEventModifierFlagCommand},
               }},
          {.string_id = IDS_EDIT_SPELLING_GRAMMAR_MAC,
           .tag = IDC_SPELLCHECK_MENU,
           .submenu =
               std::vector<MenuItemBuilder>{
                   {.string_id = IDS_EDIT_SHOW_SPELLING_GRAMMAR_MAC,
                    .action = "showGuessPanel:",
                    .key_equivalent = u":",
                    .key_equivalent_modifier_mask = appkit::NSEventModifierFlagCommand},
                   {.string_id = IDS_EDIT_CHECK_DOCUMENT_MAC,
                    .action = "checkSpelling:",
                    .key_equivalent = u";",
                    .key_equivalent_modifier_mask = appkit::NSEventModifierFlagCommand},
                   {.string_id = IDS_EDIT_CHECK_SPELLING_TYPING_MAC, .action = "toggleContinuousSpellChecking:"},
                   {.string_id = IDS_EDIT_CHECK_GRAMMAR_MAC, .action = "toggleGrammarChecking:"},
               }},
          {.string_id = IDS_EDIT_SUBSTITUTIONS_MAC,
           .submenu =
               std::vector<MenuItemBuilder>{
                   {.string_id = IDS_EDIT_SHOW_SUBSTITUTIONS_MAC, .action = "orderFrontSubstitutionsPanel:"},
                   {.is_separator = true},
                   {.string_id = IDS_EDIT_SMART_QUOTES_MAC, .action = "toggleAutomaticQuoteSubstitution:"},
                   {.string_id = IDS_EDIT_SMART_DASHES_MAC, .action = "toggleAutomaticDashSubstitution:"},
                   {.string_id = IDS_EDIT_TEXT_REPLACEMENT_MAC, .action = "toggleAutomaticTextReplacement:"},
               }},
          {.string_id = IDS_EDIT_TRANSFORMATIONS_MAC,
           .submenu =
               std::vector<MenuItemBuilder>{
                   {.string_id = IDS_EDIT_MAKE_UPPERCASE_MAC, .action = "uppercaseWord:"},
                   {.string_id = IDS_EDIT_MAKE_LOWERCASE_MAC, .action = "lowercaseWord:"},
                   {.string_id = IDS_EDIT_CAPITALIZE_MAC, .action = "capitalizeWord:"},
               }},
          {.string_id = IDS_SPEECH_MAC,
           .submenu =
               std::vector<MenuItemBuilder>{
                   {.string_id = IDS_SPEECH_START_SPEAKING_MAC, .action = "startSpeaking:"},
                   {.string_id = IDS_SPEECH_STOP_SPEAKING_MAC, .action = "stopSpeaking:"},
               }},
      }};
  // The item stays visible, as `is_hidden` defaults to false. The description is destroyed on
  // return, after the AppKit tree has been made from it.
  return edit_menu.Build();
}

}  // namespace chrome
