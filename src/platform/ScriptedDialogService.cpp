/*
 * Plays scripted answers to dialogs for tests. The Queue methods append answers to a first-in,
 * first-out deque. Each dialog method first records a TPrompt with what the caller showed, then
 * takes the front answer through Next. Answers must be queued in exactly the order the code under
 * test opens dialogs, because Next looks only at the front. Prompts are recorded before Next can
 * throw, so a test can still read which dialog came unexpectedly.
 */
#include "platform/ScriptedDialogService.h"

namespace velmora {

void TScriptedDialogService::QueueMessage(TModalResult answer) {
  TAnswer a;
  a.Kind = TKind::Message;
  a.Result = answer;
  Answers_.push_back(std::move(a));
}

void TScriptedDialogService::QueueInput(std::optional<std::string> answer) {
  TAnswer a;
  a.Kind = TKind::Input;
  a.Text = std::move(answer);
  Answers_.push_back(std::move(a));
}

void TScriptedDialogService::QueueFiles(std::optional<TFileDialogResult> answer) {
  TAnswer a;
  a.Kind = TKind::Open;  // serves open and save dialogs alike
  a.Files = std::move(answer);
  Answers_.push_back(std::move(a));
}

void TScriptedDialogService::QueueFont(std::optional<TCanvasFont> answer) {
  TAnswer a;
  a.Kind = TKind::Font;
  a.Font = std::move(answer);
  Answers_.push_back(std::move(a));
}

// The custom colours ride in the Text field. ColorDialog writes them back to the caller only when
// they were given here.
void TScriptedDialogService::QueueColor(std::optional<TColor> answer, std::optional<std::string> customColors) {
  TAnswer a;
  a.Kind = TKind::Color;
  a.Color = answer;
  a.Text = std::move(customColors);
  Answers_.push_back(std::move(a));
}

void TScriptedDialogService::QueuePrint(std::optional<TPrintSettings> answer) {
  TAnswer a;
  a.Kind = TKind::Print;
  a.Print = std::move(answer);
  Answers_.push_back(std::move(a));
}

// Stored as a modal result so PrinterSetupDialog can read it like a message answer: true becomes
// mrOk, false becomes mrCancel.
void TScriptedDialogService::QueuePrinterSetup(bool confirmed) {
  TAnswer a;
  a.Kind = TKind::PrinterSetup;
  a.Result = confirmed ? TModalResult::mrOk : TModalResult::mrCancel;
  Answers_.push_back(std::move(a));
}

void TScriptedDialogService::QueueForm(TFormAnswer answer) {
  TAnswer a;
  a.Kind = TKind::Form;
  a.Form = std::move(answer);
  Answers_.push_back(std::move(a));
}

// Only the front answer is tried, never a later one. On a mismatch it stays queued, so
// AllAnswersUsed keeps reporting false. An answer queued by QueueFiles has kind Open and therefore
// also fits a save request.
TScriptedDialogService::TAnswer TScriptedDialogService::Next(TKind kind, const std::string& what) {
  if (Answers_.empty())
    throw TUnexpectedDialog("unexpected dialog without a scripted answer: " + what);
  TKind queued = Answers_.front().Kind;
  bool fits = queued == kind || (queued == TKind::Open && kind == TKind::Save);
  if (!fits) throw TUnexpectedDialog("scripted answer has the wrong kind for: " + what);
  TAnswer answer = std::move(Answers_.front());
  Answers_.pop_front();
  return answer;
}

TModalResult TScriptedDialogService::MessageDlg(const std::string& text, TMsgDlgType type,
                                                TMsgDlgButtons buttons) {
  // The fields in order are kind, text, caption, type, buttons, file options and print options;
  // only the message fills type and buttons.
  Prompts_.push_back({TKind::Message, text, {}, type, buttons, {}, {}});
  return Next(TKind::Message, text).Result;
}

std::optional<std::string> TScriptedDialogService::InputQuery(const std::string& caption,
                                                              const std::string& prompt,
                                                              const std::string&) {
  Prompts_.push_back({TKind::Input, prompt, caption, {}, 0, {}, {}});
  return Next(TKind::Input, prompt).Text;
}

std::optional<TFileDialogResult> TScriptedDialogService::OpenDialog(
    const TFileDialogOptions& options) {
  Prompts_.push_back({TKind::Open, options.Title, {}, {}, 0, options, {}});
  return Next(TKind::Open, "open dialog").Files;
}

std::optional<TFileDialogResult> TScriptedDialogService::SaveDialog(
    const TFileDialogOptions& options) {
  Prompts_.push_back({TKind::Save, options.Title, {}, {}, 0, options, {}});
  return Next(TKind::Save, "save dialog").Files;
}

std::optional<TCanvasFont> TScriptedDialogService::FontDialog(const TCanvasFont&) {
  Prompts_.push_back({TKind::Font, {}, {}, {}, 0, {}, {}});
  return Next(TKind::Font, "font dialog").Font;
}

std::optional<TColor> TScriptedDialogService::ColorDialog(TColor current, std::string& customColors) {
  // Text holds the custom colours the caller passed in and Color holds the preset colour, so a
  // test can check both.
  Prompts_.push_back({TKind::Color, customColors, {}, {}, 0, {}, {}, current});
  TAnswer answer = Next(TKind::Color, "colour dialog");
  // Without scripted custom colours, the caller's string is left as it came in.
  if (answer.Text) customColors = *answer.Text;
  return answer.Color;
}

std::optional<TPrintSettings> TScriptedDialogService::PrintDialog(
    const TPrintDialogOptions& options) {
  TPrompt prompt{TKind::Print, options.DocumentName, {}, {}, 0, {}, {}};
  prompt.PrintOptions = options;
  Prompts_.push_back(std::move(prompt));
  return Next(TKind::Print, "print dialog").Print;
}

bool TScriptedDialogService::PrinterSetupDialog() {
  Prompts_.push_back({TKind::PrinterSetup, {}, {}, {}, 0, {}, {}});
  return Next(TKind::PrinterSetup, "printer set-up dialog").Result == TModalResult::mrOk;
}

TModalResult TScriptedDialogService::ShowModalForm(TModalForm& form) {
  Prompts_.push_back({TKind::Form, form.FormName(), {}, {}, 0, {}, {}});
  TAnswer answer = Next(TKind::Form, form.FormName());
  // The queued function fills in the form and decides how it closes. An answer queued without a
  // function closes the form as mrCancel.
  return answer.Form ? answer.Form(form) : TModalResult::mrCancel;
}

}  // namespace velmora
