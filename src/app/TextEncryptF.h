// The password prompt of text encryption and decryption. Encrypting asks
// for the password twice: a typo there would lock the text away for good.
#pragma once

#include <QDialog>
#include <optional>

#include "crypt/Password.h"
#include "platform/DialogService.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class TFrmEncryptText : public QDialog, public TModalForm {
  Q_OBJECT

 public:
  // Problems with the entries are told through dialogs.
  explicit TFrmEncryptText(TDialogService& dialogs, QWidget* parent = nullptr);
  ~TFrmEncryptText() override;

  // Caption, prompt and the repeated field for the chosen direction.
  void SetDirection(bool encrypt);
  bool Encrypting() const { return Encrypt_; }
  // The entered password in Windows-1252; nothing when it has characters
  // that code page lacks.
  std::optional<TSecureBytes> Password() const;

  std::string FormName() const override { return "FrmEncryptText"; }
  TModalResult ShowModal() override;

  QLabel* Image1 = nullptr;
  QLabel* LbText = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* EdPassword = nullptr;
  QLabel* LbPasswordRepeat = nullptr;
  QLineEdit* EdPasswordRepeat = nullptr;
  QPushButton* BtOk = nullptr;
  QPushButton* BtCancel = nullptr;
  QLabel* Label1 = nullptr;

 public slots:
  // Closes with OK only for a usable password; otherwise says why and stays.
  void accept() override;

 private:
  void CreateControls();
  void Refuse(const char* message, QLineEdit* field);

  TDialogService& Dialogs_;
  bool Encrypt_ = true;
};

}  // namespace velmora
