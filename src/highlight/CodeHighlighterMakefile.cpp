// Makefile highlighter.
#include "highlight/CodeHighlighterMakefile.h"

#include "highlight/CodeWordSet.h"

namespace velmora {

namespace {

// Modifiers stand before an assignment; the other directives make a line of their own.
enum TWordTag { wtDirective, wtModifier, wtDefine, wtEndef };

// The set is built on the first call and shared by every later one. Find yields the word's
// TWordTag; BeginLine compares the tag with each value, and WordToken treats any result below zero
// as no match.
const TCodeWordSet& Directives() {
  static const TCodeWordSet words({
      {wtDirective, "ifeq ifneq ifdef ifndef else endif include -include sinclude vpath"},
      {wtModifier, "export unexport override private undefine"},
      {wtDefine, "define"},
      {wtEndef, "endef"},
  });
  return words;
}

// Every function name shares tag 0, so ReferenceToken only asks whether Find returns a value of
// zero or more.
const TCodeWordSet& Functions() {
  static const TCodeWordSet words({
      {0,
       "subst patsubst strip findstring filter filter-out sort word words wordlist firstword "
       "lastword dir notdir suffix basename addsuffix addprefix join wildcard realpath abspath if "
       "or and intcmp foreach let file call value eval origin flavor error warning info shell guile"},
  });
  return words;
}

// Characters of target names, variable names and arguments.
bool IsWordChar(unsigned char c) {
  // Control bytes, the space and DEL end a word. The listed punctuation also ends it, because Scan
  // gives "$", "#", the separator and the backslash tokens of their own.
  if (c <= 32 || c == 127) return false;
  switch (c) {
    case '$': case '#': case ':': case '=': case '(': case ')': case '{': case '}': case ';':
    case '|': case '\\': case ',':
      return false;
    default:
      return true;
  }
}

// Characters of a name inside "$(" and ")".
bool IsReferenceChar(unsigned char c) {
  // Unlike IsWordChar, this lets ";", "|" and "\\" stand in a name. A space or tab ends the name,
  // which is how ReferenceToken finds the end of a function name such as "$(subst".
  if (c <= 32 || c == 127) return false;
  switch (c) {
    case '$': case '#': case ':': case '=': case '(': case ')': case '{': case '}': case ',':
      return false;
    default:
      return true;
  }
}

}  // namespace

TMakefileHighlighter::TMakefileHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic, clNavy);
  FunctionAttri_ = MakeAttribute("Function", fsBold);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  RecipeAttri_ = MakeAttribute("Recipe");
  SpaceAttri_ = MakeAttribute("Space");
  SymbolAttri_ = MakeAttribute("Symbol");
  TargetAttri_ = MakeAttribute("Target", fsBold, clMaroon);
  VariableAttri_ = MakeAttribute("Variable", 0, clGreen);
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });
  // The slots follow TTokenKind, which starts at tkComment = 2, so adding a kind means inserting
  // its attribute at the same place. Slot 1 holds the space attribute and slot 0 holds none.
  KindAttri_ = {nullptr,       SpaceAttri_,   CommentAttri_, IdentifierAttri_, KeyAttri_,
                FunctionAttri_, TargetAttri_, VariableAttri_, RecipeAttri_,    SymbolAttri_};
  StrayKind_ = tkSymbol;
  SetDefaultFilter("Makefile (*.mk,*.mak)|*.mk;*.mak");
}

TCodeHighlighterAttributes* TMakefileHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

// Any value outside rsNormal..rsDefine falls back to rsNormal. For example, 7 gives rsNormal.
void TMakefileHighlighter::SetRangeState(TCodeRangeState value) {
  Range_ = value >= rsNormal && value <= rsDefine ? value : TCodeRangeState(rsNormal);
}

// Classifies the whole line before its first token is scanned. LineStartRange_ keeps the range
// this line began in, so EndLine can tell a define body from the line that opened it. The
// separator fields go back to -1 so that Scan and WordToken find no separator unless this pass
// sets one.
void TMakefileHighlighter::BeginLine() {
  LineStartRange_ = Range_;
  SeparatorPos_ = SeparatorEnd_ = -1;
  FirstWordPos_ = -1;
  RecipePrefix_ = false;
  StartsDefine_ = EndsDefine_ = false;
  switch (Range_) {
    // A continued line keeps the kind of the line it continues. Its first word is not read, so
    // FirstWordPos_ stays -1 and no word on it is shown as a directive.
    case rsRecipeContinued: LineKind_ = lkRecipe; return;
    case rsCommentContinued: LineKind_ = lkComment; return;
    case rsContinued: LineKind_ = lkPlain; return;
    default: break;
  }
  int p = 0;
  // Only a tab in column 0, on a line that starts in rsNormal, makes a recipe. Leading spaces do
  // not.
  if (Range_ == rsNormal && At(0) == '\t') {
    LineKind_ = lkRecipe;
    RecipePrefix_ = true;
    return;
  }
  while (IsSpace(At(p))) ++p;
  int end = p;
  while (IsWordChar(At(end))) ++end;
  // For "  ifeq (a,b)", p is 2 and end is 6, so "ifeq" is looked up and its tag is wtDirective.
  const int tag = Directives().Find({Line_ + p, static_cast<std::size_t>(end - p)});
  FirstWordPos_ = p;
  // Inside a define, only "endef" as the first word ends the body. Every other line, even one that
  // starts with "#", is body text.
  if (Range_ == rsDefine) {
    EndsDefine_ = tag == wtEndef;
    LineKind_ = EndsDefine_ ? lkPlain : lkDefineBody;
    return;
  }
  if (At(p) == '#') {
    LineKind_ = lkComment;
    return;
  }
  LineKind_ = lkPlain;
  StartsDefine_ = tag == wtDefine;
  // Directive lines skip the separator search, so "ifeq ($(A),x:y)" is not taken for a rule.
  // Modifiers such as "export" go on, so "export A = 1" becomes an assignment.
  if (tag == wtDirective || tag == wtDefine || tag == wtEndef) return;
  // The first ":" or "=" outside references tells a rule from an assignment.
  int depth = 0;
  for (int i = p; !IsLineBreakOrNul(At(i)); ++i) {
    const unsigned char c = At(i);
    // A "$" always swallows the next byte. This keeps "$$" and "$:" from being read as a
    // separator. "$(" and "${" also raise the depth until the matching close.
    if (c == '$') {
      if (At(i + 1) == '(' || At(i + 1) == '{') ++depth;
      if (!IsLineBreakOrNul(At(i + 1))) ++i;
      continue;
    }
    if ((c == ')' || c == '}') && depth > 0) --depth;
    if (depth > 0) continue;
    // Whatever follows an unnested "#" is a comment, so the line stays plain.
    if (c == '#') return;
    if (c == '=') {
      LineKind_ = lkAssignment;
      SeparatorPos_ = i;
      // This backs up over a one-byte operator prefix. For "A ?= 1", "=" is at 3, so SeparatorPos_
      // becomes 2 and SeparatorEnd_ becomes 4. For "A ::= 1", the next line backs up once more to
      // the first ":".
      if (i > p && (At(i - 1) == '?' || At(i - 1) == '+' || At(i - 1) == '!' || At(i - 1) == ':')) --SeparatorPos_;
      if (SeparatorPos_ > p && At(SeparatorPos_ - 1) == ':' && At(SeparatorPos_) == ':') --SeparatorPos_;
      SeparatorEnd_ = i + 1;
      return;
    }
    if (c == ':') {
      int after = i + 1;
      while (At(after) == ':') ++after;
      // Each ":" of a ":=" or "::=" ends up here until the loop reaches the "=".
      if (At(after) == '=') continue;  // ":=" and "::=" assign; the "=" decides
      // For "all: main.o", SeparatorPos_ is 3 and SeparatorEnd_ is 4. For "a:: b", the separator
      // spans both colons.
      LineKind_ = lkRule;
      SeparatorPos_ = i;
      SeparatorEnd_ = after;
      return;
    }
  }
}

// The order matters. A define body ignores backslashes, and a "define" line goes into rsDefine
// even if it ends with a backslash. Only after those two cases does a trailing backslash carry the
// line kind on to the next line.
void TMakefileHighlighter::EndLine() {
  if (LineStartRange_ == rsDefine) {
    Range_ = EndsDefine_ ? rsNormal : rsDefine;
    return;
  }
  if (StartsDefine_) {
    Range_ = rsDefine;
    return;
  }
  if (!LineEndsWithBackslash()) {
    Range_ = rsNormal;
    return;
  }
  if (LineKind_ == lkRecipe)
    Range_ = rsRecipeContinued;
  else if (LineKind_ == lkComment)
    Range_ = rsCommentContinued;
  else
    Range_ = rsContinued;
}

void TMakefileHighlighter::Scan() {
  const unsigned char c = Cur();
  if (LineKind_ == lkComment) {
    Kind_ = tkComment;
    RunToLineEnd();
    return;
  }
  if (LineKind_ == lkRecipe) {
    // Only the whitespace at column 0, which is the tab of a recipe, becomes a space token. Blanks
    // later in the command stay inside the recipe text.
    if (Run_ == 0 && IsSpace(c)) {
      SpaceToken();
      return;
    }
    // "@" (silent), "-" (errors ignored) and "+" before the command.
    if (RecipePrefix_ && (c == '@' || c == '-' || c == '+')) {
      Kind_ = tkSymbol;
      ++Run_;
      return;
    }
    RecipePrefix_ = false;
  }
  if (LineKind_ == lkRecipe || LineKind_ == lkDefineBody) {
    if (c == '$') {
      ReferenceToken();
      return;
    }
    Kind_ = tkRecipe;
    while (!IsLineBreakOrNul(Cur()) && Cur() != '$') ++Run_;
    return;
  }
  if (IsSpace(c)) {
    SpaceToken();
    return;
  }
  // The separator comes out as one symbol token from SeparatorPos_ to SeparatorEnd_, for example
  // "+=" or "::". WordToken stops at SeparatorPos_, which ensures that a token begins exactly
  // there.
  if (Run_ == SeparatorPos_) {
    Kind_ = tkSymbol;
    Run_ = SeparatorEnd_;
    return;
  }
  switch (c) {
    case '#':
      Kind_ = tkComment;
      RunToLineEnd();
      // Setting the line to lkComment makes EndLine carry a trailing backslash on as a continued
      // comment.
      LineKind_ = lkComment;  // a backslash at its end continues the comment
      return;
    case '$':
      ReferenceToken();
      return;
    // The backslash and the byte after it form one symbol. At the end of a line, the backslash
    // stands alone.
    case '\\':
      Kind_ = tkSymbol;
      ++Run_;
      if (!IsLineBreakOrNul(Cur())) ++Run_;
      return;
    default:
      if (IsWordChar(c)) {
        WordToken();
        return;
      }
      Kind_ = tkSymbol;
      ++Run_;
  }
}

// "$(NAME)", "${NAME}", "$@", "$$"; "$(func " is the function's name, its
// arguments follow as ordinary tokens.
void TMakefileHighlighter::ReferenceToken() {
  // Run_ stands on the "$" here.
  Kind_ = tkVariable;
  const unsigned char open = At(Run_ + 1);
  if (open == '(' || open == '{') {
    const unsigned char close = open == '(' ? ')' : '}';
    Run_ += 2;
    const int start = Run_;
    while (IsReferenceChar(Cur()) && Cur() != close) ++Run_;
    // In "$(CC)", the whole reference is one variable token.
    if (Cur() == close) {
      ++Run_;
      return;
    }
    // In "$(subst a,b,c)", the name stops at the space and "subst" is found, so "$(subst" becomes
    // a function token; its arguments and ")" are scanned later. In "$(A:.c=.o)", the name stops
    // at ":", so "$(A" is a variable token.
    if ((Cur() == ' ' || Cur() == '\t') &&
        Functions().Find({Line_ + start, static_cast<std::size_t>(Run_ - start)}) >= 0)
      Kind_ = tkFunction;
    return;
  }
  // A "$" at the end of a line is a one-byte symbol.
  if (IsLineBreakOrNul(open)) {
    Kind_ = tkSymbol;
    ++Run_;
    return;
  }
  // Any other byte forms a two-byte reference, such as "$@" or "$$".
  Run_ += 2;
}

void TMakefileHighlighter::WordToken() {
  const bool first = TokenPos_ == FirstWordPos_;
  while (IsWordChar(Cur()) && Run_ != SeparatorPos_) ++Run_;
  if (first && Directives().Find(TextFrom(TokenPos_)) >= 0) {
    Kind_ = tkKey;
    return;
  }
  // On "all: main.o", "all" comes before the separator and becomes a target, while "main.o"
  // becomes an identifier. On an assignment line, the names before the operator are variables.
  if (SeparatorPos_ >= 0 && Run_ <= SeparatorPos_)
    Kind_ = LineKind_ == lkRule ? tkTarget : tkVariable;
  else
    Kind_ = tkIdentifier;
}

}  // namespace velmora
