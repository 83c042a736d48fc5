// x86 assembly highlighter: mnemonics from a hashed word list, comments, strings and numbers.
#include "highlight/CodeHighlighterAsm.h"

namespace velmora {

namespace {

// Every identifier character has its own value; the two letter cases share one.
constexpr TCodeCharValues kValues = CaseFoldedIdentValues("_@$?.");

// A character belongs to a name exactly when kValues gives it a nonzero value.
bool IsIdentChar(unsigned char c) { return kValues[c] != 0; }

// Integer, floating-point and MMX instructions.
constexpr std::string_view kMnemonics =
    "aaa,aad,aam,aas,adc,add,and,bound,bsf,bsr,bswap,bt,btc,btr,bts,call,cbw,cdq,clc,cld,cli,cmc,"
    "cmova,cmovae,cmovb,cmovbe,cmovc,cmove,cmovg,cmovge,cmovl,cmovle,cmovna,cmovnae,cmovnb,"
    "cmovnbe,cmovnc,cmovne,cmovng,cmovnge,cmovnl,cmovnle,cmovno,cmovnp,cmovns,cmovnz,cmovo,cmovp,"
    "cmovpe,cmovpo,cmovs,cmovz,cmp,cmps,cmpsb,cmpsd,cmpsw,cmpxchg,cmpxchg8b,cpuid,cwd,cwde,daa,"
    "das,dec,div,enter,hlt,idiv,imul,in,inc,ins,insb,insd,insw,int,into,iret,iretd,ja,jae,jb,jbe,"
    "jc,jcxz,je,jecxz,jg,jge,jl,jle,jmp,jna,jnae,jnb,jnbe,jnc,jne,jng,jnge,jnl,jnle,jno,jnp,jns,"
    "jnz,jo,jp,jpe,jpo,js,jz,lahf,lds,lea,leave,les,lfs,lgs,lock,lods,lodsb,lodsd,lodsw,loop,"
    "loope,loopne,loopnz,loopz,lss,mov,movs,movsb,movsd,movsw,movsx,movzx,mul,neg,nop,not,or,out,"
    "outs,outsb,outsd,outsw,pop,popa,popad,popf,popfd,push,pusha,pushad,pushf,pushfd,rcl,rcr,"
    "rdmsr,rdtsc,rep,repe,repne,repnz,repz,ret,retf,retn,rol,ror,sahf,sal,sar,sbb,scas,scasb,"
    "scasd,scasw,seta,setae,setb,setbe,setc,sete,setg,setge,setl,setle,setna,setnae,setnb,setnbe,"
    "setnc,setne,setng,setnge,setnl,setnle,setno,setnp,setns,setnz,seto,setp,setpe,setpo,sets,"
    "setz,shl,shld,shr,shrd,stc,std,sti,stos,stosb,stosd,stosw,str,sub,test,ud2,wait,wrmsr,xadd,"
    "xchg,xlat,xlatb,xor,f2xm1,fabs,fadd,faddp,fbld,fbstp,fchs,fclex,fcmovb,fcmovbe,fcmove,"
    "fcmovnb,fcmovnbe,fcmovne,fcmovnu,fcmovu,fcom,fcomi,fcomip,fcomp,fcompp,fcos,fdecstp,fdiv,"
    "fdivp,fdivr,fdivrp,ffree,fiadd,ficom,ficomp,fidiv,fidivr,fild,fimul,fincstp,finit,fist,"
    "fistp,fisub,fisubr,fld,fld1,fldcw,fldenv,fldl2e,fldl2t,fldlg2,fldln2,fldpi,fldz,fmul,fmulp,"
    "fnclex,fninit,fnop,fnsave,fnstcw,fnstenv,fnstsw,fpatan,fprem,fprem1,fptan,frndint,frstor,"
    "fsave,fscale,fsin,fsincos,fsqrt,fst,fstcw,fstenv,fstp,fstsw,fsub,fsubp,fsubr,fsubrp,ftst,"
    "fucom,fucomi,fucomip,fucomp,fucompp,fwait,fxam,fxch,fxrstor,fxsave,fxtract,fyl2x,fyl2xp1,"
    "emms,movd,movq,packssdw,packsswb,packuswb,paddb,paddd,paddsb,paddsw,paddusb,paddusw,paddw,"
    "pand,pandn,pcmpeqb,pcmpeqd,pcmpeqw,pcmpgtb,pcmpgtd,pcmpgtw,pmaddwd,pmulhw,pmullw,por,pslld,"
    "psllq,psllw,psrad,psraw,psrld,psrlq,psrlw,psubb,psubd,psubsb,psubsw,psubusb,psubusw,psubw,"
    "punpckhbw,punpckhdq,punpckhwd,punpcklbw,punpckldq,punpcklwd,pxor,";

}  // namespace

// Each step takes the remainder by kBuckets, so h stays below 1024 and cannot grow with word
// length. IdentProc repeats this formula inline and must stay in step with it.
int TAsmHighlighter::HashKey(std::string_view word) {
  unsigned h = 0;
  for (unsigned char c : word) h = (7 * h + kValues[c]) % kBuckets;
  return static_cast<int>(h);
}

TAsmHighlighter::TAsmHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Follows the TTokenKind order; tkNull has no attribute.
  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,    nullptr,
                NumberAttri_,  SpaceAttri_,      StringAttri_, SymbolAttri_};
  MakeProcTable();
  // Each word from the comma-separated list is stored under its HashKey in this instance's own
  // table, with tkKey as its kind.
  EnumerateKeywords(tkKey, kMnemonics, IdentifierCharSet(),
                    [this](std::string_view word, int kind) {
                      Keywords_.AddEntry(HashKey(word),
                                         std::make_unique<TCodeHashEntry>(std::string(word), kind));
                    });
  SetDefaultFilter("x86 Assembly Files (*.asm)|*.ASM");
}

void TAsmHighlighter::MakeProcTable() {
  // No unknown handler exists: every byte that is neither a digit nor a name character, high bytes
  // included, becomes a symbol.
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TAsmHighlighter::NumberProc;
    if (IsIdentChar(c)) return &TAsmHighlighter::IdentProc;
    return &TAsmHighlighter::SymbolProc;
  });
  Procs_[';'] = &TAsmHighlighter::CommentProc;
  // Both ";" and "#" start a comment that runs to the line end.
  Procs_['#'] = &TAsmHighlighter::CommentProc;
  Procs_['"'] = &TAsmHighlighter::StringProc;
  Procs_['\''] = &TAsmHighlighter::StringProc;
}

// Derived from kValues, so it always agrees with IsIdentChar.
TCharSet TAsmHighlighter::IdentifierCharSet() const {
  TCharSet set;
  for (int c = 0; c < 256; ++c)
    if (IsIdentChar(static_cast<unsigned char>(c))) set.set(static_cast<std::size_t>(c));
  return set;
}

TCodeHighlighterAttributes* TAsmHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

// The line end is reported with the symbol kind.
void TAsmHighlighter::NullProc() { NulToken(tkSymbol); }

void TAsmHighlighter::CommentProc() {
  TokenKind_ = tkComment;
  RunToLineEnd();
}

// Either quote; a doubled quote stands for one inside the text.
void TAsmHighlighter::StringProc() {
  TokenKind_ = tkString;
  const unsigned char quote = Cur();
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    // An unclosed string ends at the line end.
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == quote) {
      // A doubled quote such as 'it''s' continues the string; a single quote ends it.
      if (Cur() != quote) return;
      ++Run_;
    }
  }
}

// 0x1F, radix suffixes (0FFh, 777o, 1010b) and reals such as 1.5e+3.
void TAsmHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  // With the "0x" prefix, only hex digits follow and no suffix is looked for.
  if (Cur() == '0' && (At(Run_ + 1) == 'x' || At(Run_ + 1) == 'X')) {
    Run_ += 2;
    HexDigitRun();
    return;
  }
  // "b" and "d" are not in the suffix list below, so "1010b" is taken whole only because this run
  // already counts them as hex digits.
  HexDigitRun();
  const unsigned char suffix = Cur();
  if (suffix == 'h' || suffix == 'H' || suffix == 'o' || suffix == 'O' || suffix == 'q' ||
      suffix == 'Q') {
    ++Run_;
    return;
  }
  // A fraction is taken only when a digit follows the ".". In "5.", the dot is left as a symbol.
  if (Cur() == '.' && IsDecimalDigit(At(Run_ + 1))) {
    ++Run_;
    DigitRun();
    ExponentRun();
  }
}

void TAsmHighlighter::SymbolProc() { CharToken(tkSymbol); }

void TAsmHighlighter::IdentProc() {
  unsigned h = 0;
  // The scan runs ahead with pos so that Find can see the span from Run_ to pos before Run_ moves.
  int pos = Run_;
  while (IsIdentChar(At(pos))) h = (7 * h + kValues[At(pos++)]) % kBuckets;
  TokenKind_ = static_cast<TTokenKind>(Keywords_.Find(
      static_cast<int>(h), {Line_ + Run_, static_cast<std::size_t>(pos - Run_)}, kValues,
      tkIdentifier));
  // Run_ moves past the word only after the lookup.
  Run_ = pos;
}

}  // namespace velmora
