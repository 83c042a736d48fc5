// The colour value converter: red, green and blue in, hexadecimal and HTML
// notation out, either inserted into the active document. One window at a
// time stays open beside the main window and deletes itself when closed.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <string>

#include "platform/Graphics.h"

class QLineEdit;
class QPushButton;
class QFrame;

namespace velmora {

class TDialogService;

class TFrmColorValueConvert : public QDialog {
  Q_OBJECT

 public:
  struct THost {
    TDialogService* Dialogs = nullptr;
    // The main window's "UserDefinedColors" text, shared with the settings.
    std::string* CustomColors = nullptr;
    // Whether there is a document to insert into.
    std::function<bool()> CanInsert;
    // Replaces the active document's selection with the text.
    std::function<void(const std::string&)> Insert;
  };

  TFrmColorValueConvert(THost host, QWidget* mainWindow);
  ~TFrmColorValueConvert() override;

  // The open window; null when there is none (or it is closing).
  static TFrmColorValueConvert* Instance();

  TColor CurrentColor() const { return Color_; }
  std::string HexValue() const;
  std::string HtmlValue() const;
  // Opens the colour dialog on the current colour.
  void ChooseColor();
  // Enables the insert buttons while there is a document.
  void UpdateInsertButtons();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Recompute();

  THost Host_;
  QLineEdit* Inputs_[3] = {};
  QFrame* Swatch_ = nullptr;
  QLineEdit* HexOutput_ = nullptr;
  QLineEdit* HtmlOutput_ = nullptr;
  QPushButton* InsertHex_ = nullptr;
  QPushButton* InsertHtml_ = nullptr;
  TColor Color_ = 0;
  static QPointer<TFrmColorValueConvert> Instance_;
};

}  // namespace velmora
