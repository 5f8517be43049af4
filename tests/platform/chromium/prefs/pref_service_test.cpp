/*
 * Checks a preference store together with the two helpers that watch it: a registrar holding
 * several observers and a member bound to one boolean. Preferences are registered with a type and
 * a default before the service is built, and the service then takes over the registry. Values fall
 * back to their defaults when cleared, and observers are called only when the effective value
 * changes. Using an unregistered name or the wrong type ends the process, which the death tests
 * confirm by message.
 */
#include "platform/chromium/prefs/pref_service.hpp"

#include "platform/chromium/prefs/boolean_pref_member.hpp"
#include "platform/chromium/prefs/pref_change_registrar.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kFlag = "test.flag";
constexpr std::string_view kOther = "test.other";
constexpr std::string_view kCount = "test.count";

// The defaults matter to the tests below: setting kFlag to true or kOther to false on a fresh
// service changes nothing and so notifies nobody.
std::unique_ptr<PrefService> MakePrefs() {
  auto registry = std::make_unique<PrefRegistrySimple>();
  registry->RegisterBooleanPref(kFlag, true);
  registry->RegisterBooleanPref(kOther, false);
  registry->RegisterIntegerPref(kCount, 3);
  return std::make_unique<PrefService>(std::move(registry));
}

TEST(PrefServiceTest, ValuesStartAtTheirDefaultsAndKeepWhatIsSet) {
  std::unique_ptr<PrefService> prefs = MakePrefs();
  EXPECT_TRUE(prefs->GetBoolean(kFlag));
  EXPECT_EQ(prefs->GetInteger(kCount), 3);
  // HasPrefPath tells a stored value from a default. It is false here although GetBoolean answers,
  // turns true after a set, and is false again once ClearPref has removed the stored value.
  EXPECT_FALSE(prefs->HasPrefPath(kFlag));
  prefs->SetBoolean(kFlag, false);
  prefs->SetInteger(kCount, -1);
  EXPECT_FALSE(prefs->GetBoolean(kFlag));
  EXPECT_EQ(prefs->GetInteger(kCount), -1);
  EXPECT_TRUE(prefs->HasPrefPath(kFlag));
  prefs->ClearPref(kFlag);
  EXPECT_TRUE(prefs->GetBoolean(kFlag));
  EXPECT_FALSE(prefs->HasPrefPath(kFlag));
}

// Observers hear of changes of their own preference's value, and only of
// those.
TEST(PrefServiceTest, ObserversHearEachChangeOfTheirPreferenceInOrder) {
  std::unique_ptr<PrefService> prefs = MakePrefs();
  std::vector<std::string> heard;
  // The subscriptions are kept in named variables because an observer is heard only while its
  // subscription lives.
  base::CallbackListSubscription a = prefs->AddPrefObserver(kFlag, [&] { heard.push_back("a"); });
  base::CallbackListSubscription b = prefs->AddPrefObserver(kFlag, [&] { heard.push_back("b"); });
  base::CallbackListSubscription other = prefs->AddPrefObserver(kOther, [&] { heard.push_back("other"); });

  prefs->SetBoolean(kFlag, true);  // its default: no change
  EXPECT_TRUE(heard.empty());
  prefs->SetBoolean(kFlag, false);
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
  prefs->SetBoolean(kFlag, false);
  EXPECT_EQ(heard.size(), 2u);
  prefs->ClearPref(kFlag);  // back to true: a change
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "a", "b"}));
  // Both calls leave the effective value as it was: kFlag is already back at its default, and
  // false is the default of kOther. The count therefore stays at four.
  prefs->ClearPref(kFlag);
  prefs->SetBoolean(kOther, false);
  EXPECT_EQ(heard.size(), 4u);
  // Ending one subscription leaves the others on the same preference alone, so the next change
  // adds a single "b" as the fifth entry.
  a.Reset();
  prefs->SetBoolean(kFlag, false);
  EXPECT_EQ(heard.back(), "b");
  EXPECT_EQ(heard.size(), 5u);
}

// The callback reads the preference back through the service, so {5, 6} shows that a value is
// stored before its observers run. Notifying first would give {3, 5}.
TEST(PrefServiceTest, ObserversSeeTheNewValue) {
  std::unique_ptr<PrefService> prefs = MakePrefs();
  std::vector<int> seen;
  base::CallbackListSubscription watch =
      prefs->AddPrefObserver(kCount, [&] { seen.push_back(prefs->GetInteger(kCount)); });
  prefs->SetInteger(kCount, 5);
  prefs->SetInteger(kCount, 6);
  EXPECT_EQ(seen, (std::vector<int>{5, 6}));
}

TEST(PrefChangeRegistrarTest, StopsWatchingOneOrAllAndWhenItGoes) {
  std::unique_ptr<PrefService> prefs = MakePrefs();
  std::vector<std::string> heard;
  {
    // The registrar lives in an inner scope so that its destruction can be tested as well. The
    // list it writes to is declared outside and outlives it.
    PrefChangeRegistrar registrar;
    registrar.Init(prefs.get());
    registrar.Add(kFlag, [&] { heard.push_back("flag"); });
    registrar.Add(kOther, [&] { heard.push_back("other"); });
    EXPECT_TRUE(registrar.IsObserved(kFlag));
    prefs->SetBoolean(kFlag, false);
    prefs->SetBoolean(kOther, true);
    registrar.Remove(kFlag);
    EXPECT_FALSE(registrar.IsObserved(kFlag));
    prefs->SetBoolean(kFlag, true);
    prefs->SetBoolean(kOther, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"flag", "other", "other"}));
    registrar.RemoveAll();
    prefs->SetBoolean(kOther, true);
    EXPECT_EQ(heard.size(), 3u);
    // This observer is still registered when the scope closes. The change made after the scope
    // must not reach it, so the count stays at three.
    registrar.Add(kOther, [&] { heard.push_back("other again"); });
  }
  prefs->SetBoolean(kOther, false);
  EXPECT_EQ(heard.size(), 3u);
}

TEST(BooleanPrefMemberTest, ReadsWritesAndTellsItsOwnerAfterEachChange) {
  std::unique_ptr<PrefService> prefs = MakePrefs();
  BooleanPrefMember member;
  std::vector<bool> seen;
  // Init itself does not call back: the list begins with the false written through the service,
  // followed by the true written through the member. Both routes notify the owner, and the
  // callback already reads the new value.
  member.Init(kFlag, prefs.get(), [&] { seen.push_back(member.GetValue()); });
  EXPECT_TRUE(member.GetValue());
  EXPECT_EQ(member.GetPrefName(), kFlag);
  prefs->SetBoolean(kFlag, false);
  member.SetValue(true);
  EXPECT_TRUE(prefs->GetBoolean(kFlag));
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  member.Destroy();
  prefs->SetBoolean(kFlag, false);
  EXPECT_EQ(seen.size(), 2u);
}

using PrefServiceDeathTest = ::testing::Test;

// EXPECT_DEATH runs its statement in a child process and matches the text against what the child
// writes to stderr. Nothing the statement does changes the parent, so the member is still
// uninitialised after the failed Init, and the last check can expect "used before Init".
TEST_F(PrefServiceDeathTest, UnregisteredOrMistypedPreferencesEndTheProcess) {
  std::unique_ptr<PrefService> prefs = MakePrefs();
  EXPECT_DEATH(prefs->GetBoolean("test.unknown"), "Preference not registered: test.unknown");
  EXPECT_DEATH(prefs->SetBoolean("test.unknown", true), "Preference not registered");
  EXPECT_DEATH(prefs->GetInteger(kFlag), "Preference read with the wrong type: test.flag");
  EXPECT_DEATH(prefs->SetInteger(kFlag, 1), "Preference set with the wrong type: test.flag");
  EXPECT_DEATH(base::CallbackListSubscription s = prefs->AddPrefObserver("test.unknown", [] {}),
               "Preference not registered");
  BooleanPrefMember member;
  EXPECT_DEATH(member.Init(kCount, prefs.get()), "wrong type: test.count");
  EXPECT_DEATH(member.GetValue(), "used before Init");
}

// The second registration also differs in type, yet the name alone is what makes it a duplicate.
TEST_F(PrefServiceDeathTest, RegisteringTwiceEndsTheProcess) {
  PrefRegistrySimple registry;
  registry.RegisterBooleanPref(kFlag, true);
  EXPECT_DEATH(registry.RegisterIntegerPref(kFlag, 1), "Preference registered twice: test.flag");
}

}  // namespace
