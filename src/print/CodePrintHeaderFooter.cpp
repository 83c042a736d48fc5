/*
 * Builds a header or footer from text items placed on numbered lines. PrepareHeaderFooter must run
 * before drawing: it takes date, time, page count and title, and keeps the address of the margins,
 * which must stay valid until drawing. It also sorts the items by line, renumbers the lines
 * without gaps and measures each line's height and baseline to get the frame height.
 * DrawHeaderFooter then draws the frame and each item's macro-expanded text, aligned and placed on
 * the shared baseline of its line.
 */
#include "print/CodePrintHeaderFooter.h"

#include <algorithm>
#include <ctime>

namespace velmora {

namespace {

std::string LocalTimeText(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char buffer[64];
  // strftime returns 0 when the text does not fit the 64 bytes, which gives an empty string.
  const std::size_t n = std::strftime(buffer, sizeof buffer, format, &parts);
  return std::string(buffer, n);
}

std::string UpperAscii(std::string s) {
  // Only ASCII a to z change, so UTF-8 bytes pass through untouched.
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return s;
}

bool IsBlank(const std::string& s) {
  // Any byte up to the space counts as blank, control bytes included, and an empty string is
  // blank.
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

}  // namespace

std::string IntToRoman(int value) {
  static const int kValues[] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
  static const char* const kNumerals[] = {"M", "CM", "D", "CD", "C", "XC", "L",
                                          "XL", "X", "IX", "V", "IV", "I"};
  std::string out;
  // Greedy subtraction: 14 takes X, then IV, giving "XIV". Values of 0 or less give an empty
  // string; 3000 gives "MMM".
  for (int i = 0; i < 13; ++i)
    while (value >= kValues[i]) {
      out += kNumerals[i];
      value -= kValues[i];
    }
  return out;
}

int THeaderFooter::AddItem(const std::string& text, const TPrintFont* font, TAlignment alignment,
                           int lineNumber) {
  Items_.push_back({text, font ? *font : DefaultFont_, lineNumber, alignment});
  return int(Items_.size()) - 1;
}

std::string THeaderFooter::ExpandMacros(const std::string& text, int pageNum) const {
  // Blank text expands to empty, and DrawHeaderFooter skips empty results.
  if (IsBlank(text)) return {};
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find('$', pos);
    if (open == std::string::npos) {
      out.append(text, pos, std::string::npos);
      break;
    }
    out.append(text, pos, open - pos);
    const std::size_t close = text.find('$', open + 1);
    if (close == std::string::npos) {
      out.append(text, open, std::string::npos);
      break;
    }
    // Macro names match in any case, because the text between the dollar signs is uppercased.
    const std::string macro = UpperAscii(text.substr(open, close - open + 1));
    if (macro == "$PAGENUM$")
      out += RomanNumbers ? IntToRoman(pageNum) : std::to_string(pageNum);
    else if (macro == "$PAGECOUNT$")
      out += std::to_string(PageCount_);
    else if (macro == "$TITLE$")
      out += Title_;
    else if (macro == "$DATE$")
      out += Date_;
    else if (macro == "$TIME$")
      out += Time_;
    else if (macro == "$DATETIME$")
      out += Date_ + " " + Time_;
    else if (macro == "$TIMEDATE$")
      out += Time_ + " " + Date_;
    else {
      // No macro: the closing "$" may open the next one.
      out.append(text, open, close - open);
      // Example: in "$5 and $PAGENUM$", "$5 and $" is no macro, so "$5 and " is copied and the
      // scan restarts at the second dollar sign, which then matches.
      pos = close;
      continue;
    }
    pos = close + 1;
  }
  return out;
}

void THeaderFooter::PrepareHeaderFooter(TCanvas& canvas, int pageCount,
                                        const TCodePrintMargins& margins,
                                        const std::string& title) {
  // The callbacks take priority, and the C library's local time is used only when they are empty.
  Date_ = DateText ? DateText() : LocalTimeText("%d.%m.%Y");
  Time_ = TimeText ? TimeText() : LocalTimeText("%H:%M:%S");
  PageCount_ = pageCount;
  Margins_ = &margins;
  Title_ = title;
  // A stable sort keeps items on the same line in the order they were added, which is also their
  // drawing order.
  std::stable_sort(Items_.begin(), Items_.end(),
                   [](const THeaderFooterItem& a, const THeaderFooterItem& b) {
                     return a.LineNumber < b.LineNumber;
                   });
  // Lines are numbered without gaps: an item on line 3 with none on line 2
  // prints right below line 1.
  LineInfo_.clear();
  int previous = 0;
  for (THeaderFooterItem& item : Items_) {
    if (LineInfo_.empty() || item.LineNumber != previous) {
      previous = item.LineNumber;
      LineInfo_.push_back({});
    }
    item.LineNumber = int(LineInfo_.size());
    canvas.SetFont(item.Font.Font);
    const TFontMetrics m = canvas.Metrics();
    TLineInfo& line = LineInfo_.back();
    line.LineHeight = std::max(line.LineHeight, m.LineHeight);
    // The highest baseline on a line sets the shared baseline, so fonts of different sizes line
    // up.
    line.MaxBaseLine = std::max(line.MaxBaseLine, m.LineHeight - m.Descent);
  }
  if (Items_.empty()) {
    FrameHeight_ = -1;
    return;
  }
  // The frame is the internal margin above and below, plus every line's height.
  FrameHeight_ = 2 * margins.PHFInternalMargin;
  for (const TLineInfo& line : LineInfo_) FrameHeight_ += line.LineHeight;
}

void THeaderFooter::DrawFrame(TCanvas& canvas) {
  if (FrameTypes == 0 || !Margins_) return;
  const TCodePrintMargins& m = *Margins_;
  const bool header = Type_ == THeaderFooterType::hftHeader;
  // A header's box ends at PHeader and grows upward; a footer's box starts at PFooter and grows
  // downward.
  const TRect box = header ? TRect{m.PLeft, m.PHeader - FrameHeight_, m.PRight, m.PHeader}
                           : TRect{m.PLeft, m.PFooter, m.PRight, m.PFooter + FrameHeight_};
  if (FrameTypes & ftShaded) {
    canvas.SetBrushColor(ShadedColor);
    // Shading is filled before the outline so that the outline stays visible on top.
    canvas.FillRect(box);
  }
  if (FrameTypes & ftBox) {
    canvas.SetPenColor(LineColor);
    canvas.FrameRect(box);
  }
  if (FrameTypes & ftLine) {
    canvas.SetPenColor(LineColor);
    const int y = header ? m.PHeader : m.PFooter;
    canvas.Line(m.PLeft, y, m.PRight, y);
  }
}

void THeaderFooter::DrawHeaderFooter(TCanvas& canvas, int pageNum) {
  // Nothing is drawn without items (-1) or before a preparation.
  if (FrameHeight_ <= 0 || !Margins_) return;
  const TCodePrintMargins& m = *Margins_;
  DrawFrame(canvas);
  int y = Type_ == THeaderFooterType::hftHeader ? m.PHeader - FrameHeight_ + m.PHFInternalMargin
                                                 : m.PFooter + m.PHFInternalMargin;
  int line = 1;
  for (const THeaderFooterItem& item : Items_) {
    // y moves down past every line above the item's line.
    while (line < item.LineNumber) {
      y += LineInfo_[std::size_t(line - 1)].LineHeight;
      ++line;
    }
    const std::string text = ExpandMacros(item.Text, pageNum);
    if (text.empty()) continue;
    canvas.SetFont(item.Font.Font);
    TAlignment alignment = item.Alignment;
    // On even pages, left and right are swapped and centred items stay put.
    if (MirrorPosition && pageNum % 2 == 0) {
      if (alignment == TAlignment::taLeftJustify)
        alignment = TAlignment::taRightJustify;
      else if (alignment == TAlignment::taRightJustify)
        alignment = TAlignment::taLeftJustify;
    }
    const int width = canvas.TextWidth(text);
    int x = m.PLeftHFTextIndent;
    if (alignment == TAlignment::taRightJustify)
      x = m.PRightHFTextIndent - width;
    else if (alignment == TAlignment::taCenter)
      x = (m.PLeftHFTextIndent + m.PRightHFTextIndent) / 2 - width / 2;
    const TFontMetrics metrics = canvas.Metrics();
    // The item's top is the line's baseline minus its own ascent, so every item on a line shares
    // one baseline.
    const int baseline = y + LineInfo_[std::size_t(line - 1)].MaxBaseLine;
    canvas.SetTextColor(item.Font.Color);
    canvas.TextOut(x, baseline - metrics.Ascent, text, 0, true);
  }
}

// Copies the settings and items only. Callbacks, measured lines, frame height and the margins
// pointer are not copied, so the target must be prepared before it draws.
void THeaderFooter::Assign(const THeaderFooter& source) {
  Type_ = source.Type_;
  FrameTypes = source.FrameTypes;
  ShadedColor = source.ShadedColor;
  LineColor = source.LineColor;
  Items_ = source.Items_;
  DefaultFont_ = source.DefaultFont_;
  RomanNumbers = source.RomanNumbers;
  MirrorPosition = source.MirrorPosition;
}

}  // namespace velmora
