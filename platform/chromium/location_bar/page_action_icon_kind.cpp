/*
 * Looks a type up in the kind table, row by row, and returns a copy of the first match.
 */
#include "platform/chromium/location_bar/page_action_icon_kind.hpp"

std::optional<PageActionIconKind> FindPageActionIconKind(PageActionIconType type) {
  for (const PageActionIconKind& kind : kPageActionIconKinds) {
    if (kind.type == type) return kind;
  }
  return std::nullopt;
}
