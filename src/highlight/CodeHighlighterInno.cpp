// Setup script highlighter: sections, entry parameters, flags, {constants}, strings.
#include "highlight/CodeHighlighterInno.h"

namespace velmora {

namespace {

// Modulus of the keyword hash; HashOf and IdentProc both reduce by it, so listed keywords and
// scanned words land in the same bucket.
constexpr int kBuckets = 512;

// Hash values: "_" 1, letters 2-27 with case ignored, everything else 0.
constexpr TCodeCharValues MakeHashValues() {
  // Example: "K" and "k" are both 2 + 10 = 12.
  TCodeCharValues v = CaseFoldedLetterValues(2);
  v['_'] = 1;
  return v;
}
constexpr TCodeCharValues kHashValues = MakeHashValues();

// Comparison values: the character itself with letter case folded. The hash
// gives all digits 0, but x64 must not match x86.
constexpr TCodeCharValues MakeCompareValues() {
  // Example: "x" is 25 and both digits are 0, so "x64" and "x86" both hash to 25 * 49 mod 512 =
  // 201; these comparison values keep them apart.
  TCodeCharValues v{};
  for (int c = 0; c < 256; ++c) v[c] = static_cast<std::uint8_t>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return v;
}
constexpr TCodeCharValues kCompareValues = MakeCompareValues();

// Names run over letters, digits and "_"; bytes above 127 belong to the words
// of national message texts.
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

// Rolling hash h = (7 * h + value) mod 512. Example: "Key" gives 12, then 7 * 12 + 6 = 90, then 7
// * 90 + 26 = 656 mod 512 = 144, and "KEY" gives the same. IdentProc repeats this loop inline and
// must stay in step with it.
int HashOf(std::string_view word) {
  unsigned h = 0;
  for (unsigned char c : word) h = (7 * h + kHashValues[c]) % kBuckets;
  return static_cast<int>(h);
}

// Hash entry kinds; "string" is a parameter name before ":" and a value type elsewhere.
enum : int { kwParameter, kwFlag, kwString };

// The parameters of section entries and the directives of [Setup].
constexpr const char* kParameters =
    "Languages,MinVersion,OnlyBelowVersion,Components,Tasks,Check,BeforeInstall,AfterInstall,"
    "Flags,Name,Description,Types,ExtraDiskSpaceRequired,GroupDescription,Attribs,Permissions,"
    "Source,DestDir,DestName,Excludes,ExternalSize,CopyMode,FontInstall,StrongAssemblyName,"
    "Filename,Parameters,WorkingDir,HotKey,Comment,IconFilename,IconIndex,AppUserModelID,"
    "Section,Key,Type,Root,Subkey,ValueType,ValueName,ValueData,StatusMsg,RunOnceId,Verb,"
    "MessagesFile,LicenseFile,InfoBeforeFile,InfoAfterFile,LanguageName,LanguageID,"
    "LanguageCodePage,DialogFontName,DialogFontSize,WelcomeFontName,WelcomeFontSize,"
    "TitleFontName,TitleFontSize,CopyrightFontName,CopyrightFontSize,RightToLeft,AppName,"
    "AppVersion,AppVerName,AppId,AppPublisher,AppPublisherURL,AppSupportURL,AppUpdatesURL,"
    "AppCopyright,AppComments,AppContact,AppMutex,DefaultDirName,DefaultGroupName,OutputDir,"
    "OutputBaseFilename,Compression,SolidCompression,SetupIconFile,UninstallDisplayIcon,"
    "UninstallDisplayName,PrivilegesRequired,ArchitecturesAllowed,"
    "ArchitecturesInstallIn64BitMode,WizardStyle,WizardImageFile,WizardSmallImageFile,"
    "DisableProgramGroupPage,DisableDirPage,DisableWelcomePage,DisableReadyPage,"
    "DisableFinishedPage,AllowNoIcons,ChangesAssociations,ChangesEnvironment,CreateAppDir,"
    "CreateUninstallRegKey,Uninstallable,UninstallFilesDir,VersionInfoVersion,"
    "VersionInfoCompany,VersionInfoDescription,VersionInfoCopyright,VersionInfoProductName,"
    "VersionInfoProductVersion,SourceDir,AlwaysRestart,RestartIfNeededByRun,ShowLanguageDialog,"
    "UsePreviousAppDir,UsePreviousGroup,AppendDefaultDirName,DirExistsWarning,SignTool,"
    "TimeStampsInUTC";

// Flags, value types, registry roots and the other constant values.
constexpr const char* kFlags =
    "ignoreversion,recursesubdirs,createallsubdirs,onlyifdoesntexist,confirmoverwrite,"
    "uninsneveruninstall,uninsrestartdelete,restartreplace,regserver,sharedfile,"
    "deleteafterinstall,dontcopy,external,skipifsourcedoesntexist,isreadme,nocompression,"
    "noencryption,postinstall,nowait,skipifsilent,skipifnotsilent,shellexec,runhidden,"
    "runminimized,runmaximized,waituntilterminated,waituntilidle,unchecked,runascurrentuser,"
    "uninsdeletekey,uninsdeletekeyifempty,uninsdeletevalue,createvalueifdoesntexist,deletekey,"
    "deletevalue,dontcreatekey,noerror,createonlyiffileexists,closeonexit,dontcloseonexit,"
    "exclusive,fixed,restart,checkedonce,HKLM,HKCU,HKCR,HKU,HKCC,HKA,expandsz,multisz,dword,"
    "qword,binary,none,files,filesandordirs,dirifempty,yes,no,true,false,lzma,lzma2,zip,admin,"
    "lowest,modern,classic,x64,x86,arm64";

}  // namespace

// Creates the attributes, routes changes to AttributesChanged, and fills KindAttri_ in token-kind
// order; two kinds share PreprocessorAttri_ and one slot is left empty. The keyword hash is then
// loaded from the comma-separated lists.
TInnoHighlighter::TInnoHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic, clGray);
  IdentifierAttri_ = MakeAttribute("Identifier");
  InvalidAttri_ = MakeAttribute("Illegal char");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold, clNavy);
  NumberAttri_ = MakeAttribute("Number", 0, clMaroon);
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String", 0, clBlue);
  DirectiveAttri_ = MakeAttribute("Directive", fsBold | fsItalic, clTeal);
  SymbolAttri_ = MakeAttribute("Symbol");
  PreprocessorAttri_ = MakeAttribute("Preprocessor", fsBold, clOlive);
  SectionAttri_ = MakeAttribute("Section", fsBold, clRed);
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  KindAttri_ = {CommentAttri_, DirectiveAttri_,    PreprocessorAttri_, IdentifierAttri_, KeyAttri_,
                nullptr,       NumberAttri_,       PreprocessorAttri_, SectionAttri_,    SpaceAttri_,
                StringAttri_,  SymbolAttri_,       InvalidAttri_};
  MakeProcTable();

  const TCharSet wordChars = IdentifierChars();
  // Entries are keyed by HashOf, matching the hash IdentProc computes while scanning.
  auto add = [this](std::string_view word, int kind) {
    Keywords_.AddEntry(HashOf(word), std::make_unique<TCodeHashEntry>(std::string(word), kind));
  };
  EnumerateKeywords(kwParameter, kParameters, wordChars, add);
  EnumerateKeywords(kwFlag, kFlags, wordChars, add);
  // "string" gets its own kind so IdentProc can decide from context whether it is a parameter or a
  // flag.
  EnumerateKeywords(kwString, "string", wordChars, add);
  SetDefaultFilter("Inno Setup Script files (*.iss)|*.iss");
}

// Digits are tested before kIdent because kIdent includes them. Bytes 128-255 go to IdentProc and
// byte 127 is unknown; every other byte not set below is a one-byte symbol.
void TInnoHighlighter::MakeProcTable() {
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TInnoHighlighter::NumberProc;
    if (c == 127) return &TInnoHighlighter::UnknownProc;
    if (kIdent[c]) return &TInnoHighlighter::IdentProc;
    return &TInnoHighlighter::SymbolProc;
  });
  Procs_['"'] = &TInnoHighlighter::StringProc;
  Procs_['{'] = &TInnoHighlighter::BraceProc;
  Procs_['$'] = &TInnoHighlighter::DollarProc;
}

// Copied from kIdent so word selection agrees with scanning, bytes above 127 included.
TCharSet TInnoHighlighter::IdentifierCharSet() const {
  TCharSet set;
  for (int c = 0; c < 256; ++c) set[static_cast<std::size_t>(c)] = kIdent[static_cast<std::size_t>(c)];
  return set;
}

TCodeHighlighterAttributes* TInnoHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

// Looks up by the case-folding hash and compares with kCompareValues. Entry kinds are 0-2, so
// MatchesKeyword counts any non-negative result as a keyword.
int TInnoHighlighter::FindKeyword(std::string_view word) const {
  return Keywords_.Find(HashOf(word), word, kCompareValues, -1);
}

bool TInnoHighlighter::MatchesKeyword(std::string_view word) const { return FindKeyword(word) >= 0; }

// Both flags are cleared before each line, so a string and the line-start test never carry over
// from one line to the next.
void TInnoHighlighter::StartLine(std::string_view line, int lineNumber) {
  LineHasText_ = false;
  InString_ = false;
  TCodeScanHighlighter::StartLine(line, lineNumber);
}

void TInnoHighlighter::NextToken() {
  // The token just finished, if it is not empty and not blank, marks the line as having text. So "
  // ; x" is still a comment, but in "a ; x" the ";" is a symbol.
  if (Run_ > TokenPos_ && TokenKind_ != tkSpace) LineHasText_ = true;
  TokenPos_ = Run_;
  const unsigned char c = Cur();
  // Resumes a string that a {constant} split in the previous token.
  if (InString_ && !IsLineBreakOrNul(c)) {
    StringBody();
    return;
  }
  // Sections, comments and preprocessor lines are told by the first non-blank character.
  if (!LineHasText_) {
    switch (c) {
      case '[':
        TokenKind_ = tkSection;
        RunPast(']');
        return;
      case ';': ToLineEnd(tkComment); return;
      case '#': ToLineEnd(tkPreprocessor); return;
    }
  }
  (this->*Procs_[c])();
}

void TInnoHighlighter::ToLineEnd(TTokenKind kind) {
  TokenKind_ = kind;
  RunToLineEnd();
}

void TInnoHighlighter::StringProc() {
  InString_ = true;
  ++Run_;
  StringBody();
}

// A doubled quote and "{{" stand for themselves; a {constant} splits the
// string, which goes on after it.
void TInnoHighlighter::StringBody() {
  // Example: for "{app}\x.exe", the first token is the opening quote alone. The next call resumes
  // here at "{" with nothing read, so BraceProc reads {app} as a constant. InString_ stays true,
  // and the call after that reads \x.exe and the closing quote. A line end leaves InString_ set,
  // but StartLine clears it.
  TokenKind_ = tkString;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '"') {
      ++Run_;
      if (Cur() != '"') {
        InString_ = false;
        return;
      }
      ++Run_;
    } else if (c == '{') {
      if (At(Run_ + 1) == '{') {
        Run_ += 2;
      } else {
        // Nothing has been read yet, so the constant is read now rather than returning an empty
        // token.
        if (Run_ == TokenPos_) BraceProc();
        return;
      }
    } else {
      ++Run_;
    }
  }
}

// {app}, {code:GetDir|{pf}}: constants nest; "{{" outside a string is an escaped brace.
void TInnoHighlighter::BraceProc() {
  // Counts nesting and ends at the brace that brings depth back to 0: in {code:GetDir|{pf}} depth
  // goes 1, 2, 1, 0. An unclosed constant runs to the line end.
  if (At(Run_ + 1) == '{') {
    TokenKind_ = tkSymbol;
    Run_ += 2;
    return;
  }
  TokenKind_ = tkConstant;
  int depth = 0;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == '{') {
      ++depth;
    } else if (c == '}' && --depth == 0) {
      return;
    }
  }
}

// Hashes while scanning, with the same loop as HashOf, then compares the token text.
void TInnoHighlighter::IdentProc() {
  unsigned h = 0;
  while (kIdent[Cur()]) h = (7 * h + kHashValues[At(Run_++)]) % kBuckets;
  const int kind = Keywords_.Find(static_cast<int>(h), TokenView(), kCompareValues, -1);
  switch (kind) {
    case kwParameter: TokenKind_ = tkKey; return;
    case kwFlag: TokenKind_ = tkFlag; return;
    // Blanks are skipped before the ":" test, so "string :" is a key, while the "string" in
    // "ValueType: string" is a flag.
    case kwString: {
      int pos = Run_;
      while (IsSpace(At(pos))) ++pos;
      TokenKind_ = At(pos) == ':' ? tkKey : tkFlag;
      return;
    }
    default: TokenKind_ = tkIdentifier; return;
  }
}

// Versions such as 6.1.0 are one number.
void TInnoHighlighter::NumberProc() {
  // A dot joins only when a digit follows, so "6.1.0" is one number, and the dot of "5." is left
  // to SymbolProc.
  TokenKind_ = tkNumber;
  while (IsDecimalDigit(Cur()) || (Cur() == '.' && IsDecimalDigit(At(Run_ + 1)))) ++Run_;
}

// The kind is chosen from the byte after "$": a hex digit, as in "$FF", makes a number, and
// anything else makes a symbol.
void TInnoHighlighter::DollarProc() {
  ++Run_;
  TokenKind_ = IsHexDigit(Cur()) ? tkNumber : tkSymbol;
  HexDigitRun();
}

void TInnoHighlighter::NullProc() { NulToken(tkUnknown); }
void TInnoHighlighter::SymbolProc() { CharToken(tkSymbol); }
void TInnoHighlighter::UnknownProc() { CharToken(tkUnknown); }

}  // namespace velmora
