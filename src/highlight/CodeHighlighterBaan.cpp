// Baan 4GL highlighter: dotted section words, table fields, directives and "|" comments.
#include "highlight/CodeHighlighterBaan.h"

#include "highlight/CodeHighlighterHashEntries.h"

namespace velmora {

namespace {

// Splits each Baan 4GL line into coloured tokens: a dispatch table chooses a scanner by the first
// character, and each scanner advances Run_ and records TokenKind_, which KindAttri_ turns into an
// attribute. Words may also hold '.' and '$', so dotted section words and table fields are one
// token each. A word is hashed by summing its per-character values modulo kSlots and looked up in
// the keyword list. A word the list misses becomes a table-field variable or a plain identifier.
// The class keeps no range state, so strings and directives end at the line end.
constexpr int kSlots = 184;

// Characters that may continue a word; the proc table starts a word only on a letter or '_', so
// digits, '$' and '.' count only after the first character.
constexpr std::array<bool, 256> MakeIdentTable() {
  std::array<bool, 256> t{};
  for (int c = '0'; c <= '9'; ++c) t[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = true;
  t['_'] = true;
  t['$'] = true;  // string functions and variables end in "$"
  t['.'] = true;  // section words and table fields are dotted
  return t;
}
constexpr std::array<bool, 256> kIdent = MakeIdentTable();

constexpr TCodeCharValues kValues = UpperCaseValues(kIdent);

// A table field: the table code (package, module and number, as in
// "tdsls041") and a field name after the dot.
bool IsTableField(const char* word, int length) {
  // Ten characters at least leaves room for a name after the dot; "tdsls041.item" has letters at
  // 0-4, digits 041 at 5-7 and '.' at 8, so it passes, while "tdsls041." (length 9) fails.
  if (length < 10 || word[8] != '.') return false;
  for (int i = 0; i < 5; ++i)
    if (!IsAsciiLetter(static_cast<unsigned char>(word[i]))) return false;
  for (int i = 5; i < 8; ++i)
    if (!IsDecimalDigit(static_cast<unsigned char>(word[i]))) return false;
  return true;
}

const TCodeHashEntryList& Keywords() {
  // Built once on first use; each word goes into the slot given by its value sum modulo kSlots,
  // which is how IdentProc hashes a scanned word, so both must use the same kValues and kSlots.
  static const TCodeHashEntryList list = [] {
    static const char* const kWords[] = {
        "abort.transaction", "after.choice", "after.delete", "after.display", "after.field",
        "after.form", "after.group", "after.input", "after.program", "after.read",
        "after.rewrite", "after.skip.delete", "after.skip.rewrite", "after.skip.write",
        "after.update.db.commit", "after.write", "after.zoom", "and", "as", "based",
        "before.checks", "before.choice", "before.delete", "before.display", "before.field",
        "before.form", "before.group", "before.input", "before.program", "before.read",
        "before.rewrite", "before.write", "before.zoom", "break", "by", "case", "check.input",
        "commit.transaction", "const", "continue", "db.retry.point", "declaration", "default",
        "domain", "domain.error", "double", "else", "empty", "endcase", "endfor", "endif",
        "endselect", "endwhile", "extern", "false", "field.all", "field.other", "fixed", "for",
        "from", "function", "functions", "global", "goto", "group", "having", "if", "import",
        "in", "init.field", "init.form", "init.group", "is", "long", "main.table.io", "mb",
        "not", "on", "on.choice", "on.entry", "on.exit", "on.input", "or", "order", "read.view",
        "ref", "ref.display", "ref.input", "repeat", "return", "rows", "select", "selectdo",
        "selectempty", "selecteos", "selecterror", "selection.filter", "set", "static", "step",
        "string", "table", "then", "to", "true", "until", "update", "void", "when.field.changes",
        "where", "while", "with", "zoom.from.all",
    };
    TCodeHashEntryList l;
    AddWordsBySum(l, kWords, TBaanHighlighter::tkKey, kValues, kSlots);
    return l;
  }();
  return list;
}

}  // namespace

TBaanHighlighter::TBaanHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  DirectiveAttri_ = MakeAttribute("Directive");
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  VariableAttri_ = MakeAttribute("Variable");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Indexed by TTokenKind, so the order must follow the enum: tkNull gets no attribute and
  // tkUnknown shares the symbol colour.
  KindAttri_ = {CommentAttri_, DirectiveAttri_, IdentifierAttri_, KeyAttri_,     nullptr,     NumberAttri_,
                SpaceAttri_,   StringAttri_,    SymbolAttri_,     VariableAttri_, SymbolAttri_};
  MakeProcTable();
  SetDefaultFilter("Baan 4GL files (*.cln)|*.cln");
}

void TBaanHighlighter::MakeProcTable() {
  FillProcTable([](unsigned char c) -> TProc {
    // Digits are tested first, so a word never begins with a digit.
    if (IsDecimalDigit(c)) return &TBaanHighlighter::NumberProc;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') return &TBaanHighlighter::IdentProc;
    if (c >= 127) return &TBaanHighlighter::UnknownProc;
    return &TBaanHighlighter::SymbolProc;
  });
  // Assigned after FillProcTable so these entries replace the symbol handler it gave these
  // characters.
  Procs_['"'] = &TBaanHighlighter::StringProc;
  Procs_['\''] = &TBaanHighlighter::StringProc;
  Procs_['#'] = &TBaanHighlighter::DirectiveProc;
  Procs_['|'] = &TBaanHighlighter::CommentProc;
}

TCodeHighlighterAttributes* TBaanHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TBaanHighlighter::NullProc() { NulToken(tkUnknown); }

void TBaanHighlighter::CommentProc() {
  TokenKind_ = tkComment;
  RunToLineEnd();
}

// "#include", "#define", "#pragma": the rest of the line, but a trailing "|"
// comment keeps its own colour.
void TBaanHighlighter::DirectiveProc() {
  TokenKind_ = tkDirective;
  // Steps over '#', then stops before '|' so the next token starts in CommentProc; "#define X 1 |
  // note" gives the directive "#define X 1 " and the comment "| note".
  ++Run_;
  while (!IsLineBreakOrNul(Cur()) && Cur() != '|') ++Run_;
}

// A doubled quote stands for one quote inside the string.
void TBaanHighlighter::StringProc() {
  TokenKind_ = tkString;
  // The opening quote is remembered, so a single-quoted string may hold '"' and the reverse.
  const unsigned char quote = Cur();
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    // With no closing quote the token ends at the line end; nothing is carried over, so the next
    // line scans normally.
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    // Trace of "ab""c": after b the '"' is followed by another, so both are consumed and c is
    // read; the last '"' is not followed by one, and the token ends after it.
    if (c == quote) {
      if (Cur() != quote) return;
      ++Run_;
    }
  }
}

void TBaanHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  DecimalNumberRun();
}

void TBaanHighlighter::IdentProc() {
  const int start = Run_;
  // Reads word characters from kIdent, so "after.choice" or "tdsls041.item" is scanned as one word
  // while its sum is taken.
  const int sum = ValueSumRun(kIdent, kValues, Keywords().MaxKeywordLength());
  const int length = Run_ - start;
  // A keyword hit gives tkKey; otherwise Find returns the fallback passed in, tkVariable for a
  // table field and tkIdentifier for anything else.
  TokenKind_ = static_cast<TTokenKind>(
      Keywords().Find(sum % kSlots, {Line_ + start, static_cast<std::size_t>(length)}, kValues,
                      IsTableField(Line_ + start, length) ? tkVariable : tkIdentifier));
}

void TBaanHighlighter::SymbolProc() { CharToken(tkSymbol); }
void TBaanHighlighter::UnknownProc() { CharToken(tkUnknown); }

}  // namespace velmora
