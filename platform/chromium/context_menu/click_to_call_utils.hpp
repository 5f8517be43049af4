#pragma once

#include "platform/chromium/url/gurl.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The most digits a telephone number has, and the fewest that a number in
// selected text must have.
inline constexpr std::size_t kMinPhoneNumberDigits = 5;
inline constexpr std::size_t kMaxPhoneNumberDigits = 15;

// The telephone number that a "tel:" link calls, when calling it from the
// user's other devices is allowed: the preference "browser.click_to_call_enabled"
// is on and the link's number holds digits and nothing but the characters
// of a telephone number.
std::optional<std::string> ExtractPhoneNumberForClickToCall(bool click_to_call_enabled, const GURL& url);

// The first telephone number in `selection_text`, when the preference allows
// calls: a run of at least `kMinPhoneNumberDigits` and at most
// `kMaxPhoneNumberDigits` digits, joined by spaces, dots, dashes and
// brackets, with an optional leading "+", standing as a word of its own.
std::optional<std::string> ExtractPhoneNumberFromSelection(bool click_to_call_enabled,
                                                           std::u16string_view selection_text);
