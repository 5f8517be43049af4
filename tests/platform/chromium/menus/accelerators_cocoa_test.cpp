/*
 * Checks the map from menu commands to their keys, and the list of accelerators it is drawn from.
 * The first tests build separate maps with CreateForTesting, passing the kept commands, the
 * right-to-left setting and the installed web app flag. ProcessMapTest works on the one map of the
 * process, whose instance, creation hook and text direction are shared state and are therefore
 * reset around each test. The threaded test holds one caller inside the creation to show that a
 * second caller waits for the same map.
 */
#include "platform/chromium/menus/accelerators_cocoa.hpp"

#include "platform/chromium/base/i18n/rtl.hpp"
#include "platform/chromium/menus/accelerator_table.hpp"
#include "platform/chromium/menus/command_ids.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <span>
#include <thread>

namespace {

using ui::Accelerator;
using Map = AcceleratorsCocoa::AcceleratorMap;

constexpr int kCommand = ui::EF_COMMAND_DOWN;
constexpr int kShiftCommand = ui::EF_SHIFT_DOWN | ui::EF_COMMAND_DOWN;
const Accelerator kFullScreen(ui::VKEY_F, ui::EF_COMMAND_DOWN | ui::EF_CONTROL_DOWN | ui::EF_FUNCTION_DOWN);

// What a build might keep; the map's own entries come on top.
constexpr int kSomeKept[] = {IDC_EXIT, IDC_BACK, IDC_ZOOM_PLUS};
// Both directions are kept here, so the exchange has a key to give to each side.
constexpr int kBackAndForward[] = {IDC_BACK, IDC_FORWARD};

// Comparing the whole map also catches entries that should not be there. The last argument is the
// web app flag: when it is off, closing the window takes Shift+Command+W, and when it is on, as in
// the next test, Command+W.
TEST(AcceleratorsCocoa, KeepsTheGivenCommandsOfTheListAndSetsCloseWindowAndFullScreenItself) {
  const auto map = AcceleratorsCocoa::CreateForTesting(kSomeKept, false, false);
  EXPECT_EQ(map->accelerator_map(), (Map{{IDC_BACK, Accelerator(ui::VKEY_OEM_4, kCommand)},
                                         {IDC_CLOSE_WINDOW, Accelerator(ui::VKEY_W, kShiftCommand)},
                                         {IDC_FULLSCREEN, kFullScreen},
                                         {IDC_EXIT, Accelerator(ui::VKEY_Q, kCommand)},
                                         {IDC_ZOOM_PLUS, Accelerator(ui::VKEY_OEM_PLUS, kShiftCommand)}}));
  // The list does have a key for a new tab, but the command is not among those kept, so the lookup
  // gives null.
  EXPECT_EQ(map->GetAcceleratorForCommand(IDC_NEW_TAB), nullptr);
}

TEST(AcceleratorsCocoa, KeepingNothingLeavesOnlyItsOwnEntries) {
  EXPECT_EQ(AcceleratorsCocoa::CreateForTesting({}, false, true)->accelerator_map(),
            (Map{{IDC_CLOSE_WINDOW, Accelerator(ui::VKEY_W, kCommand)}, {IDC_FULLSCREEN, kFullScreen}}));
}

TEST(AcceleratorsCocoa, RightToLeftExchangesBackAndForward) {
  const auto map = AcceleratorsCocoa::CreateForTesting(kBackAndForward, true, false);
  EXPECT_EQ(*map->GetAcceleratorForCommand(IDC_BACK), Accelerator(ui::VKEY_OEM_6, kCommand));
  EXPECT_EQ(*map->GetAcceleratorForCommand(IDC_FORWARD), Accelerator(ui::VKEY_OEM_4, kCommand));
}

// The exchange swaps the two entries even if one is missing: forward takes the key that back had,
// and back is left with an empty accelerator. A non-null result therefore does not prove that
// there is a key; callers have to ask IsEmpty as well.
TEST(AcceleratorsCocoa, RightToLeftLeavesAKeylessEntryWhereThereWasNone) {
  const auto map = AcceleratorsCocoa::CreateForTesting(kSomeKept, true, false);  // back kept, forward not
  ASSERT_NE(map->GetAcceleratorForCommand(IDC_FORWARD), nullptr);
  EXPECT_EQ(*map->GetAcceleratorForCommand(IDC_FORWARD), Accelerator(ui::VKEY_OEM_4, kCommand));
  ASSERT_NE(map->GetAcceleratorForCommand(IDC_BACK), nullptr);
  EXPECT_TRUE(map->GetAcceleratorForCommand(IDC_BACK)->IsEmpty());
}

// The process's map, made afresh for each test.
class ProcessMapTest : public ::testing::Test {
 protected:
  // Resetting on both sides keeps out what an earlier test left in the process and leaves nothing
  // behind for a later one.
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  static void Reset() {
    AcceleratorsCocoa::ResetForTesting();
    // A hook left in place would run again when a later test makes its map.
    AcceleratorsCocoa::SetCreationHookForTesting(nullptr);
    base::i18n::SetRTLForTesting(false);
  }
};

// Set before the map exists, the flag decides the entry at creation; set afterwards, it changes
// the entry in the existing map. The last line confirms that the map was not replaced, so pointers
// to it stay good across a change of the flag.
TEST_F(ProcessMapTest, TheInstalledWebAppFlagDecidesCloseWindowBeforeAndAfterTheMapIsMade) {
  AcceleratorsCocoa::SetInstalledWebApp(true);
  AcceleratorsCocoa* map = AcceleratorsCocoa::GetInstance();
  EXPECT_EQ(*map->GetAcceleratorForCommand(IDC_CLOSE_WINDOW), Accelerator(ui::VKEY_W, kCommand));
  AcceleratorsCocoa::SetInstalledWebApp(false);
  EXPECT_EQ(*map->GetAcceleratorForCommand(IDC_CLOSE_WINDOW), Accelerator(ui::VKEY_W, kShiftCommand));
  AcceleratorsCocoa::SetInstalledWebApp(true);
  EXPECT_EQ(*map->GetAcceleratorForCommand(IDC_CLOSE_WINDOW), Accelerator(ui::VKEY_W, kCommand));
  EXPECT_EQ(AcceleratorsCocoa::GetInstance(), map);
}

TEST_F(ProcessMapTest, IsMadeFromTheBuildsCommandsAndTheInterfaceLanguage) {
  // Has to come before the first GetInstance, since the direction is taken into account when the
  // map is made.
  base::i18n::SetRTLForTesting(true);
  const auto expected = AcceleratorsCocoa::CreateForTesting(GetMenuAcceleratorCommands(), true, false);
  EXPECT_EQ(AcceleratorsCocoa::GetInstance()->accelerator_map(), expected->accelerator_map());
  // Equal maps alone would not show that the build keeps a navigation command. The exchange leaves
  // an entry for back if either back or forward is kept.
  EXPECT_NE(AcceleratorsCocoa::GetInstance()->GetAcceleratorForCommand(IDC_BACK), nullptr);
}

// Holds the first caller inside the making of the map until the test lets
// it go.
std::atomic<int> gCreations{0};
// Tells the test's main thread that the maker has reached the hook.
std::atomic<bool> gCreating{false};
// The hook takes no arguments, so what it waits on sits at namespace scope. The test assigns it
// before it starts a thread.
std::shared_future<void> gLetGo;

// Runs on the thread that is making the map. The flag has to be raised before the wait, because
// the test fulfils the promise only after it has seen the flag.
void HoldTheCreation() {
  ++gCreations;
  gCreating = true;
  gLetGo.wait();
}

// Polls about once a millisecond and gives up after five seconds, so a condition that does not
// come true fails the test instead of hanging it. The condition is tried before the deadline, so
// one that already holds returns at once.
template <class Predicate>
bool WaitFor(Predicate done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST_F(ProcessMapTest, ASecondFirstUserWaitsForTheMapTheFirstIsMaking) {
  std::promise<void> let_go;
  gLetGo = let_go.get_future().share();
  // Cleared here so that running the test again in the same process starts from zero.
  gCreations = 0;
  gCreating = false;
  AcceleratorsCocoa::SetCreationHookForTesting(&HoldTheCreation);

  std::atomic<const AcceleratorsCocoa*> first{nullptr};
  std::atomic<const AcceleratorsCocoa*> second{nullptr};
  std::atomic<bool> second_started{false};
  std::thread maker([&] { first = AcceleratorsCocoa::GetInstance(); });
  ASSERT_TRUE(WaitFor([] { return gCreating.load(); }));
  std::thread waiter([&] {
    // Raised before the call, so it shows that the thread is running, not that it is already
    // waiting inside GetInstance. The pause below gives it time to get there.
    second_started = true;
    second = AcceleratorsCocoa::GetInstance();
  });
  ASSERT_TRUE(WaitFor([&] { return second_started.load(); }));
  // While the first is still making the map, the second has nothing yet.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(second.load(), nullptr);

  // Must come before the joins: the maker waits on this promise, and the waiter waits on the
  // maker.
  let_go.set_value();
  maker.join();
  waiter.join();
  // Two null pointers would pass the comparison that follows, and the last check dereferences the
  // result.
  ASSERT_NE(first.load(), nullptr);
  EXPECT_EQ(second.load(), first.load());
  EXPECT_EQ(gCreations.load(), 1);
  EXPECT_NE(second.load()->GetAcceleratorForCommand(IDC_FULLSCREEN), nullptr);
}

// Commands the list has with their usual keys, whether a build keeps them
// or not; a build's menus are checked against the list's keys.
struct ListedAccelerator {
  int command_id;
  Accelerator accelerator;
};

TEST(AcceleratorList, HoldsFiftyFiveEntriesWithTheUsualKeys) {
  EXPECT_EQ(GetAcceleratorList().size(), 55u);
  const ListedAccelerator kExpected[] = {
      {IDC_NEW_TAB, {ui::VKEY_T, kCommand}},
      {IDC_NEW_WINDOW, {ui::VKEY_N, kCommand}},
      {IDC_CLOSE_TAB, {ui::VKEY_W, kCommand}},
      {IDC_RELOAD, {ui::VKEY_R, kCommand}},
      {IDC_BACK, {ui::VKEY_OEM_4, kCommand}},
      {IDC_FORWARD, {ui::VKEY_OEM_6, kCommand}},
      {IDC_MINIMIZE_WINDOW, {ui::VKEY_M, kCommand}},
      {IDC_OPTIONS, {ui::VKEY_OEM_COMMA, kCommand}},
      {IDC_EXIT, {ui::VKEY_Q, kCommand}},
      {IDC_CONTENT_CONTEXT_COPY, {ui::VKEY_C, kCommand}},
  };
  for (const ListedAccelerator& expected : kExpected) {
    const auto list = GetAcceleratorList();
    // Looks for the command and its key together in one entry, wherever it stands, so the order of
    // the list does not matter.
    const bool listed = std::any_of(list.begin(), list.end(), [&](const AcceleratorMapping& entry) {
      return entry.command_id == expected.command_id &&
             Accelerator(entry.keycode, entry.modifiers) == expected.accelerator;
    });
    EXPECT_TRUE(listed) << "command " << expected.command_id;
  }
  // The map sets these two itself; the list has none for them.
  for (const AcceleratorMapping& entry : GetAcceleratorList()) {
    EXPECT_NE(entry.command_id, IDC_CLOSE_WINDOW);
    EXPECT_NE(entry.command_id, IDC_FULLSCREEN);
  }
}

}  // namespace
