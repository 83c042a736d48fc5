// The system clipboard through Qt: plain text as Unicode (UTF-8 here; each
// editor converts to its document's encoding), private formats as MIME types
// of their own.
#pragma once

#include <string>
#include <string_view>

#include "platform/Clipboard.h"

namespace velmora {

// The MIME type that carries a private format: "Velmora Control Block Type"
// becomes "application/x-velmora-control-block-type".
std::string ClipboardMimeType(std::string_view formatName);

class TQtClipboard : public TClipboard {
 public:

  bool HasText() const override;
  bool HasFormat(std::string_view name) const override;
  // Line breaks arrive as the other program wrote them; the editor takes CR LF, CR and LF.
  std::optional<std::string> GetText() const override;
  std::optional<std::string> GetFormat(std::string_view name) const override;
  // Plain text goes out with LF breaks, as other programs here expect.
  bool SetText(std::string_view text, const std::vector<TClipboardFormat>& formats = {}) override;
  void OfferSelection(std::function<std::string()> text) override;
  std::optional<std::string> SelectionText() const override;
};

// Makes the system clipboard the process-wide one (needs a running QGuiApplication).
void InstallQtClipboard();

}  // namespace velmora
