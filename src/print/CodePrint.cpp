/*
 * Lays a document's printed lines out on pages and draws any of those pages on a canvas.
 * PreparePages measures the font, computes the margins and the number of whole cells per row, then
 * LayoutPages walks the printed lines and records where each page starts: source line, wrapped
 * piece, position in the line and highlighter range state. RenderPage resumes from such a record,
 * takes the line's style runs from RunsOf and hands each wrapped piece to DrawPiece. Every setter
 * clears Pages_, so a change needs a new preparation before pages are counted or drawn. PrintPages
 * prepares on the job's measuring canvas, opens the job and leaves the copy and page loop to
 * PrintInto.
 */
#include "print/CodePrint.h"

#include <algorithm>

#include "editor/CodeTextBuffer.h"
#include "highlight/CodeHighlighter.h"

namespace velmora {

namespace {
// Also true for an empty token, so zero-width blanks never break a run.
bool IsBlank(std::string_view token) {
  return token.find_first_not_of(" \t") == std::string_view::npos;
}
}  // namespace

// Decoder_ points at the owned default until SetLines passes another decoder.
TCodePrint::TCodePrint()
    : DefaultDecoder_(std::make_unique<TCodePageDecoder>(Windows1252())),
      Decoder_(DefaultDecoder_.get()) {}

// Unregisters the free notification whose handler captures this, so freeing the highlighter later
// cannot write into a destroyed engine.
TCodePrint::~TCodePrint() { SetHighlighter(nullptr); }

void TCodePrint::SetLines(const TCodeStringList* lines, const TPrintTextDecoder* decoder) {
  Lines_ = lines;
  // A null decoder goes back to the default rather than leaving the previous one.
  Decoder_ = decoder ? decoder : DefaultDecoder_.get();
  Pages_.clear();
  RunsLine_ = -1;
}

void TCodePrint::SetFont(const TCanvasFont& font, TColor color) {
  Font_ = font;
  FontColor_ = color;
  Pages_.clear();
}

void TCodePrint::SetHighlighter(TCodeCustomHighlighter* highlighter) {
  // Returning early on the same pointer keeps a highlighter from being registered twice.
  if (Highlighter_ == highlighter) return;
  if (Highlighter_) Highlighter_->RemoveFreeNotification(this);
  Highlighter_ = highlighter;
  // When the highlighter is freed, the handler clears Highlighter_, and HighlightInUse is then
  // false.
  if (Highlighter_)
    Highlighter_->FreeNotification([this](TCodeCustomHighlighter&) { Highlighter_ = nullptr; },
                                   this);
  Pages_.clear();
  RunsLine_ = -1;
}

void TCodePrint::SetTabWidth(int width) {
  TabWidth_ = width;
  Pages_.clear();
}

void TCodePrint::SetSelection(TSelection selection) {
  Selection_ = std::move(selection);
  Pages_.clear();
  RunsLine_ = -1;
}

// A negative first line is clamped to 0.
int TCodePrint::FirstLine() const { return SelectedOnly ? std::max(0, Selection_.FirstLine) : 0; }

int TCodePrint::EndLine() const {
  const int count = Lines_ ? Lines_->GetCount() : 0;
  if (!SelectedOnly) return count;
  return Selection_.Empty() ? FirstLine() : std::min(count, Selection_.LastLine + 1);
}

// Needs Lines_ set. Span is clipped to the line, and first to last: with "abcdef", span (2, 10)
// gives "cdef" at offset 2, and span (8, 10) gives an empty text at offset 6.
std::string_view TCodePrint::LineText(int line, std::size_t* offset) const {
  std::string_view text = Lines_->LineView(line);
  std::size_t from = 0;
  if (SelectedOnly && Selection_.Span) {
    auto [first, last] = Selection_.Span(line);
    last = std::min(last, text.size());
    from = std::min(first, last);
    text = text.substr(from, last - from);
  }
  if (offset) *offset = from;
  return text;
}

bool TCodePrint::HighlightInUse() const {
  // With no lines there is nothing to scan, so plain runs are used.
  return Highlight && Highlighter_ && Lines_ && Lines_->GetCount() > 0;
}

TPrintLineWrapper TCodePrint::Wrapper() const {
  return TPrintLineWrapper(*Decoder_, TabWidth_, MaxChars_, Wrap);
}

bool TCodePrint::PreparePages(TCanvas& canvas, const TPrintGeometry& geometry) {
  PrinterInfo_.Update(geometry);
  RunsLine_ = -1;
  canvas.SetFont(Font_);
  const TFontMetrics m = canvas.Metrics();
  // A fixed-pitch font has its cell; otherwise the average advance serves.
  CharWidth_ = m.FixedPitch || m.AveCharWidth <= 0 ? m.CharWidth : m.AveCharWidth;
  LineHeight_ = m.LineHeight + m.Leading;
  Ascent_ = m.Ascent;
  const int lineCount = Lines_ ? Lines_->GetCount() : 0;
  // Margins are computed for page 1 here; RenderPage recomputes them for each page it draws.
  Margins.ComputePagePixels(canvas, 1, lineCount + LineOffset, LineNumbersInMargin, LineNumbers,
                            PrinterInfo_);
  // The widest run of whole cells that stays inside the text area.
  const int width = Margins.PRight - Margins.PLeft;
  MaxChars_ = CharWidth_ > 0 && width > 0 ? (width - 1) / CharWidth_ : 0;
  MaxWidth_ = MaxChars_ * CharWidth_;
  // Layout needs at least one cell and one whole row between top and bottom. Without it, no page
  // is laid out and PageCount stays 0.
  RoomForText_ = MaxChars_ >= 1 && LineHeight_ > 0 &&
                 Margins.PTop + LineHeight_ <= Margins.PBottom;
  Pages_.clear();
  if (RoomForText_) LayoutPages();
  // Header and footer are prepared after layout so that their page count is the final one. They
  // change the canvas font, hence the reset below.
  Header.PrepareHeaderFooter(canvas, PageCount(), Margins, Title);
  Footer.PrepareHeaderFooter(canvas, PageCount(), Margins, Title);
  canvas.SetFont(Font_);
  return HighlightInUse();
}

// Works on copies of the printer info and margins, so the engine's own layout is untouched; only
// the canvas font is changed. Pages 1 and 2 are both checked, for the odd-page and even-page
// margins.
bool TCodePrint::RoomWith(const TCodePrintMargins& margins, bool lineNumbers,
                          bool lineNumbersInMargin, TCanvas& canvas,
                          const TPrintGeometry& geometry) const {
  TCodePrinterInfo info;
  info.Update(geometry);
  canvas.SetFont(Font_);
  const TFontMetrics m = canvas.Metrics();
  const int charWidth = m.FixedPitch || m.AveCharWidth <= 0 ? m.CharWidth : m.AveCharWidth;
  const int lineHeight = m.LineHeight + m.Leading;
  const int lineCount = Lines_ ? Lines_->GetCount() : 0;
  TCodePrintMargins probe = margins;
  for (int page : {1, 2}) {
    probe.ComputePagePixels(canvas, page, lineCount + LineOffset, lineNumbersInMargin, lineNumbers,
                            info);
    const int width = probe.PRight - probe.PLeft;
    if (charWidth <= 0 || width <= 0 || (width - 1) / charWidth < 1 || lineHeight <= 0 ||
        probe.PTop + lineHeight > probe.PBottom)
      return false;
  }
  return true;
}

int TCodePrint::CountPages(TCanvas& canvas, const TPrintGeometry& geometry) {
  // Prepares only when no pages exist. If preparing yields none (no room), every call prepares
  // again.
  if (Pages_.empty()) PreparePages(canvas, geometry);
  return PageCount();
}

// Scans one line from the given state; NextRange_ is then the state of the
// next line. The highlighter is shared with the editors, so its state is set
// before every line.
void TCodePrint::ScanLine(int line, TCodeRangeState range, bool collectRuns) {
  const std::string_view text = Lines_->LineView(line);
  TCodeCustomHighlighter& hl = *Highlighter_;
  hl.SetRangeState(range);
  hl.StartLine(text, line);
  // The runs are rebuilt only when asked for; layout scans merely to carry the range state
  // forward.
  if (collectRuns) Runs_.clear();
  std::size_t end = 0;
  while (!hl.AtLineEnd()) {
    const std::size_t start = std::size_t(hl.TokenStart());
    const std::size_t length = hl.TokenView().size();
    // Tokens of zero length add no run.
    if (collectRuns && length > 0) {
      // A run starts with the engine's font and colours. Token attributes replace the style
      // always, and the colours only with Colors on and when the attribute's colour is not clNone.
      TRun run{start, Font_.Style, FontColor_, Color};
      if (const TCodeHighlighterAttributes* attr = hl.TokenAttribute()) {
        run.Style = attr->Style();
        if (Colors) {
          if (attr->Foreground() != clNone) run.Fg = attr->Foreground();
          if (attr->Background() != clNone) run.Bg = attr->Background();
        }
      }
      // Tokens of equal look are drawn as one run; blanks only need the
      // background (and lines through them) of the run they join.
      const TFontStyles lines = fsUnderline | fsStrikeOut;
      const bool joins =
          !Runs_.empty() && Runs_.back().Bg == run.Bg &&
          ((Runs_.back().Style == run.Style && Runs_.back().Fg == run.Fg) ||
           (!(run.Style & lines) && !(Runs_.back().Style & lines) &&
            IsBlank(hl.TokenView())));
      if (!joins) Runs_.push_back(run);
    }
    // end ends up at the end of the last token, which is where any unscanned tail starts.
    end = start + length;
    hl.NextToken();
  }
  NextRange_ = hl.RangeState();
  // Scanning stops at a NUL byte; what follows is printed plain.
  if (collectRuns && end < text.size()) Runs_.push_back({end, Font_.Style, FontColor_, Color});
}

const std::vector<TCodePrint::TRun>& TCodePrint::RunsOf(int line, TCodeRangeState range) {
  // The cache is keyed by line only, so the range argument is ignored for a line whose runs are
  // kept. This lets a line split over two pages reuse its runs.
  if (RunsLine_ == line) return Runs_;
  if (HighlightInUse()) {
    ScanLine(line, range, true);
    std::size_t offset = 0;
    LineText(line, &offset);
    // Runs that start before the offset are moved to byte 0. When two runs land on the same byte,
    // the later one, which is the one in effect at the offset, replaces the earlier. Example: runs
    // at 0, 4, 9 with offset 5 become 0, 4.
    if (offset > 0) {
      // The line's runs as seen from the first selected byte.
      std::vector<TRun> shifted;
      for (TRun run : Runs_) {
        run.Byte = run.Byte > offset ? run.Byte - offset : 0;
        if (!shifted.empty() && shifted.back().Byte == run.Byte) shifted.pop_back();
        shifted.push_back(run);
      }
      Runs_.swap(shifted);
    }
  } else {
    // Without highlighting, one plain run covers the whole line.
    Runs_.assign(1, TRun{0, Font_.Style, FontColor_, Color});
  }
  RunsLine_ = line;
  return Runs_;
}

void TCodePrint::LayoutPages() {
  Pages_.clear();
  const int first = FirstLine(), end = EndLine();
  const bool highlight = HighlightInUse();
  TCodeRangeState range = 0;
  // Printing a selection still needs the range state of its first line, so every line above it is
  // scanned.
  if (highlight) {
    Highlighter_->ResetRangeState();
    range = Highlighter_->RangeState();
    // A selection starts in the state its first line has in the document.
    for (int i = 0; i < first; ++i) {
      ScanLine(i, range, false);
      range = NextRange_;
    }
  }
  // The first page always starts at the first printed line, even when no line is printed.
  Pages_.push_back({first, 0, {}, range});
  const TPrintLineWrapper wrapper = Wrapper();
  int y = Margins.PTop;
  for (int i = first; i < end; ++i) {
    const std::string_view text = LineText(i);
    const bool single = wrapper.FitsOnOneLine(text);
    TPrintPos pos{};
    int piece = 0;
    for (;;) {
      // A new page starts when the next row would cross the bottom margin. Because RoomForText_
      // guarantees one row, the first row never opens a second page. The record keeps the range
      // state at the start of line i.
      if (y + LineHeight_ > Margins.PBottom) {
        Pages_.push_back({i, piece, pos, range});
        y = Margins.PTop;
      }
      y += LineHeight_;
      if (single) break;
      // The pieces counted here must match the pieces RenderPage draws, because page records name
      // a (line, piece) pair as the point to stop at.
      pos = wrapper.NextLineStart(text, pos);
      ++piece;
      if (pos.Byte >= text.size()) break;
    }
    // The state is carried forward after each line, so the next line's records hold the state it
    // starts in.
    if (highlight) {
      ScanLine(i, range, false);
      range = NextRange_;
    }
  }
}

void TCodePrint::PrintLineNumber(TCanvas& canvas, int line, int y) {
  // Example: index 9 with LineOffset 0 prints "10: ". Its right end sits at PLeft, four cells into
  // the left margin.
  const std::string number = std::to_string(line + 1 + LineOffset) + ": ";
  SelectStyle(canvas, Font_.Style);
  canvas.SetTextColor(clBlack);
  canvas.TextOut(Margins.PLeft - int(number.size()) * CharWidth_, y, number, CharWidth_, true);
}

void TCodePrint::SelectStyle(TCanvas& canvas, TFontStyles style) {
  // CanvasStyle_ caches the style on the canvas; RenderPage sets it to -1 at the start of each
  // page.
  if (CanvasStyle_ == int(style)) return;
  CanvasStyle_ = style;
  canvas.SetFont({Font_.Name, Font_.Size, style});
}

void TCodePrint::DrawPiece(TCanvas& canvas, std::string_view text, TPrintPos from, TPrintPos to,
                           const std::vector<TRun>& runs, int y) {
  if (runs.empty()) return;
  // upper_bound finds the first run starting after from.Byte, and stepping back gives the run that
  // contains it. Example: runs at 0, 4, 9 with from.Byte 6 give the run at 4.
  auto run = std::upper_bound(runs.begin(), runs.end(), from.Byte,
                              [](std::size_t byte, const TRun& r) { return byte < r.Byte; });
  if (run != runs.begin()) --run;
  const TPrintLineWrapper wrapper = Wrapper();
  TPrintPos pos = from;
  int segmentCol = from.Col;
  Utf8_.clear();
  // Draws the gathered text in the current run's look, at its column relative to the piece start,
  // then starts a new segment at pos.Col.
  auto flush = [&] {
    if (!Utf8_.empty()) {
      SelectStyle(canvas, run->Style);
      canvas.SetTextColor(run->Fg);
      canvas.SetBrushColor(run->Bg);
      canvas.TextOut(Margins.PLeft + (segmentCol - from.Col) * CharWidth_, y, Utf8_, CharWidth_,
                     run->Bg == Color);
      Utf8_.clear();
    }
    segmentCol = pos.Col;
  };
  // The column test keeps the loop going when to falls inside a tab at the same byte, so the part
  // of the tab before the break is drawn.
  while (pos.Byte < to.Byte || (pos.Byte == to.Byte && pos.Col < to.Col)) {
    if (run + 1 != runs.end() && (run + 1)->Byte <= pos.Byte) {
      flush();
      while (run + 1 != runs.end() && (run + 1)->Byte <= pos.Byte) ++run;
    }
    char32_t ch;
    int bytes;
    int cells = wrapper.CellsAt(text, pos, ch, bytes);
    if (pos.Byte == to.Byte) cells = to.Col - pos.Col;  // the part of a tab before the break
    if (ch == '\t') {
      Utf8_.append(std::size_t(cells), ' ');
    } else {
      AppendUtf8(Utf8_, ch);
    }
    pos.Col += cells;
    // At to.Byte the byte stays put, and the loop ends through the column reaching to.Col.
    if (pos.Byte < to.Byte) pos.Byte += std::size_t(bytes);
  }
  flush();
}

void TCodePrint::RenderPage(TCanvas& canvas, int pageNum) {
  // Page numbers outside 1 to PageCount are ignored.
  if (pageNum < 1 || pageNum > PageCount()) return;
  const int lineCount = Lines_ ? Lines_->GetCount() : 0;
  canvas.SetFont(Font_);
  Margins.ComputePagePixels(canvas, pageNum, lineCount + LineOffset, LineNumbersInMargin,
                            LineNumbers, PrinterInfo_);
  canvas.SetBrushColor(Color);
  // Fills the text area with the background colour before anything is drawn.
  canvas.FillRect({Margins.PLeft, Margins.PTop, Margins.PRight, Margins.PBottom});
  Header.DrawHeaderFooter(canvas, pageNum + PageOffset);
  CanvasStyle_ = -1;

  const TPageStart& start = Pages_[std::size_t(pageNum - 1)];
  const int endLine = EndLine();
  // Drawing stops at the next page's start, or for the last page at the end of the printed lines.
  const TPageStart stop = pageNum < PageCount() ? Pages_[std::size_t(pageNum)]
                                                : TPageStart{endLine, 0, {}, 0};
  const TPrintLineWrapper wrapper = Wrapper();
  int y = Margins.PTop;
  int line = start.Line;
  int piece = start.Piece;
  TPrintPos pos = start.Pos;
  TCodeRangeState range = start.Range;
  while (line < endLine && !(line == stop.Line && piece == stop.Piece)) {
    const std::string_view text = LineText(line);
    const std::vector<TRun>& runs = RunsOf(line, range);
    // Only the first piece of a line carries its number.
    if (piece == 0 && LineNumbers) PrintLineNumber(canvas, line, y);
    bool done = false;
    while (!(line == stop.Line && piece == stop.Piece)) {
      const TPrintPos next = wrapper.NextLineStart(text, pos);
      // Unwrapped, a line is cut at the right margin.
      const TPrintPos to = Wrap ? next : wrapper.CutAfter(text, pos, MaxChars_);
      DrawPiece(canvas, text, pos, to, runs, y);
      y += LineHeight_;
      ++piece;
      pos = next;
      if (pos.Byte >= text.size()) {
        done = true;
        break;
      }
    }
    // A line cut by the page end fires no event here, so OnPrintLine fires once per line, on the
    // page where the line ends (1-based line number).
    if (!done) break;
    if (OnPrintLine) OnPrintLine(*this, line + 1, pageNum);
    // NextRange_ comes from the last scan in RunsOf. It is the state of the next line when this
    // line was scanned from its own start state.
    range = NextRange_;
    ++line;
    piece = 0;
    pos = {};
  }
  Footer.DrawHeaderFooter(canvas, pageNum + PageOffset);
  canvas.SetFont(Font_);
}

bool TCodePrint::ReportStatus(TCodePrintStatus status, int page) {
  // Cleared on each call; the handler sets abort to stop printing.
  Abort_ = false;
  if (OnPrintStatus) OnPrintStatus(*this, status, page, Abort_);
  return Abort_;
}

TCodePrintResult TCodePrint::PrintInto(TPrintJob& job, int first, int last, bool newSheet) {
  if (!RoomForText_) return TCodePrintResult::prNoRoom;
  // last below 0 or beyond the pages means the last page, and first is raised to at least 1.
  if (last < 0 || last > PageCount()) last = PageCount();
  first = std::max(first, 1);
  if (first > last) return TCodePrintResult::prNoPages;
  Printing_ = true;
  bool aborted = ReportStatus(TCodePrintStatus::psBegin, first);
  // Collated copies: each copy prints the whole range before the next starts, and at least one
  // copy is printed.
  for (int copy = 0; copy < std::max(1, Copies) && !aborted; ++copy)
    for (int i = first; i <= last && !aborted; ++i) {
      // Example: first 2 and last 5 print pages 5, 4, 3, 2.
      const int page = LastPageFirst ? last - (i - first) : i;
      // With newSheet false, only the very first page goes onto the current sheet; every later
      // page starts a new one.
      if (newSheet) job.NewPage();
      newSheet = true;
      aborted = ReportStatus(TCodePrintStatus::psNewPage, page);
      if (!aborted) RenderPage(job.Canvas(), page);
    }
  // psEnd is reported only when nothing was aborted. An abort at any point cancels the whole job.
  if (!aborted) aborted = ReportStatus(TCodePrintStatus::psEnd, last);
  Printing_ = false;
  if (aborted) {
    job.Abort();
    return TCodePrintResult::prAborted;
  }
  return TCodePrintResult::prPrinted;
}

TCodePrintResult TCodePrint::PrintPages(TPrintJob& job, int first, int last) {
  // An empty selection returns before anything is prepared or opened.
  if (SelectedOnly && Selection_.Empty()) return TCodePrintResult::prNoPages;
  PreparePages(job.MeasureCanvas(), job.Geometry());
  if (!RoomForText_) return TCodePrintResult::prNoRoom;
  const int lastPage = last < 0 || last > PageCount() ? PageCount() : last;
  if (std::max(first, 1) > lastPage) return TCodePrintResult::prNoPages;
  // The job title is DocTitle, or Title when DocTitle is empty.
  if (!job.Begin(DocTitle.empty() ? Title : DocTitle)) return TCodePrintResult::prRefused;
  const TCodePrintResult result = PrintInto(job, first, last, false);
  if (result != TCodePrintResult::prPrinted) return result;
  // Pages that printed fully still count as failed if the job cannot be ended.
  return job.End() ? TCodePrintResult::prPrinted : TCodePrintResult::prFailed;
}

}  // namespace velmora
