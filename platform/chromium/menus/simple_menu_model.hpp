#pragma once

#include "platform/chromium/menus/element_identifier.hpp"
#include "platform/chromium/menus/image_model.hpp"
#include "platform/chromium/menus/menu_model.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ui {

enum MenuSeparatorType {
  NORMAL_SEPARATOR,
};

// An ordered menu built item by item: command, check and submenu items and
// separators. A separator is never added to an empty menu nor directly after
// another separator, so callers may ask for one wherever a group may end.
// Reading an index past the end throws std::out_of_range. This is a UI
// thread class.
//
// The model does not own the child models of its submenu items: they must
// outlive it.
class SimpleMenuModel : public MenuModel {
 public:
  // Answers for the commands of the model's items.
  class Delegate {
   public:
    virtual ~Delegate() = default;
    // The checked state of a check item's command.
    virtual bool IsCommandIdChecked(int command_id) const = 0;
  };

  // `delegate` may be null: check items are then unchecked.
  explicit SimpleMenuModel(Delegate* delegate);

  void AddItem(int command_id, std::u16string label);
  void AddItemWithIcon(int command_id, std::u16string label, ImageModel icon);
  void AddCheckItem(int command_id, std::u16string label);
  void AddSubMenu(int command_id, std::u16string label, MenuModel* model);
  // The same, labelled with the localized string `string_id`.
  void AddItemWithStringId(int command_id, int string_id);
  void AddCheckItemWithStringId(int command_id, int string_id);
  void AddSubMenuWithStringId(int command_id, int string_id, MenuModel* model);
  // Adds a separator unless the menu is empty or already ends in one.
  void AddSeparator(MenuSeparatorType separator_type);

  void RemoveItemAt(std::size_t index);
  void SetElementIdentifierAt(std::size_t index, ElementIdentifier identifier);
  void SetIsNewFeatureAt(std::size_t index, bool is_new_feature);
  void Clear();

  // The index of the first item with `command_id`.
  std::optional<std::size_t> GetIndexOfCommandId(int command_id) const;

  // MenuModel:
  std::size_t GetItemCount() const override { return items_.size(); }
  ItemType GetTypeAt(std::size_t index) const override;
  int GetCommandIdAt(std::size_t index) const override;
  std::u16string GetLabelAt(std::size_t index) const override;
  bool IsItemCheckedAt(std::size_t index) const override;
  MenuModel* GetSubmenuModelAt(std::size_t index) const override;
  ElementIdentifier GetElementIdentifierAt(std::size_t index) const override;
  ImageModel GetIconAt(std::size_t index) const override;
  bool IsNewFeatureAt(std::size_t index) const override;

 private:
  struct Item {
    int command_id = -1;
    std::u16string label;
    ItemType type = TYPE_COMMAND;
    ImageModel icon;
    MenuModel* submenu = nullptr;
    ElementIdentifier element_identifier;
    bool is_new_feature = false;
  };

  Item& AppendItem(ItemType type, int command_id, std::u16string label);

  Delegate* delegate_;
  std::vector<Item> items_;
};

}  // namespace ui
