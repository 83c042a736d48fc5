// MS-DOS batch file highlighter: commands, comments, labels and variable references.
#include "highlight/CodeHighlighterBat.h"

#include "highlight/CodeKeywordTable.h"

namespace velmora {

namespace {

constexpr int kSlots = 131;

// Letters 1-26 in either case: "errorlevel" sums to 130.
constexpr TCodeCharValues kValues = CaseFoldedLetterValues();

bool IsWordTail(unsigned char c) { return IsAsciiLetter(c) || IsDecimalDigit(c) || c == '_'; }

// Characters that stand alone as tokens; everything else above the blank
// belongs to words such as paths, switches and labels.
constexpr std::string_view kSeparators = "%!&|<>()@=,;\"";

bool IsWordChar(unsigned char c) { return c > 32 && kSeparators.find(static_cast<char>(c)) == std::string_view::npos; }

const TCodeKeywordTable& Keywords() {
  static const TCodeKeywordTable table(
      {
          {"if", 0}, {"do", 0}, {"in", 0}, {"call", 0}, {"echo", 0}, {"rem", 0}, {"for", 0},
          {"set", 0}, {"not", 0}, {"goto", 0}, {"shift", 0}, {"pause", 0}, {"exist", 0},
          {"errorlevel", 0},
      },
      kValues, kSlots, TCodeKeywordTable::cmpValues);
  return table;
}

}  // namespace

TBatHighlighter::TBatHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic, clNavy);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Key", fsBold);
  NumberAttri_ = MakeAttribute("Number", 0, clBlue);
  SpaceAttri_ = MakeAttribute("Space");
  VariableAttri_ = MakeAttribute("Variable", 0, clGreen);
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,     nullptr,
                NumberAttri_,  SpaceAttri_,      VariableAttri_};
  MakeProcTable();
  SetDefaultFilter("MS-DOS Batch Files (*.bat)|*.bat");
}

void TBatHighlighter::MakeProcTable() {
  FillProcTable([](unsigned char) -> TProc { return &TBatHighlighter::WordProc; });
  for (unsigned char c : kSeparators) Procs_[c] = &TBatHighlighter::SeparatorProc;
  Procs_['%'] = &TBatHighlighter::PercentProc;
  Procs_['!'] = &TBatHighlighter::ExclamationProc;
}

TCodeHighlighterAttributes* TBatHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TBatHighlighter::CommentToLineEnd() {
  TokenKind_ = tkComment;
  RunToLineEnd();
}

void TBatHighlighter::NullProc() { NulToken(tkIdentifier); }
void TBatHighlighter::SeparatorProc() { CharToken(tkIdentifier); }

// "rem" as a word of its own ("rem", "REM.", "Rem:"), not "remove".
bool TBatHighlighter::AtRemComment() const {
  return (Cur() | 0x20) == 'r' && (At(Run_ + 1) | 0x20) == 'e' && (At(Run_ + 2) | 0x20) == 'm' &&
         !IsWordTail(At(Run_ + 3));
}

// A keyword is its letters alone, so "goto:eof" and "echo." begin with one;
// any other word runs on over paths, switches and "^"-escaped characters.
void TBatHighlighter::WordProc() {
  if (AtRemComment() || (Cur() == ':' && At(Run_ + 1) == ':')) {
    CommentToLineEnd();
    return;
  }
  const int start = Run_;
  while (IsAsciiLetter(Cur())) ++Run_;
  if (Run_ > start && !IsWordTail(Cur()) && Keywords().Find(TextFrom(start)) >= 0) {
    TokenKind_ = tkKey;
    return;
  }
  bool digitsOnly = Run_ == start;
  for (;;) {
    const unsigned char c = Cur();
    if (c == '^' && !IsLineBreakOrNul(At(Run_ + 1))) {
      Run_ += 2;
    } else if (IsWordChar(c)) {
      ++Run_;
    } else {
      break;
    }
    digitsOnly = digitsOnly && IsDecimalDigit(c);
  }
  TokenKind_ = digitsOnly ? tkNumber : tkIdentifier;
}

// "%1", "%*", "%~dp0", "%%i", "%%~nxf" and "%NAME%" (also "%PATH:~0,5%");
// "%%" alone is an escaped percent sign.
void TBatHighlighter::PercentProc() {
  const unsigned char next = At(Run_ + 1);
  int pos = Run_ + 1;
  bool variable = false;
  if (next == '%') {
    pos = Run_ + 2;
    if (At(pos) == '~') {
      ++pos;
      while (IsAsciiLetter(At(pos))) ++pos;
      variable = pos > Run_ + 3;
    } else if (IsAsciiLetter(At(pos)) || IsDecimalDigit(At(pos))) {
      ++pos;
      variable = true;
    }
  } else if (IsDecimalDigit(next) || next == '*') {
    pos = Run_ + 2;
    variable = true;
  } else if (next == '~') {
    pos = Run_ + 2;
    while (IsAsciiLetter(At(pos)) || At(pos) == '$' || At(pos) == ':') ++pos;
    variable = IsDecimalDigit(At(pos));
    if (variable) ++pos;
  }
  if (!variable && next != '%') {
    pos = Run_ + 1;
    while (At(pos) > 32 && At(pos) != '%') ++pos;
    variable = At(pos) == '%' && pos > Run_ + 1;
    if (variable) ++pos;
  }
  if (variable) {
    TokenKind_ = tkVariable;
    Run_ = pos;
  } else {
    TokenKind_ = tkIdentifier;
    Run_ += next == '%' ? 2 : 1;
  }
}

// "!NAME!" under delayed expansion.
void TBatHighlighter::ExclamationProc() {
  int pos = Run_ + 1;
  while (At(pos) > 32 && At(pos) != '!') ++pos;
  if (At(pos) == '!' && pos > Run_ + 1) {
    TokenKind_ = tkVariable;
    Run_ = pos + 1;
  } else {
    SeparatorProc();
  }
}

}  // namespace velmora
