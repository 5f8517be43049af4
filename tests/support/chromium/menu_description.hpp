#pragma once

#include "platform/chromium/menus/menu_model.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace test_support {
namespace internal {

inline constexpr std::string_view kClassPrefix = "RenderViewContextMenu::";

// A label in UTF-8, for reading; an unpaired surrogate shows as U+FFFD.
inline std::string ToUTF8(const std::u16string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDFFF) {
      const bool paired = c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
      c = paired ? 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00) : 0xFFFD;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

inline void Describe(const ui::MenuModel& model, const std::string& indent, std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < model.GetItemCount(); ++i) {
    const ui::MenuModel::ItemType type = model.GetTypeAt(i);
    if (type == ui::MenuModel::TYPE_SEPARATOR) {
      lines.push_back(indent + "---");
      continue;
    }
    std::string line = indent + std::to_string(model.GetCommandIdAt(i)) + " ";
    if (type == ui::MenuModel::TYPE_CHECK) line += model.IsItemCheckedAt(i) ? "[x] " : "[ ] ";
    line += ToUTF8(model.GetLabelAt(i));
    if (type == ui::MenuModel::TYPE_SUBMENU) line += " >";
    if (const ui::ElementIdentifier id = model.GetElementIdentifierAt(i)) {
      std::string_view name = id.GetName();
      if (name.substr(0, kClassPrefix.size()) == kClassPrefix) name.remove_prefix(kClassPrefix.size());
      line += " #" + std::string(name);
    }
    if (const ui::ImageModel icon = model.GetIconAt(i); !icon.IsEmpty()) line += " @" + icon.vector_icon_name();
    if (model.IsNewFeatureAt(i)) line += " (new)";
    lines.push_back(line);
    if (const ui::MenuModel* submenu = model.GetSubmenuModelAt(i)) Describe(*submenu, indent + "  ", lines);
  }
}

inline void CollectIds(const ui::MenuModel& model, std::vector<int>& ids) {
  for (std::size_t i = 0; i < model.GetItemCount(); ++i) {
    if (model.GetTypeAt(i) == ui::MenuModel::TYPE_SEPARATOR) continue;
    ids.push_back(model.GetCommandIdAt(i));
    if (const ui::MenuModel* submenu = model.GetSubmenuModelAt(i)) CollectIds(*submenu, ids);
  }
}

}  // namespace internal

// A menu as one line per item, so that a test compares the whole menu at
// once and a failure shows it:
//   "33002 &Reload"                   a command item: command id and label
//   "50140 [x] &Loop"                 a check item, checked ("[ ]" when not)
//   "51031 Call from >"               a submenu item, its children follow
//   "  2150 Phone"                    indented by two spaces per level
//   "---"                             a separator
// An element identifier follows as " #<name>" (without the class prefix),
// an icon as " @<icon name>", and an item marked as new ends in " (new)".
inline std::vector<std::string> DescribeMenu(const ui::MenuModel& model) {
  std::vector<std::string> lines;
  internal::Describe(model, "", lines);
  return lines;
}

// Every command id of the menu and of its submenus, depth first.
inline std::vector<int> CommandIdsOf(const ui::MenuModel& model) {
  std::vector<int> ids;
  internal::CollectIds(model, ids);
  return ids;
}

}  // namespace test_support
