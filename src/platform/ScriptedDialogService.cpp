#include "platform/ScriptedDialogService.h"

namespace velmora {

template <typename T>
T TScriptedDialogService::Next(const char* what) {
  if (Answers_.empty())
    throw TUnexpectedDialog(std::string("unexpected dialog without a scripted answer: ") + what);
  if (!std::holds_alternative<T>(Answers_.front()))
    throw TUnexpectedDialog(std::string("scripted answer has the wrong kind for: ") + what);
  T answer = std::get<T>(Answers_.front());
  Answers_.pop_front();
  return answer;
}

TModalResult TScriptedDialogService::MessageDlg(const std::string& text, TMsgDlgType type,
                                                TMsgDlgButtons buttons) {
  Prompts_.push_back({TKind::Message, text, {}, type, buttons, {}});
  return Next<TModalResult>(text.c_str());
}

std::optional<std::string> TScriptedDialogService::InputQuery(const std::string& caption,
                                                              const std::string& prompt,
                                                              const std::string&) {
  Prompts_.push_back({TKind::Input, prompt, caption, {}, 0, {}});
  return Next<std::optional<std::string>>(prompt.c_str());
}

std::optional<TFileDialogResult> TScriptedDialogService::OpenDialog(
    const TFileDialogOptions& options) {
  Prompts_.push_back({TKind::Open, options.Title, {}, {}, 0, options});
  return Next<std::optional<TFileDialogResult>>("open dialog");
}

std::optional<TFileDialogResult> TScriptedDialogService::SaveDialog(
    const TFileDialogOptions& options) {
  Prompts_.push_back({TKind::Save, options.Title, {}, {}, 0, options});
  return Next<std::optional<TFileDialogResult>>("save dialog");
}

std::optional<TCanvasFont> TScriptedDialogService::FontDialog(const TCanvasFont&) {
  Prompts_.push_back({TKind::Font, {}, {}, {}, 0, {}});
  return Next<std::optional<TCanvasFont>>("font dialog");
}

std::optional<TColor> TScriptedDialogService::ColorDialog(TColor) {
  Prompts_.push_back({TKind::Color, {}, {}, {}, 0, {}});
  return Next<std::optional<TColor>>("colour dialog");
}

}  // namespace velmora
