/*
 * Flattens a menu model into text lines or command ids that a test can compare with a plain list.
 * Both walks go depth first, so a submenu's entries directly follow the item that opens it.
 */
#include "tests/support/chromium/menu_description.hpp"

#include "platform/appkit/string.hpp"

#include <string_view>

namespace chromium_test {
namespace {

constexpr std::string_view kClassPrefix = "RenderViewContextMenu::";

// Appends one line per item, with marks in a fixed order. A checked item with command 7 and label
// "Bold" reads "7 [x] Bold"; a submenu item ends its label with " >".
void Describe(const ui::MenuModel& model, const std::string& indent, std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < model.GetItemCount(); ++i) {
    const ui::MenuModel::ItemType type = model.GetTypeAt(i);
    if (type == ui::MenuModel::TYPE_SEPARATOR) {
      lines.push_back(indent + "---");
      continue;
    }
    std::string line = indent + std::to_string(model.GetCommandIdAt(i)) + " ";
    if (type == ui::MenuModel::TYPE_CHECK) line += model.IsItemCheckedAt(i) ? "[x] " : "[ ] ";
    line += appkit::toString(model.GetLabelAt(i));
    if (type == ui::MenuModel::TYPE_SUBMENU) line += " >";
    if (const ui::ElementIdentifier id = model.GetElementIdentifierAt(i)) {
      std::string_view name = id.GetName();
      // "RenderViewContextMenu::kItem" is shown as "#kItem"; other names stay whole.
      if (name.substr(0, kClassPrefix.size()) == kClassPrefix) name.remove_prefix(kClassPrefix.size());
      line += " #" + std::string(name);
    }
    if (const ui::ImageModel icon = model.GetIconAt(i); !icon.IsEmpty()) line += " @" + icon.vector_icon_name();
    if (model.IsNewFeatureAt(i)) line += " (new)";
    lines.push_back(line);
    if (const ui::MenuModel* submenu = model.GetSubmenuModelAt(i)) Describe(*submenu, indent + "  ", lines);
  }
}

// Separators contribute no id, whereas an item that opens a submenu contributes its own before
// those inside.
void CollectIds(const ui::MenuModel& model, std::vector<int>& ids) {
  for (std::size_t i = 0; i < model.GetItemCount(); ++i) {
    if (model.GetTypeAt(i) == ui::MenuModel::TYPE_SEPARATOR) continue;
    ids.push_back(model.GetCommandIdAt(i));
    if (const ui::MenuModel* submenu = model.GetSubmenuModelAt(i)) CollectIds(*submenu, ids);
  }
}

}  // namespace

std::vector<std::string> DescribeMenu(const ui::MenuModel& model) {
  std::vector<std::string> lines;
  Describe(model, "", lines);
  return lines;
}

std::vector<int> CommandIdsOf(const ui::MenuModel& model) {
  std::vector<int> ids;
  CollectIds(model, ids);
  return ids;
}

}  // namespace chromium_test
