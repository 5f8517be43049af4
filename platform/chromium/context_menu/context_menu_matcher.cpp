/*
 * Turns registered extension items into menu items, either all of them or those of one extension.
 * Both append methods send their items through AppendItem, which draws ids from one counter, so
 * further calls on the same object continue the numbering instead of restarting it. AppendItem
 * also shortens the selection and puts it into the title.
 */
#include "platform/chromium/context_menu/context_menu_matcher.hpp"

#include "platform/chromium/menus/command_ids.hpp"

namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

ContextMenuMatcher::ContextMenuMatcher(RenderViewContextMenuProxy* proxy)
    : proxy_(proxy), next_id_(IDC_EXTENSIONS_CONTEXT_CUSTOM_FIRST) {}

void ContextMenuMatcher::AppendAllExtensionItems(std::u16string_view selection_text) {
  for (const ExtensionMenuItem& item : proxy_->GetSource().extension_items) AppendItem(item, selection_text);
}

void ContextMenuMatcher::AppendCurrentExtensionItems(std::string_view extension_id,
                                                     std::u16string_view selection_text) {
  for (const ExtensionMenuItem& item : proxy_->GetSource().extension_items) {
    if (item.extension_id == extension_id) AppendItem(item, selection_text);
  }
}

std::u16string ContextMenuMatcher::CutSelection(std::u16string_view selection_text) {
  std::size_t characters = 0;
  std::size_t end = 0;
  while (end < selection_text.size()) {
    // A high surrogate and the low one after it are one character.
    std::size_t next = end + 1;
    if (IsHighSurrogate(selection_text[end]) && next < selection_text.size() && IsLowSurrogate(selection_text[next])) {
      ++next;
    }
    // Tested before the next character is counted, so the cut falls between whole ones: 49
    // letters, a surrogate pair and another letter give 50 characters in 51 units.
    if (characters == kMaxSelectionTextLength) break;
    ++characters;
    end = next;
  }
  return std::u16string(selection_text.substr(0, end));
}

void ContextMenuMatcher::AppendItem(const ExtensionMenuItem& item, std::u16string_view selection_text) {
  // Ids past the range would run into the menu's other commands.
  if (next_id_ > IDC_EXTENSIONS_CONTEXT_CUSTOM_LAST) return;
  std::u16string title;
  const std::u16string shown = CutSelection(selection_text);
  // The scan runs over the registered title only, so a "%s" inside the selected text is not
  // replaced again.
  for (std::size_t i = 0; i < item.title.size(); ++i) {
    if (item.title[i] == u'%' && i + 1 < item.title.size() && item.title[i + 1] == u's') {
      title += shown;
      ++i;
    } else {
      title += item.title[i];
    }
  }
  proxy_->AddMenuItem(next_id_++, title);
}
