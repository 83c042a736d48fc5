// Diff and patch highlighter.
#include "highlight/CodeHighlighterDiff.h"

namespace velmora {

namespace {

// Each count gets 28 bits. The old side uses bits 4-31 of the range and the new side uses bits
// 32-59.
constexpr TCodeRangeState kCountMask = (TCodeRangeState(1) << 28) - 1;

}  // namespace

TDiffHighlighter::TDiffHighlighter() {
  AddedAttri_ = MakeAttribute("Added", 0, clGreen);
  CommentAttri_ = MakeAttribute("Comment", 0, clGray);
  HeaderAttri_ = MakeAttribute("Header", fsBold);
  HunkAttri_ = MakeAttribute("Hunk", 0, clPurple);
  RemovedAttri_ = MakeAttribute("Removed", 0, clRed);
  SpaceAttri_ = MakeAttribute("Space");
  TextAttri_ = MakeAttribute("Text");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });
  // Slots 2 to 7 follow TTokenKind from tkAdded on. Slot 1 takes the space attribute and slot 0
  // has none.
  KindAttri_ = {nullptr, SpaceAttri_, AddedAttri_, CommentAttri_, HeaderAttri_, HunkAttri_, RemovedAttri_, TextAttri_};
  StrayKind_ = tkText;
  SetDefaultFilter("Diff files (*.diff,*.patch)|*.diff;*.patch");
}

TCodeHighlighterAttributes* TDiffHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return TextAttri_;
    case arKeyword: return HeaderAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TDiffHighlighter::SetRangeState(TCodeRangeState value) {
  // Only a positive value whose low four bits equal kInHunk is kept. Any other value becomes 0,
  // which means outside a hunk.
  Range_ = value > 0 && (value & 15) == kInHunk ? value : 0;
}

bool TDiffHighlighter::StartsWith(std::string_view prefix) const {
  // The length check comes first, so the comparison never reads past the line.
  return static_cast<std::size_t>(LineLen_) >= prefix.size() && std::string_view(Line_, prefix.size()) == prefix;
}

void TDiffHighlighter::BeginLine() {
  // Range_ stays fixed while the line is scanned, and EndLine commits NextRange_ afterwards.
  NextRange_ = Range_;
  if (Range_ != 0) {
    TCodeRangeState oldLines = (Range_ >> 4) & kCountMask;
    TCodeRangeState newLines = (Range_ >> 32) & kCountMask;
    const unsigned char c = At(0);
    // Some tools strip the blank of an empty context line.
    if ((c == ' ' || LineLen_ == 0) && oldLines > 0 && newLines > 0) {
      LineKind_ = tkText;
      --oldLines;
      --newLines;
    } else if (c == '-' && oldLines > 0) {
      LineKind_ = tkRemoved;
      --oldLines;
    } else if (c == '+' && newLines > 0) {
      LineKind_ = tkAdded;
      --newLines;
    } else if (c == '\\') {
      LineKind_ = tkComment;  // "\ No newline at end of file"
    } else {
      NextRange_ = 0;  // a hunk shorter than its header said
      ClassifyOutsideHunk();
      return;
    }
    // Once both counts reach 0, MakeHunkRange returns 0 and the hunk is closed. Example: after "@@
    // -1 +1,2 @@", " x" leaves 0 and 1, then "+y" leaves 0 and 0.
    NextRange_ = MakeHunkRange(oldLines, newLines);
    return;
  }
  ClassifyOutsideHunk();
}

// "@@ -12,7 +12,8 @@" opens a hunk of 7 old and 8 new lines; a missing count is 1.
void TDiffHighlighter::ClassifyOutsideHunk() {
  if (StartsWith("@@ -")) {
    LineKind_ = tkHunk;
    int p = 4;
    TCodeRangeState counts[2] = {1, 1};
    for (int side = 0; side < 2; ++side) {
      int digits = 0;
      while (IsDecimalDigit(At(p))) ++p;
      if (At(p) == ',') {
        ++p;
        TCodeRangeState n = 0;
        while (IsDecimalDigit(At(p))) {
          // Digits past the eighth are skipped, so a count stays below 10^8 and fits its 28-bit
          // field.
          if (++digits <= 8) n = n * 10 + (At(p) - '0');
          ++p;
        }
        counts[side] = n;
      }
      if (side == 0) {
        // A malformed header is still shown as tkHunk but opens no hunk, since NextRange_ is left
        // at 0.
        if (At(p) != ' ' || At(p + 1) != '+') return;
        p += 2;
      }
    }
    // Example: "@@ -12,7 +12,8 @@" skips "12", reads 7, skips " +12", reads 8, and ends on " @@".
    if (At(p) == ' ' && At(p + 1) == '@' && At(p + 2) == '@') NextRange_ = MakeHunkRange(counts[0], counts[1]);
    return;
  }
  static constexpr std::string_view kHeaders[] = {
      "diff ", "index ", "--- ", "+++ ", "Index: ", "====", "*** ", "new file mode", "deleted file mode",
      "old mode", "new mode", "similarity index", "dissimilarity index", "rename from", "rename to",
      "copy from", "copy to", "Binary files", "Only in "};
  // These are checked before the one-character rules below, so "--- a" and "+++ b" outside a hunk
  // are headers.
  for (std::string_view header : kHeaders)
    if (StartsWith(header)) {
      LineKind_ = tkHeader;
      return;
    }
  if (StartsWith("***************") || StartsWith("@@")) {
    LineKind_ = tkHunk;
    return;
  }
  switch (At(0)) {
    case '+': case '>': LineKind_ = tkAdded; return;
    case '-': case '<': LineKind_ = tkRemoved; return;
    case '!': LineKind_ = tkHunk; return;  // a changed line of a context diff
    case ' ': LineKind_ = tkText; return;
    default: LineKind_ = tkComment; return;
  }
}

void TDiffHighlighter::EndLine() { Range_ = NextRange_; }

void TDiffHighlighter::Scan() {
  // The whole line is one token, of the kind that BeginLine chose.
  Kind_ = LineKind_;
  RunToLineEnd();
}

}  // namespace velmora
