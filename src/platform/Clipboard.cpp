// The in-process clipboard and the process-wide clipboard instance.
#include "platform/Clipboard.h"

namespace velmora {

// A linear search by exact name; when names repeat, the first entry answers, as in GetFormat.
bool TMemoryClipboard::HasFormat(std::string_view name) const {
  for (const TClipboardFormat& f : Formats_)
    if (f.Name == name) return true;
  return false;
}

std::optional<std::string> TMemoryClipboard::GetFormat(std::string_view name) const {
  for (const TClipboardFormat& f : Formats_)
    if (f.Name == name) return f.Data;
  return std::nullopt;
}

// A refused write keeps the old text and formats and tells no listener. An accepted one replaces
// every private format, even with an empty list, but keeps the offered selection.
bool TMemoryClipboard::SetText(std::string_view text, const std::vector<TClipboardFormat>& formats) {
  if (FailWrites) return false;
  Text_ = std::string(text);
  Formats_ = formats;
  ClipboardChanged();
  return true;
}

std::optional<std::string> TMemoryClipboard::SelectionText() const {
  if (!Selection_) return std::nullopt;
  return Selection_();
}

void TMemoryClipboard::Clear() {
  Text_.reset();
  Formats_.clear();
  Selection_ = nullptr;
  ClipboardChanged();
}

namespace {
TClipboard* g_Clipboard = nullptr;

// A function-local static, so the listener exists whenever a clipboard first calls
// ClipboardChanged.
std::function<void()>& ChangeListener() {
  static std::function<void()> listener;
  return listener;
}

TClipboard& BuiltinClipboard() {
  static TMemoryClipboard clipboard;
  return clipboard;
}
}  // namespace

// The installed clipboard is only pointed to, not owned, so it must outlive its installation.
TClipboard& Clipboard() { return g_Clipboard ? *g_Clipboard : BuiltinClipboard(); }

void SetClipboard(TClipboard* clipboard) {
  g_Clipboard = clipboard;
  ClipboardChanged();
}

void SetClipboardChangeListener(std::function<void()> listener) { ChangeListener() = std::move(listener); }

void ClipboardChanged() {
  if (ChangeListener()) ChangeListener()();
}

}  // namespace velmora
