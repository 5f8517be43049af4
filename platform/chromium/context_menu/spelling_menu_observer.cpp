/*
 * Puts spelling entries into the menu through the proxy, with suggestion ids that count up from
 * IDC_SPELLCHECK_SUGGESTION_0 in list order.
 */
#include "platform/chromium/context_menu/spelling_menu_observer.hpp"

#include "platform/chromium/menus/command_ids.hpp"
#include "platform/chromium/menus/context_menu_strings.hpp"
#include "platform/chromium/menus/l10n_util.hpp"

#include <algorithm>

SpellingMenuObserver::SpellingMenuObserver(RenderViewContextMenuProxy* proxy) : proxy_(proxy) {}

void SpellingMenuObserver::InitMenu(const content::ContextMenuParams& params) {
  if (params.misspelled_word.empty()) return;
  // Five suggestions give three entries, at id offsets 0 to 2; an empty list gives none.
  const std::size_t shown = std::min(params.dictionary_suggestions.size(), kMaxSpellingSuggestions);
  for (std::size_t i = 0; i < shown; ++i) {
    proxy_->AddMenuItem(IDC_SPELLCHECK_SUGGESTION_0 + static_cast<int>(i), params.dictionary_suggestions[i]);
  }
  // Without suggestions there is nothing to divide from the dictionary entry.
  if (shown > 0) proxy_->AddSeparator();
  proxy_->AddMenuItem(IDC_SPELLCHECK_ADD_TO_DICTIONARY,
                      l10n_util::GetStringUTF16(IDS_CONTENT_CONTEXT_ADD_TO_DICTIONARY));
}
