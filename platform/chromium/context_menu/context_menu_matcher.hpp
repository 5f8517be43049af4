#pragma once

#include "platform/chromium/context_menu/context_menu_source.hpp"
#include "platform/chromium/context_menu/render_view_context_menu_proxy.hpp"

#include <cstddef>
#include <string>
#include <string_view>

// Adds the items that extensions registered for page context menus, each
// with the next id of the extensions' range. A title's "%s" shows the
// selected text, cut to `kMaxSelectionTextLength` characters.
class ContextMenuMatcher {
 public:
  static constexpr std::size_t kMaxSelectionTextLength = 50;

  explicit ContextMenuMatcher(RenderViewContextMenuProxy* proxy);

  // Every extension's items.
  void AppendAllExtensionItems(std::u16string_view selection_text);
  // The items of the extension whose page was clicked.
  void AppendCurrentExtensionItems(std::string_view extension_id, std::u16string_view selection_text);

  // The selected text as a title shows it: at most `kMaxSelectionTextLength`
  // characters, never cut inside a character (a surrogate pair counts as
  // one).
  static std::u16string CutSelection(std::u16string_view selection_text);

 private:
  void AppendItem(const ExtensionMenuItem& item, std::u16string_view selection_text);

  RenderViewContextMenuProxy* proxy_;
  int next_id_ = 0;
};
