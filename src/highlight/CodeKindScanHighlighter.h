// Base of the highlighters that scan a token with one switch: the current
// kind, the attribute of each kind, an integer range state, and the common
// handling of the line end, NULs kept in the text and line-break characters.
#pragma once

#include <array>
#include <string_view>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

class TCodeKindScanHighlighter : public TCodeScanHighlighter {
 public:
  // Every subclass numbers its kinds from these two.
  static constexpr int tkNull = 0;
  static constexpr int tkSpace = 1;

  void StartLine(std::string_view line, int lineNumber) override {
    LineBegun_ = false;
    TCodeScanHighlighter::StartLine(line, lineNumber);
  }
  void NextToken() override {
    if (!LineBegun_) {
      LineBegun_ = true;
      BeginLine();
    }
    TokenPos_ = Run_;
    switch (Cur()) {
      case 0:
        if (AtEmbeddedNul()) {
          Kind_ = StrayKind_;
          ++Run_;
        } else {
          Kind_ = tkNull;
          EndLine();
        }
        return;
      case '\n':
        Kind_ = tkSpace;
        ++Run_;
        return;
      case '\r':
        Kind_ = tkSpace;
        CRRun();
        return;
      default:
        Scan();
    }
  }
  bool AtLineEnd() const override { return Kind_ == tkNull; }
  int TokenKind() const override { return Kind_; }
  TCodeHighlighterAttributes* TokenAttribute() const override { return KindAttri_[static_cast<std::size_t>(Kind_)]; }
  TCodeRangeState RangeState() const override { return Range_; }
  void ResetRangeState() override { Range_ = 0; }

 protected:
  static constexpr std::size_t kMaxKinds = 24;

  // One token from Run_, which stands on a character other than NUL, CR and LF.
  virtual void Scan() = 0;
  // Before the first token of a line, which is in Line_ already: forget what
  // belonged to the last one.
  virtual void BeginLine() {}
  // At the end-of-line token: settle the state the next line begins in.
  virtual void EndLine() {}

  // Blanks and control characters other than NUL, CR and LF.
  void SpaceToken() {
    Kind_ = tkSpace;
    ++Run_;
    SpaceRun();
  }

  std::array<TCodeHighlighterAttributes*, kMaxKinds> KindAttri_{};
  int Kind_ = tkNull;
  int StrayKind_ = tkSpace;  // the kind of a NUL kept in the text
  TCodeRangeState Range_ = 0;

 private:
  bool LineBegun_ = false;
};

}  // namespace velmora
