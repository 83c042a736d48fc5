// The print engine: lays a document's lines out on pages (margins, line
// numbers, word wrapping, header and footer) and draws any page on any
// canvas, highlighted with the document's highlighter.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/CodeTypes.h"
#include "platform/Canvas.h"
#include "platform/PrintJob.h"
#include "print/CodePrintHeaderFooter.h"
#include "print/CodePrintMargins.h"
#include "print/PrintLineWrapper.h"
#include "print/PrintTextDecoder.h"

namespace velmora {

class TCodeCustomHighlighter;
class TCodeStringList;

enum class TCodePrintStatus { psBegin, psNewPage, psEnd };

enum class TCodePrintResult {
  prPrinted,
  prNoRoom,      // the margins leave no room for one character or one line
  prNoPages,     // the range holds no page of the document
  prRefused,     // the printer or the file did not take the job
  prAborted,     // a status handler stopped it
  prFailed,      // the job could not be finished
};

class TCodePrint {
 public:
  using TPrintLineEvent = std::function<void(TCodePrint& sender, int lineNumber, int pageNumber)>;
  using TPrintStatusEvent =
      std::function<void(TCodePrint& sender, TCodePrintStatus status, int pageNumber, bool& abort)>;

  TCodePrint();
  ~TCodePrint();

  int Copies = 1;
  THeader Header;
  TFooter Footer;
  TCodePrintMargins Margins;
  std::string Title;
  std::string DocTitle;
  bool Wrap = true;
  bool Highlight = true;
  bool Colors = false;
  bool LineNumbers = false;
  int LineOffset = 0;
  int PageOffset = 0;
  bool LineNumbersInMargin = false;
  TColor Color = clWhite;
  // Each copy from its last page to its first.
  bool LastPageFirst = false;
  // Prints only the text of Selection (the lines it spans, of each the bytes
  // it covers); with an empty selection nothing is printed.
  bool SelectedOnly = false;
  struct TSelection {
    int FirstLine = 0;  // from 0
    int LastLine = -1;
    // The bytes [first, second) of a line inside the selection.
    std::function<std::pair<std::size_t, std::size_t>(int line)> Span;
    bool Empty() const { return LastLine < FirstLine || !Span; }
  };
  void SetSelection(TSelection selection);
  TPrintLineEvent OnPrintLine;
  TPrintStatusEvent OnPrintStatus;

  // The text to print, read in place: the caller keeps it unchanged while
  // pages are laid out and drawn. decoder null: Windows-1252.
  void SetLines(const TCodeStringList* lines, const TPrintTextDecoder* decoder = nullptr);
  const TCodeStringList* Lines() const { return Lines_; }
  const TCanvasFont& Font() const { return Font_; }
  TColor FontColor() const { return FontColor_; }
  void SetFont(const TCanvasFont& font, TColor color = clBlack);
  TCodeCustomHighlighter* Highlighter() const { return Highlighter_; }
  void SetHighlighter(TCodeCustomHighlighter* highlighter);
  // Width of a tab stop in cells; 1 or less makes a tab one blank.
  int TabWidth() const { return TabWidth_; }
  void SetTabWidth(int width);

  // Reads the geometry, measures the fonts on canvas (at the printer's
  // resolution) and lays the pages out. Returns whether highlighting is used.
  bool PreparePages(TCanvas& canvas, const TPrintGeometry& geometry);
  // False when the margins leave no room for one character or one line.
  bool RoomForText() const { return RoomForText_; }
  // Whether other margins and line-number choices would leave room for one
  // character and one line of the font on that printer, on odd and even pages.
  bool RoomWith(const TCodePrintMargins& margins, bool lineNumbers, bool lineNumbersInMargin,
                TCanvas& canvas, const TPrintGeometry& geometry) const;
  // Pages of the last preparation; 0 before one.
  int PageCount() const { return int(Pages_.size()); }
  int CountPages(TCanvas& canvas, const TPrintGeometry& geometry);
  const TCodePrinterInfo& PrinterInfo() const { return PrinterInfo_; }

  // Draws page pageNum (from 1) of the last preparation.
  void RenderPage(TCanvas& canvas, int pageNum);

  // One job: Copies copies of pages first to last (-1: the last page), collated.
  TCodePrintResult PrintPages(TPrintJob& job, int first, int last);
  TCodePrintResult PrintDocument(TPrintJob& job) { return PrintPages(job, 1, -1); }
  // The pages into a job that already runs (several documents in one job);
  // newSheet starts with a new page. The text must be prepared on the job.
  TCodePrintResult PrintInto(TPrintJob& job, int first, int last, bool newSheet);
  bool Printing() const { return Printing_; }

  // Where a page begins: a source line and the printed piece of it.
  struct TPageStart {
    int Line = 0;
    int Piece = 0;
    TPrintPos Pos;
    TCodeRangeState Range = 0;
  };
  const std::vector<TPageStart>& Pages() const { return Pages_; }
  int MaxChars() const { return MaxChars_; }
  int CharWidth() const { return CharWidth_; }
  int LineHeight() const { return LineHeight_; }

 private:
  // A stretch of a source line in one style and colour.
  struct TRun {
    std::size_t Byte = 0;
    TFontStyles Style = 0;
    TColor Fg = clBlack;
    TColor Bg = clWhite;
  };
  bool HighlightInUse() const;
  // The lines printed: all, or those of the selection.
  int FirstLine() const;
  int EndLine() const;
  // The printed text of a line (clipped to the selection) and where it
  // starts in the line.
  std::string_view LineText(int line, std::size_t* offset = nullptr) const;
  TPrintLineWrapper Wrapper() const;
  void LayoutPages();
  void ScanLine(int line, TCodeRangeState range, bool collectRuns);
  const std::vector<TRun>& RunsOf(int line, TCodeRangeState range);
  void PrintLineNumber(TCanvas& canvas, int line, int y);
  // Sets the font style unless the canvas has it already (on this page).
  void SelectStyle(TCanvas& canvas, TFontStyles style);
  void DrawPiece(TCanvas& canvas, std::string_view text, TPrintPos from, TPrintPos to,
                 const std::vector<TRun>& runs, int y);
  bool ReportStatus(TCodePrintStatus status, int page);

  const TCodeStringList* Lines_ = nullptr;
  TSelection Selection_;
  std::unique_ptr<TPrintTextDecoder> DefaultDecoder_;
  const TPrintTextDecoder* Decoder_ = nullptr;
  TCanvasFont Font_{"Courier New", 10, 0};
  TColor FontColor_ = clBlack;
  TCodeCustomHighlighter* Highlighter_ = nullptr;
  int TabWidth_ = 8;

  TCodePrinterInfo PrinterInfo_;
  std::vector<TPageStart> Pages_;
  bool RoomForText_ = false;
  int CharWidth_ = 0;
  int LineHeight_ = 0;
  int MaxChars_ = 0;
  int MaxWidth_ = 0;
  int Ascent_ = 0;
  bool Printing_ = false;
  bool Abort_ = false;

  // The runs of one line, kept while its pieces span pages.
  int RunsLine_ = -1;
  std::vector<TRun> Runs_;
  TCodeRangeState NextRange_ = 0;
  std::string Utf8_;
  int CanvasStyle_ = -1;
};

}  // namespace velmora
