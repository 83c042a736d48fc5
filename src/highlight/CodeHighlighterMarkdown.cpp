// Markdown highlighter.
#include "highlight/CodeHighlighterMarkdown.h"

#include <climits>

namespace velmora {

namespace {

constexpr int kFenceLengthShift = 8;
// Bounds how far BeginLine counts a run of one byte, and with it the fence length that is shifted
// into the range state.
constexpr TCodeRangeState kFenceLengthLimit = TCodeRangeState(1) << 24;

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }
// Bytes of 128 and above count as part of a word, so a "_" after a non-ASCII letter opens no
// emphasis.
bool IsAlnum(unsigned char c) { return IsAsciiLetter(c) || IsDecimalDigit(c) || c >= 128; }

// Characters at which a run of plain text stops to look closer.
bool IsInlineSpecial(unsigned char c) {
  // TextRun stops at these bytes so that Scan can check each one. Bytes 0, "\n" and "\r" end the
  // line.
  switch (c) {
    case 0: case '\n': case '\r': case '`': case '*': case '_': case '[': case '!': case '<': case '\\':
      return true;
    default:
      return false;
  }
}

}  // namespace

TMarkdownHighlighter::TMarkdownHighlighter() {
  CodeAttri_ = MakeAttribute("Code", 0, 0xFF8000);
  CommentAttri_ = MakeAttribute("Comment", 0, clGray);
  EmphasisAttri_ = MakeAttribute("Emphasis", fsItalic);
  HeadingAttri_ = MakeAttribute("Heading", fsBold, 0xFF0080);
  LinkAttri_ = MakeAttribute("Link", fsUnderline, clBlue);
  QuoteAttri_ = MakeAttribute("Quote", fsItalic, clGray);
  SpaceAttri_ = MakeAttribute("Space");
  StrongAttri_ = MakeAttribute("Strong", fsBold);
  SymbolAttri_ = MakeAttribute("Symbol", fsBold);
  TextAttri_ = MakeAttribute("Text");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });
  // The slots follow TTokenKind from tkCode = 2 onward, so the list order must match the enum.
  KindAttri_ = {nullptr,     SpaceAttri_, CodeAttri_,   CommentAttri_, EmphasisAttri_, HeadingAttri_,
                LinkAttri_,  QuoteAttri_, StrongAttri_, SymbolAttri_,  TextAttri_};
  StrayKind_ = tkText;
  SetDefaultFilter("Markdown files (*.md,*.markdown)|*.md;*.markdown");
}

TCodeHighlighterAttributes* TMarkdownHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return TextAttri_;
    case arKeyword: return HeadingAttri_;
    case arString: return CodeAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TMarkdownHighlighter::SetRangeState(TCodeRangeState value) {
  // A fence keeps its high bits when restored. A four-backquote fence is saved as 1 | (4 << 8) =
  // 1025, and 1025 & 15 = 1 accepts it. rsComment is accepted only as the exact value, and
  // negative values are rejected.
  const TCodeRangeState state = value & 15;
  Range_ = value >= 0 && (state == rsFence || value == rsComment) ? value : TCodeRangeState(rsNormal);
}

int TMarkdownHighlighter::FindNext(TNextChar& cache, unsigned char c, int from) const {
  // The cached answer still holds when the new start lies between From and Found, because no match
  // stands before Found. For example, a search from 5 finds "]" at 12; a search from 8 returns 12
  // without scanning, while a search from 13 scans again. A failed search also answers every later
  // start.
  if (cache.From >= 0 && from >= cache.From && (cache.Found < 0 || from <= cache.Found)) return cache.Found;
  int pos = from;
  while (!IsLineBreakOrNul(At(pos)) && At(pos) != c) ++pos;
  cache.From = from;
  cache.Found = At(pos) == c ? pos : -1;
  return cache.Found;
}

void TMarkdownHighlighter::BeginLine() {
  LineType_ = ltInline;
  MarkerPos_ = MarkerEnd_ = -1;
  FenceOpened_ = 0;
  ClosesFence_ = false;
  // INT_MAX means no failed search is known yet, so the first run of each length scans.
  NoCodeCloser_.fill(INT_MAX);
  for (auto& row : NoEmphasisCloser_) row.fill(INT_MAX);
  CloseBracket_ = CloseParen_ = CloseAngle_ = TNextChar{};

  int p = 0;
  while (p < 3 && At(p) == ' ') ++p;
  const unsigned char c = At(p);
  int run = p;
  while (At(run) == c && run - p <= kFenceLengthLimit) ++run;
  const int length = run - p;

  if ((Range_ & 15) == rsFence) {
    const unsigned char fence = (Range_ & kFenceTilde) ? '~' : '`';
    int rest = run;
    while (IsBlank(At(rest))) ++rest;
    // A fence closes only with the same byte, a run at least as long as the opening one, and
    // nothing but blanks after it. For a fence opened with "````", "```" stays code.
    ClosesFence_ = c == fence && length >= (Range_ >> kFenceLengthShift) && IsLineBreakOrNul(At(rest));
    return;
  }
  // Inside an HTML comment, no block structure is recognized.
  if (Range_ != rsNormal) return;

  if ((c == '`' || c == '~') && length >= 3) {
    LineType_ = ltFenceOpen;
    // For "~~~~", the state is rsFence | kFenceTilde | (4 << 8).
    FenceOpened_ = rsFence | (c == '~' ? kFenceTilde : 0) | (TCodeRangeState(length) << kFenceLengthShift);
    return;
  }
  // One to six "#" followed by a blank or the line end make a heading, so "#tag" stays text.
  if (c == '#' && length <= 6 && (IsBlank(At(run)) || IsLineBreakOrNul(At(run)))) {
    LineType_ = ltHeading;
    return;
  }
  if (c == '>') {
    LineType_ = ltQuote;
    return;
  }
  if (c == '=') {
    int rest = run;
    while (IsBlank(At(rest))) ++rest;
    if (IsLineBreakOrNul(At(rest))) LineType_ = ltHeading;  // the underline of a heading
    if (LineType_ == ltHeading) return;
  }
  if (c == '-' || c == '*' || c == '_') {
    // Three or more of one of them, blanks allowed between, and nothing else.
    int count = 0;
    int q = p;
    while (At(q) == c || IsBlank(At(q))) count += At(q++) == c;
    if (count >= 3 && IsLineBreakOrNul(At(q))) {
      LineType_ = ltRule;
      return;
    }
  }
  if ((c == '-' || c == '*' || c == '+') && IsBlank(At(p + 1))) {
    MarkerPos_ = p;
    MarkerEnd_ = p + 1;
    return;
  }
  int digits = p;
  while (IsDecimalDigit(At(digits)) && digits - p < 9) ++digits;
  // For "12. x", MarkerPos_ is p and MarkerEnd_ is p + 3, covering "12.". At most nine digits are
  // read.
  if (digits > p && (At(digits) == '.' || At(digits) == ')') && IsBlank(At(digits + 1))) {
    MarkerPos_ = p;
    MarkerEnd_ = digits + 1;
  }
}

void TMarkdownHighlighter::EndLine() {
  if ((Range_ & 15) == rsFence) {
    if (ClosesFence_) Range_ = rsNormal;
    return;
  }
  // The opening line is scanned while the range is still rsNormal. The fence state takes effect
  // from the next line, and only if no comment opened.
  if (FenceOpened_ && Range_ == rsNormal) Range_ = FenceOpened_;
}

void TMarkdownHighlighter::Scan() {
  // An open fence or comment takes precedence over the line type. Headings, rules, quotes and
  // fence openers are each a single token.
  if ((Range_ & 15) == rsFence) {
    Kind_ = tkCode;
    RunToLineEnd();
    return;
  }
  if (Range_ == rsComment) {
    CommentBody();
    return;
  }
  switch (LineType_) {
    case ltFenceOpen: Kind_ = tkCode; RunToLineEnd(); return;
    case ltHeading: Kind_ = tkHeading; RunToLineEnd(); return;
    case ltRule: Kind_ = tkSymbol; RunToLineEnd(); return;
    case ltQuote: Kind_ = tkQuote; RunToLineEnd(); return;
    default: break;
  }
  // The list marker is one symbol token.
  if (Run_ == MarkerPos_) {
    Kind_ = tkSymbol;
    Run_ = MarkerEnd_;
    return;
  }
  const unsigned char c = Cur();
  // Only the indentation before a list marker becomes a space token. Other blanks fall through and
  // become text.
  if (IsSpace(c) && Run_ < MarkerPos_) {
    SpaceToken();
    return;
  }
  switch (c) {
    case '`': CodeSpan(); return;
    case '*': case '_': EmphasisSpan(); return;
    case '[':
      if (LinkSpan()) return;
      break;
    case '!':
      // Run_ moves to "[" so that LinkSpan can look from there. If no link is found, Run_ goes
      // back so the "!" becomes text.
      if (At(Run_ + 1) == '[') {
        ++Run_;
        if (LinkSpan()) return;
        Run_ = TokenPos_;
      }
      break;
    case '<':
      // "<!--" enters rsComment. CommentBody may close the comment on the same line.
      if (At(Run_ + 1) == '!' && At(Run_ + 2) == '-' && At(Run_ + 3) == '-') {
        Run_ += 4;
        Range_ = rsComment;
        CommentBody();
        return;
      }
      if (AutoLink()) return;
      break;
    // The backslash and its next byte become text together, so "\*" opens no emphasis.
    case '\\':
      Kind_ = tkText;
      ++Run_;
      if (!IsLineBreakOrNul(Cur())) ++Run_;
      return;
    default:
      break;
  }
  // At least one byte is always taken, so a special byte that opened nothing, such as a lone "[",
  // becomes text and is not scanned again.
  Kind_ = tkText;
  ++Run_;
  TextRun();
}

void TMarkdownHighlighter::TextRun() {
  while (!IsInlineSpecial(Cur()) && Run_ != MarkerPos_) ++Run_;
}

void TMarkdownHighlighter::CommentBody() {
  // Range_ is reset only here, after "-->". "--->" also closes, because the extra dashes are
  // skipped before the ">" is checked.
  Kind_ = tkComment;
  // "--" ends the comment only before ">".
  while (RunPastPair('-', '-')) {
    while (Cur() == '-') ++Run_;
    if (Cur() == '>') {
      ++Run_;
      Range_ = rsNormal;
      return;
    }
  }
}

// A run of n backquotes up to the next run of exactly n; without one the
// run is text.
void TMarkdownHighlighter::CodeSpan() {
  int end = Run_;
  while (At(end) == '`') ++end;
  const int n = end - Run_;
  Run_ = end;
  // NoCodeCloser_[n] keeps the position of the last failed search for a run of length n. A later
  // run of that length on the line skips the scan, and runs of kRunLimit or more never search.
  if (n < kRunLimit && TokenPos_ < NoCodeCloser_[static_cast<std::size_t>(n)]) {
    int pos = end;
    for (;;) {
      while (!IsLineBreakOrNul(At(pos)) && At(pos) != '`') ++pos;
      if (At(pos) != '`') break;
      int closeEnd = pos;
      while (At(closeEnd) == '`') ++closeEnd;
      // The closing run must be exactly n long. In "``a`b``", the lone "`" is skipped and the span
      // ends at the second "``".
      if (closeEnd - pos == n) {
        Kind_ = tkCode;
        Run_ = closeEnd;
        return;
      }
      pos = closeEnd;
    }
    NoCodeCloser_[static_cast<std::size_t>(n)] = TokenPos_;
  }
  // The whole unmatched run becomes text at once, so it is not retried one backquote at a time.
  Kind_ = tkText;
}

// "*a*", "_a_" (emphasis), "**a**", "__a__" (strong): the opening run is
// followed by a non-blank, the closing run preceded by one; "_" inside a word
// ("snake_case") opens nothing.
void TMarkdownHighlighter::EmphasisSpan() {
  const unsigned char c = Cur();
  int end = Run_;
  while (At(end) == c) ++end;
  const int n = end - Run_;
  Run_ = end;
  Kind_ = tkText;
  // k is 2 for runs of two or more, which gives strong, and 1 otherwise. For example, "***a***"
  // becomes strong. row keeps the failure caches for "*" and "_" apart.
  const int k = n >= 2 ? 2 : 1;
  const std::size_t row = c == '*' ? 0 : 1;
  const bool opens = n < kRunLimit && !IsSpace(Cur()) && !IsLineBreakOrNul(Cur()) &&
                     !(c == '_' && TokenPos_ > 0 && IsAlnum(At(TokenPos_ - 1)));
  if (!opens || TokenPos_ >= NoEmphasisCloser_[row][static_cast<std::size_t>(k - 1)]) return;
  int pos = end;
  for (;;) {
    while (!IsLineBreakOrNul(At(pos)) && At(pos) != c) ++pos;
    if (At(pos) != c) break;
    int closeEnd = pos;
    while (At(closeEnd) == c) ++closeEnd;
    // The closing run needs at least k bytes and a non-blank before it. For "_", it must also not
    // be followed by a word byte. "**a**" gives n = 2, k = 2 and one strong token.
    const bool closes = closeEnd - pos >= k && !IsSpace(At(pos - 1)) &&
                        !(c == '_' && IsAlnum(At(closeEnd)));
    if (closes) {
      Kind_ = k == 2 ? tkStrong : tkEmphasis;
      Run_ = closeEnd;
      return;
    }
    pos = closeEnd;
  }
  NoEmphasisCloser_[row][static_cast<std::size_t>(k - 1)] = TokenPos_;
}

// "[text](target)", "[text][label]" and "![alt](image)"; Run_ stands on "[".
bool TMarkdownHighlighter::LinkSpan() {
  // "[a](b)" gives close 2 and paren 5, so the link ends at 6. A "[label]" reuses CloseBracket_,
  // which stays valid because the start only grows.
  const int close = FindNext(CloseBracket_, ']', Run_ + 1);
  if (close < 0) return false;
  const unsigned char after = At(close + 1);
  int end = -1;
  if (after == '(') {
    const int paren = FindNext(CloseParen_, ')', close + 2);
    if (paren >= 0) end = paren + 1;
  } else if (after == '[') {
    const int label = FindNext(CloseBracket_, ']', close + 2);
    if (label >= 0) end = label + 1;
  } else if (after == ':') {
    // For "[id]: url", only "[id]:" becomes a link token; the rest is scanned as text.
    end = close + 2;  // a link reference definition
  }
  if (end < 0) return false;
  Kind_ = tkLink;
  Run_ = end;
  return true;
}

// "<https://example.org>" and "<mail@example.org>".
bool TMarkdownHighlighter::AutoLink() {
  int pos = Run_ + 1;
  // The text after "<" must start with a letter, must contain no space or "<" before ">", and must
  // contain ":" or "@". "<br>" has neither, so its "<" becomes text.
  if (!IsAsciiLetter(At(pos))) return false;
  const int close = FindNext(CloseAngle_, '>', pos);
  if (close < 0) return false;
  bool marked = false;
  for (int i = pos; i < close; ++i) {
    const unsigned char c = At(i);
    if (c == ' ' || c == '<') return false;
    marked = marked || c == ':' || c == '@';
  }
  if (!marked) return false;
  Kind_ = tkLink;
  Run_ = close + 1;
  return true;
}

}  // namespace velmora
