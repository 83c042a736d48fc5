// Qt key and mouse events to the editor's virtual-key codes and shift states.
#include "editor/qt/QtKeyMap.h"

#include <QKeyEvent>

namespace velmora {

namespace {

// xkb keycodes (evdev + 8), the same under X11 and Wayland.
constexpr quint32 kDigitRowFirst = 10;  // "1" .. "9", then "0" at 19
// The tenth key of the row carries '0', which cannot come from the '1'-plus-offset formula, so
// VirtualKeyOf handles it by itself.
constexpr quint32 kDigitRowLast = 19;

// Letters and punctuation by position on a US keyboard: the fallback when the
// layout puts no Latin letter on a key (Cyrillic, Greek, ...).
TVirtualKey KeyAtUsPosition(quint32 scanCode) {
  static constexpr char kTopRow[] = "QWERTYUIOP";  // 24..33
  static constexpr char kHomeRow[] = "ASDFGHJKL";  // 38..46
  static constexpr char kLowRow[] = "ZXCVBNM";     // 52..58
  // Each string's length matches its inclusive range (10, 9 and 7 keys); for example, scan code 26
  // gives kTopRow[2], 'E'.
  if (scanCode >= 24 && scanCode <= 33) return TVirtualKey(kTopRow[scanCode - 24]);
  if (scanCode >= 38 && scanCode <= 46) return TVirtualKey(kHomeRow[scanCode - 38]);
  if (scanCode >= 52 && scanCode <= 58) return TVirtualKey(kLowRow[scanCode - 52]);
  // Returning 0 for any other key tells VirtualKeyOf that the key cannot be mapped.
  switch (scanCode) {
    case 20: return VK_OEM_MINUS;
    case 21: return VK_OEM_PLUS;
    case 34: return VK_OEM_4;
    case 35: return VK_OEM_6;
    case 47: return VK_OEM_1;
    case 48: return VK_OEM_7;
    case 49: return VK_OEM_3;
    case 51: return VK_OEM_5;
    case 59: return VK_OEM_COMMA;
    case 60: return VK_OEM_PERIOD;
    case 61: return VK_OEM_2;
    case 94: return VK_OEM_102;
    default: return 0;
  }
}

TVirtualKey KeypadKey(int qtKey) {
  // Pad digits map by offset, so Qt::Key_7 gives VK_NUMPAD0 + 7; this is used only when the event
  // carries KeypadModifier.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return TVirtualKey(VK_NUMPAD0 + (qtKey - Qt::Key_0));
  switch (qtKey) {
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    case Qt::Key_Slash: return VK_DIVIDE;
    // Both Period and Comma from the pad give VK_DECIMAL.
    case Qt::Key_Period:
    case Qt::Key_Comma: return VK_DECIMAL;
    default: return 0;  // navigation keys of the pad map like the others
  }
}

TVirtualKey KeyOfQtKey(int qtKey) {
  // Letters, digits and F1 to F24 map by offset within Qt's contiguous key ranges, so Qt::Key_F5
  // gives VK_F1 + 4.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return TVirtualKey('A' + (qtKey - Qt::Key_A));
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return TVirtualKey('0' + (qtKey - Qt::Key_0));
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return TVirtualKey(VK_F1 + (qtKey - Qt::Key_F1));
  switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    // Backtab is Tab here; KeyShiftState adds the Shift that Backtab implies.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Clear: return VK_CLEAR;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_Print: return VK_SNAPSHOT;
    case Qt::Key_Help: return VK_HELP;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return VK_MENU;
    // Meta and left Super both give VK_LWIN; only right Super gives VK_RWIN.
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return VK_LWIN;
    case Qt::Key_Super_R: return VK_RWIN;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    case Qt::Key_Minus: return VK_OEM_MINUS;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return VK_OEM_PLUS;
    case Qt::Key_Comma: return VK_OEM_COMMA;
    case Qt::Key_Period: return VK_OEM_PERIOD;
    case Qt::Key_Slash: return VK_OEM_2;
    case Qt::Key_Semicolon: return VK_OEM_1;
    case Qt::Key_Apostrophe: return VK_OEM_7;
    case Qt::Key_QuoteLeft: return VK_OEM_3;
    case Qt::Key_BracketLeft: return VK_OEM_4;
    case Qt::Key_Backslash: return VK_OEM_5;
    case Qt::Key_BracketRight: return VK_OEM_6;
    case Qt::Key_Less:
    case Qt::Key_Greater: return VK_OEM_102;
    default: return 0;
  }
}

// Only keysyms in the ASCII letter ranges count, so any letter outside them goes on to the other
// mappings.
bool IsLatinLetterKeysym(quint32 keysym) {
  return (keysym >= 'A' && keysym <= 'Z') || (keysym >= 'a' && keysym <= 'z');
}

}  // namespace

// The checks run in a fixed order: the digit row by scan code, then pad keys, then a Latin letter
// from the layout, then the Qt key, then the US position; for example, scan code 12 gives '1' + 2
// = '3' on any layout.
TVirtualKey VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode,
                         quint32 keysym) {
  // The digit row by position: its shifted level is "#", "§", "&" ... by layout.
  if (scanCode >= kDigitRowFirst && scanCode <= kDigitRowLast)
    return scanCode == kDigitRowLast ? TVirtualKey('0') : TVirtualKey('1' + (scanCode - kDigitRowFirst));
  // Pad keys are checked before KeyOfQtKey, which would map a pad 7 to '7' instead of VK_NUMPAD7.
  if (modifiers & Qt::KeypadModifier) {
    if (TVirtualKey key = KeypadKey(qtKey)) return key;
  }
  // Letters follow the layout (Z and Y trade places on a German keyboard).
  if (IsLatinLetterKeysym(keysym)) return TVirtualKey(keysym & ~0x20u);
  if (TVirtualKey key = KeyOfQtKey(qtKey)) return key;
  // This is the last resort for keys whose Qt key is neither a Latin letter nor listed, such as
  // letters of a non-Latin layout.
  return KeyAtUsPosition(scanCode);
}

TVirtualKey VirtualKeyOf(const QKeyEvent& event) {
  // The event's native scan code and native virtual key are passed as scanCode and keysym.
  return VirtualKeyOf(event.key(), event.modifiers(), event.nativeScanCode(),
                      event.nativeVirtualKey());
}

TShiftState KeyShiftState(int qtKey, Qt::KeyboardModifiers modifiers) {
  // Passing no buttons leaves only the modifier bits.
  TShiftState shift = MouseShiftState(modifiers, Qt::NoButton);
  // Shift is set for Backtab even when the event's modifiers lack it.
  if (qtKey == Qt::Key_Backtab) shift |= ssShift;
  return shift;
}

TShiftState MouseShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  // Each modifier and button sets its own bit; the Meta modifier and other buttons add nothing.
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

}  // namespace velmora
