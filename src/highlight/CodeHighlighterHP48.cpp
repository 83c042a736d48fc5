// HP48 development source highlighter: RPL sections and Saturn assembler sections by field.
#include "highlight/CodeHighlighterHP48.h"

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

// RPL words of the compiler and the most used supported entries.
constexpr std::string_view kRplWords =
    ":: ; { } DUP DROP SWAP OVER ROT UNROT 2DUP 2DROP 3DROP 4DROP 5DROP NDROP DROPDUP DROPSWAP "
    "SWAPDROP SWAPOVER DUPDUP DUPROT DEPTH PICK ROLL UNROLL 2SWAP 3PICK 4PICK 4ROLL 4UNROLL "
    "3UNROLL NDUPN NULLNAME xNAME LABEL LOCALNAME LOCALLABEL DEFINE INCLUDE INCLOB ASSEMBLE RPL "
    "CODE ENDCODE EXTERNAL FEXTERNAL ROMPTR FLASHPTR PTR ZINT ZERO ONE TWO THREE FOUR FIVE SIX "
    "SEVEN EIGHT NINE TEN TRUE FALSE % %% C% C%% $ ID LAM TAG HXS CHR GROB ARRY LNKARRY UNIT "
    "EVAL COLA ITE IT ?SKIP ?SEMI NOT?SEMI SEMI RDROP RDUP IDUP 2GETEVAL DO LOOP +LOOP ZERO_DO "
    "ONE_DO DUP#0_DO INDEX@ INDEX! ISTOP@ ISTOP! BEGIN UNTIL WHILE REPEAT AGAIN case NOTcase "
    "EQcase #=case OVER#=case jEQcase #0=case caseDROP caseFALSE caseTRUE #+ #- #* #/ #1+ #1- "
    "#2+ #2- #= #< #> #0= #<> #MAX #MIN EQ EQUAL AND OR NOT XOR %+ %- %* %/ %> %< %= %0= %ABS "
    "%CHS %MAX %MIN COERCE UNCOERCE ERRJMP ERRSET ERRTRAP ERROR@ ERRORCLR ERRORSTO ERRBEEP CK0 "
    "CK1 CK2 CK3 CK4 CK5 CKN CK0NOLASTWD CK1NOLASTWD CK2NOLASTWD CK3NOLASTWD CK&DISPATCH0 "
    "CK&DISPATCH1 CKREAL CK1&Dispatch CK2&Dispatch CK3&Dispatch DispMenu DISPROW1 DISPROW2 "
    "DISPROW3 CLEARLCD $>ID ID>$ STO RCL @ PURGE NULL$ NULL{} NULL:: &$ LEN$ SUB$ DECOMP$ "
    "TOTEMPOB CKREF INNERCOMP {}N >TCOMP >HCOMP CARCOMP CDRCOMP LENCOMP NTHCOMP DOBINT DOREAL "
    "DOCSTR DOLIST DOCOL DOSYMB DOIDNT DOLAM DOEXT DOGROB DOHSTR DOCHAR DOARRY DOCODE DOROMP "
    "DOTAG DOLNKARRY DOBAK DOLIB";

// Saturn instructions and assembler directives that take a field or an operand.
constexpr std::string_view kAsmWords =
    "A=0 B=0 C=0 D=0 A=B A=C B=A B=C C=A C=B C=D D=C ABEX ACEX BCEX CDEX A=A+B A=A+C A=A+A B=B+A "
    "B=B+C C=C+A C=C+B C=C+D D=D+C A=A-B A=A-C B=B-A C=C-A C=C-B C=C-D D=D-C A=A+1 B=B+1 C=C+1 "
    "D=D+1 A=A-1 B=B-1 C=C-1 D=D-1 A=-A B=-B C=-C D=-D A=-A-1 C=-C-1 A=A!B A=A&B C=C!A C=C&A "
    "A=DAT0 A=DAT1 C=DAT0 C=DAT1 DAT0=A DAT0=C DAT1=A DAT1=C ASL ASR BSL BSR CSL CSR DSL DSR "
    "ASRB BSRB CSRB DSRB ?A=0 ?A#0 ?B=0 ?B#0 ?C=0 ?C#0 ?D=0 ?D#0 ?A=B ?A#B ?A=C ?A#C ?B=C ?B#C "
    "?C=D ?C#D ?A<B ?A>B ?A<C ?A>C ?C<A ?C>A ?A<=C ?A>=C ?C<=A ?C>=A ?ST=0 ?ST=1 ?P= ?P# ST=0 "
    "ST=1 P= CPEX LCHEX LAHEX LCASC LAASC D0=(2) D0=(4) D0=(5) D1=(2) D1=(4) D1=(5) D0=D0+ "
    "D0=D0- D1=D1+ D1=D1- LC(1) LC(2) LC(3) LC(4) LC(5) LA(2) LA(4) LA(5) GOTO GOSUB GOLONG "
    "GOSUBL GOVLNG GOSBVL GOC GONC GOYES RTNYES EQU CON(1) CON(2) CON(3) CON(4) CON(5) CON(6) "
    "CON(8) REL(3) REL(4) REL(5) NIBHEX NIBASC BSS ABASE RDSYMB TITLE STITLE R0=A R1=A R2=A R3=A "
    "R4=A R0=C R1=C R2=C R3=C R4=C A=R0 A=R1 A=R2 A=R3 A=R4 C=R0 C=R1 C=R2 C=R3 C=R4 AR0EX AR1EX "
    "AR2EX AR3EX AR4EX CR0EX CR1EX CR2EX CR3EX CR4EX";

// Instructions complete without an operand; what follows them is comment.
constexpr std::string_view kAsmBareWords =
    "RTN C+P+1 RTNSXM RTNCC RTNSC RTNC RTNNC RTI SETHEX SETDEC CLRST C=ST ST=C CSTEX P=P+1 P=P-1 "
    "C=P P=C RSTK=C C=RSTK OUT=CS OUT=C A=IN C=IN CONFIG UNCNFG RESET SHUTDN C=ID INTON INTOFF "
    "BUSCB SREQ? PC=(A) PC=(C) APCEX CPCEX A=PC C=PC PC=A PC=C D0=A D0=C D1=A D1=C AD0EX AD1EX "
    "CD0EX CD1EX D0=AS D0=CS D1=AS D1=CS AD0XS AD1XS CD0XS CD1XS XM=0 SB=0 SR=0 MP=0 CLRHST "
    "ENDCODE RPL EJECT";

// The words of a blank-separated list, sorted for binary search.
std::vector<std::string_view> SortedWords(std::string_view list) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && list[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < list.size() && list[i] != ' ') ++i;
    if (i > start) words.push_back(list.substr(start, i - start));
  }
  std::sort(words.begin(), words.end());
  return words;
}

bool Contains(const std::vector<std::string_view>& words, std::string_view word) {
  return std::binary_search(words.begin(), words.end(), word);
}

const std::vector<std::string_view>& RplWords() {
  static const std::vector<std::string_view> words = SortedWords(kRplWords);
  return words;
}
const std::vector<std::string_view>& AsmWords() {
  static const std::vector<std::string_view> words = SortedWords(kAsmWords);
  return words;
}
const std::vector<std::string_view>& AsmBareWords() {
  static const std::vector<std::string_view> words = SortedWords(kAsmBareWords);
  return words;
}

// Bytes that separate words: the space group and the line breaks.
bool IsBlank(unsigned char c) { return c != 0 && c <= 32; }

}  // namespace

THP48Highlighter::THP48Highlighter() {
  AsmKeyAttri_ = MakeAttribute("AsmKey");
  AsmTxtAttri_ = MakeAttribute("AsmTxt");
  AsmCommentAttri_ = MakeAttribute("AsmComment");
  RplKeyAttri_ = MakeAttribute("RplKey");
  RplTxtAttri_ = MakeAttribute("RplTxt");
  RplCommentAttri_ = MakeAttribute("RplComment");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  KindAttri_ = {AsmKeyAttri_, AsmTxtAttri_,    AsmCommentAttri_, RplKeyAttri_,
                RplTxtAttri_, RplCommentAttri_, nullptr};
  Range_ = BaseRange_;
  SetDefaultFilter("HP48 files (*.s,*.sou,*.a,*.hp)|*.s;*.sou;*.a;*.hp");
}

TCodeHighlighterAttributes* THP48Highlighter::DefaultAttribute(int role) const {
  const bool asmSection = IsAsmState(BaseRange_);
  switch (role) {
    case arComment: return asmSection ? AsmCommentAttri_ : RplCommentAttri_;
    case arKeyword: return asmSection ? AsmKeyAttri_ : RplKeyAttri_;
    case arIdentifier:
    case arString:
    case arWhitespace: return asmSection ? AsmTxtAttri_ : RplTxtAttri_;
    default: return nullptr;
  }
}

void THP48Highlighter::SetRangeState(TCodeRangeState value) {
  Range_ = value >= rsRpl && value <= rsComAsm1 ? static_cast<TRangeState>(value) : BaseRange_;
}

void THP48Highlighter::SetBaseRange(TRangeState value) {
  BaseRange_ = value >= rsRpl && value <= rsComAsm1 ? value : rsRpl;
}

void THP48Highlighter::StartLine(std::string_view line, int lineNumber) {
  Switch_ = false;
  FieldWord_ = false;
  NoOperand_ = false;
  // Whatever field an assembler line was left in, the next one starts afresh.
  if (IsAsmState(Range_)) Range_ = rsAsm;
  TCodeScanHighlighter::StartLine(line, lineNumber);
}

void THP48Highlighter::NextToken() {
  TokenPos_ = Run_;
  if (Cur() == 0) {
    if (AtEmbeddedNul()) {
      TokenKind_ = IsAsmState(Range_) ? tkAsmTxt : tkRplTxt;
      ++Run_;
    } else {
      LineEnd();
    }
    return;
  }
  if (IsAsmState(Range_))
    AsmToken();
  else
    RplToken();
}

// The end of the line: a section switched by a word starts with the next
// line, and an assembler line leaves its fields behind.
void THP48Highlighter::LineEnd() {
  TokenKind_ = tkNull;
  if (Switch_) Range_ = SwitchTo_;
  else if (IsAsmState(Range_)) Range_ = rsAsm;
}

// A whitespace token: a CR (with its LF), an LF, or a run of the space group.
bool THP48Highlighter::Whitespace(TTokenKind kind) {
  const unsigned char c = Cur();
  if (!IsBlank(c)) return false;
  TokenKind_ = kind;
  if (c == '\r') CRRun();
  else if (c == '\n') ++Run_;
  else SpaceRun();
  return true;
}

// The end of the blank-separated word at pos.
int THP48Highlighter::WordEnd(int pos) const {
  while (At(pos) > 32) ++pos;
  return pos;
}

void THP48Highlighter::RplToken() {
  if (Range_ == rsComRpl) {
    if (Whitespace(tkRplTxt)) return;
    TokenKind_ = tkRplComment;
    for (;;) {
      const unsigned char c = Cur();
      if (IsLineBreakOrNul(c)) return;
      ++Run_;
      if (c == ')') {
        Range_ = rsRpl;
        return;
      }
    }
  }
  if (Whitespace(tkRplTxt)) return;
  const unsigned char c = Cur();
  // "*" in the first column comments out the line.
  if (Run_ == 0 && c == '*') {
    TokenKind_ = tkRplComment;
    RunToLineEnd();
    return;
  }
  // "(" standing alone opens a comment up to the next ")", over lines if need be.
  if (c == '(' && (At(Run_ + 1) == 0 || IsBlank(At(Run_ + 1)))) {
    Range_ = rsComRpl;
    ++Run_;
    TokenKind_ = tkRplComment;
    while (!IsLineBreakOrNul(Cur())) {
      if (Line_[Run_++] == ')') {
        Range_ = rsRpl;
        return;
      }
    }
    return;
  }
  // A string may hold blanks.
  if (c == '"') {
    TokenKind_ = tkRplTxt;
    ++Run_;
    RunPast('"');
    return;
  }
  const int end = WordEnd(Run_);
  const std::string_view word(Line_ + Run_, static_cast<std::size_t>(end - Run_));
  Run_ = end;
  if (!Contains(RplWords(), word)) {
    TokenKind_ = tkRplTxt;
    return;
  }
  TokenKind_ = tkRplKey;
  if (word == "ASSEMBLE" || word == "CODE") {
    Switch_ = true;
    SwitchTo_ = rsAsm;
  }
}

// After a blank: label to opcode, opcode to operand (or straight to the
// comment when the opcode takes none), operand to comment.
void THP48Highlighter::AdvanceField() {
  switch (Range_) {
    case rssasm1: Range_ = rssasm2; break;
    case rssasm2:
      if (FieldWord_) Range_ = NoOperand_ ? rsComAsm2 : rssasm3;
      break;
    case rssasm3:
      if (FieldWord_) Range_ = rsComAsm2;
      break;
    default: break;
  }
  FieldWord_ = false;
}

void THP48Highlighter::AsmToken() {
  if (Range_ == rsAsm) Range_ = Run_ == 0 && Cur() == '*' ? rsComAsm1 : rssasm1;
  if (Range_ == rsComAsm1 || Range_ == rsComAsm2) {
    if (Whitespace(tkAsmTxt)) return;
    TokenKind_ = tkAsmComment;
    RunToLineEnd();
    return;
  }
  if (Whitespace(tkAsmTxt)) {
    AdvanceField();
    return;
  }
  FieldWord_ = true;
  if (Range_ == rssasm2) {
    const int end = WordEnd(Run_);
    const std::string_view word(Line_ + Run_, static_cast<std::size_t>(end - Run_));
    Run_ = end;
    NoOperand_ = Contains(AsmBareWords(), word);
    TokenKind_ = NoOperand_ || Contains(AsmWords(), word) ? tkAsmKey : tkAsmTxt;
    if (word == "RPL" || word == "ENDCODE") {
      Switch_ = true;
      SwitchTo_ = rsRpl;
    }
    return;
  }
  TokenKind_ = tkAsmTxt;
  if (Range_ == rssasm1) {
    // ENDCODE and RPL also end the section from the first column.
    const int end = WordEnd(Run_);
    const std::string_view word(Line_ + Run_, static_cast<std::size_t>(end - Run_));
    Run_ = end;
    if (word == "RPL" || word == "ENDCODE") {
      TokenKind_ = tkAsmKey;
      Switch_ = true;
      SwitchTo_ = rsRpl;
    }
    return;
  }
  // An operand may quote text with blanks: LCASC 'A B' or NIBASC \A B\.
  while (At(Run_) > 32) {
    const unsigned char c = Cur();
    ++Run_;
    if (c == '\'' || c == '"' || c == '\\') {
      RunPast(c);
    }
  }
}

}  // namespace velmora
