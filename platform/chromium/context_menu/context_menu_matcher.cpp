#include "platform/chromium/context_menu/context_menu_matcher.hpp"

#include "platform/chromium/menus/context_menu_command_ids.hpp"

ContextMenuMatcher::ContextMenuMatcher(RenderViewContextMenuProxy* proxy)
    : proxy_(proxy), next_id_(IDC_EXTENSIONS_CONTEXT_CUSTOM_FIRST) {}

void ContextMenuMatcher::AppendAllExtensionItems(std::string_view selection_text) {
  for (const ExtensionMenuItem& item : proxy_->GetSource().extension_items) AppendItem(item, selection_text);
}

void ContextMenuMatcher::AppendCurrentExtensionItems(std::string_view extension_id, std::string_view selection_text) {
  for (const ExtensionMenuItem& item : proxy_->GetSource().extension_items) {
    if (item.extension_id == extension_id) AppendItem(item, selection_text);
  }
}

std::string ContextMenuMatcher::CutSelection(std::string_view selection_text) {
  std::size_t characters = 0;
  std::size_t end = 0;
  while (end < selection_text.size()) {
    // A UTF-8 character starts at every byte that is not a continuation byte.
    std::size_t next = end + 1;
    while (next < selection_text.size() && (static_cast<unsigned char>(selection_text[next]) & 0xC0) == 0x80) ++next;
    if (characters == kMaxSelectionTextLength) break;
    ++characters;
    end = next;
  }
  return std::string(selection_text.substr(0, end));
}

void ContextMenuMatcher::AppendItem(const ExtensionMenuItem& item, std::string_view selection_text) {
  // Ids past the range would run into the menu's other commands.
  if (next_id_ > IDC_EXTENSIONS_CONTEXT_CUSTOM_LAST) return;
  std::string title;
  const std::string shown = CutSelection(selection_text);
  for (std::size_t i = 0; i < item.title.size(); ++i) {
    if (item.title[i] == '%' && i + 1 < item.title.size() && item.title[i + 1] == 's') {
      title += shown;
      ++i;
    } else {
      title += item.title[i];
    }
  }
  proxy_->AddMenuItem(next_id_++, title);
}
