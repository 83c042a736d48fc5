// PHP highlighter: variables, strings and block comments that span lines, keywords.
#include "highlight/CodeHighlighterPHP.h"

#include <cstring>
#include <string_view>

#include "highlight/CodeKeywordTable.h"
#include "highlight/CodeOperatorTable.h"

namespace velmora {

namespace {

constexpr int kSlots = 207;

// Letters 1-26 (case ignored) and "_" 27, so that include_once and
// require_once are found as whole words.
constexpr TCodeCharValues MakeValues() {
  TCodeCharValues v = CaseFoldedLetterValues();
  v['_'] = 27;
  return v;
}
constexpr TCodeCharValues kValues = MakeValues();

// Marks digits, ASCII letters, "_" and every byte from 128 to 255 as name characters.
// MakeProcTable uses it to send bytes to IdentProc, and the scanners use it to extend names and
// variables.
constexpr std::array<bool, 256> MakeIdentTable() {
  std::array<bool, 256> t{};
  for (int c = '0'; c <= '9'; ++c) t[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = true;
  for (int c = 128; c <= 255; ++c) t[c] = true;
  t['_'] = true;
  return t;
}
constexpr std::array<bool, 256> kIdent = MakeIdentTable();

// A name character that is not a digit, so "$1" is not taken as a variable but "$_x" and "$é" are.
bool IsIdentStart(unsigned char c) { return kIdent[c] && !IsDecimalDigit(c); }

const TCodeKeywordTable& Keywords() {
  // Built once, on the first call, as a function-local static. Every tag is 0, so IdentProc only
  // checks whether Find returns a non-negative tag. Words are compared through kValues, within
  // kSlots slots.
  static const TCodeKeywordTable table(
      {
          {"abstract", 0}, {"and", 0}, {"array", 0}, {"as", 0}, {"break", 0}, {"case", 0},
          {"catch", 0}, {"class", 0}, {"clone", 0}, {"const", 0}, {"continue", 0},
          {"default", 0}, {"do", 0}, {"echo", 0}, {"else", 0}, {"elseif", 0}, {"empty", 0},
          {"endfor", 0}, {"endforeach", 0}, {"endif", 0}, {"endwhile", 0}, {"finally", 0},
          {"extends", 0}, {"final", 0}, {"for", 0}, {"foreach", 0}, {"function", 0},
          {"global", 0}, {"if", 0}, {"implements", 0}, {"include", 0}, {"include_once", 0},
          {"instanceof", 0}, {"interface", 0}, {"isset", 0}, {"list", 0}, {"namespace", 0},
          {"new", 0}, {"or", 0}, {"print", 0}, {"private", 0}, {"protected", 0}, {"public", 0},
          {"require", 0}, {"require_once", 0}, {"return", 0}, {"static", 0}, {"switch", 0},
          {"throw", 0}, {"try", 0}, {"unset", 0}, {"use", 0}, {"var", 0}, {"while", 0},
          {"xor", 0},
      },
      kValues, kSlots, TCodeKeywordTable::cmpValues);
  return table;
}

// The multi-character operators, longest first where one begins another.
constexpr std::string_view kOperators[] = {
    "===", "!==", "**=", "...", ">>=", "?\?=", "?->", "==", "!=", "<>", ">=", "&&", "||", "++",
    "--", "+=", "-=", "*=", "/=", ".=", "%=", "&=", "|=", "^=", "->", "=>", "::", ">>", "??",
    "**", "?>",
};

constexpr TCodeOperatorTable kOperatorTable = MakeOperatorTable(kOperators);

// Length of the operator at p: a multi-character operator, else one.
int OperatorLength(const char* p) { return OperatorLength(kOperatorTable, p); }

}  // namespace

// Every attribute has to exist before KindAttri_ is filled and before ConnectAttributes, whose
// callback runs AttributesChanged whenever any attribute changes.
TPHPHighlighter::TPHPHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  InvalidSymbolAttri_ = MakeAttribute("Invalid symbol");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  VariableAttri_ = MakeAttribute("Variable");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Indexed by TTokenKind, so the order must match that enum. The tkNull slot (index 4) has no
  // attribute and holds nullptr.
  KindAttri_ = {CommentAttri_, IdentifierAttri_, InvalidSymbolAttri_, KeyAttri_,    nullptr,
                NumberAttri_,  SpaceAttri_,      StringAttri_,        SymbolAttri_, VariableAttri_};
  // Must run before the first NextToken, because NextToken calls through Procs_ without checking
  // it.
  MakeProcTable();
  Range_ = rsNormal;
  SetDefaultFilter("PHP files (*.php,*.php3,*.phtml,*.inc)|*.php;*.php3;*.phtml;*.inc");
}

void TPHPHighlighter::MakeProcTable() {
  // Digits are tested before kIdent because kIdent also marks digits. Byte 127 is invalid, bytes
  // 128-255 go to IdentProc, and any other byte falls to SymbolProc.
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TPHPHighlighter::NumberProc;
    if (c == 127) return &TPHPHighlighter::InvalidProc;
    if (kIdent[c]) return &TPHPHighlighter::IdentProc;
    return &TPHPHighlighter::SymbolProc;
  });
  // These assignments come after FillProcTable so that they override its choices for these bytes.
  Procs_['#'] = &TPHPHighlighter::HashProc;
  Procs_['/'] = &TPHPHighlighter::SlashProc;
  Procs_['\''] = &TPHPHighlighter::SingleQuoteProc;
  Procs_['"'] = &TPHPHighlighter::DoubleQuoteProc;
  Procs_['`'] = &TPHPHighlighter::BacktickProc;
  Procs_['$'] = &TPHPHighlighter::DollarProc;
  Procs_['.'] = &TPHPHighlighter::PointProc;
  Procs_['<'] = &TPHPHighlighter::LowerProc;
}

TCharSet TPHPHighlighter::IdentifierCharSet() const {
  TCharSet set;
  for (int c = 0; c < 256; ++c) set[static_cast<std::size_t>(c)] = kIdent[static_cast<std::size_t>(c)];
  return set;
}

TCodeHighlighterAttributes* TPHPHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    // Roles this highlighter has no attribute for get nullptr.
    default: return nullptr;
  }
}

void TPHPHighlighter::SetRangeState(TCodeRangeState value) {
  // Only 0 to 3 (rsNormal to rsComment) are kept. Any other value, such as 7 or -1, resets to
  // rsNormal.
  Range_ = value >= rsNormal && value <= rsComment ? static_cast<TRangeState>(value) : rsNormal;
}

void TPHPHighlighter::NextToken() {
  TokenPos_ = Run_;
  // An open string or comment is resumed without going through Procs_. A line break or NUL goes
  // through the proc table instead, so the break becomes its own token while Range_ survives to
  // the next line.
  if (Range_ != rsNormal && !IsLineBreakOrNul(Cur())) {
    switch (Range_) {
      case rsSingleString: SingleStringBody(); return;
      case rsDoubleString: DoubleStringBody(); return;
      // The only remaining range here is rsComment.
      default: CommentBody(); return;
    }
  }
  (this->*Procs_[Cur()])();
}

void TPHPHighlighter::CommentBody() {
  TokenKind_ = tkComment;
  // Range_ goes back to rsNormal only when RunPastPair reports that it found the closing pair.
  // Otherwise the comment stays open for the next line.
  if (RunPastPair('*', '/')) Range_ = rsNormal;
}

// Only \' and \\ are escapes in single quotes, but the first must not end the string.
void TPHPHighlighter::SingleStringBody() {
  TokenKind_ = tkString;
  for (;;) {
    const unsigned char c = Cur();
    // Reaching the line end leaves Range_ at rsSingleString, so the string continues on the next
    // line.
    if (IsLineBreakOrNul(c)) return;
    // The character is consumed before it is tested, so the closing quote belongs to the string
    // token.
    ++Run_;
    if (c == '\'') {
      Range_ = rsNormal;
      return;
    }
    // A backslash takes the next character with it. In 'it\'s' the escaped quote is skipped and
    // the final quote closes the string. A line break is never taken, so the break still reaches
    // the proc table.
    if (c == '\\' && !IsLineBreakOrNul(Cur())) ++Run_;
  }
}

// A $name inside double quotes is interpolated and shown as a variable; the
// string goes on after it.
void TPHPHighlighter::DoubleStringBody() {
  TokenKind_ = tkString;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    // IsIdentStart excludes digits, so "$1" inside quotes stays part of the string.
    if (c == '$' && IsIdentStart(At(Run_ + 1))) {
      // If string text has already been scanned in this token, it is returned first. The next
      // call, still in rsDoubleString, starts at the "$". For example "a $b c" yields the string
      // `"a `, the variable `$b`, then the string ` c"`.
      if (Run_ > TokenPos_) return;
      TokenKind_ = tkVariable;
      ++Run_;
      while (kIdent[Cur()]) ++Run_;
      // Range_ is left at rsDoubleString, so the string resumes after the variable.
      return;
    }
    ++Run_;
    if (c == '"') {
      Range_ = rsNormal;
      return;
    }
    if (c == '\\' && !IsLineBreakOrNul(Cur())) ++Run_;
  }
}

void TPHPHighlighter::SingleQuoteProc() {
  // The range is set before the opening quote is skipped, so an unclosed string carries over to
  // the next line.
  Range_ = rsSingleString;
  ++Run_;
  SingleStringBody();
}

void TPHPHighlighter::DoubleQuoteProc() {
  Range_ = rsDoubleString;
  ++Run_;
  DoubleStringBody();
}

// Shell commands in backquotes stay on their line.
void TPHPHighlighter::BacktickProc() {
  // No range is set, so a command left open simply ends at the line end.
  TokenKind_ = tkString;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == '`') return;
    if (c == '\\' && !IsLineBreakOrNul(Cur())) ++Run_;
  }
}

// A one-line comment also ends where the PHP block closes.
void TPHPHighlighter::LineComment() {
  TokenKind_ = tkComment;
  while (!IsLineBreakOrNul(Cur()) && !(Cur() == '?' && At(Run_ + 1) == '>')) ++Run_;
}

// "#[" opens an attribute; any other "#" a comment.
void TPHPHighlighter::HashProc() {
  // Only the "#[" opener becomes a token here. The rest of the attribute is scanned token by token
  // as normal code.
  if (At(Run_ + 1) == '[') {
    TokenKind_ = tkSymbol;
    Run_ += 2;
    return;
  }
  LineComment();
}

void TPHPHighlighter::SlashProc() {
  switch (At(Run_ + 1)) {
    case '/': LineComment(); return;
    case '*':
      Run_ += 2;
      Range_ = rsComment;
      CommentBody();
      return;
  }
  // A plain "/" and "/=" go through the operator table.
  SymbolProc();
}

// $name, $$name (a variable variable); a lone "$" is a symbol.
void TPHPHighlighter::DollarProc() {
  // With a second "$" the scan position moves on to SameCharRunEnd(Run_ + 1), so a chain of sigils
  // and the name after it form one variable token.
  const int pos = At(Run_ + 1) == '$' ? SameCharRunEnd(Run_ + 1) : Run_ + 1;
  // A "$" not followed by a name start, as in "$1" or "${", becomes a symbol of one character, or
  // of more if it begins an operator.
  if (!IsIdentStart(At(pos))) {
    SymbolProc();
    return;
  }
  TokenKind_ = tkVariable;
  Run_ = pos;
  while (kIdent[Cur()]) ++Run_;
}

void TPHPHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  // OR-ing with 0x20 lowers an ASCII letter, so "0X1F" and "0x1F" both match 'x'.
  const unsigned char radix = static_cast<unsigned char>(At(Run_ + 1) | 0x20);
  // The prefix counts only when a hex digit follows it. Otherwise "0x" is scanned as the decimal
  // "0", and the "x" then starts an identifier.
  if (Cur() == '0' && (radix == 'x' || radix == 'b' || radix == 'o') && IsHexDigit(At(Run_ + 2))) {
    Run_ += 2;
    while (IsHexDigit(Cur()) || Cur() == '_') ++Run_;
    return;
  }
  while (IsDecimalDigit(Cur()) || Cur() == '_') ++Run_;
  // For "1_000.5e-3", the decimal loop takes "1_000" and FractionTail takes ".5" and then "e-3".
  FractionTail();
}

// The fraction and the exponent of a decimal number.
void TPHPHighlighter::FractionTail() {
  // A digit must follow the dot. In "1.foo" the number stops at "1", and the "." then goes to
  // PointProc as the concatenation symbol.
  if (Cur() == '.' && IsDecimalDigit(At(Run_ + 1))) {
    ++Run_;
    while (IsDecimalDigit(Cur()) || Cur() == '_') ++Run_;
  }
  if ((Cur() | 0x20) == 'e') {
    // sign is 1 when "+" or "-" follows the 'e', so the digit test looks one place further. In
    // "1e" with nothing after it, the "e" is left for IdentProc.
    const int sign = At(Run_ + 1) == '+' || At(Run_ + 1) == '-' ? 1 : 0;
    if (IsDecimalDigit(At(Run_ + 1 + sign))) {
      Run_ += 1 + sign;
      DigitRun();
    }
  }
}

void TPHPHighlighter::PointProc() {
  // ".5" is a number, and FractionTail consumes the dot itself. ".=", "..." and "." go to
  // SymbolProc.
  if (IsDecimalDigit(At(Run_ + 1))) {
    TokenKind_ = tkNumber;
    FractionTail();
    return;
  }
  SymbolProc();
}

// "<?php", "<?=" and "<?" open a PHP block; "<<<" starts a heredoc.
void TPHPHighlighter::LowerProc() {
  TokenKind_ = tkSymbol;
  if (At(Run_ + 1) == '?') {
    Run_ += 2;
    // After "<?", an "=" or a case-insensitive "php" (such as "<?PHP") is taken into the same
    // token. Anything else leaves just "<?".
    if (Cur() == '=') {
      ++Run_;
    } else if ((At(Run_) | 0x20) == 'p' && (At(Run_ + 1) | 0x20) == 'h' &&
               (At(Run_ + 2) | 0x20) == 'p') {
      Run_ += 3;
    }
    return;
  }
  // This local list shadows the file-level kOperators. Longer forms come before their prefixes, so
  // "<<<" wins over "<<" and "<=>" over "<=".
  static constexpr std::string_view kOperators[] = {"<<<", "<=>", "<<=", "<=", "<>", "<<"};
  for (std::string_view op : kOperators) {
    if (std::strncmp(Line_ + Run_, op.data(), op.size()) == 0) {
      Run_ += static_cast<int>(op.size());
      return;
    }
  }
  // A plain "<" with no longer match.
  ++Run_;
}

void TPHPHighlighter::IdentProc() {
  int pos = Run_;
  while (kValues[At(pos)] != 0) ++pos;
  // The slot is computed from the letters alone, before any extra character is appended below.
  const int sum = Keywords().SlotOf(TextFrom(Run_, pos));
  // A digit or another name character after the letters makes the word miss every keyword.
  if (kIdent[At(pos)]) ++pos;
  const int tag = Keywords().Find(sum, TextFrom(Run_, pos));
  // For "echo2", Find compares "echo2" against "echo", there is no match, and the word is an
  // identifier.
  TokenKind_ = tag >= 0 ? tkKey : tkIdentifier;
  while (kIdent[Cur()]) ++Run_;
}

// A NUL reaching the proc table becomes an invalid-symbol token through NulToken.
void TPHPHighlighter::NullProc() { NulToken(tkInvalidSymbol); }

void TPHPHighlighter::SymbolProc() {
  TokenKind_ = tkSymbol;
  Run_ += OperatorLength(Line_ + Run_);
}

// Takes the single byte as an invalid symbol.
void TPHPHighlighter::InvalidProc() { CharToken(tkInvalidSymbol); }

}  // namespace velmora
