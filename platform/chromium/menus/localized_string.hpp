#pragma once

#include <span>
#include <string_view>

// One text of the browser's localized resources, by its string id. A text
// takes arguments at "$1", "$2", …; "&" marks the mnemonic of a menu title
// ("&&" is a literal "&") and "..." an item that asks for more.
struct LocalizedString {
  int id;
  std::u16string_view text;
};

// Each area of the browser keeps its string ids and texts in a table of its
// own (`<area>_strings.hpp` with the ids, `<area>_strings.cpp` with the
// texts, like main_menu_strings) and adds that table to the list in
// localized_string.cpp; the lookup searches them all. An id belongs to one
// table only.
std::span<const std::span<const LocalizedString>> LocalizedStringTables();
