// Encrypting the active document's whole text with a password, and back.
// The document changes only once the whole result is there, as one undo
// step; a wrong password or changed lines leave it as it was.
#include <QCoreApplication>
#include <QElapsedTimer>

#include "app/MainF.h"
#include "app/TextEncryptF.h"
#include "crypt/DocumentCipher.h"
#include "editor/CodeEditText.h"
#include "editor/CodeEditor.h"
#include "recovery/qt/DocumentJournals.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

bool IsEmptyDocument(const TCodeStringList& lines) {
  return lines.Count() == 0 || (lines.Count() == 1 && lines.LineView(0).empty());
}


}  // namespace

void TFrmMain::AcTextEncryptExecute() { RunTextCipher(true); }

void TFrmMain::AcTextDecryptExecute() { RunTextCipher(false); }

void TFrmMain::RunTextCipher(bool encrypt) {
  TCodeMemo* editor = ActiveEditor();
  if (!editor || editor->ReadOnly() || MultiEdit_->Loading() || CipherRunning_) return;
  std::optional<TSecureBytes> password;
  {
    TFrmEncryptText form(Dialogs_, this);
    form.SetDirection(encrypt);
    if (Dialogs_.ShowModalForm(form) != TModalResult::mrOk) return;
    password = form.Password();
  }
  // The form refuses both; nothing reaches the cipher without a key.
  if (!password || password->empty()) return;
  if (IsEmptyDocument(editor->Lines())) return;

  std::string encrypted;
  TDecryptedText decrypted;
  {
    // A long run reports its progress as a long load does, and the window
    // repaints meanwhile; it cannot be closed under it.
    const char* activity = encrypt ? "Text wird verschlüsselt" : "Text wird entschlüsselt";
    QElapsedTimer timer;
    timer.start();
    bool reported = false;
    const TCipherProgress progress = [&](std::int64_t done, std::int64_t total) {
      if (timer.elapsed() < MultiEdit_->ProgressDelayMs || total <= 0) return;
      reported = true;
      ShowProgress(activity, static_cast<int>(done * 100 / total));
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    struct TRunning {
      TFrmMain& Form;
      const char* Activity;
      const bool& Reported;
      ~TRunning() {
        Form.CipherRunning_ = false;
        if (Reported) Form.ShowProgress(Activity, -1);
      }
    } running{*this, activity, reported};
    CipherRunning_ = true;
    const std::string text = editor->Lines().Text();
    if (encrypt)
      encrypted = EncryptDocumentText(text, *password, progress);
    else
      decrypted = DecryptDocumentText(text, *password, progress);
  }

  if (encrypt) {
    editor->ReplaceAllText(WithoutFinalBreak(std::move(encrypted)));
    return;
  }
  switch (decrypted.Status) {
    case TDecryptStatus::dsChecked:
    case TDecryptStatus::dsUnchecked:
      // The plaintext must not reach the disk behind the user's back.
      if (TVMultiEditTab* tab = MultiEdit_->ActiveTab()) Journals_->Suspend(*tab);
      editor->ReplaceAllText(WithoutFinalBreak(std::move(decrypted.Text)));
      break;
    case TDecryptStatus::dsWrongPassword:
      Dialogs_.MessageDlg(
          "Das Paßwort ist falsch, oder der verschlüsselte Text wurde verändert. Der Text bleibt "
          "unverändert.",
          TMsgDlgType::mtError, mbOK);
      break;
    case TDecryptStatus::dsDamaged:
      // Readable apart from a few bytes around each damaged one: the user
      // may take what can be read (one undo step gives the lines back).
      if (Dialogs_.MessageDlg("Das Paßwort ist falsch, oder der verschlüsselte Text wurde verändert. "
                              "Trotzdem entschlüsseln?",
                              TMsgDlgType::mtConfirmation, mbYes | mbNo | mbDefaultNo) == TModalResult::mrYes)
        editor->ReplaceAllText(WithoutFinalBreak(std::move(decrypted.Text)));
      break;
    case TDecryptStatus::dsUnsupportedFormat:
      Dialogs_.MessageDlg("Dieses Format der Verschlüsselung wird nicht unterstützt.", TMsgDlgType::mtError,
                          mbOK);
      break;
  }
}

}  // namespace velmora
