/*
 * Runs scripts of inserts, erases and server filters against a ShownNotifications table and checks
 * which request is found under each key afterwards. Each row of the parameterised test builds a
 * fresh table of its own capacity, applies its steps in order, then compares lookups and the final
 * size. A separate test covers the reverse lookup, from server and request identifier to the id.
 */
#include "platform/user_notifications/shown_notifications.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace user_notifications {
namespace {

using Key = ShownNotifications::Key;

// The content stays default-constructed, because these tests tell requests apart by identifier
// alone.
NotificationRequest request(std::string identifier) {
  return NotificationRequest::requestWithIdentifier(std::move(identifier), NotificationContent{});
}

// The request identifiers shown under each of `keys`, "-" for none.
std::vector<std::string> shownUnder(const ShownNotifications& table, const std::vector<Key>& keys) {
  std::vector<std::string> out;
  for (const auto& key : keys) {
    // A null result means that nothing is stored under the key; it becomes "-" so that a whole row
    // of lookups can be compared as one vector.
    const NotificationRequest* shown = table.find(key);
    out.push_back(shown != nullptr ? shown->identifier : "-");
  }
  return out;
}

// One operation on the table. Erase uses the whole key, while KeepOnly uses just its server, so
// the id in a KeepOnly step has no effect.
struct Step {
  enum Kind { Insert, Erase, KeepOnly } kind;
  Key key;
  std::string identifier;  // Insert: the request; KeepOnly: unused
};

// The entries of `expected` answer those of `lookups` by position, so the two lists must have the
// same length.
struct TableCase {
  const char* name;
  std::size_t capacity;
  std::vector<Step> steps;
  std::vector<Key> lookups;
  std::vector<std::string> expected;
  std::size_t size;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages instead of its raw contents.
void PrintTo(const TableCase& testCase, std::ostream* out) { *out << testCase.name; }

class ShownNotificationsTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(ShownNotificationsTable, FindsWhatEachServerShows) {
  const auto& param = GetParam();
  ShownNotifications table(param.capacity);
  for (const auto& step : param.steps) {
    switch (step.kind) {
      case Step::Insert:
        table.insert(step.key, request(step.identifier));
        break;
      case Step::Erase:
        table.erase(step.key);
        break;
      case Step::KeepOnly:
        table.keepOnly(step.key.server);
        break;
    }
  }
  EXPECT_EQ(shownUnder(table, param.lookups), param.expected);
  // The size catches entries left behind under keys that the row doesn't look up.
  EXPECT_EQ(table.size(), param.size);
}

// The a keys share one server and the b keys another, so a1 and b1 differ only in server. They are
// defined ahead of the rows that copy them, as objects in one source file are initialised in order
// of definition.
const Key a1{":1.5", 1}, a2{":1.5", 2}, a3{":1.5", 3}, b1{":1.9", 1}, b2{":1.9", 2};

// In AReplacedEntryCountsAsNew the capacity is 2: a1 and a2 fill the table, inserting a1 again
// makes a2 the oldest, and so a3 pushes out a2 rather than a1. EraseFreesTheId also erases a2,
// which was never inserted, and that must change nothing. In KeepOnlyForgetsOtherServers the
// entries of the two servers are interleaved, so the ones removed are not neighbours in insertion
// order.
INSTANTIATE_TEST_SUITE_P(
    Steps, ShownNotificationsTable,
    ::testing::Values(TableCase{.name = "SameIdOnTwoServersAreTwoEntries",
                                .capacity = 10,
                                .steps = {{Step::Insert, a1, "old"}, {Step::Insert, b1, "new"}},
                                .lookups = {a1, b1},
                                .expected = {"old", "new"},
                                .size = 2},
                      TableCase{.name = "SameKeyReplaces",
                                .capacity = 10,
                                .steps = {{Step::Insert, a1, "first"}, {Step::Insert, a1, "second"}},
                                .lookups = {a1},
                                .expected = {"second"},
                                .size = 1},
                      TableCase{.name = "SameIdentifierUnderANewIdReplaces",
                                .capacity = 10,
                                .steps = {{Step::Insert, a1, "n"}, {Step::Insert, a2, "n"}},
                                .lookups = {a1, a2},
                                .expected = {"-", "n"},
                                .size = 1},
                      TableCase{.name = "OldestGoesFirstBeyondTheCapacity",
                                .capacity = 2,
                                .steps = {{Step::Insert, a1, "x"}, {Step::Insert, a2, "y"}, {Step::Insert, a3, "z"}},
                                .lookups = {a1, a2, a3},
                                .expected = {"-", "y", "z"},
                                .size = 2},
                      TableCase{.name = "AReplacedEntryCountsAsNew",
                                .capacity = 2,
                                .steps = {{Step::Insert, a1, "x"},
                                          {Step::Insert, a2, "y"},
                                          {Step::Insert, a1, "x2"},
                                          {Step::Insert, a3, "z"}},
                                .lookups = {a1, a2, a3},
                                .expected = {"x2", "-", "z"},
                                .size = 2},
                      TableCase{.name = "EraseFreesTheId",
                                .capacity = 10,
                                .steps = {{Step::Insert, a1, "x"}, {Step::Erase, a1, ""}, {Step::Erase, a2, ""}},
                                .lookups = {a1},
                                .expected = {"-"},
                                .size = 0},
                      TableCase{.name = "KeepOnlyForgetsOtherServers",
                                .capacity = 10,
                                .steps = {{Step::Insert, a1, "x"},
                                          {Step::Insert, b1, "y"},
                                          {Step::Insert, a2, "z"},
                                          {Step::Insert, b2, "w"},
                                          {Step::KeepOnly, b1, ""}},
                                .lookups = {a1, a2, b1, b2},
                                .expected = {"-", "-", "y", "w"},
                                .size = 2}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The same identifier is live on two servers at once, so the lookup must go by server as well: "n"
// gives 2 on one and 1 on the other. Erasing by key must also clear the way back from identifier
// to id.
TEST(ShownNotifications, GivesTheIdUnderWhichAServerShowsARequest) {
  ShownNotifications table(10);
  table.insert(a2, request("n"));
  table.insert(b1, request("n"));
  EXPECT_EQ(table.idOf(":1.5", "n"), 2u);
  EXPECT_EQ(table.idOf(":1.9", "n"), 1u);
  EXPECT_EQ(table.idOf(":1.5", "other"), std::nullopt);
  table.erase(a2);
  EXPECT_EQ(table.idOf(":1.5", "n"), std::nullopt) << "an erased entry still gives its id";
}

}  // namespace
}  // namespace user_notifications
