// Header and footer of printed pages: lines of text items with macros (page
// number, page count, title, date, time), optionally framed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "print/CodePrintMargins.h"

namespace velmora {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

enum TFrameType : unsigned { ftLine = 1 << 0, ftBox = 1 << 1, ftShaded = 1 << 2 };
using TFrameTypes = unsigned;

// A font with its colour, as header and footer items carry it.
struct TPrintFont {
  TCanvasFont Font{"Arial", 10, 0};
  TColor Color = clBlack;
  friend bool operator==(const TPrintFont&, const TPrintFont&) = default;
};

struct THeaderFooterItem {
  std::string Text;
  TPrintFont Font;
  int LineNumber = 1;  // 1 = first line of the header or footer
  TAlignment Alignment = TAlignment::taLeftJustify;
};

// "XIV" for 14; empty for 0 or less.
std::string IntToRoman(int value);

enum class THeaderFooterType { hftHeader, hftFooter };

class THeaderFooter {
 public:
  explicit THeaderFooter(THeaderFooterType type) : Type_(type) {}

  THeaderFooterType Type() const { return Type_; }
  TFrameTypes FrameTypes = ftLine;
  TColor ShadedColor = clSilver;
  TColor LineColor = clBlack;
  bool RomanNumbers = false;
  bool MirrorPosition = false;
  const TPrintFont& DefaultFont() const { return DefaultFont_; }
  void SetDefaultFont(const TPrintFont& font) { DefaultFont_ = font; }

  // Date and time as the user's locale writes them; the defaults use the C
  // library's local time in German order. Replaced by the window and by tests.
  std::function<std::string()> DateText;
  std::function<std::string()> TimeText;

  // font null: a copy of the default font. Returns the item's index.
  int AddItem(const std::string& text, const TPrintFont* font, TAlignment alignment,
              int lineNumber);
  void ClearItems() { Items_.clear(); }
  int ItemCount() const { return int(Items_.size()); }
  const THeaderFooterItem& Items(int index) const { return Items_[std::size_t(index)]; }

  // Takes date, time, page count and title, orders the items by line and
  // measures the lines on the canvas.
  void PrepareHeaderFooter(TCanvas& canvas, int pageCount, const TCodePrintMargins& margins,
                           const std::string& title);
  void DrawHeaderFooter(TCanvas& canvas, int pageNum);
  // Height of the frame in pixels after preparing; -1 without items.
  int FrameHeight() const { return FrameHeight_; }

  // The text with its macros replaced for page pageNum.
  std::string ExpandMacros(const std::string& text, int pageNum) const;

  void Assign(const THeaderFooter& source);

 private:
  struct TLineInfo {
    int LineHeight = 0;
    int MaxBaseLine = 0;
  };
  void DrawFrame(TCanvas& canvas);

  THeaderFooterType Type_;
  TPrintFont DefaultFont_;
  std::vector<THeaderFooterItem> Items_;
  std::vector<TLineInfo> LineInfo_;
  int FrameHeight_ = -1;
  std::string Date_, Time_, Title_;
  int PageCount_ = 0;
  const TCodePrintMargins* Margins_ = nullptr;
};

class THeader : public THeaderFooter {
 public:
  THeader() : THeaderFooter(THeaderFooterType::hftHeader) {}
};

class TFooter : public THeaderFooter {
 public:
  TFooter() : THeaderFooter(THeaderFooterType::hftFooter) {}
};

}  // namespace velmora
