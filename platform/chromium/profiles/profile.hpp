#pragma once

#include "platform/chromium/prefs/pref_service.hpp"

#include <memory>

// The state of one browsing profile: its kind and its preferences, which
// start with every profile preference registered at its default. An
// incognito or guest profile keeps its preferences apart from every other
// profile's. This is a UI thread class.
class Profile {
 public:
  enum class ProfileType { kRegular, kIncognito, kGuest };

  explicit Profile(ProfileType type = ProfileType::kRegular);
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;

  ProfileType type() const { return type_; }
  bool IsRegularProfile() const { return type_ == ProfileType::kRegular; }
  bool IsIncognitoProfile() const { return type_ == ProfileType::kIncognito; }
  bool IsGuestSession() const { return type_ == ProfileType::kGuest; }
  // Incognito and guest profiles keep nothing once they close.
  bool IsOffTheRecord() const { return type_ != ProfileType::kRegular; }

  PrefService* GetPrefs() { return &prefs_; }
  const PrefService* GetPrefs() const { return &prefs_; }

 private:
  ProfileType type_;
  PrefService prefs_;
};
