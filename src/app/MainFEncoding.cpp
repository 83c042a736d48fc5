// The "Kodierung" menu: a document's bytes seen in another encoding, or its
// text converted into one.
#include "app/MainF.h"
#include "editor/CodeEditor.h"
#include "platform/FontCharset.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

// Does nothing without an active editor. Otherwise the editor itself reinterprets its bytes, and
// MemoStatusChange then refreshes the window's status from the editor's new state.
void TFrmMain::ReadAsEncoding(const TTextEncoding& encoding) {
  TCodeMemo* editor = ActiveEditor();
  if (!editor) return;
  editor->ReadAsEncoding(encoding);
  MemoStatusChange();
}

void TFrmMain::ConvertToEncoding(const TTextEncoding& encoding) {
  TCodeMemo* editor = ActiveEditor();
  if (!editor || editor->ReadOnly()) return;
  // Counting comes before any change, so the user can still refuse. With a count of zero the
  // conversion runs without a question, and with "No" or a closed dialog the text stays as it was.
  const std::size_t lost = editor->CountUnencodable(encoding);
  if (lost > 0) {
    const std::string question = std::to_string(lost) + " Zeichen des Textes gibt es in " +
                                 CodePageCaption(encoding.Page()) +
                                 " nicht. Sie werden durch \"?\" ersetzt. Trotzdem umwandeln?";
    if (Dialogs_.MessageDlg(question, TMsgDlgType::mtConfirmation, mbYes | mbNo) != TModalResult::mrYes)
      return;
  }
  editor->ConvertToEncoding(encoding);
  MemoStatusChange();
}

}  // namespace velmora
