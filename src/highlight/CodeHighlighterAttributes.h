// The named colours and font style of one token category of a highlighter.
#pragma once

#include <functional>
#include <string>

#include "platform/Graphics.h"

namespace velmora {

class TCodeHighlighterAttributes {
 public:
  using TChangeEvent = std::function<void(TCodeHighlighterAttributes& sender)>;

  explicit TCodeHighlighterAttributes(std::string name) : Name_(std::move(name)) {}
  virtual ~TCodeHighlighterAttributes() = default;
  TCodeHighlighterAttributes(const TCodeHighlighterAttributes&) = delete;
  TCodeHighlighterAttributes& operator=(const TCodeHighlighterAttributes&) = delete;

  const std::string& Name() const { return Name_; }

  // clNone means "no colour": the consumer uses its own.
  TColor Background() const { return Background_; }
  TColor Foreground() const { return Foreground_; }
  TFontStyles Style() const { return Style_; }
  // Each setter notifies only when the value really changes.
  void SetBackground(TColor value);
  void SetForeground(TColor value);
  void SetStyle(TFontStyles value);

  // The values captured when the owning highlighter was built; a value is
  // worth storing only while it differs from its snapshot.
  TColor BackgroundDefault() const { return BackgroundDefault_; }
  TColor ForegroundDefault() const { return ForegroundDefault_; }
  TFontStyles StyleDefault() const { return StyleDefault_; }
  bool IsBackgroundStored() const { return Background_ != BackgroundDefault_; }
  bool IsForegroundStored() const { return Foreground_ != ForegroundDefault_; }
  bool IsStyleStored() const { return Style_ != StyleDefault_; }
  void CaptureDefaults();

  // Copies the name and the three visual values; one notification at most.
  void Assign(const TCodeHighlighterAttributes& source);

  virtual void Changed();

  TChangeEvent OnChange;

 private:
  std::string Name_;
  TColor Background_ = clNone;
  TColor Foreground_ = clNone;
  TFontStyles Style_ = 0;
  TColor BackgroundDefault_ = clNone;
  TColor ForegroundDefault_ = clNone;
  TFontStyles StyleDefault_ = 0;
};

}  // namespace velmora
