/*
 * Turns a range of text lines into one complete document for a target format and streams it to a
 * borrowed sink. ExportRange resets the per-export state, builds the per-byte escape tables, and
 * writes the header. It then passes each line through ExportLine, WriteToken, SetTokenAttribute
 * and EscapeRange, writes a line break after each line, and finishes with the footer. Output
 * collects in Out_ and goes to the sink whenever it reaches kFlushSize. A scope guard releases the
 * sink and the buffer even when writing throws.
 */
#include "export/CodeExport.h"

#include <algorithm>
#include <limits>

#include "editor/CodeTextBuffer.h"
#include "highlight/CodeHighlighter.h"

namespace velmora {

namespace {
// Only these style bits reach the format's markup; any other bits of an attribute's style are
// dropped.
constexpr TFontStyles kAllStyles = fsBold | fsItalic | fsUnderline | fsStrikeOut;
}  // namespace

TCodeCustomExporter::TCodeCustomExporter(std::string defaultFilter)
    : DefaultFilter_(std::move(defaultFilter)) {}

// Unregistering here keeps the highlighter's free notification from calling into a destroyed
// exporter.
TCodeCustomExporter::~TCodeCustomExporter() { SetHighlighter(nullptr); }

void TCodeCustomExporter::SetHighlighter(TCodeCustomHighlighter* highlighter) {
  // Returning on the same pointer avoids registering a second free notification with one
  // highlighter.
  if (Highlighter_ == highlighter) return;
  if (Highlighter_) Highlighter_->RemoveFreeNotification(this);
  Highlighter_ = highlighter;
  if (Highlighter_)
    Highlighter_->FreeNotification([this](TCodeCustomHighlighter&) { Highlighter_ = nullptr; }, this);
}

void TCodeCustomExporter::SetTitle(std::string_view title) {
  Title_ = title.empty() ? std::string("Untitled") : std::string(title);
}

// The default ignores the byte and writes its code-page character; a format can override this to
// write the byte some other way.
void TCodeCustomExporter::AppendByte(std::string& out, unsigned char, char32_t c) const {
  AppendChar(out, c);
}

std::string TCodeCustomExporter::EscapeUtf8(std::string_view text) const {
  std::string out;
  // DecodeUtf8 always consumes at least one byte, so the loop ends, and an invalid byte goes out
  // as U+FFFD.
  for (std::size_t i = 0; i < text.size();) {
    char32_t c;
    i += DecodeUtf8(text, i, c);
    AppendChar(out, c);
  }
  return out;
}

void TCodeCustomExporter::ExportAll(const TCodeStringList& lines, TCodeExportSink& sink) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // ExportRange clips the maximal stop to the last line and that line's length plus one.
  ExportRange(lines, TPoint{1, 1}, TPoint{kMax, kMax}, sink);
}

void TCodeCustomExporter::ExportRange(const TCodeStringList& lines, TPoint start, TPoint stop,
                                      TCodeExportSink& sink) {
  // The sink is only borrowed for this call, also when writing fails.
  struct TSinkScope {
    // The destructor runs on normal return and on exceptions; swapping with an empty string frees
    // the buffer's capacity, which clear alone would keep.
    TCodeCustomExporter& Self;
    ~TSinkScope() {
      Self.Sink_ = nullptr;
      std::string().swap(Self.Out_);
    }
  } scope{*this};
  Sink_ = &sink;
  Out_.clear();
  // The slack is needed because a piece can pass kFlushSize before the next FlushIfFull, by up to
  // one character's escape or one line break.
  Out_.reserve(kFlushSize + 4096);
  FirstToken_ = true;
  // The colour state starts at the font colour with no styles, matching a document with no markup
  // open yet.
  CurrentColor_ = FontRGB();
  CurrentStyles_ = 0;
  // The tables are rebuilt on every export because the encoding and the format's AppendByte decide
  // their contents.
  BuildByteTable();
  PrepareExport();
  Out_ += HeaderText();

  const int count = lines.Count();
  const int firstLine = std::max(start.Y, 1);
  const int lastLine = std::min(stop.Y, count);
  if (firstLine <= lastLine) {
    const std::size_t lastLength = lines.LineView(lastLine - 1).size();
    const std::size_t firstLength = lines.LineView(firstLine - 1).size();
    // Clamping to length+1 lets substr(0, endColumn-1) keep at most the whole last line.
    const std::size_t endColumn = std::clamp<std::size_t>(std::size_t(std::max(stop.X, 1)), 1, lastLength + 1);
    const std::size_t startColumn = std::clamp<std::size_t>(std::size_t(std::max(start.X, 1)), 1, firstLength + 1);
    // A text of one empty line is an empty text.
    if (firstLine != lastLine || startColumn < endColumn) {
      // Scanning starts from the highlighter's reset range state, not from state left behind by an
      // earlier scan.
      if (Highlighter_) Highlighter_->ResetRangeState();
      for (int line = firstLine; line <= lastLine; ++line) {
        std::string_view text = lines.LineView(line - 1);
        // The end is cut before the start, and the start is capped at the cut size so substr
        // cannot throw; for "abcdef" with columns 3 to 5 the result is "abcd" and then "cd".
        if (line == lastLine) text = text.substr(0, endColumn - 1);
        if (line == firstLine) text = text.substr(std::min(startColumn - 1, text.size()));
        ExportLine(text, line);
        // Every exported line, the last included, gets a line break.
        WriteLineBreak();
        FlushIfFull();
      }
      // When no token opened markup (every line was empty), nothing is closed.
      if (!FirstToken_) CloseLastAttributes();
    }
  }
  Out_ += FooterText();
  // The last piece goes to the sink here; the sink is not committed by the exporter.
  Flush();
}

void TCodeCustomExporter::BuildByteTable() {
  const bool utf8 = Encoding_.IsUtf8();
  for (int b = 0; b < 256; ++b) {
    ByteText_[b].clear();
    // Multi-byte characters are decoded where they stand: UTF-8 sequences,
    // and the pairs of a double-byte code page.
    Decode_[b] = utf8 ? b >= 0x80 : Encoding_.CodePage()->IsLeadByte(static_cast<unsigned char>(b));
    Plain_[b] = false;
    if (Decode_[b]) continue;
    const auto byte = static_cast<unsigned char>(b);
    // In UTF-8 a byte below 0x80 is its own character; in a code page it goes through the page's
    // table.
    AppendByte(ByteText_[b], byte, utf8 ? char32_t(b) : Encoding_.CodePage()->ToUnicode(byte));
    // Plain_ is true only where the escape equals the byte itself, so EscapeRange can copy whole
    // runs of such bytes unchanged.
    Plain_[b] = ByteText_[b].size() == 1 && ByteText_[b][0] == char(b);
  }
}

void TCodeCustomExporter::ExportLine(std::string_view line, int lineNumber) {
  // Tokens are tracked per line, so the position restarts at 0 for every line.
  LinePos_ = 0;
  if (!Highlighter_) {
    // Without a highlighter the whole line is one token with no attribute: font colour and no
    // styles.
    WriteToken(line, 0, line.size(), nullptr);
    return;
  }
  Highlighter_->StartLine(line, lineNumber);
  std::size_t pos = 0;
  while (!Highlighter_->AtLineEnd()) {
    // The token length is clamped to the line, so a reported length past the end cannot index
    // beyond it.
    const std::size_t end = std::min(line.size(), pos + std::size_t(Highlighter_->TokenLength()));
    WriteToken(line, pos, end, Highlighter_->TokenAttribute());
    pos = end;
    Highlighter_->NextToken();
  }
  // A scanner that stops early (at a NUL, say) loses no text.
  if (pos < line.size()) WriteToken(line, pos, line.size(), nullptr);
}

void TCodeCustomExporter::WriteToken(std::string_view line, std::size_t start, std::size_t end,
                                     const TCodeHighlighterAttributes* attribute) {
  // The start of this token may have gone out with a character of the last one.
  start = std::max(start, LinePos_);
  // When a character decoded in the previous token covered this whole token, nothing is left to
  // write.
  if (start >= end) return;
  bool spaceOnly = true;
  // Only ' ' counts as blank; a tab or any other byte is text and can change markup.
  for (std::size_t i = start; i < end && spaceOnly; ++i) spaceOnly = line[i] == ' ';
  SetTokenAttribute(spaceOnly, attribute);
  LinePos_ = EscapeRange(line, start, end);
}

void TCodeCustomExporter::SetTokenAttribute(bool spaceOnly,
                                            const TCodeHighlighterAttributes* attribute) {
  // A foreground of clNone falls back to the font colour, and colours are compared as RGB.
  const TColor colour = attribute && attribute->Foreground() != clNone
                            ? ColorToRGB(attribute->Foreground())
                            : FontRGB();
  const TFontStyles styles = attribute ? TFontStyles(attribute->Style() & kAllStyles) : 0;
  // The first token opens markup even when it is blank, so the colour state always reflects what
  // was opened.
  if (FirstToken_) {
    FirstToken_ = false;
    CurrentColor_ = colour;
    CurrentStyles_ = styles;
    OpenFirstAttributes(colour != FontRGB(), styles);
    return;
  }
  // Blanks show no colour and keep the style around them, so they never
  // cost markup.
  if (spaceOnly) return;
  const bool colourChanged = colour != CurrentColor_;
  if (!colourChanged && styles == CurrentStyles_) return;
  // Example: from bold+italic to bold+underline, italic ends and underline starts, and bold stays
  // open between them.
  CloseAttributes(colourChanged, TFontStyles(CurrentStyles_ & ~styles));
  const TFontStyles starting = TFontStyles(styles & ~CurrentStyles_);
  CurrentColor_ = colour;
  CurrentStyles_ = styles;
  OpenAttributes(colourChanged, starting);
}

std::size_t TCodeCustomExporter::EscapeRange(std::string_view line, std::size_t from, std::size_t to) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
  std::size_t i = from;
  while (i < to) {
    // Long plain runs go in pieces, so a 20 MB line never sits in memory twice.
    FlushIfFull();
    const std::size_t limit = std::min(to, i + (kFlushSize - Out_.size()));
    // Plain bytes are copied with a single append, up to the piece limit.
    std::size_t j = i;
    while (j < limit && Plain_[bytes[j]]) ++j;
    Out_.append(line.data() + i, j - i);
    i = j;
    // Stopping before the limit means the scan reached a byte that needs escaping or decoding.
    if (i < limit) {
      const unsigned char b = bytes[i];
      if (Decode_[b]) {
        char32_t c;
        // Decoding can consume bytes past `to`, so the returned position, stored in LinePos_, may
        // lie inside the next token.
        i += Encoding_.Decode(line, i, c);
        AppendChar(Out_, c);
      } else {
        Out_.append(ByteText_[b]);
        ++i;
      }
    }
  }
  return i;
}

void TCodeCustomExporter::Flush() {
  // An empty buffer causes no write; Sink_ is set only while ExportRange runs.
  if (Out_.empty()) return;
  Sink_->Write(Out_);
  Out_.clear();
}

}  // namespace velmora
