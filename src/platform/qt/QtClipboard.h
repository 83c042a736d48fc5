// The system clipboard through Qt: plain text converted between the 8-bit
// code page and Unicode, private formats as MIME types of their own.
#pragma once

#include <string>
#include <string_view>

#include "platform/Clipboard.h"
#include "platform/CodePage.h"

namespace velmora {

// The MIME type that carries a private format: "Velmora Control Block Type"
// becomes "application/x-velmora-control-block-type".
std::string ClipboardMimeType(std::string_view formatName);

class TQtClipboard : public TClipboard {
 public:
  explicit TQtClipboard(const TCodePage& codePage = Windows1252()) : CodePage_(&codePage) {}

  bool HasText() const override;
  bool HasFormat(std::string_view name) const override;
  // Line breaks arrive as the other program wrote them; the editor takes CR LF, CR and LF.
  std::optional<std::string> GetText() const override;
  std::optional<std::string> GetFormat(std::string_view name) const override;
  // Plain text goes out with LF breaks, as other programs here expect.
  bool SetText(std::string_view text, const std::vector<TClipboardFormat>& formats = {}) override;

 private:
  const TCodePage* CodePage_;
};

// Makes the system clipboard the process-wide one (needs a running QGuiApplication).
void InstallQtClipboard();

}  // namespace velmora
