/*
 * Checks that CommandUpdater tells observers about real changes to their own command, even when
 * the observers change during a notification. The recorders write to one shared list, which shows
 * who heard what and in which order.
 */
#include "platform/chromium/window/command_updater.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class Recorder : public CommandObserver {
 public:
  Recorder(std::string name, std::vector<std::string>* heard) : name_(std::move(name)), heard_(heard) {}
  void EnabledStateChangedForCommand(int id, bool enabled) override {
    heard_->push_back(name_ + " " + std::to_string(id) + (enabled ? " on" : " off"));
    // Runs after the entry is written, so the record is complete whatever the callback does to the
    // observers.
    if (on_change) on_change();
  }
  std::function<void()> on_change;

 private:
  std::string name_;
  std::vector<std::string>* heard_;
};

TEST(CommandUpdaterTest, ChangesReachTheCommandsObserversOnly) {
  CommandUpdater updater;
  std::vector<std::string> heard;
  Recorder back("back", &heard);
  Recorder other("other", &heard);
  updater.AddCommandObserver(1, &back);
  updater.AddCommandObserver(2, &other);
  EXPECT_TRUE(updater.IsCommandEnabled(1));
  updater.UpdateCommandEnabled(1, true);  // already enabled
  // Of the four updates only this one and the last change the state, hence two entries.
  updater.UpdateCommandEnabled(1, false);
  updater.UpdateCommandEnabled(1, false);
  updater.UpdateCommandEnabled(1, true);
  EXPECT_EQ(heard, (std::vector<std::string>{"back 1 off", "back 1 on"}));
  // A command that was never updated counts as enabled.
  EXPECT_TRUE(updater.IsCommandEnabled(3));
  EXPECT_TRUE(updater.IsCommandEnabled(1));
}

TEST(CommandUpdaterTest, AnObserverThatStopsAnotherWhileToldKeepsItFromHearing) {
  CommandUpdater updater;
  std::vector<std::string> heard;
  Recorder first("first", &heard);
  Recorder second("second", &heard);
  // Removes `second` in the middle of the notification, before its turn has come.
  first.on_change = [&] { updater.RemoveCommandObserver(&second); };
  updater.AddCommandObserver(5, &first);
  updater.AddCommandObserver(5, &second);
  updater.UpdateCommandEnabled(5, false);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 5 off"}));
}

}  // namespace
