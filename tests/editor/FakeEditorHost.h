// A headless editor window for tests: fixed 8 x 16 cells (style variants may
// measure differently), and a record of what the editor asked of it.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "editor/CodeEditorHost.h"

namespace velmora {

class TFakeEditorHost : public TCodeEditorHost {
 public:
  struct TCaretCall {
    TRect Caret;
    bool Visible;
  };

  // 80 columns and 20 lines of 8 x 16 pixels beside a 30-pixel gutter.
  TRect Client{0, 0, 30 + 2 + 80 * 8, 20 * 16};
  TFontMetrics Cell{8, 16, 12, true};
  // Metrics for particular style sets (e.g. fsBold), overriding Cell.
  std::map<TFontStyles, TFontMetrics> StyleCells;
  // Metrics for fonts of a given name, overriding everything else.
  std::map<std::string, TFontMetrics> NamedFonts;
  bool HasFocus = true;
  bool TimerRunning = false;
  bool Captured = false;
  int FocusRequests = 0;

  std::vector<TRect> Invalidated;
  std::vector<int> Scrolled;
  std::vector<std::pair<TCodeScrollBar, TCodeScrollInfo>> ScrollInfos;
  std::vector<TCaretCall> Carets;

  TRect ClientRect() const override { return Client; }
  TFontMetrics MeasureFont(const TCanvasFont& font) const override {
    if (auto named = NamedFonts.find(font.Name); named != NamedFonts.end()) return named->second;
    if (auto styled = StyleCells.find(font.Style); styled != StyleCells.end()) return styled->second;
    return Cell;
  }
  void Invalidate(const TRect& rect) override { Invalidated.push_back(rect); }
  void ScrollContent(int dy) override { Scrolled.push_back(dy); }
  void UpdateNow() override {}
  void SetScrollInfo(TCodeScrollBar bar, const TCodeScrollInfo& info) override {
    ScrollInfos.emplace_back(bar, info);
  }
  void PlaceCaret(const TRect& caret, bool visible) override { Carets.push_back({caret, visible}); }
  bool Focused() const override { return HasFocus; }
  void SetFocus() override { ++FocusRequests; }
  void SetMouseCapture(bool capture) override { Captured = capture; }
  void SetAutoScrollTimer(bool running) override { TimerRunning = running; }

  TCodeScrollInfo LastScrollInfo(TCodeScrollBar bar) const {
    for (auto it = ScrollInfos.rbegin(); it != ScrollInfos.rend(); ++it)
      if (it->first == bar) return it->second;
    return {};
  }
};

}  // namespace velmora
