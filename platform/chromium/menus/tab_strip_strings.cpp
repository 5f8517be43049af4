/*
 * Supplies the English texts for the new-tab string ids as a view of a static table.
 */
#include "platform/chromium/menus/tab_strip_strings.hpp"

namespace {

// Our own English texts.
constexpr LocalizedString kTabStripStrings[] = {
    {IDS_TOOLTIP_NEW_TAB, u"New tab"},
    {IDS_ACCNAME_NEWTAB, u"New Tab"},
};

}  // namespace

std::span<const LocalizedString> TabStripStrings() { return kTabStripStrings; }
