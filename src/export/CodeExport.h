// The common walk of the exporters: every line through the highlighter's
// scanning contract, each token escaped for the target format, markup only
// where colour or style change. Output streams to a sink in pieces of about
// a megabyte, so an export never holds the whole result.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "export/CodeExportEncoding.h"
#include "export/CodeExportSink.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"

namespace velmora {

class TCodeCustomHighlighter;
class TCodeHighlighterAttributes;
class TCodeStringList;

class TCodeCustomExporter {
 public:
  static constexpr std::size_t kFlushSize = 1u << 20;

  virtual ~TCodeCustomExporter();
  TCodeCustomExporter(const TCodeCustomExporter&) = delete;
  TCodeCustomExporter& operator=(const TCodeCustomExporter&) = delete;

  // Background of the document.
  TColor Color() const { return Color_; }
  void SetColor(TColor color) { Color_ = color; }
  // Save-dialog filter "description|*.a;*.b" and the extension a typed name gets.
  const std::string& DefaultFilter() const { return DefaultFilter_; }
  void SetDefaultFilter(std::string filter) { DefaultFilter_ = std::move(filter); }
  virtual std::string DefaultExt() const = 0;
  // The text font (its style is not used) and its colour: text in this
  // colour needs no colour markup.
  const TCanvasFont& Font() const { return Font_; }
  TColor FontColor() const { return FontColor_; }
  void SetFont(const TCanvasFont& font, TColor color) {
    Font_ = font;
    FontColor_ = color;
  }
  // Null exports plain text in the font colour. The exporter lets go of a
  // highlighter that is destroyed.
  TCodeCustomHighlighter* Highlighter() const { return Highlighter_; }
  void SetHighlighter(TCodeCustomHighlighter* highlighter);
  // An empty title gives the default "Untitled".
  const std::string& Title() const { return Title_; }
  void SetTitle(std::string_view title);
  // How the document's bytes become characters.
  const TCodeExportEncoding& Encoding() const { return Encoding_; }
  void SetEncoding(const TCodeExportEncoding& encoding) { Encoding_ = encoding; }

  virtual std::string FormatName() const = 0;

  // A complete document of every line; an empty text gives header and footer only.
  void ExportAll(const TCodeStringList& lines, TCodeExportSink& sink);
  // Lines and columns count from 1, columns in bytes; the stop column is the
  // first one not exported. Out-of-range values are clipped; an empty range
  // gives header and footer only.
  void ExportRange(const TCodeStringList& lines, TPoint start, TPoint stop, TCodeExportSink& sink);

 protected:
  explicit TCodeCustomExporter(std::string defaultFilter);

  // Called before the header is written; a format fixes what the header
  // must name here (the RTF colour table).
  virtual void PrepareExport() {}
  virtual std::string HeaderText() = 0;
  virtual std::string FooterText() = 0;
  // Appends one character in the target format (tokens of a UTF-8 text,
  // titles, font names).
  virtual void AppendChar(std::string& out, char32_t c) const = 0;
  // Appends one byte of an 8-bit text, c being its character in the code page.
  virtual void AppendByte(std::string& out, unsigned char byte, char32_t c) const;
  // Markup for the first token: its colour differs from the font colour,
  // and its styles.
  virtual void OpenFirstAttributes(bool colourDiffers, TFontStyles styles) = 0;
  // Before the state changes: the colour changes, these styles end.
  virtual void CloseAttributes(bool colourChanged, TFontStyles ending) = 0;
  // After the state changed: the colour changed, these styles start.
  virtual void OpenAttributes(bool colourChanged, TFontStyles starting) = 0;
  // After the last token.
  virtual void CloseLastAttributes() = 0;
  virtual void WriteLineBreak() = 0;

  void Write(std::string_view text) { Out_.append(text); }
  // Whether the output written last ends with c (never flushed before a
  // line break, so the end of the line is still here).
  bool OutputEndsWith(char c) const { return !Out_.empty() && Out_.back() == c; }
  // The current text colour (as RGB) and styles of the output.
  TColor CurrentColor() const { return CurrentColor_; }
  TFontStyles CurrentStyles() const { return CurrentStyles_; }
  TColor FontRGB() const { return ColorToRGB(FontColor_); }
  // A UTF-8 text of the program (title, font name) in the target format.
  std::string EscapeUtf8(std::string_view text) const;

 private:
  void BuildByteTable();
  void ExportLine(std::string_view line, int lineNumber);
  void WriteToken(std::string_view line, std::size_t start, std::size_t end,
                  const TCodeHighlighterAttributes* attribute);
  void SetTokenAttribute(bool spaceOnly, const TCodeHighlighterAttributes* attribute);
  // Escapes line[from, to); a character that runs on past `to` (UTF-8 cut
  // by a token boundary) is taken whole. Returns the end of what was written.
  std::size_t EscapeRange(std::string_view line, std::size_t from, std::size_t to);
  void FlushIfFull() {
    if (Out_.size() >= kFlushSize) Flush();
  }
  void Flush();

  TColor Color_ = clWindow;
  std::string DefaultFilter_;
  TCanvasFont Font_;
  TColor FontColor_ = clBlack;
  TCodeCustomHighlighter* Highlighter_ = nullptr;
  std::string Title_ = "Untitled";
  TCodeExportEncoding Encoding_{Windows1252()};

  // One export's state.
  TCodeExportSink* Sink_ = nullptr;
  std::string Out_;
  std::size_t LinePos_ = 0;  // bytes of the current line already written
  bool FirstToken_ = true;
  TColor CurrentColor_ = clBlack;
  TFontStyles CurrentStyles_ = 0;
  // Per byte: its text in the target format, and whether that is the byte itself.
  std::array<std::string, 256> ByteText_;
  std::array<bool, 256> Plain_{};
  std::array<bool, 256> Decode_{};  // UTF-8 lead and continuation bytes
};

}  // namespace velmora
