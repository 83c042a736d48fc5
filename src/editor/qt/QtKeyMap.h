// Qt key and mouse events to the editor's virtual-key codes and shift states.
#pragma once

#include <QtGlobal>
#include <Qt>

#include "editor/CodeKeys.h"

class QKeyEvent;

namespace velmora {

// The virtual-key code of the physical key: bindings name keys, not the
// characters a layout puts on them, so Shift+Ctrl+3 is '3' on every layout.
// scanCode is the xkb keycode (0 when unknown), keysym the key's symbol at the
// current level (0 when unknown); qtKey is the fallback. 0 when unmappable.
TVirtualKey VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode,
                         quint32 keysym);
TVirtualKey VirtualKeyOf(const QKeyEvent& event);

// Shift, Alt and Ctrl of a key event (Backtab implies Shift).
TShiftState KeyShiftState(int qtKey, Qt::KeyboardModifiers modifiers);
// Modifiers plus the held mouse buttons.
TShiftState MouseShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

}  // namespace velmora
