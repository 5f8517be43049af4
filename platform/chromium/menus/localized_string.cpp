/*
 * Joins the areas' string tables into one list. Its order is the search order, so if an id stood
 * in two tables, the earlier table would supply the text.
 */
#include "platform/chromium/menus/localized_string.hpp"

#include "platform/chromium/menus/context_menu_strings.hpp"
#include "platform/chromium/menus/main_menu_strings.hpp"
#include "platform/chromium/menus/product_strings.hpp"
#include "platform/chromium/menus/tab_strip_strings.hpp"

namespace {

// One line per area.
const std::span<const LocalizedString> kTables[] = {
    MainMenuStrings(),
    ContextMenuStrings(),
    TabStripStrings(),
    ProductStrings(),
};

}  // namespace

std::span<const std::span<const LocalizedString>> LocalizedStringTables() { return kTables; }
