// Scanning state shared by the language highlighters: a NUL-terminated copy of
// the current line, the position and the bounds of the current token.
#pragma once

#include <string>
#include <string_view>

#include "highlight/CodeHighlighter.h"

namespace velmora {

class TCodeScanHighlighter : public TCodeCustomHighlighter {
 public:
  // Copies the line into a buffer that is reused from line to line, so the
  // scanners can stop at the NUL after it without bounds checks.
  void StartLine(std::string_view line, int lineNumber) override;
  int TokenStart() const override { return TokenPos_; }
  std::string_view TokenView() const override {
    return {Line_ + TokenPos_, static_cast<std::size_t>(Run_ - TokenPos_)};
  }
  int LineNumber() const { return LineNumber_; }

 protected:
  unsigned char At(int pos) const { return static_cast<unsigned char>(Line_[pos]); }
  unsigned char Cur() const { return At(Run_); }
  // A NUL before the end of the line is text kept by the buffer, not its end.
  bool AtEmbeddedNul() const { return Run_ < LineLen_; }
  static bool IsLineBreakOrNul(unsigned char c) { return c == 0 || c == '\n' || c == '\r'; }
  // True when the last character before any trailing CR and LF is a backslash.
  bool LineEndsWithBackslash() const;

  // The space group: 1-9, 11, 12 and 14-32.
  static bool IsSpace(unsigned char c) { return c != 0 && c <= 32 && c != '\n' && c != '\r'; }
  void SpaceRun() {
    while (IsSpace(Cur())) ++Run_;
  }
  void CRRun() {
    ++Run_;
    if (Cur() == '\n') ++Run_;
  }

  const char* Line_ = "";
  int LineLen_ = 0;
  int Run_ = 0;
  int TokenPos_ = 0;
  int LineNumber_ = 0;

 private:
  std::string LineBuf_;
};

}  // namespace velmora
