/*
 * Keeps menu entries in one vector and answers the view's questions about them by index. The Add
 * methods end in AppendItem, which puts the new entry at the back; the string-id variants look up
 * their text first and then call the plain ones. Setters and removal work by position, so a caller
 * that knows only a command id first gets the index from GetIndexOfCommandId. Labels, icons and
 * flags are stored in the entry, while a check item's state is asked of the delegate on each read.
 */
#include "platform/chromium/menus/simple_menu_model.hpp"

#include "platform/chromium/menus/l10n_util.hpp"

#include <stdexcept>
#include <utility>

namespace ui {
namespace {

constexpr int kSeparatorId = -1;

}  // namespace

SimpleMenuModel::SimpleMenuModel(Delegate* delegate) : delegate_(delegate) {}

void SimpleMenuModel::AddItem(int command_id, std::u16string label) {
  AppendItem(TYPE_COMMAND, command_id, std::move(label));
}

void SimpleMenuModel::AddItemWithIcon(int command_id, std::u16string label, ImageModel icon) {
  AppendItem(TYPE_COMMAND, command_id, std::move(label)).icon = std::move(icon);
}

void SimpleMenuModel::AddCheckItem(int command_id, std::u16string label) {
  AppendItem(TYPE_CHECK, command_id, std::move(label));
}

void SimpleMenuModel::AddSubMenu(int command_id, std::u16string label, MenuModel* model) {
  // Checked before anything is appended, so a refused call leaves the menu as it was.
  if (model == nullptr) throw std::invalid_argument("a submenu item needs a child model");
  AppendItem(TYPE_SUBMENU, command_id, std::move(label)).submenu = model;
}

void SimpleMenuModel::AddItemWithStringId(int command_id, int string_id) {
  AddItem(command_id, l10n_util::GetStringUTF16(string_id));
}

void SimpleMenuModel::AddCheckItemWithStringId(int command_id, int string_id) {
  AddCheckItem(command_id, l10n_util::GetStringUTF16(string_id));
}

void SimpleMenuModel::AddSubMenuWithStringId(int command_id, int string_id, MenuModel* model) {
  AddSubMenu(command_id, l10n_util::GetStringUTF16(string_id), model);
}

void SimpleMenuModel::AddSeparator(MenuSeparatorType /*separator_type*/) {
  // A menu never starts with a separator, and two in a row draw as one gap
  // too many, so either request is dropped.
  if (items_.empty() || items_.back().type == TYPE_SEPARATOR) return;
  AppendItem(TYPE_SEPARATOR, kSeparatorId, {});
}

void SimpleMenuModel::RemoveItemAt(std::size_t index) {
  // vector::erase does no range check of its own. Entries after the removed one move down by one,
  // so indexes found earlier may now name a different item.
  if (index >= items_.size()) throw std::out_of_range("no menu item at that index");
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

void SimpleMenuModel::SetElementIdentifierAt(std::size_t index, ElementIdentifier identifier) {
  items_.at(index).element_identifier = identifier;
}

void SimpleMenuModel::SetIsNewFeatureAt(std::size_t index, bool is_new_feature) {
  items_.at(index).is_new_feature = is_new_feature;
}

void SimpleMenuModel::Clear() { items_.clear(); }

std::optional<std::size_t> SimpleMenuModel::GetIndexOfCommandId(int command_id) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // Separators all carry -1, so they are skipped to keep a search for -1 from landing on one.
    if (items_[i].type != TYPE_SEPARATOR && items_[i].command_id == command_id) return i;
  }
  return std::nullopt;
}

MenuModel::ItemType SimpleMenuModel::GetTypeAt(std::size_t index) const { return items_.at(index).type; }

int SimpleMenuModel::GetCommandIdAt(std::size_t index) const { return items_.at(index).command_id; }

std::u16string SimpleMenuModel::GetLabelAt(std::size_t index) const { return items_.at(index).label; }

bool SimpleMenuModel::IsItemCheckedAt(std::size_t index) const {
  const Item& item = items_.at(index);
  // The order matters: only check items reach the delegate, and only after the null test.
  return item.type == TYPE_CHECK && delegate_ != nullptr && delegate_->IsCommandIdChecked(item.command_id);
}

MenuModel* SimpleMenuModel::GetSubmenuModelAt(std::size_t index) const { return items_.at(index).submenu; }

ElementIdentifier SimpleMenuModel::GetElementIdentifierAt(std::size_t index) const {
  return items_.at(index).element_identifier;
}

ImageModel SimpleMenuModel::GetIconAt(std::size_t index) const { return items_.at(index).icon; }

bool SimpleMenuModel::IsNewFeatureAt(std::size_t index) const { return items_.at(index).is_new_feature; }

// The returned reference points into items_ and may dangle after the next append, so callers fill
// in their one extra field at once. Fields not set here keep their defaults, such as a null
// submenu.
SimpleMenuModel::Item& SimpleMenuModel::AppendItem(ItemType type, int command_id, std::u16string label) {
  Item& item = items_.emplace_back();
  item.type = type;
  item.command_id = command_id;
  item.label = std::move(label);
  return item;
}

}  // namespace ui
