// Makefile highlighter: rules and their targets, variable assignments,
// references and functions, recipe lines, comments and conditionals.
#pragma once

#include <string>

#include "highlight/CodeKindScanHighlighter.h"

namespace velmora {

class TMakefileHighlighter final : public TCodeKindScanHighlighter {
 public:
  enum TTokenKind : int {
    tkComment = 2, tkIdentifier, tkKey, tkFunction, tkTarget, tkVariable, tkRecipe, tkSymbol,
  };
  // A line that ends with a backslash goes on in the next one.
  enum TRangeState : int {
    rsNormal,
    rsRecipeContinued,   // the next line goes on with a recipe command
    rsContinued,         // the next line goes on with a rule or an assignment
    rsCommentContinued,  // the next line goes on with a comment
    rsDefine,            // between "define" and "endef"
  };

  TMakefileHighlighter();

  static std::string GetLanguageName() { return "Makefile"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;
  void SetRangeState(TCodeRangeState value) override;

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* FunctionAttri() const { return FunctionAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* RecipeAttri() const { return RecipeAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* TargetAttri() const { return TargetAttri_; }
  TCodeHighlighterAttributes* VariableAttri() const { return VariableAttri_; }

 private:
  enum TLineKind { lkPlain, lkRule, lkAssignment, lkRecipe, lkComment, lkDefineBody };

  void Scan() override;
  void BeginLine() override;
  void EndLine() override;
  void ReferenceToken();
  void WordToken();

  TLineKind LineKind_ = lkPlain;
  TCodeRangeState LineStartRange_ = rsNormal;
  int SeparatorPos_ = -1;  // the ":" of a rule or the operator of an assignment
  int SeparatorEnd_ = -1;
  int FirstWordPos_ = -1;  // where a directive may stand
  bool StartsDefine_ = false;
  bool EndsDefine_ = false;
  bool RecipePrefix_ = false;  // "@", "-" and "+" at the start of a command

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* FunctionAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* RecipeAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* TargetAttri_;
  TCodeHighlighterAttributes* VariableAttri_;
};

}  // namespace velmora
