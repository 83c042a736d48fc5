// Virtual-key codes, shift states and the packed short-cut value used by key bindings.
#pragma once

#include <cstdint>

namespace velmora {

// Key codes follow the Windows virtual-key numbering, so stored bindings keep
// their meaning; the window layer maps its own key events onto these.
using TVirtualKey = std::uint16_t;

constexpr TVirtualKey VK_BACK = 8;
constexpr TVirtualKey VK_TAB = 9;
constexpr TVirtualKey VK_CLEAR = 12;
constexpr TVirtualKey VK_RETURN = 13;
constexpr TVirtualKey VK_SHIFT = 16;
constexpr TVirtualKey VK_CONTROL = 17;
constexpr TVirtualKey VK_MENU = 18;  // Alt
constexpr TVirtualKey VK_PAUSE = 19;
constexpr TVirtualKey VK_CAPITAL = 20;
constexpr TVirtualKey VK_ESCAPE = 27;
constexpr TVirtualKey VK_SPACE = 32;
constexpr TVirtualKey VK_PRIOR = 33;  // Page Up
constexpr TVirtualKey VK_NEXT = 34;   // Page Down
constexpr TVirtualKey VK_END = 35;
constexpr TVirtualKey VK_HOME = 36;
constexpr TVirtualKey VK_LEFT = 37;
constexpr TVirtualKey VK_UP = 38;
constexpr TVirtualKey VK_RIGHT = 39;
constexpr TVirtualKey VK_DOWN = 40;
constexpr TVirtualKey VK_SELECT = 41;
constexpr TVirtualKey VK_PRINT = 42;
constexpr TVirtualKey VK_EXECUTE = 43;
constexpr TVirtualKey VK_SNAPSHOT = 44;
constexpr TVirtualKey VK_INSERT = 45;
constexpr TVirtualKey VK_DELETE = 46;
constexpr TVirtualKey VK_HELP = 47;
// '0'..'9' are 48..57 and 'A'..'Z' are 65..90: the character code is the key code.
constexpr TVirtualKey VK_LWIN = 91;
constexpr TVirtualKey VK_RWIN = 92;
constexpr TVirtualKey VK_APPS = 93;
constexpr TVirtualKey VK_NUMPAD0 = 96;  // VK_NUMPAD0 + n for digit n
constexpr TVirtualKey VK_MULTIPLY = 106;
constexpr TVirtualKey VK_ADD = 107;
constexpr TVirtualKey VK_SEPARATOR = 108;
constexpr TVirtualKey VK_SUBTRACT = 109;
constexpr TVirtualKey VK_DECIMAL = 110;
constexpr TVirtualKey VK_DIVIDE = 111;
constexpr TVirtualKey VK_F1 = 112;  // VK_F1 + n - 1 for Fn, up to F24
constexpr TVirtualKey VK_F2 = 113;
constexpr TVirtualKey VK_F3 = 114;
constexpr TVirtualKey VK_F4 = 115;
constexpr TVirtualKey VK_F5 = 116;
constexpr TVirtualKey VK_F6 = 117;
constexpr TVirtualKey VK_F7 = 118;
constexpr TVirtualKey VK_F8 = 119;
constexpr TVirtualKey VK_F9 = 120;
constexpr TVirtualKey VK_F10 = 121;
constexpr TVirtualKey VK_F11 = 122;
constexpr TVirtualKey VK_F12 = 123;
constexpr TVirtualKey VK_F24 = 135;
constexpr TVirtualKey VK_NUMLOCK = 144;
constexpr TVirtualKey VK_SCROLL = 145;
constexpr TVirtualKey VK_LSHIFT = 160;
constexpr TVirtualKey VK_RSHIFT = 161;
constexpr TVirtualKey VK_LCONTROL = 162;
constexpr TVirtualKey VK_RCONTROL = 163;
constexpr TVirtualKey VK_LMENU = 164;
constexpr TVirtualKey VK_RMENU = 165;
constexpr TVirtualKey VK_OEM_1 = 186;       // ';:' on a US layout
constexpr TVirtualKey VK_OEM_PLUS = 187;
constexpr TVirtualKey VK_OEM_COMMA = 188;
constexpr TVirtualKey VK_OEM_MINUS = 189;
constexpr TVirtualKey VK_OEM_PERIOD = 190;
constexpr TVirtualKey VK_OEM_2 = 191;       // '/?'
constexpr TVirtualKey VK_OEM_3 = 192;       // '`~'
constexpr TVirtualKey VK_OEM_4 = 219;       // '[{'
constexpr TVirtualKey VK_OEM_5 = 220;       // '\|'
constexpr TVirtualKey VK_OEM_6 = 221;       // ']}'
constexpr TVirtualKey VK_OEM_7 = 222;       // quote
constexpr TVirtualKey VK_OEM_102 = 226;     // '<>' on European layouts

// Shift, Alt and Ctrl are keys that only modify others; pressing one alone
// must not disturb a half-typed key sequence.
constexpr bool IsModifierKey(TVirtualKey key) {
  return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU ||
         (key >= VK_LSHIFT && key <= VK_RMENU);
}

// The keys and mouse buttons held during an input event (a set of flags).
enum TShiftStateFlag : std::uint8_t {
  ssShift = 1u << 0,
  ssAlt = 1u << 1,
  ssCtrl = 1u << 2,
  ssLeft = 1u << 3,
  ssRight = 1u << 4,
  ssMiddle = 1u << 5,
  ssDouble = 1u << 6,
};
using TShiftState = std::uint8_t;

// The part of a shift state that key bindings compare.
constexpr TShiftState kKeyboardShift = ssShift | ssAlt | ssCtrl;

// A key with its modifiers packed into one number: key | 0x2000 Shift |
// 0x4000 Ctrl | 0x8000 Alt; 0 means "no short cut".
using TShortCut = std::uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;

// Keys above 255 would collide with the modifier bits and give 0.
constexpr TShortCut MakeShortCut(TVirtualKey key, TShiftState shift) {
  if (key > 0xFF) return scNone;
  TShortCut result = key;
  if (shift & ssShift) result |= scShift;
  if (shift & ssCtrl) result |= scCtrl;
  if (shift & ssAlt) result |= scAlt;
  return result;
}

constexpr TVirtualKey ShortCutKey(TShortCut shortCut) {
  return static_cast<TVirtualKey>(shortCut & ~(scShift | scCtrl | scAlt));
}

constexpr TShiftState ShortCutShift(TShortCut shortCut) {
  TShiftState shift = 0;
  if (shortCut & scShift) shift |= ssShift;
  if (shortCut & scCtrl) shift |= ssCtrl;
  if (shortCut & scAlt) shift |= ssAlt;
  return shift;
}

inline void ShortCutToKey(TShortCut shortCut, TVirtualKey& key, TShiftState& shift) {
  key = ShortCutKey(shortCut);
  shift = ShortCutShift(shortCut);
}

}  // namespace velmora
