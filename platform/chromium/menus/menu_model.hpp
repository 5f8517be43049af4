#pragma once

#include "platform/chromium/menus/element_identifier.hpp"
#include "platform/chromium/menus/image_model.hpp"

#include <cstddef>
#include <string>

namespace ui {

// What a menu shows, item by item, read by the view that draws it.
class MenuModel {
 public:
  enum ItemType {
    TYPE_COMMAND,
    TYPE_CHECK,
    TYPE_SEPARATOR,
    TYPE_SUBMENU,
  };

  MenuModel() = default;
  MenuModel(const MenuModel&) = delete;
  MenuModel& operator=(const MenuModel&) = delete;
  virtual ~MenuModel() = default;

  virtual std::size_t GetItemCount() const = 0;
  virtual ItemType GetTypeAt(std::size_t index) const = 0;
  // The command of the item; -1 for a separator.
  virtual int GetCommandIdAt(std::size_t index) const = 0;
  virtual std::u16string GetLabelAt(std::size_t index) const = 0;
  virtual bool IsItemCheckedAt(std::size_t index) const = 0;
  // The child menu of a submenu item; null for every other item.
  virtual MenuModel* GetSubmenuModelAt(std::size_t index) const = 0;
  virtual ElementIdentifier GetElementIdentifierAt(std::size_t index) const = 0;
  virtual ImageModel GetIconAt(std::size_t index) const = 0;
  // Whether the item is marked as new to the user.
  virtual bool IsNewFeatureAt(std::size_t index) const = 0;
};

}  // namespace ui
