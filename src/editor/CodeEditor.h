// The editor control's engine: caret, selection in three modes, view and
// scrolling, movement commands, mouse handling, buffer reactions and status
// notifications. Painting goes through a canvas, window services through a
// host; no toolkit type appears here.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/CodeCommandDispatcher.h"
#include "editor/CodeEditorHost.h"
#include "editor/CodeMiscClasses.h"
#include "editor/CodeSearchTypes.h"
#include "editor/CodeTextBuffer.h"
#include "editor/CodeTypes.h"
#include "editor/CodeUndoList.h"
#include "platform/Canvas.h"

namespace velmora {

class TCodeCustomHighlighter;
class TCodeRegexSearch;
class TCodeSearch;
class TCodeTextDrawer;

enum class TCodeCaretType { ctVerticalLine, ctHorizontalLine, ctHalfBlock, ctBlock };

// Mouse buttons and modifier state of a mouse event.
enum class TMouseButton { mbLeft, mbRight, mbMiddle };

using TStatusChangeEvent = std::function<void(TCustomCodeEditor& sender, TCodeStatusChanges changes)>;
using TEditorNotifyEvent = std::function<void(TCustomCodeEditor& sender)>;
using TSpecialLineColorsEvent =
    std::function<void(TCustomCodeEditor& sender, int line, bool& special, TColor& fg, TColor& bg)>;
using TPlaceMarkEvent = std::function<void(TCustomCodeEditor& sender, TCodeMark*& mark)>;
using TGutterClickEvent =
    std::function<void(TCustomCodeEditor& sender, int x, int y, int line, TCodeMark* mark)>;
using TPaintEvent = std::function<void(TCustomCodeEditor& sender, TCanvas& canvas)>;
using TReplaceTextEvent =
    std::function<void(TCustomCodeEditor& sender, const std::string& search,
                       const std::string& replace, int line, int column, TCodeReplaceAction& action)>;
using TDropFilesEvent = std::function<void(TCustomCodeEditor& sender, int x, int y,
                                           const std::vector<std::string>& files)>;

constexpr TEditorOptions kDefaultEditorOptions =
    eoAutoIndent | eoDragDropEditing | eoDropFiles | eoScrollPastEol | eoShowScrollHint |
    eoSmartTabs | eoTabsToSpaces | eoSmartTabDelete | eoGroupUndo;

class TCustomCodeEditor {
 public:
  TCustomCodeEditor();
  virtual ~TCustomCodeEditor();
  TCustomCodeEditor(const TCustomCodeEditor&) = delete;
  TCustomCodeEditor& operator=(const TCustomCodeEditor&) = delete;

  // --- window ---
  // The window that shows the editor; null while there is none.
  void SetHost(TCodeEditorHost* host);
  TCodeEditorHost* Host() const { return Host_; }
  bool HandleAllocated() const { return Host_ != nullptr; }

  // --- text ---
  TCodeStringList& Lines() { return *Lines_; }
  const TCodeStringList& Lines() const { return *Lines_; }
  std::string CurrentLineText() const;
  void SetCurrentLineText(std::string_view text);

  // --- caret and selection ---
  TCodePoint CaretPos() const { return {CaretX_, CaretY_}; }
  int CaretCol() const { return CaretX_; }
  int CaretLine() const { return CaretY_; }
  void SetCaretPos(TCodePoint p) { MoveCaret(p); }
  void SetCaretCol(int col);
  void SetCaretLine(int line);
  int PreferredCol() const { return PreferredCol_; }
  void MoveCaret(TCodePoint p);

  TCodePoint SelAnchor() const { return SelAnchor_; }
  TCodePoint SelActive() const { return SelActive_; }
  void SetSelAnchor(TCodePoint p);
  void SetSelActive(TCodePoint p);
  TCodePoint SelFirst() const;
  TCodePoint SelLast() const;
  bool HasSelection() const;
  TCodeSelectionMode SelectionMode() const { return SelectionMode_; }
  void SetSelectionMode(TCodeSelectionMode mode);
  void PlaceCaretAndSelection(TCodePoint caret, TCodePoint anchor, TCodePoint active);
  void SelectAll();
  void SelectWord(TCodePoint p);
  bool IsInSelection(TCodePoint p) const;
  std::string WordAtCaret();

  // --- view ---
  int TopRow() const { return TopRow_; }
  int LeftCol() const { return LeftCol_; }
  void SetTopRow(int row);
  void SetLeftCol(int col);
  int VisibleRows() const { return VisibleRows_; }
  int VisibleCols() const { return VisibleCols_; }
  int CharWidth() const { return CharWidth_; }
  int LineHeight() const { return LineHeight_; }
  int GutterWidth() const { return GutterWidth_; }
  // x pixel of column 1.
  int TextOffset() const { return GutterWidth_ + 2 - (LeftCol_ - 1) * CharWidth_; }
  void EnsureCaretVisible();
  void HoldRepaint();
  void ReleaseRepaint();
  bool RepaintHeld() const { return HoldCount_ > 0; }
  void NoteStatusChange(TCodeStatusChanges changes);
  // 1-based line numbers; (-1, -1) means everything.
  void InvalidateLines(int first, int last);
  void InvalidateGutterLines(int first, int last);
  void InvalidateLine(int line) { InvalidateLines(line, line); }
  void InvalidateAll();
  // Recomputes the visible rows and columns after a size or font change.
  void SizeOrFontChanged(bool fontChanged);

  // --- positions and pixels ---
  TCodePoint PointToPos(int x, int y) const;
  int TextToScreenCol(TCodePoint p) const;
  int ScreenToTextCol(int line, int screenCol) const;
  TPoint PosToPixels(TCodePoint screenPos) const;
  // The start of the character a column lies in (UTF-8 documents; others
  // have one byte per character).
  int CharStartCol(int line, int x) const;
  // The column delta characters away; steps of more than one go by screen columns.
  int CharStepCol(int line, int x, int delta) const;
  // The status bar's column: characters before the caret, plus virtual space.
  int CaretCharCol() const;
  // The column of the charCol-th character of a line (the other way round).
  int CharColToTextCol(int line, int charCol) const;

  // --- words and brackets ---
  TCodePoint NextWordPos() const;
  TCodePoint PrevWordPos() const;
  TCodePoint WordStartPos() const;
  TCodePoint WordEndPos() const;
  void FindMatchingBracket();
  bool IsIdentChar(unsigned char c) const;
  // Whether byte i of a line belongs to an identifier; whole characters in UTF-8.
  bool IsIdentAt(std::string_view line, int i) const;

  // --- commands ---
  TCodeCommandDispatcher& Dispatcher() { return Dispatcher_; }
  TCodeKeyStrokes& Keystrokes() { return Dispatcher_.Keystrokes; }
  void SetKeystrokes(const TCodeKeyStrokes& keys) { Dispatcher_.Keystrokes.Assign(keys); }
  void DispatchCommand(TEditorCommand command, char aChar = 0, void* data = nullptr) {
    Dispatcher_.DispatchCommand(command, aChar, data);
  }
  // Carries out one command inside one repaint hold.
  virtual void RunCommand(TEditorCommand command, char aChar, void* data);
  // The text-changing commands (typing, deleting, clipboard, undo...).
  virtual void RunEditCommand(TEditorCommand command, char aChar, void* data);

  // --- mouse, wheel, scroll bars, focus (the window forwards these) ---
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y, bool doubleClick);
  void MouseMove(TShiftState shift, int x, int y);
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void DoubleClick(int x, int y);
  void AutoScrollTick(TShiftState shift);
  void MouseWheel(int delta, TShiftState shift);
  // Scroll-bar requests: line and page steps, or an absolute thumb position.
  enum class TScrollRequest { LineUp, LineDown, PageUp, PageDown, Top, Bottom, Thumb };
  void ScrollRequest(TCodeScrollBar bar, TScrollRequest request, int thumbPos = 0);
  void FocusChanged(bool focused);
  // Where the caret rectangle goes, and whether it can be seen.
  TRect CaretRect(bool* visible) const;
  bool MouseOverSelection(int x, int y) const;
  bool MouseOverGutter(int x) const { return x < GutterWidth_; }

  // --- painting ---
  void Paint(TCanvas& canvas, const TRect& clip);

  // --- settings ---
  TEditorOptions Options() const { return Options_; }
  void SetOptions(TEditorOptions options);
  bool InsertMode() const { return InsertMode_; }
  void SetInsertMode(bool insert);
  bool ReadOnly() const { return ReadOnly_; }
  void SetReadOnly(bool readOnly);
  bool Modified() const { return Modified_; }
  void SetModified(bool modified);
  int MaxLeftChar() const { return MaxLeftChar_; }
  void SetMaxLeftChar(int value);
  int TabWidth() const { return Lines_->TabWidth(); }
  void SetTabWidth(int width);
  int RightEdge() const { return RightEdge_; }
  void SetRightEdge(int column);
  TColor RightEdgeColor() const { return RightEdgeColor_; }
  void SetRightEdgeColor(TColor color);
  TColor Color() const { return Color_; }
  void SetColor(TColor color);
  const TCanvasFont& Font() const { return Font_; }
  TColor FontColor() const { return FontColor_; }
  void SetFont(const TCanvasFont& font);
  void SetFontColor(TColor color);
  int ExtraLineSpacing() const { return ExtraLineSpacing_; }
  void SetExtraLineSpacing(int pixels);
  bool HideSelection() const { return HideSelection_; }
  void SetHideSelection(bool hide);
  TCodeCaretType InsertCaret() const { return InsertCaret_; }
  TCodeCaretType OverwriteCaret() const { return OverwriteCaret_; }
  void SetInsertCaret(TCodeCaretType type);
  void SetOverwriteCaret(TCodeCaretType type);
  bool WantTabs() const { return WantTabs_; }
  void SetWantTabs(bool want) { WantTabs_ = want; }

  TCodeCustomHighlighter* Highlighter() const { return Highlighter_; }
  // Assigning a highlighter styles what is painted first; the state of the
  // remaining lines is worked out in the background (ScanRangesStep).
  void SetHighlighter(TCodeCustomHighlighter* highlighter);
  // The highlighter's state at the start of a line (0-based), worked out
  // first when it is not known yet.
  TCodeRangeState LineRangeState(int index);
  // Lines whose state is still to be worked out; the host calls
  // ScanRangesStep when it is idle until it returns false.
  bool RangesPending() const;
  bool ScanRangesStep(int maxLines);

  TCodeGutter& Gutter() { return Gutter_; }
  const TCodeGutter& Gutter() const { return Gutter_; }
  TCodeBookMarkOpt& BookMarkOptions() { return BookMarkOptions_; }
  const TCodeBookMarkOpt& BookMarkOptions() const { return BookMarkOptions_; }
  TCodeSelectedColor& SelectedColor() { return SelectedColor_; }
  const TCodeSelectedColor& SelectedColor() const { return SelectedColor_; }
  void GutterChanged();

  // --- bookmarks and marks ---
  TCodeMarkList& Marks() { return Marks_; }
  const TCodeMarkList& Marks() const { return Marks_; }
  TCodeMark* Bookmark(int slot) const { return slot >= 0 && slot < 10 ? Bookmarks_[slot] : nullptr; }
  void SetBookmark(int slot, int column, int line);
  void ClearBookmark(int slot);
  void GotoBookmark(int slot);
  void GutterClick(int x, int y);
  bool GetBookmark(int slot, int& column, int& line) const;
  void MarksDeleted(int first, int count);
  void MarksInserted(int first, int count);

  // --- undo ---
  TCodeUndoList& UndoList() { return *UndoList_; }
  TCodeUndoList& RedoList() { return *RedoList_; }
  void ResetUndo();
  int MaxUndo() const { return UndoList_->MaxUndo(); }
  void SetMaxUndo(int value);

  // --- editing ---
  // The selection as text in its mode; empty without a selection.
  std::string SelectedText() const;
  // The bytes [first, second) of line y (from 1) inside the selection, in
  // any selection mode; second may lie past the line's end.
  std::pair<std::size_t, std::size_t> SelectionBytes(int y) const;
  // Replaces the selection (or inserts at the caret) as one undo step.
  void SetSelectedText(std::string_view value);
  // Replaces the selection in normal mode; records nothing.
  void PutSelectedText(std::string_view text);
  // Replaces the whole text (lines separated by CR LF, LF or CR) as one undo
  // step that group undo keeps apart from the edits before and after it and
  // that gives back the selection. The caret goes to the start.
  void ReplaceAllText(std::string text);
  // Lines firstY .. firstY + count - 1 (1-based) become the block's lines as
  // one undo step that group undo keeps apart, whose record keeps the old
  // lines themselves: no copy of the text, every line break given back. The
  // caret goes to the start of the range; the selection is the caller's.
  void ReplaceLines(int firstY, int count, TLineBlock lines);
  // Every line then ends in the style, as one undo step that also gives back
  // the style new lines took; text, caret and selection stay. Nothing
  // happens when every line already ends so.
  void ConvertLineBreaks(TLineBreakStyle style);
  // Deletes the selection in its mode, then inserts text in the given mode; records nothing.
  void ReplaceSelection(TCodeSelectionMode mode, std::string_view text);
  // Inserts text as a column block at from; the selection mode stays smColumn.
  void InsertColumnBlock(TCodePoint from, TCodePoint to, std::string_view text);
  // Writes line index (0-based; Count appends), trimming trailing blanks
  // under eoTrimTrailingSpaces.
  void StoreLine(int index, std::string_view text);
  // Leading characters up to space; 0 without eoAutoIndent.
  int IndentWidth(std::string_view text) const;
  void ClipboardCopy();
  void ClipboardCut();
  void ClipboardPaste();
  // The middle click of X11 desktops: the caret moves to the pixel (the
  // selection goes, its text stays), then utf8 is inserted as one undo step.
  void PasteAtPixel(int x, int y, std::string_view utf8);
  bool PasteAvailable() const;
  void ClearText();
  void Undo();
  void Redo();
  bool UndoAvailable() const;
  bool RedoAvailable() const;
  void OpenUndoGroup();
  void CloseUndoGroup();
  void SuspendUndo();
  void ResumeUndo();
  // Drag and drop of text: whether a drag from source may drop here, the
  // caret following the pointer, and the drop at a text position.
  bool CanAcceptDrag(const TCustomCodeEditor* source) const;
  void DragOverAt(int x, int y);
  void DragLeft();
  // copy: Ctrl held within one editor; between editors Shift moves, else copies.
  void DragDrop(TCustomCodeEditor& source, TCodePoint p, TShiftState shift);

 protected:
  void UndoOneItem();
  void RedoOneItem();
  // Undo and redo of ucReplaceAll: swaps the item's range for its text and
  // records the swap back on the other list.
  void SwapReplacedText(TCodeUndoItem& item, TCodeUndoList& inverse);
  // Lines start.Y .. end.Y - 1 trade places with `lines`, which then go to
  // `record` as the ucReplaceAll item that swaps them back.
  void SwapLineRange(TCodePoint start, TCodePoint end, std::unique_ptr<TLineBlock> lines, TCodeUndoList& record);
  // Undo and redo of ucLineBreakStyle: sets the style the item names and
  // records the one it replaces on the other list.
  void SwapNewLineBreakStyle(const TCodeUndoItem& item, TCodeUndoList& inverse);
  // Primitives of ReplaceSelection; neither records anything.
  void DeleteSelectionText();
  void InsertTextAtCaret(TCodeSelectionMode mode, std::string_view text);
  // Deletes the selection and records it (ucDeleteSelEnd, or ucDeleteSelStart
  // when asked and the active end comes first).
  void DeleteSelectionRecorded(bool startWhenBackwards);
  // Where text inserted at the caret begins, padding included.
  TCodePoint InsertionStart() const;
  // Pads the caret-side area of a column paste and records it.
  void PrepareColumnArea(TCodePoint at, const std::vector<std::string>& pieces);
  // Inserts text of the document's encoding in mode as a paste: in place of
  // the selection, one undo step.
  void PasteText(TCodeSelectionMode mode, std::string text);
  // Scopes of an edit (editor/CodeEditorEditScopes.h): a buffer batch with a
  // bounded range rescan, an undo group that rolls back on failure, and
  // positions past the line end allowed for a while.
  class TEditBatch;
  class TUndoGroupScope;
  class TEditOptionScope;
  void TypeChar(char ch);
  void TypeString(const std::string& text);
  void LineBreak(bool moveCaret);
  void DeleteLastChar();
  void DeleteChar();
  void DeleteRange(TEditorCommand command);
  void DeleteLine();
  void TabCommand();
  void ShiftTabCommand();
  void BlockIndent();
  void BlockUnindent();
  std::string SelectedTextRaw(bool padColumns) const;
  // The byte columns [Lo, Hi) a column block covers on line y: the ends'
  // columns in 8-bit text, their screen columns on each line in UTF-8.
  struct TColumnSpan {
    int Lo, Hi;
  };
  TColumnSpan ColumnSpan(int y) const;

 public:

  // --- encoding ---
  // The same bytes seen in another encoding (a byte-order mark turns into
  // text and back); changes no byte and records nothing.
  void ReadAsEncoding(const TTextEncoding& encoding);
  // Characters the text has that the encoding cannot hold.
  std::size_t CountUnencodable(const TTextEncoding& encoding) const;
  // The text re-encoded, one undo step; characters the target lacks become
  // "?". Caret and selection stay at their characters.
  void ConvertToEncoding(const TTextEncoding& encoding);
  // Runs put, which inserts the text utf8 in the document's encoding of that
  // moment, as one undo step. When the document's 8-bit code page lacks some
  // of the text's characters, OnUnencodableInput decides first whether the
  // document becomes UTF-8 for it; a conversion that nothing followed is
  // taken back.
  void TakeInput(std::string_view utf8, const std::function<void()>& put);
  // The encoding a name of TTextEncoding::DisplayName stands for.
  // An 8-bit one is read in the code page of the font's character set.
  TTextEncoding EncodingNamed(const std::string& name) const;

 protected:
  // Sets the encoding and keeps caret, selection and view in step with it.
  void SwitchEncoding(const TTextEncoding& encoding);

 public:
  // --- search and replace ---
  // Finds (and replaces) occurrences in the scope the options give; returns
  // how many were found, skipped and cancelled ones included.
  int SearchReplace(const std::string& search, const std::string& replace,
                    TSearchReplaceOptions options);
  TCodeSearch& SearchEngine() { return *Search_; }

 private:
  template <class TEngine>
  int SearchReplaceWith(TEngine& engine, const std::string& search, const std::string& replace,
                        TSearchReplaceOptions options);

 public:

  // --- events ---
  TEditorNotifyEvent OnChange;
  TReplaceTextEvent OnReplaceText;
  TStatusChangeEvent OnStatusChange;
  TSpecialLineColorsEvent OnSpecialLineColors;
  TPlaceMarkEvent OnPlaceBookmark;
  TPlaceMarkEvent OnClearBookmark;
  TGutterClickEvent OnGutterClick;
  TPaintEvent OnPaint;
  TDropFilesEvent OnDropFiles;
  // The pointer moved far enough with the button held inside the selection.
  TEditorNotifyEvent OnStartDrag;
  // Text on its way in holds characters the document's code page lacks
  // (chars: those characters, UTF-8); true makes the document UTF-8 first.
  std::function<bool(TCustomCodeEditor& sender, const std::string& chars)> OnUnencodableInput;
  // Word at the caret for context help; nothing assigns it by default.
  std::function<void(TCustomCodeEditor& sender, const std::string& word)> OnContextHelp;

  // The drawer that measures and draws with this editor's font.
  TCodeTextDrawer& TextDrawer() { return *TextDrawer_; }
  // Re-measures character width and line height (font or highlighter change).
  void RecalcFontMetrics();

 protected:
  // Lines 0-based, as the buffer counts them.
  int RescanRange(int index);
  void RangesChangedAt(int index);
  // Makes the states of lines up to index known.
  void EnsureRanges(int index);
  // The states from line index on are no longer known.
  void ForgetRangesFrom(int index);
  // Keeps the known part in step when lines are inserted or deleted at index.
  void LineCountChangedAt(int index);
  int EagerRescanLimit(int index) const;
  void UpdateScrollBars();
  void PlaceCaret();
  void DoMoveCommand(TEditorCommand command, void* data);
  void MoveCaretVert(int delta, bool select);
  void MoveCaretHorz(int delta, bool select);
  void MoveCaretAndSelection(TCodePoint from, TCodePoint to, bool select);
  int ClampLine(int line) const;
  int LineLength(int line) const;  // 1-based line; 0 when missing
  void SetBookmarkCommand(int slot);

  // Buffer reactions.
  void LinesChanging();
  void LinesChanged();
  void LineAdded(int index);
  void LineDeleted(int index);
  void LineInserted(int index);
  void InvalidateFromLine(int line);
  void LinePut(int index);
  void ListCleared();
  void LinesSwapped(int index, int oldCount, int newCount);
  void UndoItemAdded(TCodeUndoList& list);

  std::unique_ptr<TCodeStringList> Lines_;
  std::unique_ptr<TCodeUndoList> UndoList_;
  std::unique_ptr<TCodeUndoList> RedoList_;
  std::unique_ptr<TCodeTextDrawer> TextDrawer_;
  std::unique_ptr<TCodeSearch> Search_;
  std::unique_ptr<TCodeRegexSearch> Regex_;  // made on the first regular-expression search
  // Where the last search found (or put its replacement after) an empty match; {0, 0} for none.
  TCodePoint EmptyMatchAt_{0, 0};
  TCodeCommandDispatcher Dispatcher_;
  TCodeEditorHost* Host_ = nullptr;
  TCodeCustomHighlighter* Highlighter_ = nullptr;

  int CaretX_ = 1;
  int CaretY_ = 1;
  int PreferredCol_ = 1;
  TCodePoint SelAnchor_{1, 1};
  TCodePoint SelActive_{1, 1};
  TCodeSelectionMode SelectionMode_ = smNormal;
  int TopRow_ = 1;
  int LeftCol_ = 1;
  int VisibleRows_ = 0;
  int VisibleCols_ = 0;
  int CharWidth_ = 8;
  int LineHeight_ = 16;
  int GutterWidth_ = 30;

  int HoldCount_ = 0;
  TCodeStatusChanges PendingChanges_ = 0;
  bool CaretNeedsPlacing_ = false;
  bool ScrollBarsNeedUpdate_ = false;
  bool LinesChanging_ = false;
  int RangesDirtyFrom_ = -1;  // first line to rescan when a batch ends
  int RangesDirtyCount_ = 0;
  int RangesValid_ = 0;       // lines [0, RangesValid_) hold their right state
  int KnownLineCount_ = 0;    // line count at the last insert or delete seen
  TRect InvalidRect_{};
  bool Focused_ = false;
  bool DoubleClicked_ = false;
  bool GutterPressed_ = false;
  bool WaitForDrag_ = false;
  bool Redoing_ = false;
  bool MouseCaptured_ = false;
  TPoint MouseDownPoint_{};
  int WheelRemainder_ = 0;
  int AutoScrollDX_ = 0;
  int AutoScrollDY_ = 0;
  TPoint LastMousePoint_{};
  TCodeScrollInfo LastScrollInfo_[2];

  TEditorOptions Options_ = kDefaultEditorOptions;
  bool InsertMode_ = true;
  bool ReadOnly_ = false;
  bool Modified_ = false;
  int MaxLeftChar_ = 1024;
  int RightEdge_ = 80;
  TColor RightEdgeColor_ = clSilver;
  TColor Color_ = clWindow;
  TCanvasFont Font_{"Courier New", 10, 0};
  TColor FontColor_ = clWindowText;
  int ExtraLineSpacing_ = 0;
  bool HideSelection_ = false;
  TCodeCaretType InsertCaret_ = TCodeCaretType::ctVerticalLine;
  TCodeCaretType OverwriteCaret_ = TCodeCaretType::ctBlock;
  bool WantTabs_ = false;

  TCodeGutter Gutter_;
  TCodeBookMarkOpt BookMarkOptions_;
  TCodeSelectedColor SelectedColor_;
  TCodeMarkList Marks_;
  std::array<TCodeMark*, 10> Bookmarks_{};

  friend class TCodeEditorPainter;
};

// Holds the editor's repainting for one scope.
class TRepaintHold {
 public:
  explicit TRepaintHold(TCustomCodeEditor& editor) : Editor_(editor) { Editor_.HoldRepaint(); }
  ~TRepaintHold() { Editor_.ReleaseRepaint(); }
  TRepaintHold(const TRepaintHold&) = delete;
  TRepaintHold& operator=(const TRepaintHold&) = delete;

 private:
  TCustomCodeEditor& Editor_;
};

// The editor as the rest of the program uses it: adds character offsets.
class TCodeMemo : public TCustomCodeEditor {
 public:
  // 0-based offsets in the whole text, each line counting its length + 2.
  int SelStartOffset() const { return PosToOffset(SelFirst()); }
  int SelEndOffset() const { return PosToOffset(SelLast()); }
  void SetSelStartOffset(int offset);
  void SetSelEndOffset(int offset);
  int PosToOffset(TCodePoint p) const;
  TCodePoint OffsetToPos(int offset) const;
};

}  // namespace velmora
