/*
 * Derives what a save would write from the buffer's break counts. Lines without a break count in
 * the document's style, and the last line loses its break when the text has none at its end. The
 * file's break style and its byte size both come from these counts.
 */
#include "editor/DocumentFile.h"

namespace velmora {

TLineBreakCounts SavedLineBreaks(const TCodeStringList& lines) {
  const TLineBreakCounts& stored = lines.LineBreakCounts();
  const TLineBreak documentBreak = BreakOf(lines.LineBreakStyle());
  TLineBreakCounts saved = stored;
  saved.Count[lbNone] = 0;
  saved.Count[documentBreak] += stored.Count[lbNone];
  const int count = lines.Count();
  if (count > 0 && !lines.HasFinalLineBreak()) {
    const TLineBreak last = lines.LineBreakOf(count - 1);
    // Example: if the buffer counts LF 2 and none 1 for "a\nb\nc" in LF style, the none moves to
    // LF, giving 3, and this removes one, leaving 2.
    saved.Remove(last == lbNone ? documentBreak : last);
  }
  return saved;
}

TDocumentLineBreaks DocumentLineBreaks(const TCodeStringList& lines) {
  const TLineBreakCounts saved = SavedLineBreaks(lines);
  TDocumentLineBreaks result{false, lines.LineBreakStyle()};
  bool found = false;
  for (TLineBreak brk : {lbLF, lbCRLF, lbCR}) {
    if (saved.Count[brk] == 0) continue;
    // A second style with any breaks makes the file mixed; no breaks at all leave the document's
    // style.
    if (found) return {true, lines.LineBreakStyle()};
    found = true;
    result.Style = StyleOf(brk);
  }
  return result;
}

std::string_view DocumentLineBreaksName(const TCodeStringList& lines) {
  const TDocumentLineBreaks breaks = DocumentLineBreaks(lines);
  return breaks.Mixed ? "gemischt" : LineBreakStyleName(breaks.Style);
}

std::string_view ByteOrderMark(const TTextEncoding& encoding) {
  return encoding.HasBom() ? kUtf8Bom : std::string_view();
}

std::int64_t SavedSize(const TCodeStringList& lines) {
  // UTF-16 text is held as UTF-8: only a walk over the lines knows its unit count.
  if (lines.Encoding().IsUtf16()) return lines.FileSize();
  const TLineBreakCounts breaks = SavedLineBreaks(lines);
  std::int64_t size = std::int64_t(ByteOrderMark(lines.Encoding()).size()) + lines.LineBytes();
  for (TLineBreak brk : {lbLF, lbCRLF, lbCR})
    size += std::int64_t(breaks.Count[brk] * LineBreakBytes(StyleOf(brk)).size());
  return size;
}

}  // namespace velmora
