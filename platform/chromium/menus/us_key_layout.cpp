/*
 * Looks up keys of the US layout in one constant table, either by key code or by a character the
 * key types. Both lookups scan the table from the start and return a pointer to the matching row,
 * or null when no row matches. The rows are static, so a returned pointer stays valid for the
 * whole run and the caller must not free it.
 */
#include "platform/chromium/menus/us_key_layout.hpp"

#include "platform/appkit/event.hpp"

#include <algorithm>
#include <iterator>

namespace ui {
namespace {

// Keys that type no printable character, such as the arrows, use AppKit's function-key characters,
// and both columns hold the same value because Shift does not change them. A key without a row,
// such as the space bar, is found by neither lookup.
constexpr UsLayoutKey kUsLayout[] = {
    {VKEY_TAB, u'\t', u'\t'},
    {VKEY_PRIOR, appkit::NSPageUpFunctionKey, appkit::NSPageUpFunctionKey},
    {VKEY_NEXT, appkit::NSPageDownFunctionKey, appkit::NSPageDownFunctionKey},
    {VKEY_LEFT, appkit::NSLeftArrowFunctionKey, appkit::NSLeftArrowFunctionKey},
    {VKEY_UP, appkit::NSUpArrowFunctionKey, appkit::NSUpArrowFunctionKey},
    {VKEY_RIGHT, appkit::NSRightArrowFunctionKey, appkit::NSRightArrowFunctionKey},
    {VKEY_DOWN, appkit::NSDownArrowFunctionKey, appkit::NSDownArrowFunctionKey},
    {VKEY_0, u'0', u')'},
    {VKEY_1, u'1', u'!'},
    {VKEY_2, u'2', u'@'},
    {VKEY_3, u'3', u'#'},
    {VKEY_4, u'4', u'$'},
    {VKEY_5, u'5', u'%'},
    {VKEY_6, u'6', u'^'},
    {VKEY_7, u'7', u'&'},
    {VKEY_8, u'8', u'*'},
    {VKEY_9, u'9', u'('},
    {VKEY_A, u'a', u'A'},
    {VKEY_B, u'b', u'B'},
    {VKEY_C, u'c', u'C'},
    {VKEY_D, u'd', u'D'},
    {VKEY_E, u'e', u'E'},
    {VKEY_F, u'f', u'F'},
    {VKEY_G, u'g', u'G'},
    {VKEY_H, u'h', u'H'},
    {VKEY_I, u'i', u'I'},
    {VKEY_J, u'j', u'J'},
    {VKEY_K, u'k', u'K'},
    {VKEY_L, u'l', u'L'},
    {VKEY_M, u'm', u'M'},
    {VKEY_N, u'n', u'N'},
    {VKEY_O, u'o', u'O'},
    {VKEY_P, u'p', u'P'},
    {VKEY_Q, u'q', u'Q'},
    {VKEY_R, u'r', u'R'},
    {VKEY_S, u's', u'S'},
    {VKEY_T, u't', u'T'},
    {VKEY_U, u'u', u'U'},
    {VKEY_V, u'v', u'V'},
    {VKEY_W, u'w', u'W'},
    {VKEY_X, u'x', u'X'},
    {VKEY_Y, u'y', u'Y'},
    {VKEY_Z, u'z', u'Z'},
    {VKEY_F6, appkit::NSF6FunctionKey, appkit::NSF6FunctionKey},
    {VKEY_OEM_1, u';', u':'},
    {VKEY_OEM_PLUS, u'=', u'+'},
    {VKEY_OEM_COMMA, u',', u'<'},
    {VKEY_OEM_MINUS, u'-', u'_'},
    {VKEY_OEM_PERIOD, u'.', u'>'},
    {VKEY_OEM_2, u'/', u'?'},
    {VKEY_OEM_3, u'`', u'~'},
    {VKEY_OEM_4, u'[', u'{'},
    {VKEY_OEM_5, u'\\', u'|'},
    {VKEY_OEM_6, u']', u'}'},
    {VKEY_OEM_7, u'\'', u'"'},
};

}  // namespace

const UsLayoutKey* FindUsLayoutKey(KeyboardCode key_code) {
  const auto found = std::find_if(std::begin(kUsLayout), std::end(kUsLayout),
                                  [key_code](const UsLayoutKey& key) { return key.key_code == key_code; });
  return found == std::end(kUsLayout) ? nullptr : found;
}

// Either column may match: u'1' and u'!' both give the VKEY_1 row. The result does not say which
// one matched, so a caller that needs to know about Shift must compare the character with the
// row's two columns.
const UsLayoutKey* FindUsLayoutKeyTyping(char16_t character) {
  const auto found = std::find_if(std::begin(kUsLayout), std::end(kUsLayout), [character](const UsLayoutKey& key) {
    return key.unshifted == character || key.shifted == character;
  });
  return found == std::end(kUsLayout) ? nullptr : found;
}

}  // namespace ui
