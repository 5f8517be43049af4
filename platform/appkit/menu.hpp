#pragma once

#include "platform/appkit/message_log.hpp"
#include "platform/appkit/object.hpp"
#include "platform/appkit/string.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace appkit {

class NSMenuItem;

// A menu: a title, an ordered list of items and a delegate. It records, in
// its own log and in order, the message that made it, every change to its
// items or its delegate and every `itemWithTag:` and `itemWithTitle:`;
// reading its title, items or delegate is not recorded. The delegate is not
// retained.
class NSMenu {
 private:
  struct Passkey {
    explicit Passkey() = default;
  };

 public:
  // `initWithTitle:`.
  static std::shared_ptr<NSMenu> initWithTitle(NSString title);

  NSMenu(Passkey, NSString title);
  NSMenu(const NSMenu&) = delete;
  NSMenu& operator=(const NSMenu&) = delete;
  ~NSMenu();

  const NSString& title() const { return title_; }
  void setTitle(NSString title);

  // Adds the item at the end. An item already in a menu (this one or
  // another) is refused with std::logic_error, as AppKit refuses it.
  void addItem(std::shared_ptr<NSMenuItem> item);
  // Inserts the item before the item at `index` (at the end for
  // `numberOfItems`); the same refusal, and std::out_of_range past the end.
  void insertItem(std::shared_ptr<NSMenuItem> item, std::size_t index);
  // Takes the item out of the menu; nothing when the menu does not hold it.
  void removeItem(NSMenuItem* item);
  void removeItemAtIndex(std::size_t index);

  // The first of the menu's own items (not those of its submenus) with that
  // tag; null when none has it.
  NSMenuItem* itemWithTag(int tag);
  // The same, by title (compared exactly, as shown).
  NSMenuItem* itemWithTitle(const NSString& title);
  // The position of the item, or -1 when the menu does not hold it.
  long indexOfItem(const NSMenuItem* item) const;

  std::size_t numberOfItems() const { return items_.size(); }
  NSMenuItem* itemAtIndex(std::size_t index) const { return items_.at(index).get(); }
  const std::vector<std::shared_ptr<NSMenuItem>>& itemArray() const { return items_; }

  // What the menu asks before it opens; nil when none.
  NSObject* delegate() const { return delegate_; }
  void setDelegate(NSObject* delegate);

  const std::shared_ptr<MessageLog>& messageLog() const { return log_; }

 private:
  void record(const char* selector, std::string argument = {});
  void erase(std::size_t index);

  std::shared_ptr<MessageLog> log_ = std::make_shared<MessageLog>();
  NSString title_;
  std::vector<std::shared_ptr<NSMenuItem>> items_;
  NSObject* delegate_ = nullptr;
};

// The text a message shows for a menu argument: its title, quoted, or
// "nil".
std::string menuText(const NSMenu* menu);

}  // namespace appkit
