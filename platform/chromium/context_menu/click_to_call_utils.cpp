#include "platform/chromium/context_menu/click_to_call_utils.hpp"

#include <cstddef>

namespace {

constexpr std::string_view kTelScheme = "tel";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Letters and digits, and every character beyond ASCII, hold a word together.
bool IsWordCharacter(char16_t c) {
  return c >= 0x80 || (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Characters that may stand between the digits of a written number.
bool IsJoiner(char c) { return c == ' ' || c == '.' || c == '-' || c == '(' || c == ')'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decodes `text`; an escape that is not two hex digits stays as it is.
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace

std::optional<std::string> ExtractPhoneNumberForClickToCall(bool click_to_call_enabled, const GURL& url) {
  if (!click_to_call_enabled || !url.SchemeIs(kTelScheme)) return std::nullopt;
  std::string number = Unescape(url.path_piece());
  std::size_t digits = 0;
  for (std::size_t i = 0; i < number.size(); ++i) {
    const char c = number[i];
    if (IsDigit(c)) {
      ++digits;
    } else if (!(IsJoiner(c) || (c == '+' && i == 0))) {
      return std::nullopt;
    }
  }
  if (digits == 0 || digits > kMaxPhoneNumberDigits) return std::nullopt;
  return number;
}

std::optional<std::string> ExtractPhoneNumberFromSelection(bool click_to_call_enabled,
                                                           std::u16string_view selection_text) {
  if (!click_to_call_enabled) return std::nullopt;
  // One pass: a candidate starts at a digit (or a "+" before one), goes on
  // over digits and joiners, and ends after its last digit. Only ASCII
  // characters take part, so a candidate converts to ASCII as it is.
  const auto at = [&](std::size_t k) -> char {
    const char16_t c = selection_text[k];
    return c < 0x80 ? static_cast<char>(c) : '\x7f';
  };
  std::size_t i = 0;
  while (i < selection_text.size()) {
    const bool plus = at(i) == '+' && i + 1 < selection_text.size() && IsDigit(at(i + 1));
    if (!plus && !IsDigit(at(i))) {
      ++i;
      continue;
    }
    const bool starts_a_word = i == 0 || !IsWordCharacter(selection_text[i - 1]);
    const std::size_t begin = i;
    std::size_t end = begin;
    std::size_t digits = 0;
    std::size_t j = plus ? begin + 1 : begin;
    for (; j < selection_text.size(); ++j) {
      const char c = at(j);
      if (IsDigit(c)) {
        ++digits;
        end = j + 1;
      } else if (!IsJoiner(c)) {
        break;
      }
    }
    const bool ends_a_word = end == selection_text.size() || !IsWordCharacter(selection_text[end]);
    if (starts_a_word && ends_a_word && digits >= kMinPhoneNumberDigits && digits <= kMaxPhoneNumberDigits) {
      std::string number;
      for (std::size_t k = begin; k < end; ++k) number.push_back(at(k));
      return number;
    }
    i = j > i ? j : i + 1;
  }
  return std::nullopt;
}
