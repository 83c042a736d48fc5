// HTML export: a complete HTML 4.01 document in pure ASCII (every other
// character as an entity), text in pre, code and font elements.
#pragma once

#include "export/CodeExport.h"

namespace velmora {

// The size attribute of the font element: 1 to 7, or none.
enum THTMLFontSize { fs01, fs02, fs03, fs04, fs05, fs06, fs07, fsDefault };

class TCodeExporterHTML : public TCodeCustomExporter {
 public:
  TCodeExporterHTML();

  THTMLFontSize HTMLFontSize = fs03;
  // Only the pre element, without doctype, html, head and body.
  bool CreateHTMLFragment = false;

  std::string FormatName() const override { return "HTML"; }
  std::string DefaultExt() const override { return "html"; }

 protected:
  std::string HeaderText() override;
  std::string FooterText() override;
  void AppendChar(std::string& out, char32_t c) const override;
  void OpenFirstAttributes(bool colourDiffers, TFontStyles styles) override;
  void CloseAttributes(bool colourChanged, TFontStyles ending) override;
  void OpenAttributes(bool colourChanged, TFontStyles starting) override;
  void CloseLastAttributes() override;
  void WriteLineBreak() override { Write("\r\n"); }

 private:
  void OpenFont();
  void OpenStyles();
  void CloseStyles();
};

// "\"#RRGGBB\"" with upper-case digits; system colours resolved.
std::string HTMLColorText(TColor color);

}  // namespace velmora
