// KiXtart script highlighter: commands and functions, $variables, @macros.
#include "highlight/CodeHighlighterKix.h"

#include "highlight/CodeKeywordTable.h"

namespace velmora {

namespace {

// Slot count handed to the keyword table together with kValues.
constexpr int kSlots = 274;

// Letters ignore case; "_" and the digits get values of their own so that no
// two characters of an identifier compare equal by accident.
constexpr TCodeCharValues MakeValues() {
  TCodeCharValues v = CaseFoldedLetterValues();
  v['_'] = 27;
  // '0' gets 28 and '9' gets 37, right after '_' at 27.
  for (int c = '0'; c <= '9'; ++c) v[c] = static_cast<std::uint8_t>(c - '0' + 28);
  return v;
}
// Used twice: a nonzero value marks an identifier character, and the keyword table compares words
// through the same values.
constexpr TCodeCharValues kValues = MakeValues();

bool IsIdentChar(unsigned char c) { return kValues[c] != 0; }
// Digits are identifier characters but cannot start one, so "9abc" reaches NumberProc rather than
// IdentProc.
bool IsIdentStart(unsigned char c) { return IsIdentChar(c) && !IsDecimalDigit(c); }

// Commands, then functions.
const TCodeKeywordTable& Keywords() {
  // Built once, on the first call. Every entry carries 0 because IdentProc only asks whether Find
  // returns a non-negative index. Since letters share case-folded values, "if", "If" and "IF" all
  // match.
  static const TCodeKeywordTable table(
      {
          {"AND", 0}, {"BEEP", 0}, {"BIG", 0}, {"BREAK", 0}, {"CALL", 0}, {"CASE", 0}, {"CD", 0},
          {"CLS", 0}, {"COLOR", 0}, {"COOKIE1", 0}, {"COPY", 0}, {"DEBUG", 0}, {"DEL", 0},
          {"DIM", 0}, {"DISPLAY", 0}, {"DO", 0}, {"EACH", 0}, {"ELSE", 0}, {"ENDFUNCTION", 0},
          {"ENDIF", 0}, {"ENDSELECT", 0}, {"EXIT", 0}, {"FLUSHKB", 0}, {"FOR", 0}, {"FUNCTION", 0},
          {"GET", 0}, {"GETS", 0}, {"GLOBAL", 0}, {"GO", 0}, {"GOSUB", 0}, {"GOTO", 0}, {"IF", 0},
          {"IN", 0}, {"INCLUDE", 0}, {"LOOP", 0}, {"MD", 0}, {"MOD", 0}, {"NEXT", 0}, {"NOT", 0},
          {"OR", 0}, {"PASSWORD", 0}, {"PLAY", 0}, {"PRESERVE", 0}, {"QUIT", 0}, {"RD", 0},
          {"REDIM", 0}, {"RETURN", 0}, {"RUN", 0}, {"SELECT", 0}, {"SET", 0}, {"SETL", 0},
          {"SETM", 0}, {"SETTIME", 0}, {"SHELL", 0}, {"SLEEP", 0}, {"SMALL", 0}, {"STEP", 0},
          {"TO", 0}, {"UNTIL", 0}, {"USE", 0}, {"WHILE", 0}, {"ABS", 0}, {"ADDKEY", 0},
          {"ADDPRINTERCONNECTION", 0}, {"ADDPROGRAMGROUP", 0}, {"ADDPROGRAMITEM", 0}, {"ASC", 0},
          {"ASCAN", 0}, {"AT", 0}, {"BACKUPEVENTLOG", 0}, {"BOX", 0}, {"CDBL", 0}, {"CHR", 0},
          {"CINT", 0}, {"CLEAREVENTLOG", 0}, {"CLOSE", 0}, {"COMPAREFILETIMES", 0},
          {"CREATEOBJECT", 0}, {"CSTR", 0}, {"DECTOHEX", 0}, {"DELKEY", 0},
          {"DELPRINTERCONNECTION", 0}, {"DELPROGRAMGROUP", 0}, {"DELPROGRAMITEM", 0},
          {"DELTREE", 0}, {"DELVALUE", 0}, {"DIR", 0}, {"ENUMGROUP", 0}, {"ENUMIPINFO", 0},
          {"ENUMKEY", 0}, {"ENUMLOCALGROUP", 0}, {"ENUMVALUE", 0}, {"EXECUTE", 0}, {"EXIST", 0},
          {"EXISTKEY", 0}, {"EXPANDENVIRONMENTVARS", 0}, {"FIX", 0}, {"FORMATNUMBER", 0},
          {"FREEFILEHANDLE", 0}, {"GETDISKSPACE", 0}, {"GETFILEATTR", 0}, {"GETFILESIZE", 0},
          {"GETFILETIME", 0}, {"GETFILEVERSION", 0}, {"GETOBJECT", 0}, {"IIF", 0}, {"INGROUP", 0},
          {"INSTR", 0}, {"INSTRREV", 0}, {"INT", 0}, {"ISDECLARED", 0}, {"JOIN", 0}, {"KBHIT", 0},
          {"KEYEXIST", 0}, {"LCASE", 0}, {"LEFT", 0}, {"LEN", 0}, {"LOADHIVE", 0}, {"LOADKEY", 0},
          {"LOGEVENT", 0}, {"LOGOFF", 0}, {"LTRIM", 0}, {"MEMORYSIZE", 0}, {"MESSAGEBOX", 0},
          {"OPEN", 0}, {"READLINE", 0}, {"READPROFILESTRING", 0}, {"READTYPE", 0}, {"READVALUE", 0},
          {"REDIRECTOUTPUT", 0}, {"REPLACE", 0}, {"RIGHT", 0}, {"RND", 0}, {"ROUND", 0},
          {"RTRIM", 0}, {"SAVEKEY", 0}, {"SENDKEYS", 0}, {"SENDMESSAGE", 0}, {"SETASCII", 0},
          {"SETCONSOLE", 0}, {"SETDEFAULTPRINTER", 0}, {"SETFILEATTR", 0}, {"SETFOCUS", 0},
          {"SETOPTION", 0}, {"SETSYSTEMSTATE", 0}, {"SETTITLE", 0}, {"SETWALLPAPER", 0},
          {"SHOWPROGRAMGROUP", 0}, {"SHUTDOWN", 0}, {"SIDTONAME", 0}, {"SPLIT", 0}, {"SRND", 0},
          {"SUBSTR", 0}, {"TRIM", 0}, {"UBOUND", 0}, {"UCASE", 0}, {"UNLOADHIVE", 0}, {"VAL", 0},
          {"VARTYPE", 0}, {"VARTYPENAME", 0}, {"WRITELINE", 0}, {"WRITEPROFILESTRING", 0},
          {"WRITEVALUE", 0}, {"OLECALLFUNC", 0}, {"OLECREATEOBJECT", 0}, {"OLEGETOBJECT", 0},
          {"OLEGETPROPERTY", 0}, {"OLEPUTPROPERTY", 0}, {"OLERELEASEOBJECT", 0},
      },
      kValues, kSlots, TCodeKeywordTable::cmpValues);
  return table;
}

}  // namespace

// The attributes come first because KindAttri_ and the proc table are built from them. The
// callback passed to ConnectAttributes ignores which attribute it receives and just calls
// AttributesChanged.
TKixHighlighter::TKixHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Key", fsBold);
  MiscAttri_ = MakeAttribute("Miscellaneous");
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  VariableAttri_ = MakeAttribute("Variable");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Listed in TTokenKind order: tkNull gets no attribute and tkUnknown is painted with
  // SymbolAttri_. These eleven entries must move together with the enum.
  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,      MiscAttri_,
                nullptr,       NumberAttri_,     SpaceAttri_,    StringAttri_,
                SymbolAttri_,  VariableAttri_,   SymbolAttri_};
  MakeProcTable();
  SetDefaultFilter("Kix Scripts (*.kix)|*.kix");
}

void TKixHighlighter::MakeProcTable() {
  // Default for every byte: digits start numbers, other identifier characters start identifiers,
  // bytes 127 and up that are not identifier starts are unknown, and everything else is a
  // one-character symbol.
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TKixHighlighter::NumberProc;
    if (IsIdentStart(c)) return &TKixHighlighter::IdentProc;
    if (c >= 127) return &TKixHighlighter::UnknownProc;
    return &TKixHighlighter::SymbolProc;
  });
  // Set after FillProcTable so they replace its defaults for these bytes.
  Procs_[';'] = &TKixHighlighter::CommentProc;
  Procs_['$'] = &TKixHighlighter::VariableProc;
  Procs_['@'] = &TKixHighlighter::MacroProc;
  Procs_['"'] = &TKixHighlighter::StringProc;
  Procs_['\''] = &TKixHighlighter::StringProc;
  Procs_['&'] = &TKixHighlighter::AmpersandProc;
  Procs_['<'] = &TKixHighlighter::CompareProc;
  Procs_['>'] = &TKixHighlighter::CompareProc;
  Procs_['='] = &TKixHighlighter::CompareProc;
}

// Only these five roles have an attribute; any other role yields nullptr.
TCodeHighlighterAttributes* TKixHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TKixHighlighter::NullProc() { NulToken(tkUnknown); }

// A ';' starts a comment that runs to the end of the line.
void TKixHighlighter::CommentProc() {
  TokenKind_ = tkComment;
  RunToLineEnd();
}

// $name; a lone "$" is a symbol.
void TKixHighlighter::VariableProc() {
  // Run_ steps past the '$' before the test, so a lone "$" is a one-character token. Digits count
  // as identifier characters here, so "$1a" is a whole variable.
  ++Run_;
  if (!IsIdentChar(Cur())) {
    TokenKind_ = tkSymbol;
    return;
  }
  TokenKind_ = tkVariable;
  while (IsIdentChar(Cur())) ++Run_;
}

// @USERID and the other macros; a lone "@" is a symbol.
void TKixHighlighter::MacroProc() {
  // Same scheme as VariableProc: "@X1" becomes one miscellaneous token, while "@ " gives a
  // one-character symbol.
  ++Run_;
  if (!IsIdentChar(Cur())) {
    TokenKind_ = tkSymbol;
    return;
  }
  TokenKind_ = tkMiscellaneous;
  while (IsIdentChar(Cur())) ++Run_;
}

// Either quote; the text has no escapes and ends at its own quote or the line end.
void TKixHighlighter::StringProc() {
  TokenKind_ = tkString;
  // The opening quote is kept so that only the same kind of quote closes the string; "it's" inside
  // double quotes stays one token.
  const unsigned char quote = Cur();
  ++Run_;
  RunPast(quote);
}

void TKixHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  DigitRun();
  FractionRun();
}

// "&" before a hexadecimal digit writes a hexadecimal number (&FF); alone it
// is the bitwise and.
void TKixHighlighter::AmpersandProc() {
  // Example: "&1F" is one number token, while in "& 5" or "&G" only the "&" is taken, as a symbol.
  ++Run_;
  if (!IsHexDigit(Cur())) {
    TokenKind_ = tkSymbol;
    return;
  }
  TokenKind_ = tkNumber;
  HexDigitRun();
}

// "<>", "<=", ">=" and "==".
void TKixHighlighter::CompareProc() {
  TokenKind_ = tkSymbol;
  const unsigned char c = Cur();
  ++Run_;
  // The second character is taken only for "=" after any of the three, or for ">" after "<". So
  // "=>" scans as "=" then ">", and "><" as ">" then "<".
  if (Cur() == '=' || (c == '<' && Cur() == '>')) ++Run_;
}

void TKixHighlighter::SymbolProc() { CharToken(tkSymbol); }
void TKixHighlighter::UnknownProc() { CharToken(tkUnknown); }

void TKixHighlighter::IdentProc() {
  // Scans ahead with a local position so that Run_ still marks the word's start for TextFrom; Run_
  // moves only after the lookup.
  int pos = Run_;
  while (IsIdentChar(At(pos))) ++pos;
  TokenKind_ = Keywords().Find(TextFrom(Run_, pos)) >= 0 ? tkKey : tkIdentifier;
  Run_ = pos;
}

}  // namespace velmora
