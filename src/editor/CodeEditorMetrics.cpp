// Character cell and line height of an editor from its font and highlighter.
#include <algorithm>

#include "editor/CodeEditor.h"
#include "editor/CodeTextDrawer.h"
#include "highlight/CodeHighlighter.h"

namespace velmora {

namespace {

// The styles any token can be drawn in, so the cells fit the widest and tallest.
TFontStyles StylesInUse(const TCodeCustomHighlighter* highlighter, TFontStyles fontStyle) {
  if (!highlighter) return fontStyle;
  TFontStyles styles = 0;
  for (int i = 0; i < highlighter->AttributeCount(); ++i)
    if (const TCodeHighlighterAttributes* a = highlighter->AttributeAt(i)) styles |= a->Style();
  return styles;
}

}  // namespace

void TCustomCodeEditor::RecalcFontMetrics() {
  if (Host_)
    TextDrawer_->SetMeasure([host = Host_](const TCanvasFont& f) { return host->MeasureFont(f); });
  else
    TextDrawer_->SetMeasure({});
  TextDrawer_->SetBaseFont(Font_);
  // Columns only line up in a fixed-pitch font: a proportional one is
  // replaced by the fallback in the same size and style.
  if (!TextDrawer_->Metrics(0).FixedPitch) {
    Font_ = TCanvasFont{"Courier New", Font_.Size, Font_.Style};
    TextDrawer_->SetBaseFont(Font_);
  }

  TFontStyles styles = StylesInUse(Highlighter_, Font_.Style);
  CharWidth_ = std::max(1, TextDrawer_->CellWidth(styles & fsBold));
  LineHeight_ = std::max(1, TextDrawer_->CellHeight(styles & fsItalic) + ExtraLineSpacing_);
  GutterChanged();
  SizeOrFontChanged(true);
}

}  // namespace velmora
