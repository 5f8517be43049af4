/*
 * Finds texts by id with a linear search over the string tables and adapts them to menu titles.
 * The fix-up runs last, after the argument has been put in.
 */
#include "platform/chromium/menus/l10n_util.hpp"

#include "platform/chromium/menus/localized_string.hpp"

namespace l10n_util {
namespace {

constexpr std::u16string_view kFirstPlaceholder = u"$1";

}  // namespace

std::u16string GetStringUTF16(int message_id) {
  for (const std::span<const LocalizedString> table : LocalizedStringTables()) {
    for (const LocalizedString& entry : table) {
      if (entry.id == message_id) return std::u16string(entry.text);
    }
  }
  return {};
}

std::u16string GetStringFUTF16(int message_id, const std::u16string& argument) {
  std::u16string text = GetStringUTF16(message_id);
  const std::size_t at = text.find(kFirstPlaceholder);
  // One replacement is made, so a "$1" inside the argument stays as it is. A text without the
  // placeholder is returned unchanged.
  if (at != std::u16string::npos) text.replace(at, kFirstPlaceholder.size(), argument);
  return text;
}

std::u16string FixUpMenuTitle(const std::u16string& label) {
  std::u16string out;
  out.reserve(label.size());
  for (std::size_t i = 0; i < label.size();) {
    const char16_t c = label[i];
    // The bound keeps label[i + 3] inside the string: "Open(&O)" has its group at 4 to 7, and 4 +
    // 3 is below the size 8, so "Open" remains.
    if (c == u'(' && i + 3 < label.size() && label[i + 1] == u'&' && label[i + 3] == u')') {
      i += 4;
    } else if (c == u'&') {
      // Both characters of a pair are consumed together, so the second "&" is not taken for a
      // mnemonic.
      const bool doubled = i + 1 < label.size() && label[i + 1] == u'&';
      if (doubled) out += u'&';
      i += doubled ? 2 : 1;
    } else if (label.compare(i, 3, u"...") == 0) {
      out += u'\u2026';
      i += 3;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

std::u16string GetNSStringWithFixup(int message_id) { return FixUpMenuTitle(GetStringUTF16(message_id)); }

std::u16string GetNSStringFWithFixup(int message_id, const std::u16string& argument) {
  return FixUpMenuTitle(GetStringFUTF16(message_id, argument));
}

}  // namespace l10n_util
