#pragma once

namespace ui {

// The keys an accelerator names, by the virtual key codes the platform uses
// on every system. VKEY_UNKNOWN names no key.
enum KeyboardCode : int {
  VKEY_UNKNOWN = 0,
  VKEY_TAB = 0x09,
  VKEY_PRIOR = 0x21,
  VKEY_NEXT = 0x22,
  VKEY_LEFT = 0x25,
  VKEY_UP = 0x26,
  VKEY_RIGHT = 0x27,
  VKEY_DOWN = 0x28,
  VKEY_0 = 0x30,
  VKEY_1 = 0x31,
  VKEY_2 = 0x32,
  VKEY_3 = 0x33,
  VKEY_4 = 0x34,
  VKEY_5 = 0x35,
  VKEY_6 = 0x36,
  VKEY_7 = 0x37,
  VKEY_8 = 0x38,
  VKEY_9 = 0x39,
  VKEY_A = 0x41,
  VKEY_B = 0x42,
  VKEY_C = 0x43,
  VKEY_D = 0x44,
  VKEY_E = 0x45,
  VKEY_F = 0x46,
  VKEY_G = 0x47,
  VKEY_H = 0x48,
  VKEY_I = 0x49,
  VKEY_J = 0x4A,
  VKEY_K = 0x4B,
  VKEY_L = 0x4C,
  VKEY_M = 0x4D,
  VKEY_N = 0x4E,
  VKEY_O = 0x4F,
  VKEY_P = 0x50,
  VKEY_Q = 0x51,
  VKEY_R = 0x52,
  VKEY_S = 0x53,
  VKEY_T = 0x54,
  VKEY_U = 0x55,
  VKEY_V = 0x56,
  VKEY_W = 0x57,
  VKEY_X = 0x58,
  VKEY_Y = 0x59,
  VKEY_Z = 0x5A,
  VKEY_F6 = 0x75,
  VKEY_OEM_1 = 0xBA,       // ";" and ":"
  VKEY_OEM_PLUS = 0xBB,    // "=" and "+"
  VKEY_OEM_COMMA = 0xBC,   // "," and "<"
  VKEY_OEM_MINUS = 0xBD,   // "-" and "_"
  VKEY_OEM_PERIOD = 0xBE,  // "." and ">"
  VKEY_OEM_2 = 0xBF,       // "/" and "?"
  VKEY_OEM_3 = 0xC0,       // "`" and "~"
  VKEY_OEM_4 = 0xDB,       // "[" and "{"
  VKEY_OEM_5 = 0xDC,       // "\" and "|"
  VKEY_OEM_6 = 0xDD,       // "]" and "}"
  VKEY_OEM_7 = 0xDE,       // "'" and '"'
};

}  // namespace ui
