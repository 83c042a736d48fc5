// Diff and patch highlighter: file headers, hunk headers, added, removed and
// context lines. Inside a unified hunk the range counts the lines still to
// come, so that a removed line that reads "--- x" is no file header.
#pragma once

#include <string>

#include "highlight/CodeKindScanHighlighter.h"

namespace velmora {

class TDiffHighlighter final : public TCodeKindScanHighlighter {
 public:
  enum TTokenKind : int { tkAdded = 2, tkComment, tkHeader, tkHunk, tkRemoved, tkText };
  // 0 outside a hunk; inside one, 1 with the old side's remaining lines from
  // bit 4 and the new side's from bit 32.
  static constexpr TCodeRangeState kInHunk = 1;
  static constexpr TCodeRangeState MakeHunkRange(TCodeRangeState oldLines, TCodeRangeState newLines) {
    return oldLines == 0 && newLines == 0 ? 0 : kInHunk | (oldLines << 4) | (newLines << 32);
  }

  TDiffHighlighter();

  static std::string GetLanguageName() { return "Diff"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;
  void SetRangeState(TCodeRangeState value) override;

  TCodeHighlighterAttributes* AddedAttri() const { return AddedAttri_; }
  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* HeaderAttri() const { return HeaderAttri_; }
  TCodeHighlighterAttributes* HunkAttri() const { return HunkAttri_; }
  TCodeHighlighterAttributes* RemovedAttri() const { return RemovedAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* TextAttri() const { return TextAttri_; }

 private:
  void Scan() override;
  void BeginLine() override;
  void EndLine() override;
  bool StartsWith(std::string_view prefix) const;
  void ClassifyOutsideHunk();

  int LineKind_ = tkText;
  TCodeRangeState NextRange_ = 0;

  TCodeHighlighterAttributes* AddedAttri_;
  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* HeaderAttri_;
  TCodeHighlighterAttributes* HunkAttri_;
  TCodeHighlighterAttributes* RemovedAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* TextAttri_;
};

}  // namespace velmora
