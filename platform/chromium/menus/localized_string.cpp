#include "platform/chromium/menus/localized_string.hpp"

#include "platform/chromium/menus/main_menu_strings.hpp"

namespace {

// One line per area.
const std::span<const LocalizedString> kTables[] = {
    MainMenuStrings(),
};

}  // namespace

std::span<const std::span<const LocalizedString>> LocalizedStringTables() { return kTables; }
