// Gutter, bookmark options, selection colours and the mark model of an editor.
#include "editor/CodeMiscClasses.h"

#include <algorithm>

#include "editor/CodeEditor.h"

namespace velmora {

namespace {

// Stores a changed value and reports whether it changed.
template <typename T>
bool Store(T& field, const T& value) {
  // Returns false without writing when the value is equal, so the setters fire OnChange only on a
  // real change.
  if (field == value) return false;
  field = value;
  return true;
}

// Negative numbers count as 0 and give 1; 12345 gives 5.
int DecimalDigits(int n) {
  int digits = 1;
  for (n = std::max(0, n); n >= 10; n /= 10) ++digits;
  return digits;
}

}  // namespace

// --- TCodeSelectedColor ---

void TCodeSelectedColor::SetBackground(TColor c) {
  if (Store(Background_, c) && OnChange) OnChange();
}

void TCodeSelectedColor::SetForeground(TColor c) {
  if (Store(Foreground_, c) && OnChange) OnChange();
}

// --- TCodeGutter ---

TCodeGutter::TCodeGutter() = default;

void TCodeGutter::SetAutoSize(bool v) {
  if (Store(AutoSize_, v)) Changed();
}
void TCodeGutter::SetColor(TColor v) {
  if (Store(Color_, v)) Changed();
}
void TCodeGutter::SetDigitCount(int v) {
  // The clamped value is compared, so asking for 20 while 12 is stored changes nothing.
  if (Store(DigitCount_, std::clamp(v, 2, 12))) Changed();
}
void TCodeGutter::SetFont(const TCanvasFont& v) {
  if (Store(Font_, v)) Changed();
}
void TCodeGutter::SetFontColor(TColor v) {
  if (Store(FontColor_, v)) Changed();
}
void TCodeGutter::SetLeadingZeros(bool v) {
  if (Store(LeadingZeros_, v)) Changed();
}
void TCodeGutter::SetLeftOffset(int v) {
  if (Store(LeftOffset_, std::max(0, v))) Changed();
}
void TCodeGutter::SetRightOffset(int v) {
  if (Store(RightOffset_, std::max(0, v))) Changed();
}
void TCodeGutter::SetShowLineNumbers(bool v) {
  if (Store(ShowLineNumbers_, v)) Changed();
}
void TCodeGutter::SetUseFontStyle(bool v) {
  if (Store(UseFontStyle_, v)) Changed();
}
void TCodeGutter::SetVisible(bool v) {
  if (Store(Visible_, v)) Changed();
}
void TCodeGutter::SetWidth(int v) {
  if (Store(Width_, std::max(0, v))) Changed();
}
void TCodeGutter::SetZeroStart(bool v) {
  if (Store(ZeroStart_, v)) Changed();
}

// Copies the effective digit count as well, then calls OnChange once even when every value was
// already equal; copying onto itself returns without notifying.
void TCodeGutter::Assign(const TCodeGutter& source) {
  if (&source == this) return;
  AutoSize_ = source.AutoSize_;
  Color_ = source.Color_;
  DigitCount_ = source.DigitCount_;
  Font_ = source.Font_;
  FontColor_ = source.FontColor_;
  LeadingZeros_ = source.LeadingZeros_;
  LeftOffset_ = source.LeftOffset_;
  RightOffset_ = source.RightOffset_;
  ShowLineNumbers_ = source.ShowLineNumbers_;
  UseFontStyle_ = source.UseFontStyle_;
  Visible_ = source.Visible_;
  Width_ = source.Width_;
  ZeroStart_ = source.ZeroStart_;
  AutoSizeDigitCount_ = source.AutoSizeDigitCount_;
  Changed();
}

// With line numbers the width follows the digits, not Width_: offsets 16 and 2 with 4 digits of 8
// pixels give 16 + 2 + 32 + 2 = 52.
int TCodeGutter::RealWidth(int charWidth) const {
  if (!Visible_) return 0;
  if (ShowLineNumbers_) return LeftOffset_ + RightOffset_ + AutoSizeDigitCount_ * charWidth + 2;
  return Width_;
}

// The highest shown number sets the digit count, never below DigitCount_: 12345 lines need 5
// digits, but with ZeroStart 10000 lines show at most 9999 and keep 4.
void TCodeGutter::FitDigits(int lineCount) {
  if (Visible_ && AutoSize_ && ShowLineNumbers_) {
    int highest = ZeroStart_ ? lineCount - 1 : lineCount;
    int digits = std::max(DigitCount_, DecimalDigits(highest));
    if (Store(AutoSizeDigitCount_, digits)) Changed();
  } else {
    // Without auto sizing the effective count just follows DigitCount_, and no OnChange is raised.
    AutoSizeDigitCount_ = DigitCount_;
  }
}

std::string TCodeGutter::LineNumberText(int line) const {
  std::string number = std::to_string(ZeroStart_ ? line - 1 : line);
  int pad = AutoSizeDigitCount_ - static_cast<int>(number.size());
  if (pad <= 0) return number;
  return std::string(pad, LeadingZeros_ ? '0' : ' ') + number;
}

// --- TCodeBookMarkOpt ---

void TCodeBookMarkOpt::SetBookmarkImages(TCodeImageList* v) {
  if (Store(BookmarkImages_, v)) Changed();
}
void TCodeBookMarkOpt::SetDrawBookmarksFirst(bool v) {
  if (Store(DrawBookmarksFirst_, v)) Changed();
}
void TCodeBookMarkOpt::SetEnableKeys(bool v) {
  if (Store(EnableKeys_, v)) Changed();
}
void TCodeBookMarkOpt::SetGlyphsVisible(bool v) {
  if (Store(GlyphsVisible_, v)) Changed();
}
void TCodeBookMarkOpt::SetLeftMargin(int v) {
  if (Store(LeftMargin_, v)) Changed();
}
void TCodeBookMarkOpt::SetXoffset(int v) {
  if (Store(Xoffset_, v)) Changed();
}

// --- TCodeMark ---

TCustomCodeEditor* TCodeMark::Editor() const {
  // Looks the mark up in the editor's list on every call, a linear scan; once dropped, the pointer
  // stays null.
  if (Editor_ && !Editor_->Marks().Contains(this)) {
    // Marks are never created const, so forgetting the editor here is sound.
    const_cast<TCodeMark*>(this)->Editor_ = nullptr;
  }
  return Editor_;
}

// Unlike Editor(), keeps the editor: a mark is set up before it is listed.
void TCodeMark::RepaintLine(int line) const {
  if (Editor_ && Editor_->Marks().Contains(this)) Editor_->InvalidateGutterLines(line, line);
}

// Both the old and the new line are repainted, so the glyph leaves one line and appears on the
// other.
void TCodeMark::SetMarkLine(int line) {
  if (line == Line_) return;
  int old = Line_;
  Line_ = line;
  if (Shown_) {
    RepaintLine(old);
    RepaintLine(line);
  }
}

void TCodeMark::SetGlyphIndex(int index) {
  if (index == GlyphIndex_) return;
  GlyphIndex_ = index;
  if (Shown_) RepaintLine(Line_);
}

void TCodeMark::SetShown(bool shown) {
  if (shown == Shown_) return;
  Shown_ = shown;
  // Hiding must repaint too, or the glyph stays on screen.
  RepaintLine(Line_);
}

void TCodeMark::SetUsesBuiltinGlyphs(bool builtin) {
  if (builtin == UsesBuiltinGlyphs_) return;
  UsesBuiltinGlyphs_ = builtin;
  if (Shown_) RepaintLine(Line_);
}

// --- TCodeMarkList ---

void TCodeMarkList::Add(std::unique_ptr<TCodeMark> mark) {
  // A null mark is ignored and raises no OnChange.
  if (!mark) return;
  Marks_.push_back(std::move(mark));
  if (OnChange) OnChange();
}

// A mark not in the list is left alone; erasing destroys a listed one, so the caller's pointer
// dangles afterwards.
void TCodeMarkList::Remove(TCodeMark* mark) {
  auto it = std::find_if(Marks_.begin(), Marks_.end(),
                         [mark](const std::unique_ptr<TCodeMark>& m) { return m.get() == mark; });
  if (it == Marks_.end()) return;
  Marks_.erase(it);
  if (OnChange) OnChange();
}

// Compares addresses only; the mark itself is never dereferenced.
bool TCodeMarkList::Contains(const TCodeMark* mark) const {
  return std::any_of(Marks_.begin(), Marks_.end(),
                     [mark](const std::unique_ptr<TCodeMark>& m) { return m.get() == mark; });
}

// Stops at the sixteenth hit, so further marks on the same line are not returned.
std::vector<TCodeMark*> TCodeMarkList::MarksOnLine(int line) const {
  constexpr std::size_t kMaxMarksOnLine = 16;
  std::vector<TCodeMark*> result;
  for (const auto& m : Marks_) {
    if (m->MarkLine() != line) continue;
    result.push_back(m.get());
    if (result.size() == kMaxMarksOnLine) break;
  }
  return result;
}

}  // namespace velmora
