// Placing the controls of the small fixed-size forms of the main window:
// each made with its name, its text and its place.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <string>
#include <type_traits>

namespace velmora {

template <typename T>
T* PlaceControl(QWidget* parent, const char* name, const char* text, QRect geometry) {
  T* control = new T(parent);
  control->setObjectName(QLatin1String(name));
  if constexpr (std::is_same_v<T, QGroupBox>)
    control->setTitle(QString::fromUtf8(text));
  else if constexpr (!std::is_same_v<T, QLineEdit> && !std::is_same_v<T, QComboBox> &&
                     !std::is_same_v<T, QPlainTextEdit>)
    control->setText(QString::fromUtf8(text));
  control->setGeometry(geometry);
  return control;
}

// A button without a frame until the pointer is over it.
inline QToolButton* PlaceFlatButton(QWidget* parent, const char* name, const char* text, QRect geometry) {
  QToolButton* button = PlaceControl<QToolButton>(parent, name, text, geometry);
  button->setAutoRaise(true);
  return button;
}

inline QString FormText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace velmora
