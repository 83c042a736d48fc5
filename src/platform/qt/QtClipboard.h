// The system clipboard through Qt: plain text as Unicode (UTF-8 here; each
// editor converts to its document's encoding), private formats as MIME types
// of their own.
#pragma once

#include <QMetaObject>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clipboard.h"

namespace velmora {

// The MIME type that carries a private format: "Velmora Control Block Type"
// becomes "application/x-velmora-control-block-type".
std::string ClipboardMimeType(std::string_view formatName);

// What the clipboard offers is asked of the window system once per change
// of its owner or content (on X11 every question is a round trip), not at
// every look.
class TQtClipboard : public TClipboard {
 public:
  TQtClipboard();
  ~TQtClipboard() override;
  TQtClipboard(const TQtClipboard&) = delete;
  TQtClipboard& operator=(const TQtClipboard&) = delete;

  bool HasText() const override;
  bool HasFormat(std::string_view name) const override;
  // Line breaks arrive as the other program wrote them; the editor takes CR LF, CR and LF.
  std::optional<std::string> GetText() const override;
  std::optional<std::string> GetFormat(std::string_view name) const override;
  // Plain text goes out with LF breaks, as other programs here expect.
  bool SetText(std::string_view text, const std::vector<TClipboardFormat>& formats = {}) override;
  void OfferSelection(std::function<std::string()> text) override;
  std::optional<std::string> SelectionText() const override;

  // The clipboard's content changed: forget what was learnt about it.
  void Changed();

 private:
  QStringList Formats() const;

  // Learnt only while changes are reported (a GUI application exists).
  QMetaObject::Connection Watch_;
  mutable std::optional<QStringList> Formats_;
};

// Makes the system clipboard the process-wide one (needs a running QGuiApplication).
void InstallQtClipboard();

}  // namespace velmora
