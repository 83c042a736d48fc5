// The named colours and font style of one token category of a highlighter.
#include "highlight/CodeHighlighterAttributes.h"

namespace velmora {

void TCodeHighlighterAttributes::SetBackground(TColor value) {
  // An equal value returns before Changed, so OnChange fires only on a real change, as in the
  // other setters.
  if (value == Background_) return;
  Background_ = value;
  Changed();
}

void TCodeHighlighterAttributes::SetForeground(TColor value) {
  if (value == Foreground_) return;
  Foreground_ = value;
  Changed();
}

void TCodeHighlighterAttributes::SetStyle(TFontStyles value) {
  if (value == Style_) return;
  Style_ = value;
  Changed();
}

// Sets the snapshot, so each IsStored test reads false until a setter changes the value.
void TCodeHighlighterAttributes::CaptureDefaults() {
  BackgroundDefault_ = Background_;
  ForegroundDefault_ = Foreground_;
  StyleDefault_ = Style_;
}

void TCodeHighlighterAttributes::Assign(const TCodeHighlighterAttributes& source) {
  // Assigning an attribute to itself does nothing and sends no notification.
  if (&source == this) return;
  Name_ = source.Name_;
  // Measured before the copy. A change of name alone sends no notification.
  const bool differs = Background_ != source.Background_ || Foreground_ != source.Foreground_ ||
                       Style_ != source.Style_;
  Background_ = source.Background_;
  Foreground_ = source.Foreground_;
  Style_ = source.Style_;
  if (differs) Changed();
}

void TCodeHighlighterAttributes::Changed() {
  // Does nothing when no OnChange handler is set.
  if (OnChange) OnChange(*this);
}

}  // namespace velmora
