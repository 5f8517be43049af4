#pragma once

#include "platform/chromium/context_menu/render_view_context_menu_observer.hpp"
#include "platform/chromium/context_menu/render_view_context_menu_proxy.hpp"

#include <cstddef>

// Offers the spell checker's suggestions for a misspelled word, then adding
// the word to the dictionary. Adds nothing when no word is misspelled.
class SpellingMenuObserver : public RenderViewContextMenuObserver {
 public:
  // The most suggestions shown.
  static constexpr std::size_t kMaxSpellingSuggestions = 3;

  explicit SpellingMenuObserver(RenderViewContextMenuProxy* proxy);

  // RenderViewContextMenuObserver:
  void InitMenu(const content::ContextMenuParams& params) override;

 private:
  RenderViewContextMenuProxy* proxy_;
};
