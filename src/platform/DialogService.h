// Every question the program asks the user goes through this interface: the
// GUI answers with real dialogs, tests with scripted answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Graphics.h"

namespace velmora {

// mtCustom is a plain message without an icon.
enum class TMsgDlgType { mtInformation, mtConfirmation, mtWarning, mtError, mtCustom };

// Buttons of a message dialog; a set of these flags.
enum TMsgDlgBtn : unsigned {
  mbYes = 1 << 0,
  mbNo = 1 << 1,
  mbOK = 1 << 2,
  mbCancel = 1 << 3,
  mbAll = 1 << 4,
  // No button: "Nein" is the default instead of the first button.
  mbDefaultNo = 1 << 5,
  mbLater = 1 << 6,  // "Später": decide at another time
};
using TMsgDlgButtons = unsigned;

// The button the user pressed; mrNone when the dialog was closed otherwise.
enum class TModalResult { mrNone, mrOk, mrCancel, mrYes, mrNo, mrAll, mrLater };

struct TFileDialogOptions {
  std::string Title;
  std::string Filter;  // "description|*.a;*.b|description|*.c"
  int FilterIndex = 1; // 1-based, as the filter pairs are counted
  std::string DefaultExt;
  std::string InitialDir;
  std::string FileName;
  bool OverwritePrompt = false;  // save dialogs: confirm replacing a file
  bool MultiSelect = false;      // open dialogs: several files
  // Open dialogs: a name that does not exist may be typed; the user is asked
  // before it is taken as a new file.
  bool CreatePrompt = false;
};

struct TFileDialogResult {
  std::vector<std::string> FileNames;  // at least one
  int FilterIndex = 1;
};

// What the print dialog chose. A FileName prints into that PDF file instead
// of the printer.
struct TPrintSettings {
  std::string Printer;
  std::string FileName;
  int Copies = 1;
  int FromPage = 0;  // 0: every page
  int ToPage = 0;
  bool LastPageFirst = false;
  bool SelectionOnly = false;  // only the selected text
};

struct TPrintDialogOptions {
  // The document's full name: printing into a file offers it with ".pdf".
  std::string DocumentName;
  bool AllowPageRange = true;
  // The document has a selection that can be printed alone.
  bool AllowSelection = false;
};

// One of the program's own forms (a password prompt, a small editor of a
// record), shown modally through the dialog service: the GUI shows the
// window, tests fill it in as a user would.
class TModalForm {
 public:
  virtual ~TModalForm() = default;
  // The form's name ("FrmEncryptText"): what a scripted answer expects.
  virtual std::string FormName() const = 0;
  // Shows the window and waits; the button that closed it.
  virtual TModalResult ShowModal() = 0;
};

class TDialogService {
 public:
  virtual ~TDialogService() = default;

  virtual TModalResult MessageDlg(const std::string& text, TMsgDlgType type,
                                  TMsgDlgButtons buttons) = 0;
  // Returns the edited text, or nothing when the user cancelled.
  virtual std::optional<std::string> InputQuery(const std::string& caption,
                                                const std::string& prompt,
                                                const std::string& preset) = 0;
  virtual std::optional<TFileDialogResult> OpenDialog(const TFileDialogOptions& options) = 0;
  virtual std::optional<TFileDialogResult> SaveDialog(const TFileDialogOptions& options) = 0;
  virtual std::optional<TCanvasFont> FontDialog(const TCanvasFont& current) = 0;
  // customColors is the "UserDefinedColors" text of the dialog's sixteen
  // custom colours: read before, written back after OK and Cancel alike.
  virtual std::optional<TColor> ColorDialog(TColor current, std::string& customColors) = 0;
  std::optional<TColor> ColorDialog(TColor current) {
    std::string none;
    return ColorDialog(current, none);
  }
  // Nothing when the user cancelled.
  virtual std::optional<TPrintSettings> PrintDialog(const TPrintDialogOptions& options) = 0;
  // The printer set-up (paper, orientation); true when confirmed.
  virtual bool PrinterSetupDialog() = 0;
  virtual TModalResult ShowModalForm(TModalForm& form) { return form.ShowModal(); }
};

}  // namespace velmora
