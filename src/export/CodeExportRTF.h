// RTF export: 7-bit RTF with the document's code page declared, bytes above
// 127 as hexadecimal escapes, other characters as Unicode escapes.
#pragma once

#include <vector>

#include "export/CodeExport.h"

namespace velmora {

class TCodeExporterRTF : public TCodeCustomExporter {
 public:
  TCodeExporterRTF();

  std::string FormatName() const override { return "RTF"; }
  std::string DefaultExt() const override { return "rtf"; }

  // The colour table of the last export (RGB): the font colour, then the
  // text colour of each highlighter attribute, each colour once.
  const std::vector<TColor>& Colors() const { return Colors_; }

 protected:
  void PrepareExport() override;
  std::string HeaderText() override;
  std::string FooterText() override { return "}"; }
  void AppendChar(std::string& out, char32_t c) const override;
  void AppendByte(std::string& out, unsigned char byte, char32_t c) const override;
  void OpenFirstAttributes(bool colourDiffers, TFontStyles styles) override;
  void CloseAttributes(bool colourChanged, TFontStyles ending) override;
  void OpenAttributes(bool colourChanged, TFontStyles starting) override;
  void CloseLastAttributes() override {}
  void WriteLineBreak() override;

 private:
  void AddColor(TColor color);
  int ColorIndex(TColor rgb) const;

  std::vector<TColor> Colors_;
  // Control words were written since the last text: a blank must end them.
  bool PendingSeparator_ = false;
};

}  // namespace velmora
