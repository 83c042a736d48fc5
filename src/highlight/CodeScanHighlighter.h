// Scanning state shared by the language highlighters: a NUL-terminated copy of
// the current line, the position and the bounds of the current token.
#pragma once

#include <array>
#include <climits>
#include <string>
#include <string_view>

#include "highlight/CodeHighlighter.h"

namespace velmora {

class TCodeScanHighlighter : public TCodeCustomHighlighter {
 public:
  // Copies the line into a buffer that is reused from line to line, so the
  // scanners can stop at the NUL after it without bounds checks.
  void StartLine(std::string_view line, int lineNumber) override;
  // The most of a line that is scanned; room is left for look-ahead past it.
  static constexpr std::size_t kMaxScannedLength = std::size_t(INT_MAX) - 1024;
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

  // The runs below stop at the end of the line and are inlined: the scanners
  // call them for nearly every token.
  void RunToLineEnd() {
    while (!IsLineBreakOrNul(Cur())) ++Run_;
  }
  // Up to and including close, or to the end of the line when it is missing.
  void RunPast(unsigned char close) {
    while (!IsLineBreakOrNul(Cur()) && Cur() != close) ++Run_;
    if (Cur() == close) ++Run_;
  }
  // Up to and including the pair first second ("*/"); false when the line
  // ends first and the construct goes on.
  bool RunPastPair(unsigned char first, unsigned char second) {
    for (;;) {
      const unsigned char c = Cur();
      if (IsLineBreakOrNul(c)) return false;
      if (c == first && At(Run_ + 1) == second) {
        Run_ += 2;
        return true;
      }
      ++Run_;
    }
  }
  void DigitRun() {
    while (IsDecimalDigit(Cur())) ++Run_;
  }
  void HexDigitRun() {
    while (IsHexDigit(Cur())) ++Run_;
  }
  // "0x" or "0X" and at least one hex digit; nothing is taken otherwise.
  bool HexPrefixRun() {
    if (Cur() != '0' || (At(Run_ + 1) | 0x20) != 'x' || !IsHexDigit(At(Run_ + 2))) return false;
    Run_ += 2;
    HexDigitRun();
    return true;
  }
  // A "." only when a digit follows, so that "1..2" and "x.y" keep their dots.
  void FractionRun() {
    if (Cur() == '.' && IsDecimalDigit(At(Run_ + 1))) {
      ++Run_;
      DigitRun();
    }
  }
  // The letter (either case), an optional sign and at least one digit;
  // nothing is taken without the digit.
  void ExponentRun(unsigned char lower = 'e') {
    if ((Cur() | 0x20) != lower) return;
    int pos = Run_ + 1;
    if (At(pos) == '+' || At(pos) == '-') ++pos;
    if (!IsDecimalDigit(At(pos))) return;
    Run_ = pos;
    DigitRun();
  }
  // Over the characters in chars, returning the sum of their values: an
  // identifier and its keyword slot in one pass. A run longer than maxLength
  // (the longest keyword) is no keyword and gives -1, which finds no slot:
  // summed over a word of millions of letters the sum would overflow.
  template <class TChars, class TValues>
  int ValueSumRun(const TChars& chars, const TValues& values, int maxLength) {
    const int start = Run_;
    int sum = 0;
    while (chars[Cur()] && Run_ - start < maxLength) sum += values[At(Run_++)];
    if (!chars[Cur()]) return sum;
    while (chars[Cur()]) ++Run_;
    return -1;
  }
  // Without the table's limit: one no keyword reaches, whose sum still fits.
  template <class TChars, class TValues>
  int ValueSumRun(const TChars& chars, const TValues& values) {
    return ValueSumRun(chars, values, kLongestSummedRun);
  }
  static constexpr int kLongestSummedRun = 1 << 16;
  std::string_view TextFrom(int start) const {
    return {Line_ + start, static_cast<std::size_t>(Run_ - start)};
  }
  std::string_view TextFrom(int start, int end) const {
    return {Line_ + start, static_cast<std::size_t>(end - start)};
  }
  // The letters of a ".WORD." whose first dot is at pos, or empty when there
  // is none.
  std::string_view DottedWordAt(int pos) const {
    int end = pos + 1;
    while (IsAsciiLetter(At(end))) ++end;
    if (At(end) != '.' || end == pos + 1) return {};
    return {Line_ + pos + 1, static_cast<std::size_t>(end - pos - 1)};
  }

  // The end of the run of equal characters that pos is in. A scanner that
  // looks over a run and then takes one character of it asks again for the
  // next one: the run measured last answers that, so a line stays linear.
  int SameCharRunEnd(int pos) {
    if (pos >= SameRunStart_ && pos < SameRunEnd_) return SameRunEnd_;
    const unsigned char c = At(pos);
    int end = pos;
    while (At(end) == c && end < LineLen_) ++end;
    SameRunStart_ = pos;
    SameRunEnd_ = end;
    return end;
  }

  // Digits, then a fraction and an exponent when they are there.
  void DecimalNumberRun() {
    DigitRun();
    FractionRun();
    ExponentRun();
  }

  // An attribute with the given defaults, owned by this highlighter.
  TCodeHighlighterAttributes* MakeAttribute(std::string name, TFontStyles style = 0,
                                            TColor foreground = clNone, TColor background = clNone);

  const char* Line_ = "";
  int LineLen_ = 0;
  int Run_ = 0;
  int TokenPos_ = 0;
  int LineNumber_ = 0;

 private:
  int SameRunStart_ = 0;
  int SameRunEnd_ = 0;
  static constexpr std::size_t kLookAheadPad = 4;
  std::string LineBuf_;
};

// A scanner that picks the procedure for each token by its first character
// from a table of members of THighlighter. That class names its kinds tkNull
// and tkSpace, keeps the current one in TokenKind_, defines NullProc and
// befriends this base.
template <class THighlighter>
class TCodeProcScanHighlighter : public TCodeScanHighlighter {
 public:
  void NextToken() override {
    TokenPos_ = Run_;
    (Self().*Procs_[Cur()])();
  }
  bool AtLineEnd() const override { return Self().TokenKind_ == THighlighter::tkNull; }
  int TokenKind() const override { return Self().TokenKind_; }
  // THighlighter keeps the attribute of each kind in KindAttri_.
  TCodeHighlighterAttributes* TokenAttribute() const override { return Self().KindAttri_[Self().TokenKind_]; }

 protected:
  using TProc = void (THighlighter::*)();

  // NUL, LF, CR and the other characters up to the space get the common
  // procedures; every character above comes from procFor(c).
  template <class TProcFor>
  void FillProcTable(TProcFor procFor) {
    Procs_[0] = &THighlighter::NullProc;
    for (int c = 1; c <= 32; ++c) Procs_[static_cast<std::size_t>(c)] = &THighlighter::SpaceProc;
    Procs_['\n'] = &THighlighter::LFProc;
    Procs_['\r'] = &THighlighter::CRProc;
    for (int c = 33; c < 256; ++c) Procs_[static_cast<std::size_t>(c)] = procFor(static_cast<unsigned char>(c));
  }

  void SpaceProc() {
    Self().TokenKind_ = THighlighter::tkSpace;
    ++Run_;
    SpaceRun();
  }
  void LFProc() {
    Self().TokenKind_ = THighlighter::tkSpace;
    ++Run_;
  }
  void CRProc() {
    Self().TokenKind_ = THighlighter::tkSpace;
    CRRun();
  }
  template <class TKind>
  void CharToken(TKind kind) {
    Self().TokenKind_ = kind;
    ++Run_;
  }
  // The end of the line, or a NUL kept in the text, which is a one-character
  // token of kind stray.
  template <class TKind>
  void NulToken(TKind stray) {
    if (AtEmbeddedNul()) {
      Self().TokenKind_ = stray;
      ++Run_;
      return;
    }
    Self().TokenKind_ = THighlighter::tkNull;
  }

  std::array<TProc, 256> Procs_{};

 private:
  THighlighter& Self() { return static_cast<THighlighter&>(*this); }
  const THighlighter& Self() const { return static_cast<const THighlighter&>(*this); }
};

}  // namespace velmora
