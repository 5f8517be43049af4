#pragma once

#include "platform/chromium/window/command_observer.hpp"

#include <map>
#include <vector>

// A browser's commands, by tag, with their enabled state; a command that was
// never updated is enabled. Each change of a command's state reaches the
// observers of that command, in the order they were added. This is a UI
// thread class.
class CommandUpdater {
 public:
  bool IsCommandEnabled(int id) const;
  void UpdateCommandEnabled(int id, bool enabled);

  void AddCommandObserver(int id, CommandObserver* observer);
  void RemoveCommandObserver(int id, CommandObserver* observer);
  // Removes the observer from every command it watches.
  void RemoveCommandObserver(CommandObserver* observer);

 private:
  std::map<int, bool> enabled_;
  std::map<int, std::vector<CommandObserver*>> observers_;
};
