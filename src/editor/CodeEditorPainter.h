// Paints an editor through a canvas: the gutter with line numbers and marks,
// the text coloured token by token with selection, special lines and the
// right edge. Only the visible columns of each line are copied.
#pragma once

#include <string>

#include "editor/CodeEditor.h"
#include "platform/Canvas.h"
#include "platform/TextEncoding.h"

namespace velmora {

class TCodeCustomHighlighter;

class TCodeEditorPainter {
 public:
  // Paints everything of the editor that lies in clip (client pixels) and
  // leaves the canvas with the editor's font and colours.
  static void Paint(TCustomCodeEditor& editor, TCanvas& canvas, const TRect& clip);

 private:
  // Colours of one line: unselected text and fill, and the selection.
  struct TLineColors {
    TColor Fg, Bg, SelFg, SelBg;
    bool Special;
  };
  // Text waiting to be drawn in one style and colour pair.
  struct TRun {
    int Col = 0;  // screen column of the first byte
    std::string Text;
    TFontStyles Style = 0;
    TColor Fg = clNone, Bg = clNone;
  };

  TCodeEditorPainter(TCustomCodeEditor& editor, TCanvas& canvas, const TRect& clip);

  void PaintGutter(int firstLine, int lastLine);
  void PaintLineNumbers(int firstLine, int lastLine);
  void PaintMarks(int firstLine, int lastLine);
  void PaintText(int firstLine, int lastLine);
  void PaintLine(int line);
  void PaintTokens(int line, const TLineColors& colors);
  void PaintPlainText(int line, const TLineColors& colors);
  void FlushRun(TRun& run, const TLineColors& colors);
  void DrawPiece(int col, std::string_view bytes, TFontStyles style, TColor fg, TColor bg);
  void DrawDoubleBytes(int x, std::string_view bytes);
  bool LeftSideCutsPair(std::string_view raw) const;
  void FillLineRest(int fromCol, const TLineColors& colors);

  int ColX(int col) const { return TextOffset_ + (col - 1) * CharWidth_; }
  // Cells of run text, and where the text after a number of cells begins.
  int CellsOf(std::string_view text) const;
  std::size_t OffsetOfCell(std::string_view text, int cells) const;
  int LineY(int line) const;
  bool IsSelected(int col) const { return col >= SelStart_ && col < SelEnd_; }

  TCustomCodeEditor& Editor_;
  TCanvas& Canvas_;
  TRect Clip_;
  TCodeCustomHighlighter* Highlighter_;
  int CharWidth_;
  int LineHeight_;
  int GutterWidth_;
  int TextLeft_;    // first pixel right of the gutter strip
  int TextOffset_;  // x of column 1
  int FirstCol_ = 1;
  int LastCol_ = 0;
  TColor Background_;
  const TTextEncoding* Utf8_;  // the document's encoding when it is UTF-8
  const TCodePage* Page_;      // else its code page

  // Selection in screen columns; SelFirst_/SelLast_ are text positions.
  bool HasSel_ = false;
  TCodePoint SelFirst_, SelLast_;
  int SelFirstCol_ = 0, SelLastCol_ = 0;
  // Selected screen columns [SelStart_, SelEnd_) of the line being painted.
  int SelStart_ = 0, SelEnd_ = 0;
  int Y_ = 0;  // top of the line being painted
  int FontStyle_ = -1;  // style last set on the canvas, -1 for none
};

}  // namespace velmora
