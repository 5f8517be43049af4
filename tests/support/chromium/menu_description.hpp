#pragma once

#include "platform/chromium/menus/menu_model.hpp"

#include <string>
#include <vector>

namespace chromium_test {

// A menu as one line per item, so that a test compares the whole menu at
// once and a failure shows it:
//   "33002 &Reload"                   a command item: command id and label
//   "50140 [x] &Loop"                 a check item, checked ("[ ]" when not)
//   "51031 Call from >"               a submenu item, its children follow
//   "  2150 Phone"                    indented by two spaces per level
//   "---"                             a separator
// An element identifier follows as " #<name>" (without the class prefix),
// an icon as " @<icon name>", and an item marked as new ends in " (new)".
std::vector<std::string> DescribeMenu(const ui::MenuModel& model);

// Every command id of the menu and of its submenus, depth first.
std::vector<int> CommandIdsOf(const ui::MenuModel& model);

}  // namespace chromium_test
