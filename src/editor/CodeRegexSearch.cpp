// Regular-expression search over one line and the replacement with groups.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "editor/CodeRegexSearch.h"

#include <pcre2.h>

#include <algorithm>

#include "editor/CodeRegexTables.h"
#include "editor/CodeSearch.h"

namespace velmora {

// Reason_ keeps the same text that what() returns; Position_ is a 1-based place in the pattern or
// replacement text.
ERegexError::ERegexError(TKind kind, std::string reason, std::size_t position, int group)
    : std::runtime_error(reason), Kind_(kind), Reason_(std::move(reason)), Position_(position), Group_(group) {}

namespace {

// PCRE2 writes its message into a 256-unit buffer; when the code is unknown or the text does not
// fit, the numeric code is shown instead.
std::string ErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0) return "error " + std::to_string(code);
  return reinterpret_cast<const char*>(buffer);
}

bool IsLimit(int code) {
  return code == PCRE2_ERROR_MATCHLIMIT || code == PCRE2_ERROR_DEPTHLIMIT || code == PCRE2_ERROR_HEAPLIMIT ||
         code == PCRE2_ERROR_JIT_STACKLIMIT || code == PCRE2_ERROR_NOMEMORY;
}

// Characters of a UTF-8 text before a byte offset, plus one.
std::size_t CharNumber(std::string_view text, std::size_t offset, bool utf8) {
  // In UTF-8 every byte that is not a continuation byte (10xxxxxx) starts a character; an offset
  // past the end is clamped first.
  offset = std::min(offset, text.size());
  if (!utf8) return offset + 1;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < offset; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++chars;
  return chars + 1;
}

// The pattern as one group followed by the word-border check. Start-of-
// pattern settings stay in front; "\E" ends a "\Q" quote the pattern left
// open, and the line break a comment of extended mode.
std::string WholeWordPattern(const std::string& pattern, bool lineBreak) {
  // Skips leading "(*...)" verbs so they stay at the very start of the pattern, where PCRE2
  // accepts them.
  std::size_t head = 0;
  while (pattern.compare(head, 2, "(*") == 0) {
    const std::size_t close = pattern.find(')', head);
    if (close == std::string::npos) break;
    head = close + 1;
  }
  // For "ab" the result is "(?:ab\E)(?C1)"; \E outside a quote is ignored, and the callout at the
  // end runs each time the group has matched.
  return pattern.substr(0, head) + "(?:" + pattern.substr(head) + (lineBreak ? "\\E\n)" : "\\E)") + "(?C1)";
}

}  // namespace

struct TCodeRegexSearch::TCompiled {
  pcre2_code* Code = nullptr;
  pcre2_match_data* MatchData = nullptr;
  pcre2_match_context* MatchContext = nullptr;
  pcre2_jit_stack* JitStack = nullptr;
  bool Jit = false;
  int Groups = 0;

  // The match context refers to the JIT stack, so the context is freed first; the PCRE2 free
  // functions accept null.
  ~TCompiled() {
    pcre2_match_context_free(MatchContext);
    pcre2_jit_stack_free(JitStack);
    pcre2_match_data_free(MatchData);
    pcre2_code_free(Code);
  }
};

struct TWordBorderCallout {
  static int Check(pcre2_callout_block* block, void* data) {
    const auto& engine = *static_cast<const TCodeRegexSearch*>(data);
    const std::string_view line(reinterpret_cast<const char*>(block->subject), block->subject_length);
    // A candidate counts only if a word border lies on both sides; returning 1 makes PCRE2 try
    // other paths and start positions instead of ending the search.
    const bool ok = engine.WordStartsAt(line, block->start_match) && engine.WordEndsAt(line, block->current_position);
    return ok ? 0 : 1;  // 1: this way fails, the matcher backtracks
  }
};

TCodeRegexSearch::TCodeRegexSearch() : Encoding_(TTextEncoding::Utf8()) {}
TCodeRegexSearch::~TCodeRegexSearch() = default;

// Replace_ is cleared too, since its group numbers were checked against the old pattern.
void TCodeRegexSearch::Reset() {
  Compiled_.reset();
  Replace_.clear();
}

void TCodeRegexSearch::SetSearchText(std::string_view value) {
  if (value == Pattern_) return;
  Pattern_.assign(value);
  Reset();
}

void TCodeRegexSearch::SetCaseSensitive(bool value) {
  if (value == CaseSensitive_) return;
  CaseSensitive_ = value;
  Reset();
}

void TCodeRegexSearch::SetWholeWords(bool value) {
  if (value == WholeWords_) return;
  WholeWords_ = value;
  Reset();
}

void TCodeRegexSearch::SetEncoding(const TTextEncoding& encoding) {
  // Two single-byte encodings are equal only by code-page name; any two UTF-8 encodings are equal.
  if (encoding.IsUtf8() == Encoding_.IsUtf8() && (encoding.IsUtf8() || encoding.Page().Name() == Encoding_.Page().Name()))
    return;
  Encoding_ = encoding;
  Reset();
}

void TCodeRegexSearch::Compile() {
  if (Compiled_) return;
  const bool utf8 = Encoding_.IsUtf8();
  // In UTF-8 mode invalid byte sequences simply fail to match, and UCP makes \w and case folding
  // use Unicode properties; single-byte text instead gets the character tables of its code page
  // when there are any.
  std::uint32_t options = utf8 ? PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_UCP : 0;
  if (!CaseSensitive_) options |= PCRE2_CASELESS;
  pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
  if (!utf8)
    if (const std::uint8_t* tables = RegexTablesFor(Encoding_.Page())) pcre2_set_character_tables(context, tables);

  auto compile = [&](const std::string& pattern, int& error, PCRE2_SIZE& offset) {
    return pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &error, &offset,
                         context);
  };
  int error = 0;
  PCRE2_SIZE offset = 0;
  // The bare pattern is compiled first, so that an error offset refers to the text as the user
  // typed it.
  pcre2_code* code = compile(Pattern_, error, offset);
  if (code && WholeWords_) {
    pcre2_code_free(code);
    int wrappedError = 0;
    PCRE2_SIZE wrappedOffset = 0;
    // When the plain wrap fails, for example because a trailing comment in extended mode swallowed
    // the closing parenthesis, the wrap with a line break is tried.
    code = compile(WholeWordPattern(Pattern_, false), wrappedError, wrappedOffset);
    if (!code) code = compile(WholeWordPattern(Pattern_, true), wrappedError, wrappedOffset);
    if (!code) {
      error = wrappedError;
      // A wrap that fails although the pattern alone compiled is reported at the end of the
      // pattern.
      offset = Pattern_.size();
    }
  }
  pcre2_compile_context_free(context);
  if (!code) throw ERegexError(ERegexError::TKind::Invalid, ErrorText(error), CharNumber(Pattern_, offset, utf8));

  auto compiled = std::make_unique<TCompiled>();
  compiled->Code = code;
  compiled->Jit = pcre2_jit_compile(code, PCRE2_JIT_COMPLETE) == 0;
  compiled->MatchData = pcre2_match_data_create_from_pattern(code, nullptr);
  compiled->MatchContext = pcre2_match_context_create(nullptr);
  pcre2_set_match_limit(compiled->MatchContext, kMatchLimit);
  pcre2_set_depth_limit(compiled->MatchContext, kDepthLimit);
  if (compiled->Jit) {
    // The JIT stack starts at 64 KiB and may grow to 4 MiB; when it cannot be created, the JIT
    // keeps its default stack.
    compiled->JitStack = pcre2_jit_stack_create(64 * 1024, 4 * 1024 * 1024, nullptr);
    if (compiled->JitStack) pcre2_jit_stack_assign(compiled->MatchContext, nullptr, compiled->JitStack);
  }
  // The callout receives this engine as its data, so the engine must outlive every match run with
  // this compiled code.
  if (WholeWords_) pcre2_set_callout(compiled->MatchContext, &TWordBorderCallout::Check, this);
  std::uint32_t groups = 0;
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &groups);
  compiled->Groups = static_cast<int>(groups);
  if (!compiled->MatchData || !compiled->MatchContext)
    throw ERegexError(ERegexError::TKind::TooComplex, ErrorText(PCRE2_ERROR_NOMEMORY));
  // Stored only after every check, so a throw leaves nothing compiled and the next call tries
  // again.
  Compiled_ = std::move(compiled);
}

int TCodeRegexSearch::GroupCount() {
  Compile();
  return Compiled_->Groups;
}

// Position 0 always starts a word; otherwise the character before pos must not be a word
// character.
bool TCodeRegexSearch::WordStartsAt(std::string_view line, std::size_t pos) const {
  if (pos == 0) return true;
  if (!Encoding_.IsUtf8()) return TCodeSearch::IsDelimiter(static_cast<unsigned char>(line[pos - 1]));
  return !Encoding_.IsWordCharAt(line, Encoding_.PrevCharPos(line, pos));
}

// The end of the line always ends a word; otherwise the character at pos must not be a word
// character.
bool TCodeRegexSearch::WordEndsAt(std::string_view line, std::size_t pos) const {
  if (pos >= line.size()) return true;
  if (!Encoding_.IsUtf8()) return TCodeSearch::IsDelimiter(static_cast<unsigned char>(line[pos]));
  return !Encoding_.IsWordCharAt(line, pos);
}

// Collects every non-overlapping match of the line: 1-based starts, lengths, 0-based offsets and,
// for each match, GroupSlots_ begin/end pairs; returns the count.
std::ptrdiff_t TCodeRegexSearch::FindAllIn(std::string_view line) {
  Compile();
  Matches_.clear();
  MatchLengths_.clear();
  MatchOffsets_.clear();
  Groups_.clear();
  TCompiled& c = *Compiled_;
  GroupSlots_ = c.Groups + 1;
  const auto* subject = reinterpret_cast<PCRE2_SPTR>(line.data());
  const std::size_t n = line.size();
  const bool utf8 = Encoding_.IsUtf8();
  std::size_t start = 0;
  // The <= lets an empty match be found at the very end of the line.
  while (start <= n) {
    const int rc = c.Jit ? pcre2_jit_match(c.Code, subject, n, start, 0, c.MatchData, c.MatchContext)
                         : pcre2_match(c.Code, subject, n, start, 0, c.MatchData, c.MatchContext);
    if (rc == PCRE2_ERROR_NOMATCH) break;
    if (rc < 0) {
      if (IsLimit(rc)) throw ERegexError(ERegexError::TKind::TooComplex, ErrorText(rc));
      throw ERegexError(ERegexError::TKind::Invalid, ErrorText(rc), 1);
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(c.MatchData);
    const std::size_t from = ovector[0];
    const std::size_t to = std::max(ovector[1], from);  // "\K" in a look-ahead may end before the start
    Matches_.push_back(static_cast<std::ptrdiff_t>(from + 1));
    MatchLengths_.push_back(static_cast<std::ptrdiff_t>(to - from));
    MatchOffsets_.push_back(static_cast<std::ptrdiff_t>(from));
    for (int g = 0; g < GroupSlots_; ++g) {
      // Groups that took no part are stored as 0, 0, which ReplacementAt treats as empty.
      const bool set = g < rc && ovector[2 * g] != PCRE2_UNSET;
      Groups_.push_back(set ? ovector[2 * g] : 0);
      Groups_.push_back(set ? ovector[2 * g + 1] : 0);
    }
    if (to > from) {
      start = to;
    } else {
      // An empty match: on by one character, so the search never stands still.
      if (from >= n) break;
      start = utf8 ? Encoding_.NextCharPos(line, from) : from + 1;
      // Steps one byte when the next character position does not advance.
      if (utf8 && start <= from) start = from + 1;
    }
  }
  // Line_ keeps the text the offsets point into; it is replaced only when there is something to
  // read from it.
  if (!Matches_.empty()) Line_.assign(line);
  return MatchCount();
}

std::ptrdiff_t TCodeRegexSearch::MatchAt(std::ptrdiff_t index) const {
  return index >= 0 && index < MatchCount() ? Matches_[static_cast<std::size_t>(index)] : 0;
}

std::ptrdiff_t TCodeRegexSearch::MatchLengthAt(std::ptrdiff_t index) const {
  return index >= 0 && index < MatchCount() ? MatchLengths_[static_cast<std::size_t>(index)] : 0;
}

// Pulls later matches back after an edit: with delta 3, a match at 20 moves to 17 when from is
// below 20. The offsets used for match text and groups still refer to the original line.
void TCodeRegexSearch::ShiftMatches(std::ptrdiff_t from, std::ptrdiff_t delta) {
  if (delta == 0) return;
  for (std::ptrdiff_t& pos : Matches_)
    if (pos > from) pos -= delta;
}

std::string TCodeRegexSearch::MatchTextAt(std::ptrdiff_t index) const {
  if (index < 0 || index >= MatchCount()) return {};
  const auto i = static_cast<std::size_t>(index);
  return Line_.substr(static_cast<std::size_t>(MatchOffsets_[i]), static_cast<std::size_t>(MatchLengths_[i]));
}

// Compiles the pattern first, so an invalid pattern throws here. "\1-$2" becomes group 1, literal
// "-", group 2; only one digit is read, so "$12" is group 1 followed by "2".
void TCodeRegexSearch::SetReplaceText(std::string_view value) {
  const int groups = GroupCount();
  std::vector<TReplacePiece> pieces;
  auto literal = [&pieces](char ch) {
    if (pieces.empty() || pieces.back().Group >= 0) pieces.push_back({});
    pieces.back().Literal += ch;
  };
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char ch = value[i];
    const char next = i + 1 < value.size() ? value[i + 1] : '\0';
    if ((ch == '\\' || ch == '$') && next >= '0' && next <= '9') {
      const int group = next - '0';
      if (group > groups)
        throw ERegexError(ERegexError::TKind::MissingGroup, "no group " + std::to_string(group), i + 1, group);
      pieces.push_back({std::string(), group});
      ++i;
    } else if (ch == '\\' && (next == '\\' || next == '$')) {
      literal(next);
      ++i;
    } else if (ch == '\\' && next == 't') {
      literal('\t');
      ++i;
    } else {
      literal(ch);
    }
  }
  Replace_ = std::move(pieces);
}

std::string TCodeRegexSearch::ReplacementAt(std::ptrdiff_t index) const {
  if (index < 0 || index >= MatchCount()) return {};
  // Each match owns GroupSlots_ pairs: with 2 groups (3 slots), the pairs of match 1 start at 6.
  const std::size_t base = static_cast<std::size_t>(index) * static_cast<std::size_t>(GroupSlots_) * 2;
  std::string result;
  for (const TReplacePiece& piece : Replace_) {
    if (piece.Group < 0) {
      result += piece.Literal;
      continue;
    }
    const std::size_t from = Groups_[base + 2 * std::size_t(piece.Group)];
    const std::size_t to = Groups_[base + 2 * std::size_t(piece.Group) + 1];
    if (to > from) result.append(Line_, from, to - from);
  }
  return result;
}

}  // namespace velmora
