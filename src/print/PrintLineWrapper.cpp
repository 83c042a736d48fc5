/*
 * Finds where printed lines begin inside one source line by walking its characters through the
 * decoder and counting cells. CellsAt is the single step, and EndOf, CutAfter and NextLineStart
 * all advance with it. NextLineStart also records the latest break candidate of each kind, to fall
 * back on when a character would cross the limit. CountPrintedLines calls NextLineStart again from
 * each place it returns until the line's end is reached.
 */
#include "print/PrintLineWrapper.h"

#include <algorithm>
#include <cstring>

namespace velmora {

namespace {
// The break comes after these characters, so they end the printed line.
bool IsFirstBreak(char32_t c) { return c == '\t' || c == ' ' || c == ',' || c == '-'; }
bool IsSecondBreak(char32_t c) { return c == ')' || c == '.' || c == ';'; }
}  // namespace

TPrintLineWrapper::TPrintLineWrapper(const TPrintTextDecoder& decoder, int tabWidth, int maxChars,
                                     bool wrap)
    : Decoder_(&decoder), TabWidth_(tabWidth), MaxChars_(std::max(1, maxChars)), Wrap_(wrap) {}

int TPrintLineWrapper::CellsAt(std::string_view line, TPrintPos pos, char32_t& ch,
                               int& bytes) const {
  bytes = Decoder_->Next(line, pos.Byte, ch);
  // Wide characters take two cells and combining marks none, as on screen.
  if (ch != '\t') return Decoder_->SingleByte() ? 1 : CharCells(ch);
  if (TabWidth_ <= 1) return 1;
  // Reaches the next multiple of the tab width: width 4 at column 6 gives (6 / 4 + 1) × 4 − 6 = 2
  // cells.
  return (pos.Col / TabWidth_ + 1) * TabWidth_ - pos.Col;
}

TPrintPos TPrintLineWrapper::EndOf(std::string_view line, TPrintPos from) const {
  TPrintPos pos = from;
  char32_t ch;
  int bytes;
  while (pos.Byte < line.size()) {
    pos.Col += CellsAt(line, pos, ch, bytes);
    pos.Byte += std::size_t(bytes);
  }
  return pos;
}

TPrintPos TPrintLineWrapper::CutAfter(std::string_view line, TPrintPos from, int cells) const {
  const int limit = from.Col + cells;
  TPrintPos pos = from;
  char32_t ch;
  int bytes;
  while (pos.Byte < line.size()) {
    const int n = CellsAt(line, pos, ch, bytes);
    // A tab that straddles the limit is cut at the limit with its byte kept, so its remaining
    // blanks begin the next piece.
    if (pos.Col + n > limit) return ch == '\t' && pos.Col < limit ? TPrintPos{pos.Byte, limit} : pos;
    pos.Col += n;
    pos.Byte += std::size_t(bytes);
  }
  return pos;
}

TPrintPos TPrintLineWrapper::NextLineStart(std::string_view line, TPrintPos from) const {
  if (!Wrap_) return EndOf(line, from);
  const int limit = from.Col + MaxChars_;
  TPrintPos pos = from;
  TPrintPos first{}, second{};
  bool haveFirst = false, haveSecond = false;
  char32_t ch;
  int bytes;
  while (pos.Byte < line.size()) {
    const int cells = CellsAt(line, pos, ch, bytes);
    if (pos.Col + cells > limit) {
      // The character crosses the right margin; a tab's blanks up to the
      // margin still end the printed line there.
      if (ch == '\t' && pos.Col < limit) return {pos.Byte, limit};
      // A first-kind break wins even when a second-kind break lies nearer the margin.
      if (haveFirst) return first;
      if (haveSecond) return second;
      // A wide character moves to the next printed line whole; one wider
      // than a whole printed line still takes one.
      if (pos.Byte == from.Byte) return {pos.Byte + std::size_t(bytes), pos.Col + cells};
      return pos;
    }
    pos.Col += cells;
    pos.Byte += std::size_t(bytes);
    if (IsFirstBreak(ch)) {
      first = pos;
      haveFirst = true;
    } else if (IsSecondBreak(ch)) {
      second = pos;
      haveSecond = true;
    }
  }
  return pos;
}

bool TPrintLineWrapper::FitsOnOneLine(std::string_view line) const {
  if (!Wrap_) return true;
  // With one byte per cell and no tabs, a byte count within MaxChars already proves the fit,
  // without decoding.
  if (Decoder_->SingleByte() && line.size() <= std::size_t(MaxChars_) &&
      !std::memchr(line.data(), '\t', line.size()))
    return true;
  return NextLineStart(line, {}).Byte >= line.size();
}

int TPrintLineWrapper::CountPrintedLines(std::string_view line) const {
  if (FitsOnOneLine(line)) return 1;
  // Each call starts where the previous printed line ended, so counting follows the same breaks as
  // drawing.
  int count = 1;
  TPrintPos pos{};
  for (;;) {
    pos = NextLineStart(line, pos);
    if (pos.Byte >= line.size()) return count;
    ++count;
  }
}

}  // namespace velmora
