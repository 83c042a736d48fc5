// Mapping of Qt key events to virtual-key codes by physical key, and of modifiers to shift states.
#include "editor/qt/QtKeyMap.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct TKeyCase {
  const char* Name;
  int QtKey;
  Qt::KeyboardModifiers Modifiers;
  quint32 ScanCode;  // xkb keycode, 0 = none
  quint32 Keysym;    // 0 = none
  TVirtualKey Expected;
};

const Qt::KeyboardModifiers kShiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;

const TKeyCase kKeyCases[] = {
    // The digit row names its digit whatever the layout types on it.
    {"US Shift+Ctrl+3 reports #", Qt::Key_NumberSign, kShiftCtrl, 12, 0x23, '3'},
    {"German Shift+Ctrl+3 reports section sign", Qt::Key_section, kShiftCtrl, 12, 0xa7, '3'},
    {"French unshifted 1 reports ampersand", Qt::Key_Ampersand, Qt::ControlModifier, 10, 0x26, '1'},
    {"zero closes the row", Qt::Key_0, Qt::ControlModifier, 19, '0', '0'},
    {"digit without native data", Qt::Key_3, Qt::ControlModifier, 0, 0, '3'},
    // Letters follow the layout; non-Latin layouts fall back to the US position.
    {"German Z sits where US has Y", Qt::Key_Z, Qt::ControlModifier, 29, 'z', 'Z'},
    {"shifted letter", Qt::Key_A, Qt::ShiftModifier, 38, 'A', 'A'},
    {"Cyrillic ef on the A key", 0x0424, Qt::ControlModifier, 38, 0x6c6, 'A'},
    {"letter without native data", Qt::Key_V, Qt::ControlModifier, 0, 0, 'V'},
    // Keypad digits are their own keys; with Num Lock off the pad navigates.
    {"keypad 5", Qt::Key_5, Qt::KeypadModifier, 84, 0xffb5, TVirtualKey(VK_NUMPAD0 + 5)},
    {"keypad Home", Qt::Key_Home, Qt::KeypadModifier, 79, 0xff95, VK_HOME},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 104, 0xff8d, VK_RETURN},
    {"Backtab is the Tab key", Qt::Key_Backtab, Qt::ShiftModifier, 23, 0xfe20, VK_TAB},
    {"Page Down", Qt::Key_PageDown, Qt::NoModifier, 117, 0xff56, VK_NEXT},
    {"F5", Qt::Key_F5, Qt::NoModifier, 71, 0xffc2, TVirtualKey(VK_F1 + 4)},
    {"F24 without native data", Qt::Key_F24, Qt::NoModifier, 0, 0, VK_F24},
    {"German sharp s by position", Qt::Key_ssharp, Qt::NoModifier, 20, 0xdf, VK_OEM_MINUS},
    {"shifted symbol without native data is unknown", Qt::Key_Exclam, Qt::ShiftModifier, 0, 0, 0},
};

class VirtualKeyOfTest : public testing::TestWithParam<TKeyCase> {};

TEST_P(VirtualKeyOfTest, MapsThePhysicalKey) {
  const TKeyCase& c = GetParam();
  EXPECT_EQ(VirtualKeyOf(c.QtKey, c.Modifiers, c.ScanCode, c.Keysym), c.Expected) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Keys, VirtualKeyOfTest, testing::ValuesIn(kKeyCases));

TEST(KeyShiftStateTest, BacktabImpliesShift) {
  EXPECT_EQ(KeyShiftState(Qt::Key_Backtab, Qt::NoModifier), ssShift);
  EXPECT_EQ(KeyShiftState(Qt::Key_3, kShiftCtrl), ssShift | ssCtrl);
  EXPECT_EQ(KeyShiftState(Qt::Key_Backspace, Qt::AltModifier | Qt::MetaModifier), ssAlt);
}

TEST(MouseShiftStateTest, CombinesModifiersAndButtons) {
  EXPECT_EQ(MouseShiftState(Qt::ShiftModifier | Qt::AltModifier, Qt::LeftButton | Qt::RightButton),
            ssShift | ssAlt | ssLeft | ssRight);
  EXPECT_EQ(MouseShiftState(Qt::ControlModifier, Qt::MiddleButton), ssCtrl | ssMiddle);
  EXPECT_EQ(MouseShiftState(Qt::NoModifier, Qt::NoButton), 0);
}

}  // namespace
}  // namespace velmora
