// Paints the gutter and the visible text of an editor through a canvas.
#include "editor/CodeEditorPainter.h"

#include <algorithm>
#include <climits>

#include "editor/CodeBookmarkGlyphs.h"
#include "editor/CodeTextDrawer.h"
#include "highlight/CodeHighlighter.h"
#include "platform/TextEncoding.h"
#include "platform/UnicodeText.h"

namespace velmora {

namespace {

// An open end of a selection span.
constexpr int kFarCol = INT_MAX / 2;

bool AllSpaces(std::string_view text) { return text.find_first_not_of(" \t") == text.npos; }

// The column a tab at col (1-based) moves to.
int TabStopAfter(int col, int tabWidth) {
  const int zeroBased = col - 1;
  if (tabWidth <= 1) return col + 1;
  return zeroBased + tabWidth - zeroBased % tabWidth + 1;
}

// On a double-byte page, a column on the second cell of a pair moves past
// the pair: a selection edge there takes the pair whole to the side of its
// first byte, so no pair is ever drawn as two halves.
int ColPastPair(std::string_view raw, int tabWidth, const TCodePage& page, int col) {
  int c = 1;
  for (std::size_t i = 0; i < raw.size() && c < col;) {
    if (raw[i] == '\t') {
      c = TabStopAfter(c, tabWidth);
      ++i;
      continue;
    }
    const int len = page.CharBytes(raw, i);
    if (len == 2 && col == c + 1) return c + 2;
    c += len;
    i += std::size_t(len);
  }
  return col;
}

// Walks a line's bytes in screen columns (1-based), expanding tabs, and
// collects the expanded text that falls into a window of columns. Lines
// whose cells are their bytes map byte i to column i + 1, so they are sliced
// directly instead of walked. In a UTF-8 document (utf8 given) the text is
// collected as it is shown: whole characters, each in its cells, a byte that
// is no valid UTF-8 as the replacement character; a position inside a
// character moves on to its end, so a token boundary never splits it.
class TColumnWalker {
 public:
  TColumnWalker(std::string_view raw, int tabWidth, bool identity, const TTextEncoding* utf8)
      : Raw_(raw), TabWidth_(tabWidth), Identity_(identity), Utf8_(utf8) {}

  int Col() const { return Col_; }
  std::size_t Pos() const { return Pos_; }

  // Moves over the bytes up to offset `to`, appending the characters of
  // columns first..last to out. Stops as soon as the column passes last and
  // returns false then.
  bool Advance(std::size_t to, int first, int last, std::string& out) {
    to = std::min(to, Raw_.size());
    if (to <= Pos_) return Col_ <= last;  // already past (a pair taken whole)
    if (Identity_) {
      long lo = std::max<long>(long(Pos_) + 1, first);
      long hi = std::min<long>(long(to) + 1, long(last) + 1);
      if (lo < hi) {
        std::size_t at = out.size();
        out.append(Raw_.substr(std::size_t(lo - 1), std::size_t(hi - lo)));
        // A tab that advances one column shows as one space.
        std::replace(out.begin() + long(at), out.end(), '\t', ' ');
      }
      Pos_ = to;
      Col_ = int(std::min<std::size_t>(to, kFarCol)) + 1;
      return Col_ <= last;
    }
    if (Utf8_) return AdvanceUtf8(to, first, last, out);
    while (Pos_ < to) {
      char c = Raw_[Pos_];
      int next = c == '\t' ? NextTabStop(Col_) : Col_ + 1;
      if (next > first && Col_ <= last) {
        if (c == '\t')
          out.append(std::size_t(std::min(next, last + 1) - std::max(Col_, first)), ' ');
        else
          out.push_back(c);
      }
      Col_ = next;
      ++Pos_;
      if (Col_ > last) return false;
    }
    return true;
  }

 private:
  bool AdvanceUtf8(std::size_t to, int first, int last, std::string& out) {
    while (Pos_ < to) {
      if (Raw_[Pos_] == '\t') {
        int next = NextTabStop(Col_);
        if (next > first && Col_ <= last)
          out.append(std::size_t(std::min(next, last + 1) - std::max(Col_, first)), ' ');
        Col_ = next;
        ++Pos_;
      } else {
        const std::size_t end = Utf8_->NextCharPos(Raw_, Pos_);
        const int next = Col_ + Utf8_->CellsAt(Raw_, Pos_);
        if (next > first && Col_ <= last) {
          if (Col_ < first)  // a wide character cut by the window's left side
            out.append(std::size_t(next - first), ' ');
          else
            out += Utf8_->ToUtf8(Raw_.substr(Pos_, end - Pos_));
        }
        Col_ = next;
        Pos_ = end;
      }
      if (Col_ > last) return false;
    }
    return true;
  }

  int NextTabStop(int col) const { return TabStopAfter(col, TabWidth_); }

  std::string_view Raw_;
  int TabWidth_;
  bool Identity_;
  const TTextEncoding* Utf8_;
  std::size_t Pos_ = 0;
  int Col_ = 1;
};

// Byte offset of the text after its first `cells` cells; combining marks
// stay with their character.
std::size_t CellOffset(std::string_view utf8, int cells) {
  std::size_t i = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  while (i < utf8.size()) {
    char32_t c = 0;
    int len = DecodeUtf8(p + i, utf8.size() - i, c);
    int width = len ? CharCells(c) : 1;
    if (width > 0 && cells <= 0) break;
    cells -= width;
    i += len ? std::size_t(len) : 1;
  }
  return i;
}

}  // namespace

TCodeEditorPainter::TCodeEditorPainter(TCustomCodeEditor& editor, TCanvas& canvas,
                                       const TRect& clip)
    : Editor_(editor),
      Canvas_(canvas),
      Clip_(clip),
      Highlighter_(editor.Highlighter_),
      CharWidth_(std::max(1, editor.CharWidth_)),
      LineHeight_(std::max(1, editor.LineHeight_)),
      GutterWidth_(std::max(0, editor.GutterWidth_)),
      TextLeft_(GutterWidth_ + 2),
      TextOffset_(TextLeft_ - (editor.LeftCol_ - 1) * CharWidth_),
      Background_(editor.Color_),
      Utf8_(editor.Lines_->Encoding().IsUtf8() ? &editor.Lines_->Encoding() : nullptr),
      Page_(&editor.Lines_->Encoding().Page()) {
  if (Highlighter_) {
    const TCodeHighlighterAttributes* space = Highlighter_->DefaultAttribute(arWhitespace);
    if (space && space->Background() != clNone) Background_ = space->Background();
  }
}

void TCodeEditorPainter::Paint(TCustomCodeEditor& editor, TCanvas& canvas, const TRect& clip) {
  if (clip.IsEmpty()) return;
  TCodeEditorPainter painter(editor, canvas, clip);
  const int top = editor.TopRow_;
  const int lh = painter.LineHeight_;
  const int firstRow = top + std::max(0, clip.Top) / lh;
  const int lastRow = top + std::max(0, clip.Bottom - 1) / lh;
  const int count = editor.Lines_->Count();

  if (clip.Left < painter.GutterWidth_)
    painter.PaintGutter(firstRow, std::min(lastRow, std::max(1, count)));
  if (clip.Right > painter.GutterWidth_) painter.PaintText(firstRow, std::min(lastRow, count));

  canvas.SetFont(editor.Font_);
  canvas.SetBrushColor(editor.Color_);
  canvas.SetTextColor(editor.FontColor_);
}

int TCodeEditorPainter::LineY(int line) const { return (line - Editor_.TopRow_) * LineHeight_; }

// --- gutter ---

void TCodeEditorPainter::PaintGutter(int firstLine, int lastLine) {
  const TCodeGutter& gutter = Editor_.Gutter_;
  const int fillRight = GutterWidth_ - 2;
  if (gutter.ShowLineNumbers()) {
    PaintLineNumbers(firstLine, lastLine);
  } else if (fillRight > Clip_.Left) {
    Canvas_.SetBrushColor(gutter.Color());
    Canvas_.FillRect({std::max(0, Clip_.Left), Clip_.Top, std::min(Clip_.Right, fillRight),
                      Clip_.Bottom});
  }
  // The separator: a light line, then one in the gutter colour.
  if (Clip_.Right > fillRight && GutterWidth_ >= 2) {
    Canvas_.SetPenColor(clWindow);
    Canvas_.Line(GutterWidth_ - 2, Clip_.Top, GutterWidth_ - 2, Clip_.Bottom - 1);
    Canvas_.SetPenColor(gutter.Color());
    Canvas_.Line(GutterWidth_ - 1, Clip_.Top, GutterWidth_ - 1, Clip_.Bottom - 1);
  }
  if (Editor_.BookMarkOptions_.GlyphsVisible() && Editor_.Marks_.Count() > 0)
    PaintMarks(firstLine, lastLine);
}

void TCodeEditorPainter::PaintLineNumbers(int firstLine, int lastLine) {
  const TCodeGutter& gutter = Editor_.Gutter_;
  const int right = GutterWidth_ - 2;
  if (gutter.UseFontStyle()) {
    Canvas_.SetFont(gutter.Font());
    Canvas_.SetTextColor(gutter.FontColor());
  } else {
    TCanvasFont plain = Editor_.Font_;
    plain.Style = 0;
    Canvas_.SetFont(plain);
    Canvas_.SetTextColor(Editor_.FontColor_);
  }
  FontStyle_ = -1;
  const TFontMetrics m = Canvas_.Metrics();
  const int cell = std::max(1, m.CharWidth);
  Canvas_.SetBrushColor(gutter.Color());
  for (int line = firstLine; line <= lastLine; ++line) {
    const int y = LineY(line);
    Canvas_.FillRect({0, y, right, y + LineHeight_});
    std::string text = gutter.LineNumberText(line);
    int x = GutterWidth_ - gutter.RightOffset() - 2 - int(text.size()) * cell;
    Canvas_.TextOut(x, y + (LineHeight_ - m.LineHeight) / 2, text, cell, true);
  }
  const int below = std::max(Clip_.Top, LineY(std::max(firstLine, lastLine + 1)));
  if (below < Clip_.Bottom) Canvas_.FillRect({0, below, right, Clip_.Bottom});
}

void TCodeEditorPainter::PaintMarks(int firstLine, int lastLine) {
  if (lastLine < firstLine) return;
  const TCodeBookMarkOpt& options = Editor_.BookMarkOptions_;
  const TCodeImageList* images = options.BookmarkImages();
  std::vector<int> offsets(std::size_t(lastLine - firstLine + 1), 0);
  for (int group = 0; group < 2; ++group) {
    const bool firstGroup = group == 0;
    const bool bookmarks = firstGroup == options.DrawBookmarksFirst();
    for (int i = 0; i < Editor_.Marks_.Count(); ++i) {
      const TCodeMark& mark = *Editor_.Marks_.At(i);
      const int line = mark.MarkLine();
      if (!mark.Shown() || mark.IsBookmark() != bookmarks || line < firstLine || line > lastLine)
        continue;
      int& offset = offsets[std::size_t(line - firstLine)];
      const int top = LineY(line);
      const int index = mark.GlyphIndex();
      if (!images || mark.UsesBuiltinGlyphs()) {
        if (index < 0 || index >= kBookmarkGlyphCount) continue;
        DrawBookmarkGlyph(Canvas_, index, options.LeftMargin() + offset,
                          top + (LineHeight_ - kBookmarkGlyphHeight) / 2, top, top + LineHeight_);
      } else {
        if (index < 0 || index >= images->Count) continue;
        // First-group images share the first position; the others follow it.
        if (firstGroup)
          offset = 0;
        else if (offset == 0)
          offset = options.Xoffset();
        if (images->Draw) images->Draw(Canvas_, index, options.LeftMargin() + offset, top);
      }
      offset += options.Xoffset();
    }
  }
}

// --- text ---

void TCodeEditorPainter::PaintText(int firstLine, int lastLine) {
  FirstCol_ = Editor_.LeftCol_ + std::max(0, Clip_.Left - TextLeft_) / CharWidth_;
  LastCol_ = Editor_.LeftCol_ + (Clip_.Right - TextLeft_ + CharWidth_ - 1) / CharWidth_ - 1;

  if (Clip_.Left < TextLeft_) {
    Canvas_.SetBrushColor(Background_);
    Canvas_.FillRect({std::max(GutterWidth_, Clip_.Left), Clip_.Top, TextLeft_, Clip_.Bottom});
  }

  HasSel_ = Editor_.HasSelection() && !(Editor_.HideSelection_ && !Editor_.Focused_);
  if (HasSel_) {
    SelFirst_ = Editor_.SelFirst();
    SelLast_ = Editor_.SelLast();
    SelFirstCol_ = Editor_.TextToScreenCol(SelFirst_);
    SelLastCol_ = Editor_.TextToScreenCol(SelLast_);
    if (Editor_.SelectionMode_ == smColumn && SelFirstCol_ > SelLastCol_)
      std::swap(SelFirstCol_, SelLastCol_);
  }

  for (int line = firstLine; line <= lastLine; ++line) PaintLine(line);

  const int below = std::max(Clip_.Top, LineY(std::max(firstLine, lastLine + 1)));
  if (below < Clip_.Bottom) {
    Canvas_.SetBrushColor(Background_);
    Canvas_.FillRect({std::max(TextLeft_, Clip_.Left), below, Clip_.Right, Clip_.Bottom});
  }

  // The right edge is drawn last, over text and fills, so it runs unbroken.
  if (Editor_.RightEdge_ > 0) {
    const long edge = long(TextOffset_) + long(Editor_.RightEdge_) * CharWidth_;
    if (edge >= TextLeft_ && edge >= Clip_.Left && edge < Clip_.Right) {
      Canvas_.SetPenColor(Editor_.RightEdgeColor_);
      Canvas_.Line(int(edge), Clip_.Top, int(edge), Clip_.Bottom - 1);
    }
  }
}

void TCodeEditorPainter::PaintLine(int line) {
  Y_ = LineY(line);

  SelStart_ = SelEnd_ = 0;
  if (HasSel_ && line >= SelFirst_.Y && line <= SelLast_.Y) {
    switch (Editor_.SelectionMode_) {
      case smLine:
        SelStart_ = 1;
        SelEnd_ = kFarCol;
        break;
      case smColumn:
        SelStart_ = SelFirstCol_;
        SelEnd_ = SelLastCol_;
        break;
      case smNormal:
        SelStart_ = line == SelFirst_.Y ? SelFirstCol_ : 1;
        SelEnd_ = line == SelLast_.Y ? SelLastCol_ : kFarCol;
        break;
    }
    if (!Utf8_ && Page_->DoubleByte()) {
      const std::string_view raw = Editor_.Lines_->LineView(line - 1);
      const int tabWidth = Editor_.Lines_->TabWidth();
      SelStart_ = ColPastPair(raw, tabWidth, *Page_, SelStart_);
      if (SelEnd_ < kFarCol) SelEnd_ = ColPastPair(raw, tabWidth, *Page_, SelEnd_);
    }
  }

  TColor fg = Editor_.FontColor_;
  TColor bg = Background_;
  bool special = false;
  if (Editor_.OnSpecialLineColors) Editor_.OnSpecialLineColors(Editor_, line, special, fg, bg);
  TLineColors colors{fg, bg, Editor_.SelectedColor_.Foreground(),
                     Editor_.SelectedColor_.Background(), special};
  if (special) {
    colors.SelFg = bg;
    colors.SelBg = fg;
  } else if (Highlighter_) {
    // Colours of a line not reported as special only apply without a highlighter.
    colors.Fg = Editor_.FontColor_;
    colors.Bg = Background_;
  }

  // Tokens must be scanned from the line start; a line of megabytes (a data
  // blob) would block every frame, so it is drawn plain.
  constexpr std::size_t kLongestHighlightedLine = 1u << 20;
  if (Highlighter_ && Editor_.Lines_->LineView(line - 1).size() <= kLongestHighlightedLine)
    PaintTokens(line, colors);
  else
    PaintPlainText(line, colors);
}

void TCodeEditorPainter::PaintPlainText(int line, const TLineColors& colors) {
  TCodeStringList& lines = *Editor_.Lines_;
  std::string_view raw = lines.LineView(line - 1);
  TColumnWalker walker(raw, lines.TabWidth(), lines.CellsAreBytes(line - 1), Utf8_);
  TRun run;
  run.Col = FirstCol_;
  run.Style = Editor_.Font_.Style;
  run.Fg = colors.Fg;
  run.Bg = colors.Bg;
  walker.Advance(raw.size(), FirstCol_, LastCol_, run.Text);
  if (LeftSideCutsPair(raw) && !run.Text.empty()) run.Text[0] = ' ';
  FlushRun(run, colors);
  FillLineRest(std::max(FirstCol_, walker.Col()), colors);
}

void TCodeEditorPainter::PaintTokens(int line, const TLineColors& colors) {
  TCodeStringList& lines = *Editor_.Lines_;
  TCodeCustomHighlighter& hl = *Highlighter_;
  std::string_view raw = lines.LineView(line - 1);
  TColumnWalker walker(raw, lines.TabWidth(), lines.CellsAreBytes(line - 1), Utf8_);

  const bool specialRuns = colors.Special && !(Editor_.Options_ & eoSpecialLineDefaultFg);
  const bool wholeSelected = SelStart_ <= FirstCol_ && SelEnd_ > LastCol_;
  // A token that ends between the two bytes of a pair takes the pair along
  // (a trail byte may look like a backslash or a quote to a highlighter).
  const bool pairs = !Utf8_ && Page_->DoubleByte();
  std::size_t pairScan = 0;
  bool cutPair = LeftSideCutsPair(raw);
  TRun run;
  std::string piece;
  // Adds the visible part of one token to the pending run, or draws the run
  // first when the token cannot join it.
  auto add = [&](int col, TFontStyles style, TColor fg, TColor bg, bool spaces) {
    if (!run.Text.empty()) {
      constexpr TFontStyles kLined = fsUnderline | fsStrikeOut;
      bool sameStyle = style == run.Style || (spaces && !((style | run.Style) & kLined));
      bool sameColors =
          specialRuns || wholeSelected || (bg == run.Bg && (fg == run.Fg || spaces));
      if (!sameStyle || !sameColors) FlushRun(run, colors);
    }
    if (run.Text.empty()) {
      run.Col = col;
      run.Style = style;
      run.Fg = fg;
      run.Bg = bg;
    }
    run.Text += piece;
  };

  const TCodeRangeState range = lines.LineRange(line - 1);
  if (range == kRangeUnknown)
    hl.ResetRangeState();
  else
    hl.SetRangeState(range);
  hl.StartLine(raw, line - 1);
  bool more = true;
  while (more && !hl.AtLineEnd()) {
    const std::string_view token = hl.TokenView();
    const std::size_t start = std::size_t(hl.TokenStart());
    piece.clear();
    walker.Advance(start, FirstCol_, LastCol_, piece);  // tokens have no gaps: a guard only
    const int col = walker.Col();
    if (col > LastCol_) break;
    piece.clear();
    std::size_t end = start + token.size();
    if (pairs) {
      while (pairScan < end) pairScan += std::size_t(Page_->CharBytes(raw, pairScan));
      end = pairScan;
    }
    more = walker.Advance(end, FirstCol_, LastCol_, piece);
    if (cutPair && !piece.empty()) {
      piece[0] = ' ';
      cutPair = false;
    }
    if (!piece.empty()) {
      TFontStyles style = Editor_.Font_.Style;
      TColor fg = Editor_.FontColor_;
      TColor bg = Background_;
      if (const TCodeHighlighterAttributes* attr = hl.TokenAttribute()) {
        style = attr->Style();
        if (attr->Foreground() != clNone) fg = attr->Foreground();
        if (attr->Background() != clNone) bg = attr->Background();
      }
      add(std::max(col, FirstCol_), style, fg, bg, AllSpaces(token));
    }
    hl.NextToken();
  }
  // Scanning ends at a NUL byte; whatever follows is still text to show.
  if (more && walker.Pos() < raw.size() && walker.Col() <= LastCol_) {
    const int col = walker.Col();
    piece.clear();
    walker.Advance(raw.size(), FirstCol_, LastCol_, piece);
    if (!piece.empty())
      add(std::max(col, FirstCol_), Editor_.Font_.Style, Editor_.FontColor_, Background_, false);
  }
  FlushRun(run, colors);
  FillLineRest(std::max(FirstCol_, walker.Col()), colors);
}

// The window's first column on the second cell of a pair: that cell shows
// blank, as a wide character cut by the left side does.
bool TCodeEditorPainter::LeftSideCutsPair(std::string_view raw) const {
  return !Utf8_ && Page_->DoubleByte() && FirstCol_ > 1 &&
         ColPastPair(raw, Editor_.Lines_->TabWidth(), *Page_, FirstCol_) != FirstCol_;
}

// Draws the run split at the selection, each part in its colours.
int TCodeEditorPainter::CellsOf(std::string_view text) const {
  return Utf8_ ? TextCells(text) : int(text.size());
}

std::size_t TCodeEditorPainter::OffsetOfCell(std::string_view text, int cells) const {
  return Utf8_ ? CellOffset(text, cells) : std::size_t(cells);
}

void TCodeEditorPainter::FlushRun(TRun& run, const TLineColors& colors) {
  if (run.Text.empty()) return;
  const int c0 = run.Col;
  const int c1 = c0 + CellsOf(run.Text);
  const int s = std::clamp(SelStart_, c0, c1);
  const int e = std::clamp(SelEnd_, s, c1);
  const TColor fg =
      colors.Special && !(Editor_.Options_ & eoSpecialLineDefaultFg) ? colors.Fg : run.Fg;
  const TColor bg = colors.Special ? colors.Bg : run.Bg;
  std::string_view text(run.Text);
  const std::size_t so = OffsetOfCell(text, s - c0);
  const std::size_t eo = OffsetOfCell(text, e - c0);
  if (s > c0) DrawPiece(c0, text.substr(0, so), run.Style, fg, bg);
  if (e > s) DrawPiece(s, text.substr(so, eo - so), run.Style, colors.SelFg, colors.SelBg);
  if (c1 > e) DrawPiece(e, text.substr(eo), run.Style, fg, bg);
  run.Text.clear();
}

void TCodeEditorPainter::DrawPiece(int col, std::string_view bytes, TFontStyles style, TColor fg,
                                   TColor bg) {
  if (FontStyle_ != style) {
    Canvas_.SetFont(Editor_.TextDrawer_->FontOf(style));
    FontStyle_ = style;
  }
  Canvas_.SetTextColor(fg);
  Canvas_.SetBrushColor(bg);
  const int x = ColX(col);
  // UTF-8 runs are collected as shown; 8-bit ones are still the document's bytes.
  if (!Utf8_ && Page_->DoubleByte())
    DrawDoubleBytes(x, bytes);
  else
    Canvas_.TextOut(x, Y_, Utf8_ ? std::string(bytes) : Page_->ToUtf8(bytes), CharWidth_, false);
  // A taller line (extra spacing, an italic variant) leaves a band below the glyphs.
  const int cellHeight = Editor_.TextDrawer_->CellHeight(style);
  if (cellHeight < LineHeight_)
    Canvas_.FillRect({x, Y_ + cellHeight, x + CellsOf(bytes) * CharWidth_, Y_ + LineHeight_});
}

// Columns count bytes, so a pair is one glyph over its two cells. Pairs whose
// character is narrow get a cell pair of their own; the rest go out in runs.
void TCodeEditorPainter::DrawDoubleBytes(int x, std::string_view bytes) {
  std::string text;
  int runX = x, cells = 0;
  auto flush = [&] {
    if (!text.empty()) Canvas_.TextOut(runX, Y_, text, CharWidth_, false);
    text.clear();
    runX += cells * CharWidth_;
    cells = 0;
  };
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (Page_->CharBytes(bytes, i) == 2) {
      const char32_t c = Page_->PairToUnicode(b, static_cast<unsigned char>(bytes[i + 1]));
      if (CharCells(c) == 2) {
        AppendUtf8(text, c);
        cells += 2;
      } else {
        flush();
        std::string one;
        AppendUtf8(one, c);
        Canvas_.TextOut(runX, Y_, one, 2 * CharWidth_, false);
        runX += 2 * CharWidth_;
      }
      i += 2;
    } else {
      const char32_t c = Page_->ToUnicode(b);
      AppendUtf8(text, CharCells(c) == 1 ? c : char32_t(kReplacementChar));
      ++cells;
      ++i;
    }
  }
  flush();
}

// Fills from column fromCol to the clip's right side: selected columns in
// the selection colour, the rest in the line's background.
void TCodeEditorPainter::FillLineRest(int fromCol, const TLineColors& colors) {
  const int right = Clip_.Right;
  auto xOf = [&](int col) { return std::min(right, ColX(std::min(col, LastCol_ + 1))); };
  const int x0 = xOf(fromCol);
  if (x0 >= right) return;
  int sx = x0;
  int ex = x0;
  if (SelEnd_ > SelStart_ && SelEnd_ > fromCol) {
    sx = xOf(std::max(fromCol, SelStart_));
    ex = SelEnd_ > LastCol_ ? right : xOf(SelEnd_);
  }
  const int bottom = Y_ + LineHeight_;
  Canvas_.SetBrushColor(colors.Bg);
  if (sx > x0) Canvas_.FillRect({x0, Y_, sx, bottom});
  if (ex < right) Canvas_.FillRect({ex, Y_, right, bottom});
  if (ex > sx) {
    Canvas_.SetBrushColor(colors.SelBg);
    Canvas_.FillRect({sx, Y_, ex, bottom});
  }
}

}  // namespace velmora
