/*
 * Keeps an ordered list of shared items in step with each item's back pointer to its menu, and
 * logs the changes and lookups. Adding goes through insertItem and both removals go through erase,
 * so list and pointer change together. A non-null back pointer is what bars an item from entering
 * a second menu.
 */
#include "platform/appkit/menu.hpp"

#include "platform/appkit/menu_item.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace appkit {
namespace {

std::string itemText(const NSMenuItem& item) {
  if (item.isSeparatorItem()) return "separator";
  return "\"" + toString(item.title()) + "\"";
}

}  // namespace

std::string menuText(const NSMenu* menu) { return menu == nullptr ? "nil" : "\"" + toString(menu->title()) + "\""; }

std::shared_ptr<NSMenu> NSMenu::initWithTitle(NSString title) {
  auto menu = std::make_shared<NSMenu>(Passkey(), std::move(title));
  menu->record("initWithTitle:", menuText(menu.get()));
  return menu;
}

NSMenu::NSMenu(Passkey, NSString title) : title_(std::move(title)) {}

// Other owners may keep items alive after the menu, so their back pointers are cleared before they
// would dangle.
NSMenu::~NSMenu() {
  for (const std::shared_ptr<NSMenuItem>& item : items_) item->menu_ = nullptr;
}

void NSMenu::record(const char* selector, std::string argument) {
  log_->record("NSMenu", selector, std::move(argument));
}

void NSMenu::setTitle(NSString title) {
  // Stored before recording, because menuText reads the title from the menu and the log should
  // show the new one.
  title_ = std::move(title);
  record("setTitle:", menuText(this));
}

void NSMenu::addItem(std::shared_ptr<NSMenuItem> item) { insertItem(std::move(item), items_.size()); }

void NSMenu::insertItem(std::shared_ptr<NSMenuItem> item, std::size_t index) {
  // The three checks come before the log entry and the list change, so a refused insertion leaves
  // neither.
  if (!item) throw std::invalid_argument("NSMenu: cannot insert a nil item");
  if (item->menu_ != nullptr) throw std::logic_error("NSMenu: the item to be inserted is already in a menu");
  if (index > items_.size()) throw std::out_of_range("NSMenu: insertion index past the end");
  // Insertion at the end is logged as addItem: even when insertItem was called directly. With
  // three items, index 3 logs the item's text alone, while index 1 logs insertItem:atIndex: with
  // the text and 1.
  const bool atEnd = index == items_.size();
  record(atEnd ? "addItem:" : "insertItem:atIndex:",
         atEnd ? itemText(*item) : itemText(*item) + " " + std::to_string(index));
  // Must come before the move on the next line, which empties the pointer.
  item->menu_ = this;
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

void NSMenu::removeItem(NSMenuItem* item) {
  const long index = indexOfItem(item);
  // The search compares addresses only, so the item is dereferenced just when the menu holds it; a
  // null argument is logged as not in the menu.
  record("removeItem:", index < 0 ? "(not in the menu)" : itemText(*item));
  if (index >= 0) erase(static_cast<std::size_t>(index));
}

void NSMenu::removeItemAtIndex(std::size_t index) {
  // Recorded ahead of the range check in erase, so a bad index leaves an entry and then throws
  // std::out_of_range.
  record("removeItemAtIndex:", std::to_string(index));
  erase(index);
}

void NSMenu::erase(std::size_t index) {
  // Cleared while the list still holds the item, since erasing may release its last owner.
  items_.at(index)->menu_ = nullptr;
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

NSMenuItem* NSMenu::itemWithTag(int tag) {
  record("itemWithTag:", std::to_string(tag));
  const auto found = std::find_if(items_.begin(), items_.end(), [tag](const auto& item) { return item->tag() == tag; });
  return found == items_.end() ? nullptr : found->get();
}

NSMenuItem* NSMenu::itemWithTitle(const NSString& title) {
  record("itemWithTitle:", "\"" + toString(title) + "\"");
  const auto found =
      std::find_if(items_.begin(), items_.end(), [&title](const auto& item) { return item->title() == title; });
  return found == items_.end() ? nullptr : found->get();
}

void NSMenu::setDelegate(NSObject* delegate) {
  record("setDelegate:", descriptionOf(delegate));
  delegate_ = delegate;
}

long NSMenu::indexOfItem(const NSMenuItem* item) const {
  const auto found =
      std::find_if(items_.begin(), items_.end(), [item](const auto& held) { return held.get() == item; });
  return found == items_.end() ? -1 : static_cast<long>(found - items_.begin());
}

}  // namespace appkit
