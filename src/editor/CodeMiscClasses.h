// Small option objects of the editor (gutter, bookmark options, selection
// colours) and the bookmark/mark model.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Graphics.h"

namespace velmora {

class TCustomCodeEditor;

// Colours of selected text; a change repaints the editor.
class TCodeSelectedColor {
 public:
  TColor Background() const { return Background_; }
  TColor Foreground() const { return Foreground_; }
  void SetBackground(TColor c);
  void SetForeground(TColor c);
  std::function<void()> OnChange;

 private:
  TColor Background_ = clHighlight;
  TColor Foreground_ = clHighlightText;
};

// The gutter left of the text: width, colours, line numbers. Every change
// of a value calls OnChange (the editor re-measures).
class TCodeGutter {
 public:
  TCodeGutter();

  bool AutoSize() const { return AutoSize_; }
  TColor Color() const { return Color_; }
  int DigitCount() const { return DigitCount_; }
  const TCanvasFont& Font() const { return Font_; }
  TColor FontColor() const { return FontColor_; }
  bool LeadingZeros() const { return LeadingZeros_; }
  int LeftOffset() const { return LeftOffset_; }
  int RightOffset() const { return RightOffset_; }
  bool ShowLineNumbers() const { return ShowLineNumbers_; }
  bool UseFontStyle() const { return UseFontStyle_; }
  bool Visible() const { return Visible_; }
  int Width() const { return Width_; }
  bool ZeroStart() const { return ZeroStart_; }
  int EffectiveDigits() const { return AutoSizeDigitCount_; }

  void SetAutoSize(bool v);
  void SetColor(TColor v);
  void SetDigitCount(int v);  // clamped to 2..12
  void SetFont(const TCanvasFont& v);
  void SetFontColor(TColor v);
  void SetLeadingZeros(bool v);
  void SetLeftOffset(int v);   // at least 0
  void SetRightOffset(int v);  // at least 0
  void SetShowLineNumbers(bool v);
  void SetUseFontStyle(bool v);
  void SetVisible(bool v);
  void SetWidth(int v);  // at least 0
  void SetZeroStart(bool v);
  void Assign(const TCodeGutter& source);

  // Pixels the gutter takes for a given character width.
  int RealWidth(int charWidth) const;
  // Grows the digit count with the line count (AutoSize with line numbers).
  void FitDigits(int lineCount);
  // The number shown for a 1-based line, right-aligned in the digit field.
  std::string LineNumberText(int line) const;

  std::function<void()> OnChange;

 private:
  void Changed() {
    if (OnChange) OnChange();
  }
  bool AutoSize_ = false;
  TColor Color_ = clBtnFace;
  int DigitCount_ = 4;
  TCanvasFont Font_{"Terminal", 8, 0};
  TColor FontColor_ = clWindowText;
  bool LeadingZeros_ = false;
  int LeftOffset_ = 16;
  int RightOffset_ = 2;
  bool ShowLineNumbers_ = false;
  bool UseFontStyle_ = true;
  bool Visible_ = true;
  int Width_ = 30;
  bool ZeroStart_ = false;
  int AutoSizeDigitCount_ = 4;
};

// A list of images for bookmark glyphs (the window layer supplies the pixels).
struct TCodeImageList {
  int Count = 0;
  int Width = 16;
  int Height = 16;
  // Draws image index at (x, y) on the canvas; set by whoever owns the images.
  std::function<void(TCanvas& canvas, int index, int x, int y)> Draw;
};

class TCodeBookMarkOpt {
 public:
  TCodeImageList* BookmarkImages() const { return BookmarkImages_; }
  bool DrawBookmarksFirst() const { return DrawBookmarksFirst_; }
  bool EnableKeys() const { return EnableKeys_; }
  bool GlyphsVisible() const { return GlyphsVisible_; }
  int LeftMargin() const { return LeftMargin_; }
  int Xoffset() const { return Xoffset_; }
  void SetBookmarkImages(TCodeImageList* v);
  void SetDrawBookmarksFirst(bool v);
  void SetEnableKeys(bool v);
  void SetGlyphsVisible(bool v);
  void SetLeftMargin(int v);
  void SetXoffset(int v);
  std::function<void()> OnChange;

 private:
  void Changed() {
    if (OnChange) OnChange();
  }
  TCodeImageList* BookmarkImages_ = nullptr;
  bool DrawBookmarksFirst_ = true;
  bool EnableKeys_ = true;
  bool GlyphsVisible_ = true;
  int LeftMargin_ = 2;
  int Xoffset_ = 12;
};

// A mark in the gutter; a bookmark when BookmarkSlot is 0..9.
class TCodeMark {
 public:
  explicit TCodeMark(TCustomCodeEditor* editor) : Editor_(editor) {}

  int MarkLine() const { return Line_; }
  int MarkColumn() const { return Column_; }
  int GlyphIndex() const { return GlyphIndex_; }
  bool Shown() const { return Shown_; }
  bool UsesBuiltinGlyphs() const { return UsesBuiltinGlyphs_; }
  int BookmarkSlot() const { return BookmarkSlot_; }
  bool IsBookmark() const { return BookmarkSlot_ >= 0; }
  // The owning editor while it still lists this mark, else null.
  TCustomCodeEditor* Editor() const;

  // Setters repaint the affected gutter lines of a shown mark.
  void SetMarkLine(int line);
  void SetMarkColumn(int column) { Column_ = column; }
  void SetGlyphIndex(int index);
  void SetShown(bool shown);
  void SetUsesBuiltinGlyphs(bool builtin);
  void SetBookmarkSlot(int slot) { BookmarkSlot_ = slot; }

 private:
  void RepaintLine(int line) const;
  TCustomCodeEditor* Editor_;
  int Line_ = 0;
  int Column_ = 0;
  int GlyphIndex_ = 0;
  bool Shown_ = false;
  bool UsesBuiltinGlyphs_ = false;
  int BookmarkSlot_ = -1;
};

// The marks of one editor, owned; adding and removing call OnChange.
class TCodeMarkList {
 public:
  int Count() const { return static_cast<int>(Marks_.size()); }
  TCodeMark* At(int index) const { return Marks_[index].get(); }
  void Add(std::unique_ptr<TCodeMark> mark);
  // Removes and frees the mark.
  void Remove(TCodeMark* mark);
  bool Contains(const TCodeMark* mark) const;
  // Up to 16 marks of the line, in list order.
  std::vector<TCodeMark*> MarksOnLine(int line) const;
  std::function<void()> OnChange;

 private:
  std::vector<std::unique_ptr<TCodeMark>> Marks_;
};

}  // namespace velmora
