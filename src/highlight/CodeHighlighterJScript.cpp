// JavaScript highlighter: comments and template literals that span lines,
// regular expression literals, and the language's and the browser's built-in names.
#include "highlight/CodeHighlighterJScript.h"

#include "highlight/CodeKeywordTable.h"

namespace velmora {

namespace {

constexpr int kSlots = 253;

// IdentProc copies this flag into RegexAllowed_, so "return /a/g" reads a regular expression,
// while "x / 2" divides.
enum : int { kfBeforeExpression = 1 };  // a "/" after the word begins a regular expression

// Letters 1-26 in either case, digits 27-36 (so "atan2" is told from
// "atan3"); "$" and "_" are 0 and match no keyword character.
constexpr TCodeCharValues kValues = CaseFoldedIdentValues("");

// Characters that continue an identifier; digits are included here, but a digit at the start of a
// token goes to NumberProc because MakeProcTable tests digits first.
constexpr std::array<bool, 256> MakeIdentTable() {
  std::array<bool, 256> t{};
  for (int c = '0'; c <= '9'; ++c) t[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = true;
  t['_'] = true;
  t['$'] = true;
  return t;
}
constexpr std::array<bool, 256> kIdent = MakeIdentTable();

// Short alias that keeps the tag column of the table narrow.
constexpr int kB = kfBeforeExpression;

// Reserved and contextual words, literals, the standard objects and global
// functions, the browser's objects, methods and event handlers, and the
// common methods and properties of the built-in types.
const TCodeKeywordTable& Keywords() {
  // Built once on first call. The words tagged kB are those after which an expression starts, so a
  // "/" right after them opens a regular expression.
  static const TCodeKeywordTable table(
      {
          {"break", 0}, {"case", kB}, {"catch", 0}, {"class", 0}, {"const", 0}, {"continue", 0},
          {"debugger", 0}, {"default", 0}, {"delete", kB}, {"do", kB}, {"else", kB},
          {"export", 0}, {"extends", 0}, {"finally", 0}, {"for", 0}, {"function", 0},
          {"if", 0}, {"import", 0}, {"in", kB}, {"instanceof", kB}, {"new", kB},
          {"return", kB}, {"super", 0}, {"switch", 0}, {"this", 0}, {"throw", kB}, {"try", 0},
          {"typeof", kB}, {"var", 0}, {"void", kB}, {"while", 0}, {"with", 0}, {"yield", kB},
          {"let", 0}, {"static", 0}, {"await", kB}, {"async", 0}, {"of", kB}, {"get", 0},
          {"enum", 0}, {"implements", 0}, {"interface", 0}, {"package", 0}, {"private", 0},
          {"protected", 0}, {"public", 0}, {"null", 0}, {"true", 0}, {"false", 0},
          {"undefined", 0}, {"NaN", 0}, {"Infinity", 0}, {"arguments", 0},

          {"Array", 0}, {"Date", 0}, {"Error", 0}, {"EvalError", 0}, {"JSON", 0}, {"Map", 0},
          {"Math", 0}, {"Number", 0}, {"Object", 0}, {"Promise", 0}, {"Proxy", 0},
          {"RangeError", 0}, {"ReferenceError", 0}, {"Reflect", 0}, {"RegExp", 0}, {"String", 0},
          {"Symbol", 0}, {"SyntaxError", 0}, {"TypeError", 0}, {"URIError", 0}, {"WeakMap", 0},
          {"WeakSet", 0}, {"BigInt", 0}, {"Intl", 0}, {"globalThis", 0},

          {"parseInt", 0}, {"parseFloat", 0}, {"isNaN", 0}, {"isFinite", 0}, {"encodeURI", 0},
          {"encodeURIComponent", 0}, {"decodeURI", 0}, {"decodeURIComponent", 0}, {"escape", 0},
          {"unescape", 0}, {"eval", 0},

          {"window", 0}, {"document", 0}, {"navigator", 0}, {"location", 0}, {"history", 0},
          {"screen", 0}, {"console", 0}, {"alert", 0}, {"confirm", 0}, {"prompt", 0},
          {"setTimeout", 0}, {"setInterval", 0}, {"clearTimeout", 0}, {"clearInterval", 0},
          {"requestAnimationFrame", 0}, {"fetch", 0}, {"localStorage", 0}, {"sessionStorage", 0},
          {"XMLHttpRequest", 0}, {"Image", 0}, {"Event", 0}, {"addEventListener", 0},
          {"removeEventListener", 0}, {"dispatchEvent", 0}, {"preventDefault", 0},
          {"stopPropagation", 0}, {"getElementById", 0}, {"getElementsByTagName", 0},
          {"getElementsByClassName", 0}, {"querySelector", 0}, {"querySelectorAll", 0},
          {"createElement", 0}, {"createTextNode", 0}, {"appendChild", 0}, {"removeChild", 0},
          {"insertBefore", 0}, {"getAttribute", 0}, {"setAttribute", 0}, {"removeAttribute", 0},
          {"innerHTML", 0}, {"innerText", 0}, {"textContent", 0}, {"className", 0},
          {"classList", 0}, {"style", 0}, {"parentNode", 0}, {"childNodes", 0},
          {"firstChild", 0}, {"lastChild", 0}, {"nextSibling", 0}, {"previousSibling", 0},
          {"body", 0}, {"forms", 0}, {"images", 0}, {"links", 0}, {"cookie", 0}, {"title", 0},
          {"referrer", 0}, {"write", 0}, {"open", 0}, {"close", 0}, {"focus", 0}, {"blur", 0},
          {"submit", 0}, {"reset", 0}, {"click", 0}, {"select", 0}, {"onload", 0},
          {"onunload", 0}, {"onclick", 0}, {"onmousedown", 0}, {"onmouseup", 0},
          {"onmouseover", 0}, {"onmouseout", 0}, {"onmousemove", 0}, {"onkeydown", 0},
          {"onkeyup", 0}, {"onchange", 0}, {"onsubmit", 0}, {"onfocus", 0}, {"onblur", 0},
          {"onerror", 0}, {"onresize", 0}, {"onscroll", 0},

          {"length", 0}, {"prototype", 0}, {"constructor", 0}, {"toString", 0}, {"valueOf", 0},
          {"hasOwnProperty", 0}, {"apply", 0}, {"call", 0}, {"bind", 0}, {"push", 0}, {"pop", 0},
          {"shift", 0}, {"unshift", 0}, {"slice", 0}, {"splice", 0}, {"concat", 0}, {"join", 0},
          {"reverse", 0}, {"sort", 0}, {"indexOf", 0}, {"lastIndexOf", 0}, {"forEach", 0},
          {"filter", 0}, {"reduce", 0}, {"some", 0}, {"every", 0}, {"find", 0}, {"findIndex", 0},
          {"includes", 0}, {"keys", 0}, {"values", 0}, {"entries", 0}, {"from", 0},
          {"isArray", 0}, {"charAt", 0}, {"charCodeAt", 0}, {"fromCharCode", 0},
          {"substring", 0}, {"substr", 0}, {"toLowerCase", 0}, {"toUpperCase", 0}, {"trim", 0},
          {"split", 0}, {"replace", 0}, {"match", 0}, {"search", 0}, {"startsWith", 0},
          {"endsWith", 0}, {"padStart", 0}, {"repeat", 0}, {"abs", 0}, {"ceil", 0}, {"floor", 0},
          {"round", 0}, {"max", 0}, {"min", 0}, {"pow", 0}, {"random", 0}, {"sqrt", 0},
          {"sin", 0}, {"cos", 0}, {"tan", 0}, {"atan2", 0}, {"log", 0}, {"exp", 0}, {"PI", 0},
          {"now", 0}, {"parse", 0}, {"stringify", 0}, {"then", 0}, {"resolve", 0}, {"reject", 0},
          {"all", 0}, {"race", 0}, {"assign", 0}, {"create", 0}, {"freeze", 0},
          {"defineProperty", 0}, {"getPrototypeOf", 0}, {"toFixed", 0},
      },
      kValues, kSlots, TCodeKeywordTable::cmpValues);
  return table;
}

// Operators of two or more characters, longest first so that the first
// match is the longest.
constexpr std::string_view kOperators[] = {
    ">>>=", "===", "!==", "**=", "<<=", ">>=", ">>>", "&&=", "||=", "?\?=", "...", "==", "!=",
    "<=",   ">=",  "=>",  "<<",  ">>",  "++",  "--",  "+=",  "-=",  "*=",  "/=",  "%=", "&=",
    "|=",   "^=",  "**",  "&&",  "||",  "??",  "?.",
};

}  // namespace

TJScriptHighlighter::TJScriptHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Indexed by TTokenKind: tkNull at 3 has no attribute, and tkUnknown shares the symbol
  // attribute.
  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,    nullptr,     NumberAttri_,
                SpaceAttri_,   StringAttri_,     SymbolAttri_, SymbolAttri_};
  MakeProcTable();
  ResetRangeState();
  SetDefaultFilter("Javascript files (*.js)|*.js");
}

void TJScriptHighlighter::MakeProcTable() {
  // Every byte first gets a default handler; the assignments below then overwrite single
  // characters, so this fill has to come first.
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TJScriptHighlighter::NumberProc;
    if (kIdent[c]) return &TJScriptHighlighter::IdentProc;
    return &TJScriptHighlighter::UnknownProc;
  });
  for (unsigned char c : std::string_view("([{};,:~")) Procs_[c] = &TJScriptHighlighter::SymbolProc;
  // These start operators matched longest first; "/" is not among them because SlashProc must
  // first tell comments and regular expressions apart.
  for (unsigned char c : std::string_view("=!<>+-*%^&|?")) Procs_[c] = &TJScriptHighlighter::OperatorProc;
  // Closing brackets use their own handler so that "a[i] / 2" divides.
  Procs_[')'] = &TJScriptHighlighter::CloseProc;
  Procs_[']'] = &TJScriptHighlighter::CloseProc;
  Procs_['"'] = &TJScriptHighlighter::StringProc;
  Procs_['\''] = &TJScriptHighlighter::StringProc;
  Procs_['`'] = &TJScriptHighlighter::TemplateProc;
  Procs_['#'] = &TJScriptHighlighter::HashProc;
  Procs_['.'] = &TJScriptHighlighter::PointProc;
  Procs_['/'] = &TJScriptHighlighter::SlashProc;
}

TCodeHighlighterAttributes* TJScriptHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TJScriptHighlighter::SetRangeState(TCodeRangeState value) {
  // Values outside the known states fall back to rsNormal.
  Range_ = value >= rsNormal && value <= rsTemplate ? static_cast<TRangeState>(value) : rsNormal;
}

void TJScriptHighlighter::StartLine(std::string_view line, int lineNumber) {
  // Each line starts with a "/" read as a regular expression, so how a line scans does not depend
  // on the line before it.
  RegexAllowed_ = true;
  TCodeScanHighlighter::StartLine(line, lineNumber);
}

void TJScriptHighlighter::NextToken() {
  TokenPos_ = Run_;
  const unsigned char c = Cur();
  // Line ends go through the table even inside a comment or template, so the stored range is kept
  // for the next line.
  if (Range_ == rsNormal || IsLineBreakOrNul(c)) {
    (this->*Procs_[c])();
  } else if (Range_ == rsComment) {
    TokenKind_ = tkComment;
    CommentBody();
  } else {
    TokenKind_ = tkString;
    // After a template part, a "/" divides.
    RegexAllowed_ = false;
    TemplateBody();
  }
}

void TJScriptHighlighter::CommentBody() {
  if (RunPastPair('*', '/')) Range_ = rsNormal;
}

void TJScriptHighlighter::TemplateBody() {
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '\\') {
      // A backslash at the line end consumes only itself, which leaves the line break for its own
      // token and the template still open.
      Run_ += IsLineBreakOrNul(At(Run_ + 1)) ? 1 : 2;
      continue;
    }
    ++Run_;
    // A "${" inside a template gets no special handling, so its expression is coloured as part of
    // the string.
    if (c == '`') {
      Range_ = rsNormal;
      return;
    }
  }
}

void TJScriptHighlighter::Symbol(int length) {
  TokenKind_ = tkSymbol;
  // After any operator or punctuation an expression may follow, so a "/" next opens a regular
  // expression.
  RegexAllowed_ = true;
  Run_ += length;
}

void TJScriptHighlighter::NullProc() { NulToken(tkUnknown); }

void TJScriptHighlighter::UnknownProc() {
  TokenKind_ = tkUnknown;
  RegexAllowed_ = true;
  ++Run_;
}

void TJScriptHighlighter::SymbolProc() { Symbol(1); }

// After ")" or "]" a "/" divides.
void TJScriptHighlighter::CloseProc() {
  Symbol(1);
  RegexAllowed_ = false;
}

void TJScriptHighlighter::OperatorProc() {
  for (std::string_view op : kOperators) {
    std::size_t i = 0;
    while (i < op.size() && Line_[Run_ + static_cast<int>(i)] == op[i]) ++i;
    if (i == op.size()) {
      Symbol(static_cast<int>(op.size()));
      return;
    }
  }
  // No longer operator matched, so the token is the single character.
  Symbol(1);
}

void TJScriptHighlighter::IdentProc() {
  const int start = Run_;
  // Consumes the identifier run and returns the sum of its character values, which Find uses
  // together with the word to look the word up.
  const int sum = ValueSumRun(kIdent, kValues, Keywords().MaxLength());
  const std::string_view word = TextFrom(start);
  const int tag = Keywords().Find(sum, word);
  TokenKind_ = tag >= 0 ? tkKey : tkIdentifier;
  // Only keywords tagged kfBeforeExpression allow a regular expression next; a plain name such as
  // "x", or an untagged keyword such as "this", makes "/" divide.
  RegexAllowed_ = tag >= 0 && (tag & kfBeforeExpression);
}

// Decimal numbers with fraction and exponent, "0x", "0o" and "0b" integers,
// "_" separators and the "n" of big integers.
void TJScriptHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  RegexAllowed_ = false;
  // OR-ing with 0x20 lower-cases an ASCII letter, so "0X1F" and "0x1f" take the same branch.
  const unsigned char radix = Cur() == '0' ? static_cast<unsigned char>(At(Run_ + 1) | 0x20) : 0;
  if (radix == 'x' || radix == 'o' || radix == 'b') {
    // Octal and binary bodies use the same hex-digit loop as hexadecimal ones.
    Run_ += 2;
    while (IsHexDigit(Cur()) || Cur() == '_') ++Run_;
  } else {
    while (IsDecimalDigit(Cur()) || Cur() == '_') ++Run_;
    if (Cur() == '.') {
      ++Run_;
      while (IsDecimalDigit(Cur()) || Cur() == '_') ++Run_;
    }
    ExponentRun();
  }
  // The "n" suffix of a big integer, as in "123n", follows either branch.
  if (Cur() == 'n') ++Run_;
}

void TJScriptHighlighter::PointProc() {
  // ".5" is a number and "..." a single three-character symbol.
  if (IsDecimalDigit(At(Run_ + 1)))
    NumberProc();
  else if (At(Run_ + 1) == '.' && At(Run_ + 2) == '.')
    Symbol(3);
  else
    Symbol(1);
}

// "#" and digits form a string token; any other "#" (a private name) is a symbol.
void TJScriptHighlighter::HashProc() {
  // "#1" is scanned as a string token; "#x" gives a one-character symbol and then an identifier.
  if (!IsDecimalDigit(At(Run_ + 1))) {
    Symbol(1);
    return;
  }
  TokenKind_ = tkString;
  RegexAllowed_ = false;
  ++Run_;
  DigitRun();
}

void TJScriptHighlighter::StringProc() {
  // Only the opening quote character closes the string, so 'it"s' and "it's" are each one token.
  const unsigned char quote = Cur();
  TokenKind_ = tkString;
  RegexAllowed_ = false;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    // An unclosed string ends at the line end; no range is stored, so the next line starts
    // normally.
    if (IsLineBreakOrNul(c)) return;
    if (c == '\\') {
      Run_ += IsLineBreakOrNul(At(Run_ + 1)) ? 1 : 2;
      continue;
    }
    ++Run_;
    if (c == quote) return;
  }
}

void TJScriptHighlighter::TemplateProc() {
  TokenKind_ = tkString;
  RegexAllowed_ = false;
  // Set before scanning the body, so a template with no closing backtick on this line carries
  // rsTemplate to the next one.
  Range_ = rsTemplate;
  ++Run_;
  TemplateBody();
}

void TJScriptHighlighter::SlashProc() {
  const unsigned char next = At(Run_ + 1);
  if (next == '/') {
    TokenKind_ = tkComment;
    RunToLineEnd();
  } else if (next == '*') {
    TokenKind_ = tkComment;
    Range_ = rsComment;
    Run_ += 2;
    CommentBody();
  } else if (!(RegexAllowed_ && RegexProc())) {
    Symbol(next == '=' ? 2 : 1);
  }
}

// "/.../flags" on one line; a "/" inside "[...]" or after a backslash does not
// close it. Without a closing "/" on the line the "/" is an operator.
bool TJScriptHighlighter::RegexProc() {
  // The scan starts after the opening "/" and moves Run_ only once a full literal is found, so a
  // failed attempt leaves the position unchanged.
  int pos = Run_ + 1;
  bool inClass = false;
  for (;;) {
    const unsigned char c = At(pos);
    if (IsLineBreakOrNul(c)) return false;
    if (c == '\\') {
      // A backslash right before the line end means there is no literal on this line.
      if (IsLineBreakOrNul(At(pos + 1))) return false;
      pos += 2;
      continue;
    }
    ++pos;
    // A "/" inside brackets does not close: in "/[/]/" the literal ends at the last "/".
    if (c == '[') inClass = true;
    else if (c == ']') inClass = false;
    else if (c == '/' && !inClass) break;
  }
  while (IsAsciiLetter(At(pos))) ++pos;
  // The whole literal, flags included, is coloured as a string.
  TokenKind_ = tkString;
  RegexAllowed_ = false;
  Run_ = pos;
  return true;
}

}  // namespace velmora
