// Editor state: caret, selection, view, status notifications, buffer reactions.
#include "editor/CodeEditor.h"

#include <algorithm>

#include "editor/CodeEditorPainter.h"
#include "editor/CodeRegexSearch.h"
#include "editor/CodeSearch.h"
#include "editor/CodeTextDrawer.h"
#include "highlight/CodeHighlighter.h"
#include "platform/FontCharset.h"

namespace velmora {

// Each part is created before the callbacks below capture this. The dispatcher gets the editor as
// its sender, so the owner's command events see this editor.
TCustomCodeEditor::TCustomCodeEditor()
    : Lines_(std::make_unique<TCodeStringList>()),
      UndoList_(std::make_unique<TCodeUndoList>()),
      RedoList_(std::make_unique<TCodeUndoList>()),
      TextDrawer_(std::make_unique<TCodeTextDrawer>()),
      Search_(std::make_unique<TCodeSearch>()),
      Dispatcher_(this) {
  // The line list reports every change through these hooks; since each one captures this, the
  // destructor clears them before the parts go away.
  Lines_->OnChanging = [this](TStrings&) { LinesChanging(); };
  Lines_->OnChange = [this](TStrings&) { LinesChanged(); };
  Lines_->OnLineAdded = [this](TCodeStringList&, int i) { LineAdded(i); };
  Lines_->OnLineDeleted = [this](TCodeStringList&, int i) { LineDeleted(i); };
  Lines_->OnLineInserted = [this](TCodeStringList&, int i) { LineInserted(i); };
  Lines_->OnLinePut = [this](TCodeStringList&, int i) { LinePut(i); };
  Lines_->OnListCleared = [this](TCodeStringList&) { ListCleared(); };
  Lines_->OnLinesSwapped = [this](TCodeStringList&, int i, int o, int n) { LinesSwapped(i, o, n); };
  // Undo and redo share one handler, which is told which list gained the item.
  UndoList_->OnItemAdded = [this](TCodeUndoList& l) { UndoItemAdded(l); };
  RedoList_->OnItemAdded = [this](TCodeUndoList& l) { UndoItemAdded(l); };
  // The dispatcher passes only commands below ecUserFirst on to RunCommand; user commands end at
  // the owner's events.
  Dispatcher_.RunCommand = [this](TEditorCommand c, char ch, void* data) { RunCommand(c, ch, data); };
  // Gutter changes go to GutterChanged, while bookmark options and marks only repaint the gutter
  // strip, and a selection colour change repaints everything.
  Gutter_.OnChange = [this] { GutterChanged(); };
  BookMarkOptions_.OnChange = [this] { InvalidateGutterLines(-1, -1); };
  SelectedColor_.OnChange = [this] { InvalidateAll(); };
  Marks_.OnChange = [this] { InvalidateGutterLines(-1, -1); };
  TextDrawer_->SetBaseFont(Font_);
  KnownLineCount_ = Lines_->Count();
}

// Unhooked from the highlighter first, so it no longer calls back into an editor that is being
// destroyed.
TCustomCodeEditor::~TCustomCodeEditor() {
  if (Highlighter_) {
    Highlighter_->UnhookAttributeChange(this);
    Highlighter_->RemoveFreeNotification(this);
  }
  // No reactions while the parts are torn down.
  Lines_->OnChanging = nullptr;
  Lines_->OnChange = nullptr;
  Lines_->OnLineAdded = nullptr;
  Lines_->OnLineDeleted = nullptr;
  Lines_->OnLineInserted = nullptr;
  Lines_->OnLinePut = nullptr;
  Lines_->OnListCleared = nullptr;
  Lines_->OnLinesSwapped = nullptr;
  Marks_.OnChange = nullptr;
  // With no host, invalidation, scroll-bar updates and caret placement all return early for the
  // rest of teardown.
  Host_ = nullptr;
}

void TCustomCodeEditor::SetHost(TCodeEditorHost* host) {
  Host_ = host;
  // {-1,-1,-1,-1,false} matches no real setting, so the next UpdateScrollBars sends both bars to
  // the new host even if their values did not change.
  LastScrollInfo_[0] = LastScrollInfo_[1] = TCodeScrollInfo{-1, -1, -1, -1, false};
  if (Host_) RecalcFontMetrics();
}

// --- text ---

int TCustomCodeEditor::ClampLine(int line) const {
  return std::clamp(line, 1, std::max(1, Lines_->Count()));
}

int TCustomCodeEditor::LineLength(int line) const {
  // The length in bytes of a 1-based line, read through the 0-based line list.
  return static_cast<int>(Lines_->LineView(line - 1).size());
}

std::string TCustomCodeEditor::CurrentLineText() const { return Lines_->Get(CaretY_ - 1); }

void TCustomCodeEditor::SetCurrentLineText(std::string_view text) {
  // Writes nothing when the caret line does not exist, for example when the list is empty.
  if (CaretY_ >= 1 && CaretY_ <= Lines_->Count()) Lines_->Put(CaretY_ - 1, text);
}

// --- caret ---

void TCustomCodeEditor::MoveCaret(TCodePoint p) {
  // The line is clamped first, because the column limit depends on that line's length. Example:
  // for a 10-byte line, the limit is column 11, or 80 with eoScrollPastEol and MaxLeftChar 80.
  // CharStartCol then moves a column in the middle of a multi-byte character back to that
  // character's start.
  int y = ClampLine(p.Y);
  // MaxLeftChar bounds the room past a line's end, never the line itself:
  // every character of a long line can be reached (and undo relies on it).
  int maxX = (Options_ & eoScrollPastEol) ? std::max(MaxLeftChar_, LineLength(y) + 1) : LineLength(y) + 1;
  int x = CharStartCol(y, std::clamp(p.X, 1, std::max(1, maxX)));
  // An unchanged position returns here, so it sends no status change and does not scroll.
  if (x == CaretX_ && y == CaretY_) return;
  // The hold delays the scroll-bar update, caret placement and status notification until this
  // method returns, even though EnsureCaretVisible may scroll.
  TRepaintHold hold(*this);
  TCodeStatusChanges changes = 0;
  if (x != CaretX_) changes |= chgCaretX;
  if (y != CaretY_) changes |= chgCaretY;
  CaretX_ = x;
  CaretY_ = y;
  NoteStatusChange(changes);
  EnsureCaretVisible();
  CaretNeedsPlacing_ = true;
  ScrollBarsNeedUpdate_ = true;
}

void TCustomCodeEditor::SetCaretCol(int col) {
  MoveCaret({col, CaretY_});
  // The preferred column is the column actually reached after clamping, not the one requested.
  PreferredCol_ = CaretX_;
}

void TCustomCodeEditor::SetCaretLine(int line) {
  // With eoKeepCaretX, vertical moves aim at the remembered column. From column 30, a 5-byte line
  // puts the caret at 6, and the next long line returns it to 30. Without that option, the current
  // column becomes the new target.
  if (!(Options_ & eoKeepCaretX)) PreferredCol_ = CaretX_;
  MoveCaret({PreferredCol_, line});
}

// --- selection ---

namespace {
// Clamps to an existing line and to the larger of maxLeftChar and the line end. Normal mode then
// stops at the line end (for "abc", X 10 becomes 4), while column and line modes may go past it.
TCodePoint ClampSelPoint(const TCustomCodeEditor& e, TCodePoint p, int maxLeftChar) {
  p.Y = std::clamp(p.Y, 1, std::max(1, e.Lines().Count()));
  const int lineEnd = static_cast<int>(e.Lines().LineView(p.Y - 1).size()) + 1;
  p.X = std::clamp(p.X, 1, std::max(maxLeftChar, lineEnd));
  if (e.SelectionMode() == smNormal) p.X = std::min(p.X, lineEnd);
  p.X = e.CharStartCol(p.Y, p.X);
  return p;
}
}  // namespace

void TCustomCodeEditor::SetSelAnchor(TCodePoint p) {
  p = ClampSelPoint(*this, p, MaxLeftChar_);
  // Already a collapsed selection at p: nothing to repaint or report.
  if (p == SelAnchor_ && p == SelActive_) return;
  // Setting the anchor collapses the selection, so the rows of the old selection and the new point
  // are repainted to remove the old highlight.
  if (HasSelection()) {
    InvalidateLines(std::min({SelAnchor_.Y, SelActive_.Y, p.Y}),
                    std::max({SelAnchor_.Y, SelActive_.Y, p.Y}));
  }
  SelAnchor_ = SelActive_ = p;
  NoteStatusChange(chgSelection);
}

void TCustomCodeEditor::SetSelActive(TCodePoint p) {
  // With eoNoSelection, the active end never leaves the anchor, so no selection can form.
  if (Options_ & eoNoSelection) return;
  p = ClampSelPoint(*this, p, MaxLeftChar_);
  if (p == SelActive_) return;
  // In column mode, a change of X changes the span of every row in the block, so all rows from the
  // anchor to the new point are repainted. Otherwise only the rows between the old and new active
  // ends change.
  if (SelectionMode_ == smColumn && p.X != SelActive_.X)
    InvalidateLines(std::min({SelAnchor_.Y, SelActive_.Y, p.Y}),
                    std::max({SelAnchor_.Y, SelActive_.Y, p.Y}));
  else
    InvalidateLines(std::min(SelActive_.Y, p.Y), std::max(SelActive_.Y, p.Y));
  SelActive_ = p;
  NoteStatusChange(chgSelection);
}

TCodePoint TCustomCodeEditor::SelFirst() const {
  // The selection ends in document order, whichever end the user moved.
  return PointBefore(SelActive_, SelAnchor_) ? SelActive_ : SelAnchor_;
}

TCodePoint TCustomCodeEditor::SelLast() const {
  return PointBefore(SelActive_, SelAnchor_) ? SelAnchor_ : SelActive_;
}

bool TCustomCodeEditor::HasSelection() const {
  // In column mode, a block of zero width is empty however many rows it spans, so only a
  // difference in X counts there.
  return SelAnchor_.X != SelActive_.X || (SelAnchor_.Y != SelActive_.Y && SelectionMode_ != smColumn);
}

void TCustomCodeEditor::SetSelectionMode(TCodeSelectionMode mode) {
  if (mode == SelectionMode_) return;
  SelectionMode_ = mode;
  if (HasSelection()) InvalidateAll();
  NoteStatusChange(chgSelection);
}

void TCustomCodeEditor::PlaceCaretAndSelection(TCodePoint caret, TCodePoint anchor,
                                               TCodePoint active) {
  // One hold covers all three steps, so listeners receive a single status change. The anchor is
  // set before the active end, since setting the anchor collapses the selection.
  TRepaintHold hold(*this);
  MoveCaret(caret);
  SetSelAnchor(anchor);
  SetSelActive(active);
}

void TCustomCodeEditor::SelectAll() {
  TRepaintHold hold(*this);
  int count = Lines_->Count();
  // The end lies after the last character of the last line: with 3 lines and a last line of "xy",
  // it is (3, 3). An empty list gives (1, 1).
  TCodePoint end = count ? TCodePoint{LineLength(count) + 1, count} : TCodePoint{1, 1};
  MoveCaret(end);
  SetSelAnchor({1, 1});
  SetSelActive(end);
  NoteStatusChange(chgSelection);
}

bool TCustomCodeEditor::IsInSelection(TCodePoint p) const {
  if (!HasSelection()) return false;
  TCodePoint first = SelFirst(), last = SelLast();
  if (p.Y < first.Y || p.Y > last.Y) return false;
  // Line mode takes whole rows. Column mode uses the row's span, half-open as [Lo, Hi). Normal
  // mode is half-open as [first, last), so the selection end itself is outside.
  switch (SelectionMode_) {
    case smLine: return true;
    case smColumn: {
      const TColumnSpan span = ColumnSpan(p.Y);
      return p.X >= span.Lo && p.X < span.Hi;
    }
    default: return !PointBefore(p, first) && PointBefore(p, last);
  }
}

// --- view ---

void TCustomCodeEditor::EnsureCaretVisible() {
  TRepaintHold hold(*this);
  // Horizontal checks use screen columns, so tabs and wide characters count at their shown width.
  // Calling SetLeftCol(LeftCol_) still clamps the view after the longest line has shrunk.
  const int caretCol = TextToScreenCol(CaretPos());
  if (caretCol < LeftCol_)
    SetLeftCol(caretCol);
  else if (caretCol > LeftCol_ + VisibleCols_)
    SetLeftCol(caretCol - VisibleCols_ + 1);
  else
    SetLeftCol(LeftCol_);
  // A caret above the view brings its line to the middle; one that reaches
  // the last visible row scrolls the view by half a page.
  if (CaretY_ < TopRow_)
    SetTopRow(std::max(1, CaretY_ - VisibleRows_ / 2 + 1));
  else if (CaretY_ > TopRow_ + VisibleRows_ - 2)
    SetTopRow(CaretY_ - VisibleRows_ + 1 + VisibleRows_ / 2);
}

void TCustomCodeEditor::SetTopRow(int row) {
  int count = Lines_->Count();
  // Without eoScrollPastEof, the last page stays full: 100 lines with 20 visible allow a top row
  // of at most 81.
  int largest = (Options_ & eoScrollPastEof) ? count : count - VisibleRows_ + 1;
  row = std::clamp(row, 1, std::max(1, largest));
  if (row == TopRow_) return;
  // A positive delta means the view moved up the document, so the content shifts down by delta
  // rows of pixels.
  int delta = TopRow_ - row;
  TopRow_ = row;
  UpdateScrollBars();
  if (Host_ && LinesChanging_) {
    // Scrolled in the middle of a change (a paste that moves the caret far):
    // the pixels cannot be moved now, so the whole window is repainted.
    InvalidateAll();
  } else if (Host_) {
    // Less than a page of movement shifts the existing pixels and the host repaints only the
    // uncovered rows; a larger jump repaints everything.
    if (std::abs(delta) < VisibleRows_)
      Host_->ScrollContent(delta * LineHeight_);
    else
      InvalidateAll();
  }
  CaretNeedsPlacing_ = true;
  NoteStatusChange(chgTopLine);
}

void TCustomCodeEditor::SetLeftCol(int col) {
  int widest = (Options_ & eoScrollPastEol) ? std::max(MaxLeftChar_, Lines_->LongestLineWidth())
                                             : Lines_->LongestLineWidth();
  // With a longest line of 120 columns and 80 visible, the left column can be at most 41. Every
  // text row is repainted, because horizontal scrolling does not shift pixels.
  col = std::clamp(col, 1, std::max(1, widest - VisibleCols_ + 1));
  if (col == LeftCol_) return;
  LeftCol_ = col;
  UpdateScrollBars();
  InvalidateLines(-1, -1);
  CaretNeedsPlacing_ = true;
  NoteStatusChange(chgLeftChar);
}

// Holds nest. Only the release of the outermost hold applies the deferred work.
void TCustomCodeEditor::HoldRepaint() { ++HoldCount_; }

void TCustomCodeEditor::ReleaseRepaint() {
  // A release without a matching hold is ignored, so the count never goes below zero.
  if (HoldCount_ == 0 || --HoldCount_ > 0) return;
  if (Host_) {
    if (ScrollBarsNeedUpdate_) UpdateScrollBars();
    if (CaretNeedsPlacing_) PlaceCaret();
  }
  // Delivers the status changes collected while the hold was active.
  NoteStatusChange(0);
}

// Changes accumulate while a hold is active or while nobody listens, and they are sent together
// later. The host is told before OnStatusChange.
void TCustomCodeEditor::NoteStatusChange(TCodeStatusChanges changes) {
  PendingChanges_ |= changes;
  if (HoldCount_ == 0 && PendingChanges_ && (OnStatusChange || Host_)) {
    TCodeStatusChanges all = PendingChanges_;
    PendingChanges_ = 0;
    if (Host_) Host_->StatusChanged(all);
    if (OnStatusChange) OnStatusChange(*this, all);
  }
}

void TCustomCodeEditor::UpdateScrollBars() {
  // The update is only flagged here; ReleaseRepaint performs it once a host exists and the last
  // hold has ended.
  if (!Host_ || HoldCount_ > 0) {
    ScrollBarsNeedUpdate_ = true;
    return;
  }
  ScrollBarsNeedUpdate_ = false;
  const int count = Lines_->Count();
  const bool always = Options_ & eoAlwaysShowScrollbars;
  TCodeScrollInfo v;
  v.Min = 1;
  // When the view is scrolled past the end, the range grows with it: 100 lines, 20 rows and top
  // row 95 give 100 + (95+20-100-1) = 114.
  v.Max = std::max(VisibleRows_, count + std::max(0, TopRow_ + VisibleRows_ - count - 1));
  v.Page = VisibleRows_;
  v.Pos = TopRow_;
  // Example: with 100000 lines and 40 rows, the scale is 0.32767, the page is 13 and top row 50000
  // maps to 16383.
  if (v.Max > 32767) {
    // Scroll bars hold 16-bit positions: scale, so the thumb still reaches the end.
    double scale = 32767.0 / std::max(1, count);
    v.Max = 32767;
    v.Page = std::max(1, static_cast<int>(VisibleRows_ * scale));
    v.Pos = std::max(1, static_cast<int>(TopRow_ * scale));
  }
  v.Visible = always || VisibleRows_ < count;
  TCodeScrollInfo h;
  h.Min = 1;
  int longest = Lines_->LongestLineWidth();
  h.Max = std::max(1, (Options_ & eoScrollPastEol) ? std::max(MaxLeftChar_, longest) : longest);
  h.Page = VisibleCols_;
  h.Pos = LeftCol_;
  h.Visible = always || longest >= VisibleCols_;
  // Each bar is sent only when it differs from the cached value; index 1 holds the vertical bar
  // and index 0 the horizontal one.
  if (!(v == LastScrollInfo_[1])) {
    LastScrollInfo_[1] = v;
    Host_->SetScrollInfo(TCodeScrollBar::Vertical, v);
  }
  if (!(h == LastScrollInfo_[0])) {
    LastScrollInfo_[0] = h;
    Host_->SetScrollInfo(TCodeScrollBar::Horizontal, h);
  }
}

void TCustomCodeEditor::InvalidateLines(int first, int last) {
  if (!Host_) return;
  TRect client = Host_->ClientRect();
  TRect r{GutterWidth_, client.Top, client.Right, client.Bottom};
  // (-1, -1) means the whole text area to the right of the gutter. Otherwise the rows are clamped
  // to the view, and ranges lying wholly outside it return without repainting.
  if (first != -1 || last != -1) {
    if (last < first) std::swap(first, last);
    first = std::max(first, TopRow_);
    last = std::min(last, TopRow_ + VisibleRows_);
    if (last < first) return;
    // The bottom includes the last row. With top row 10 and 16-pixel lines, rows 12..13 give
    // pixels 32..64.
    r.Top = (first - TopRow_) * LineHeight_;
    r.Bottom = (last - TopRow_ + 1) * LineHeight_;
  }
  // While the lines are changing, rectangles are merged into one bounding rectangle instead of
  // being sent to the host.
  if (LinesChanging_) {
    InvalidRect_ = InvalidRect_.IsEmpty()
                       ? r
                       : TRect{std::min(InvalidRect_.Left, r.Left), std::min(InvalidRect_.Top, r.Top),
                               std::max(InvalidRect_.Right, r.Right),
                               std::max(InvalidRect_.Bottom, r.Bottom)};
    return;
  }
  Host_->Invalidate(r);
}

void TCustomCodeEditor::InvalidateGutterLines(int first, int last) {
  if (!Host_) return;
  TRect client = Host_->ClientRect();
  // The same row arithmetic as InvalidateLines, limited to the gutter strip; gutter repaints are
  // never deferred during a change.
  TRect r{0, client.Top, GutterWidth_, client.Bottom};
  if (first != -1 || last != -1) {
    if (last < first) std::swap(first, last);
    first = std::max(first, TopRow_);
    last = std::min(last, TopRow_ + VisibleRows_);
    if (last < first) return;
    r.Top = (first - TopRow_) * LineHeight_;
    r.Bottom = (last - TopRow_ + 1) * LineHeight_;
  }
  Host_->Invalidate(r);
}

void TCustomCodeEditor::InvalidateAll() {
  if (!Host_) return;
  // Mid-change, the whole client area replaces whatever rectangle was collected so far.
  if (LinesChanging_) {
    InvalidRect_ = Host_->ClientRect();
    return;
  }
  Host_->Invalidate(Host_->ClientRect());
}

void TCustomCodeEditor::SizeOrFontChanged(bool fontChanged) {
  if (!Host_) return;
  TRect client = Host_->ClientRect();
  // Example: a 320-pixel-high client with 16-pixel lines shows 20 rows. An 800-pixel width with a
  // 40-pixel gutter, a 2-pixel margin and 8-pixel characters gives (800-40-2)/8 = 94 columns.
  VisibleRows_ = std::max(0, client.Height() / std::max(1, LineHeight_));
  VisibleCols_ = std::max(0, (client.Width() - GutterWidth_ - 2) / std::max(1, CharWidth_));
  TRepaintHold hold(*this);
  if (fontChanged) {
    CaretNeedsPlacing_ = true;
    InvalidateAll();
  }
  ScrollBarsNeedUpdate_ = true;
  // A larger view lowers the largest allowed left column or top row, so the current values are
  // clamped again unless scrolling past the end is allowed.
  if (!(Options_ & eoScrollPastEol)) SetLeftCol(LeftCol_);
  if (!(Options_ & eoScrollPastEof)) SetTopRow(TopRow_);
}

// --- positions ---

int TCustomCodeEditor::TextToScreenCol(TCodePoint p) const {
  // Lines that do not exist, and lines whose cells are bytes, map one to one.
  if (p.Y < 1 || p.Y > Lines_->Count()) return p.X;
  if (Lines_->CellsAreBytes(p.Y - 1)) return p.X;
  std::string_view line = Lines_->LineView(p.Y - 1);
  const TTextEncoding& encoding = Lines_->Encoding();
  const int tab = std::max(1, TabWidth());
  // Only characters before column X are measured. Columns past the line end add one screen column
  // each.
  const int n = std::min<int>(p.X - 1, static_cast<int>(line.size()));
  int width = 0;
  int i = 0;
  while (i < n) {
    if (line[i] == '\t') {
      // A tab runs to the next multiple of the tab width. With tab 4 in "a\tb", column 3 (before
      // 'b') gives width 1+3 = 4, so screen column 5.
      width += tab - width % tab;
      ++i;
    } else {
      width += encoding.CellsAt(line, std::size_t(i));
      i = static_cast<int>(encoding.NextCharPos(line, std::size_t(i)));
    }
  }
  return 1 + width + std::max(0, p.X - 1 - n);
}

int TCustomCodeEditor::ScreenToTextCol(int lineNo, int screenCol) const {
  if (lineNo < 1 || lineNo > Lines_->Count()) return screenCol;
  if (Lines_->CellsAreBytes(lineNo - 1)) return screenCol;
  std::string_view line = Lines_->LineView(lineNo - 1);
  const TTextEncoding& encoding = Lines_->Encoding();
  const int tab = std::max(1, TabWidth());
  int width = 0;  // screen width of the characters before index i
  for (int i = 0; i < static_cast<int>(line.size());) {
    // Returns the character whose start is at or after the wanted screen column.
    if (width + 1 >= screenCol) return i + 1;
    const bool isTab = line[i] == '\t';
    const int next = isTab ? width + tab - width % tab : width + encoding.CellsAt(line, std::size_t(i));
    const int after = isTab ? i + 1 : static_cast<int>(encoding.NextCharPos(line, std::size_t(i)));
    // Inside a tab or a wide character: the nearer edge wins.
    if (next + 1 > screenCol) return (screenCol - 1 - width) * 2 < (next - width) ? i + 1 : after + 1;
    width = next;
    i = after;
  }
  // Screen columns past the end map one to one onto columns after the line end.
  return static_cast<int>(line.size()) + 1 + (screenCol - 1 - width);
}

int TCustomCodeEditor::CharStartCol(int line, int x) const {
  const TTextEncoding& encoding = Lines_->Encoding();
  // Only multi-byte encodings need snapping; column 1, missing lines and columns at or past the
  // end are returned unchanged.
  if (encoding.SingleByteChars() || x <= 1 || line < 1 || line > Lines_->Count()) return x;
  std::string_view text = Lines_->LineView(line - 1);
  if (x - 1 >= static_cast<int>(text.size())) return x;
  return static_cast<int>(encoding.CharStart(text, std::size_t(x - 1))) + 1;
}

int TCustomCodeEditor::CaretCharCol() const {
  std::string_view text = Lines_->LineView(CaretY_ - 1);
  const int len = static_cast<int>(text.size());
  const std::string_view before = text.substr(0, std::size_t(std::min(CaretX_ - 1, len)));
  // Counts characters rather than bytes before the caret, then adds one column for each position
  // the caret lies past the line end.
  return static_cast<int>(Lines_->Encoding().CharCount(before)) + 1 + std::max(0, CaretX_ - 1 - len);
}

int TCustomCodeEditor::CharColToTextCol(int line, int charCol) const {
  const TTextEncoding& encoding = Lines_->Encoding();
  std::string_view text = Lines_->LineView(line - 1);
  if (encoding.OneCellPerByte(text) || charCol <= 1) return charCol;
  std::size_t pos = 0;
  int col = 1;
  // Steps one whole character at a time; if the line ends first, the remaining columns are added
  // as plain columns past the end.
  while (col < charCol && pos < text.size()) {
    pos = encoding.NextCharPos(text, pos);
    ++col;
  }
  return static_cast<int>(pos) + 1 + (charCol - col);
}

int TCustomCodeEditor::CharStepCol(int line, int x, int delta) const {
  const TTextEncoding& encoding = Lines_->Encoding();
  std::string_view text = Lines_->LineView(line - 1);
  const int len = static_cast<int>(text.size());
  // With single-byte characters, a column step is a byte step.
  if (encoding.SingleByteChars()) return x + delta;
  // A single step inside the line moves over a whole character, so the caret never lands inside a
  // multi-byte sequence. Beyond the line end, plain arithmetic applies.
  if (delta == 1 && x <= len) return static_cast<int>(encoding.NextCharPos(text, std::size_t(x - 1))) + 1;
  if (delta == -1 && x > 1 && x <= len + 1)
    return static_cast<int>(encoding.PrevCharPos(text, std::size_t(x - 1))) + 1;
  if (delta == 1 || delta == -1) return x + delta;
  // Longer steps go by screen columns.
  return ScreenToTextCol(line, std::max(1, TextToScreenCol({x, line}) + delta));
}

TCodePoint TCustomCodeEditor::PointToPos(int x, int y) const {
  int maxY = std::max(0, VisibleRows_) * LineHeight_;
  // A point below the last visible row counts as that row, and a point above the text counts as
  // the top row.
  y = std::clamp(y, 0, std::max(0, maxY - 1));
  int line = y / std::max(1, LineHeight_) + TopRow_;
  // Round to the nearest character boundary, halves away from zero.
  int num = x + (LeftCol_ - 1) * CharWidth_ - GutterWidth_ - 2;
  int cw = std::max(1, CharWidth_);
  // With 8-pixel characters, an offset of 3 pixels gives (6+8)/16 = 0, so column 1, and an offset
  // of 4 gives 1, so column 2. Negative offsets round the other way and are then raised to column
  // 1.
  int screenCol = (num >= 0 ? (2 * num + cw) / (2 * cw) : -((-2 * num + cw) / (2 * cw))) + 1;
  screenCol = std::max(1, screenCol);
  return {ScreenToTextCol(line, screenCol), line};
}

TPoint TCustomCodeEditor::PosToPixels(TCodePoint screenPos) const {
  // Takes a screen column, not a byte column. The 1 added to Y puts the point one pixel below the
  // top of the row.
  return {(screenPos.X - 1) * CharWidth_ + TextOffset(), (screenPos.Y - TopRow_) * LineHeight_ + 1};
}

// --- caret placement ---

TRect TCustomCodeEditor::CaretRect(bool* visible) const {
  TPoint p = PosToPixels({TextToScreenCol(CaretPos()), CaretY_});
  // Insert and overwrite modes each have their own caret shape. Every shape ends 2 pixels above
  // the next row.
  TCodeCaretType shape = InsertMode_ ? InsertCaret_ : OverwriteCaret_;
  TRect r;
  switch (shape) {
    case TCodeCaretType::ctVerticalLine:
      // A 2-pixel bar centred on the boundary before the character.
      r = {p.X - 1, p.Y, p.X + 1, p.Y + LineHeight_ - 2};
      break;
    case TCodeCaretType::ctHorizontalLine:
      r = {p.X, p.Y + LineHeight_ - 4, p.X + CharWidth_, p.Y + LineHeight_ - 2};
      break;
    case TCodeCaretType::ctHalfBlock:
      r = {p.X, p.Y + (LineHeight_ - 2) / 2, p.X + CharWidth_, p.Y + LineHeight_ - 2};
      break;
    case TCodeCaretType::ctBlock:
      r = {p.X, p.Y, p.X + CharWidth_, p.Y + LineHeight_ - 2};
      break;
  }
  if (visible) {
    TRect client = Host_ ? Host_->ClientRect() : TRect{};
    *visible = !(Options_ & eoNoCaret) && Focused_ && p.X >= GutterWidth_ && p.X <= client.Right &&
               p.Y >= 0 && p.Y < client.Bottom && CaretY_ >= TopRow_;
  }
  return r;
}

void TCustomCodeEditor::PlaceCaret() {
  // The flag is cleared even without a host, so the deferred placement does not repeat on every
  // release.
  CaretNeedsPlacing_ = false;
  if (!Host_) return;
  bool visible = false;
  TRect r = CaretRect(&visible);
  Host_->PlaceCaret(r, visible);
}

void TCustomCodeEditor::FocusChanged(bool focused) {
  Focused_ = focused;
  PlaceCaret();
  // With HideSelection, the selection's look depends on focus, so a visible selection has to be
  // repainted.
  if (HideSelection_ && HasSelection()) InvalidateAll();
}

// --- settings ---

void TCustomCodeEditor::SetOptions(TEditorOptions options) {
  if (options == Options_) return;
  TEditorOptions old = Options_;
  Options_ = options;
  TRepaintHold hold(*this);
  // Turning eoAlwaysShowScrollbars on clears the cache, so both bars are sent again.
  if ((options & eoAlwaysShowScrollbars) && !(old & eoAlwaysShowScrollbars))
    LastScrollInfo_[0] = LastScrollInfo_[1] = TCodeScrollInfo{-1, -1, -1, -1, false};
  // Without eoScrollPastEol, a caret beyond its line end is pulled back to the end.
  if (!(options & eoScrollPastEol)) MoveCaret(CaretPos());
  ScrollBarsNeedUpdate_ = true;
}

void TCustomCodeEditor::SetInsertMode(bool insert) {
  if (insert == InsertMode_) return;
  InsertMode_ = insert;
  PlaceCaret();
  NoteStatusChange(chgInsertMode);
}

void TCustomCodeEditor::SetReadOnly(bool readOnly) {
  if (readOnly == ReadOnly_) return;
  ReadOnly_ = readOnly;
  NoteStatusChange(chgReadOnly);
}

void TCustomCodeEditor::SetModified(bool modified) {
  if (modified == Modified_) return;
  Modified_ = modified;
  NoteStatusChange(chgModified);
}

void TCustomCodeEditor::SetMaxLeftChar(int value) {
  // Clamped to 1..32767, the same limit as the 16-bit scroll positions.
  value = std::clamp(value, 1, 32767);
  if (value == MaxLeftChar_) return;
  MaxLeftChar_ = value;
  InvalidateAll();
}

void TCustomCodeEditor::SetTabWidth(int width) {
  // Kept in the line list, which is where tab-dependent widths are worked out.
  width = std::clamp(width, 1, 256);
  if (width == Lines_->TabWidth()) return;
  Lines_->SetTabWidth(width);
  InvalidateAll();
}

void TCustomCodeEditor::SetRightEdge(int column) {
  if (column == RightEdge_) return;
  RightEdge_ = column;
  InvalidateAll();
}

void TCustomCodeEditor::SetRightEdgeColor(TColor color) {
  if (color == RightEdgeColor_) return;
  RightEdgeColor_ = color;
  InvalidateAll();
}

void TCustomCodeEditor::SetColor(TColor color) {
  if (color == Color_) return;
  Color_ = color;
  InvalidateAll();
}

void TCustomCodeEditor::SetFont(const TCanvasFont& font) {
  // Compared before Font_ is overwritten, since the old charset is needed to detect the change.
  const bool charsetChanged = font.Charset != Font_.Charset;
  Font_ = font;
  // The same bytes, read in the character set's code page; UTF-8 stays UTF-8.
  if (charsetChanged && !Lines_->Encoding().IsUtf8())
    ReadAsEncoding(TTextEncoding::CodePage(CharsetCodePage(font.Charset)));
  // Recalculated even when the new font equals the old one.
  RecalcFontMetrics();
}

void TCustomCodeEditor::SetFontColor(TColor color) {
  if (color == FontColor_) return;
  FontColor_ = color;
  InvalidateAll();
}

void TCustomCodeEditor::SetExtraLineSpacing(int pixels) {
  if (pixels == ExtraLineSpacing_) return;
  ExtraLineSpacing_ = pixels;
  // Extra spacing changes the line height, so the metrics are recalculated rather than just
  // repainted.
  RecalcFontMetrics();
}

void TCustomCodeEditor::SetHideSelection(bool hide) {
  if (hide == HideSelection_) return;
  HideSelection_ = hide;
  InvalidateAll();
}

void TCustomCodeEditor::SetInsertCaret(TCodeCaretType type) {
  InsertCaret_ = type;
  // Placed again at once, even when the shape is unchanged, so the new shape shows immediately.
  PlaceCaret();
}

void TCustomCodeEditor::SetOverwriteCaret(TCodeCaretType type) {
  OverwriteCaret_ = type;
  PlaceCaret();
}

// --- painting ---

void TCustomCodeEditor::Paint(TCanvas& canvas, const TRect& clip) {
  // The shown lines (and a partly shown last one) need their states.
  EnsureRanges(TopRow_ + std::max(VisibleRows_, 1));
  // EnsureRanges, called just above, gives the painter the highlighter states of every shown line,
  // including a partly shown last one.
  TCodeEditorPainter::Paint(*this, canvas, clip);
  if (OnPaint) {
    // The painter may leave the canvas with other settings, so the editor's font and colours are
    // restored before the owner draws on top.
    canvas.SetFont(Font_);
    canvas.SetBrushColor(Color_);
    canvas.SetTextColor(FontColor_);
    OnPaint(*this, canvas);
  }
}

}  // namespace velmora
