// Test double of the dialog service: plays answers queued by the test and
// records every prompt, so exact texts and every answer path can be checked.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>

#include "platform/DialogService.h"

namespace velmora {

class TScriptedDialogService : public TDialogService {
 public:
  enum class TKind { Message, Input, Open, Save, Font, Color, Print, PrinterSetup, Form };

  struct TPrompt {
    TKind Kind = TKind::Message;
    std::string Text;     // message text, input prompt, file-dialog title, or form name
    std::string Caption;  // input caption
    TMsgDlgType Type = TMsgDlgType::mtInformation;
    TMsgDlgButtons Buttons = 0;
    TFileDialogOptions FileOptions;
    TPrintDialogOptions PrintOptions;
    TColor Color = 0;  // colour dialog: the preset colour (Text: its custom colours)
  };

  // Thrown when a dialog is asked for without a queued answer, so a test never
  // hangs on a dialog it did not expect.
  struct TUnexpectedDialog : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  void QueueMessage(TModalResult answer);
  void QueueInput(std::optional<std::string> answer);
  void QueueFiles(std::optional<TFileDialogResult> answer);
  void QueueFile(const std::string& name) { QueueFiles(TFileDialogResult{{name}, 1}); }
  void QueueFont(std::optional<TCanvasFont> answer);
  // customColors, when given, is what the user left as custom colours.
  void QueueColor(std::optional<TColor> answer, std::optional<std::string> customColors = {});
  void QueuePrint(std::optional<TPrintSettings> answer);
  void QueuePrinterSetup(bool confirmed);
  // Fills in the form as the user would (it may press buttons several
  // times, as a dialog that stays open lets them) and tells how it closed.
  using TFormAnswer = std::function<TModalResult(TModalForm& form)>;
  void QueueForm(TFormAnswer answer);

  const std::vector<TPrompt>& Prompts() const { return Prompts_; }
  bool AllAnswersUsed() const { return Answers_.empty(); }
  void Reset() {
    Prompts_.clear();
    Answers_.clear();
  }

  TModalResult MessageDlg(const std::string& text, TMsgDlgType type,
                          TMsgDlgButtons buttons) override;
  std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                        const std::string& preset) override;
  std::optional<TFileDialogResult> OpenDialog(const TFileDialogOptions& options) override;
  std::optional<TFileDialogResult> SaveDialog(const TFileDialogOptions& options) override;
  std::optional<TCanvasFont> FontDialog(const TCanvasFont& current) override;
  using TDialogService::ColorDialog;
  std::optional<TColor> ColorDialog(TColor current, std::string& customColors) override;
  std::optional<TPrintSettings> PrintDialog(const TPrintDialogOptions& options) override;
  bool PrinterSetupDialog() override;
  TModalResult ShowModalForm(TModalForm& form) override;

 private:
  // One queued answer: the kind of dialog it is meant for and its value.
  struct TAnswer {
    TKind Kind = TKind::Message;
    TModalResult Result = TModalResult::mrNone;
    std::optional<std::string> Text;
    std::optional<TFileDialogResult> Files;
    std::optional<TCanvasFont> Font;
    std::optional<TColor> Color;
    std::optional<TPrintSettings> Print;
    TFormAnswer Form;
  };
  TAnswer Next(TKind kind, const std::string& what);

  std::vector<TPrompt> Prompts_;
  std::deque<TAnswer> Answers_;
};

}  // namespace velmora
