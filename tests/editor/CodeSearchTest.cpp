// Line search engine: matches, case folding, whole words, long patterns, and a naive search as referee.
#include "editor/CodeSearch.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/AnsiText.h"
#include "platform/TextEncoding.h"
#include "platform/UnicodeText.h"

namespace velmora {
namespace {

using TPositions = std::vector<std::ptrdiff_t>;

// Copies the engine's match list after one FindAllIn over the line; positions are 1-based byte
// offsets, e.g. pattern "ab" in "abab" gives {1, 3}. The engine's current case mode, word mode and
// pattern are used as they stand.
TPositions FindAll(TCodeSearch& search, std::string_view text) {
  search.FindAllIn(text);
  TPositions found;
  for (std::ptrdiff_t i = 0; i < search.MatchCount(); ++i) found.push_back(search.MatchAt(i));
  return found;
}

// A fresh engine per call, so no pattern, table or count from an earlier search can affect the
// result.
TPositions FindAll(std::string_view pattern, std::string_view text, bool caseSensitive, bool wholeWords) {
  TCodeSearch search;
  search.SetCaseSensitive(caseSensitive);
  search.SetWholeWords(wholeWords);
  search.SetSearchText(pattern);
  return FindAll(search, text);
}

// Tries every start from left to right; after a match goes on behind it.
TPositions NaiveFind(std::string_view pattern, std::string_view text, bool caseSensitive, bool wholeWords) {
  // Compares bytes as unsigned values, lowered with AnsiLowerChar when case is ignored, so each
  // byte folds to exactly one byte.
  auto fold = [caseSensitive](char c) {
    auto u = static_cast<unsigned char>(c);
    return caseSensitive ? u : AnsiLowerChar(u);
  };
  // Word edges come from the engine's own IsDelimiter, so this referee checks the scan and the
  // match bookkeeping; the delimiter table has its own test below.
  auto delimiter = [](char c) { return TCodeSearch::IsDelimiter(static_cast<unsigned char>(c)); };
  TPositions found;
  const std::size_t m = pattern.size();
  std::size_t i = 0;
  // Expects a non-empty pattern, as every caller here supplies; the loop ends once fewer than m
  // bytes remain from i.
  while (i + m <= text.size()) {
    bool equal = true;
    for (std::size_t k = 0; k < m && equal; ++k) equal = fold(text[i + k]) == fold(pattern[k]);
    // Only the bytes just outside the candidate are checked, and the line's start and end count as
    // delimiters.
    if (equal && wholeWords)
      equal = (i == 0 || delimiter(text[i - 1])) && (i + m == text.size() || delimiter(text[i + m]));
    if (equal) {
      // Reports 1-based positions like the engine and jumps past the match, so matches never
      // overlap: "aa" in "aaaa" gives 1 and 3, not 1, 2 and 3.
      found.push_back(static_cast<std::ptrdiff_t>(i + 1));
      i += m;
    } else {
      // A rejected candidate, including a failed whole word, moves on by one byte only, which is
      // how "abab ab" still yields 6.
      ++i;
    }
  }
  return found;
}

// One table row: pattern, line, the two options and the 1-based positions expected.
struct TCase {
  const char* Name;
  std::string Pattern;
  std::string Text;
  bool CaseSensitive;
  bool WholeWords;
  TPositions Expected;
};

// The rows cover repeats without overlap, empty and short lines, case folding of ASCII and
// non-ASCII bytes, word edges and NUL bytes. The "..."s literals keep embedded NULs that a plain
// char pointer would cut off.
TEST(TCodeSearchTest, FindsTheExpectedMatches) {
  using namespace std::string_literals;
  const TCase cases[] = {
      {"repeated", "ab", "abab", false, false, {1, 3}},
      {"no overlap", "aa", "aaaa", false, false, {1, 3}},
      {"no overlap, longer", "abcab", "abcabcab", true, false, {1}},
      {"text shorter than pattern", "abc", "ab", false, false, {}},
      {"empty text", "a", "", false, false, {}},
      {"ascii ignoring case", "return", "ReTurn x RETURN", false, false, {1, 10}},
      {"ascii matching case", "return", "ReTurn x return", true, false, {10}},
      {"upper umlaut finds lower", "\xC4", "x\xE4x", false, false, {2}},
      {"umlaut matching case", "\xC4", "x\xE4x", true, false, {}},
      {"upper Y diaeresis finds lower", "\x9F", "\xFF", false, false, {1}},
      {"S caron finds lower", "\x8A" "a", "\x9A" "A", false, false, {1}},
      {"sharp s has no upper case", "\xDF", "SS", false, false, {}},
      {"whole word before underscore", "ab", "ab_c", false, true, {1}},
      {"not inside a word", "ab", "abc", false, true, {}},
      {"whole line", "ab", "ab", false, true, {1}},
      {"at line end", "ab", "c ab", false, true, {3}},
      {"digit is part of a word", "ab", "ab1 1ab", false, true, {}},
      {"umlaut is part of a word", "ab", "ab\xE4 \xFC" "ab", false, true, {}},
      {"micro sign is part of a word", "ab", "\xB5" "ab", false, true, {}},
      {"multiplication sign delimits", "ab", "ab\xD7" "ab", false, true, {1, 4}},
      {"NUL inside the line delimits", "ab", "xab\0ab"s, false, true, {5}},
      {"later whole word after a failed one", "ab", "abab ab", false, true, {6}},
      {"NUL in the pattern", "a\0b"s, "xa\0b"s, true, false, {2}},
  };
  for (const TCase& c : cases) {
    // SCOPED_TRACE adds the row's name to any failure in this iteration.
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(FindAll(c.Pattern, c.Text, c.CaseSensitive, c.WholeWords), c.Expected);
  }
}

// Letters and digits, including the non-ASCII bytes listed as false, are word characters;
// everything else, underscore included, is a delimiter, as the "whole word before underscore" row
// relies on.
TEST(TCodeSearchTest, DelimitersAreTheBytesThatAreNoLetterOrDigit) {
  const struct {
    unsigned char Byte;
    bool Delimiter;
  } cases[] = {
      {'a', false},  {'Z', false},  {'0', false},  {'9', false},  {0xC0, false}, {0xD6, false},
      {0xD8, false}, {0xDF, false}, {0xF6, false}, {0xF8, false}, {0xFF, false}, {0x8A, false}, {0x83, false},
      {0x8C, false}, {0x8E, false}, {0x9A, false}, {0x9C, false}, {0x9E, false}, {0x9F, false},
      {0xAA, false}, {0xB5, false}, {0xBA, false}, {'_', true},   {'\0', true},  {' ', true},
      {'-', true},   {0x80, true},  {0xA0, true},  {0xA9, true},  {0xB2, true},  {0xD7, true},
      {0xF7, true},  {0x7F, true},
  };
  // Streaming the byte as int names the failing row; streamed as a char it would print as a raw
  // byte.
  for (const auto& c : cases) EXPECT_EQ(TCodeSearch::IsDelimiter(c.Byte), c.Delimiter) << int(c.Byte);
}

// Without a pattern every search throws std::runtime_error. Setting an empty pattern after "a"
// brings this state back rather than keeping the old pattern.
TEST(TCodeSearchTest, EmptyPatternIsAnError) {
  TCodeSearch search;
  // try/catch instead of EXPECT_THROW so the message text can be checked as well.
  try {
    search.FindAllIn("abc");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Pattern is empty");
  }
  EXPECT_THROW(search.FindFirstIn(""), std::runtime_error);
  search.SetSearchText("a");
  search.SetSearchText("");
  EXPECT_THROW(search.FindAllIn("a"), std::runtime_error);
}

// FindFirstIn starts a walk over a line and FindNextMatch continues it. 0 means no further match
// and stays 0 on later calls, and a new FindFirstIn that finds nothing also leaves nothing for
// FindNextMatch.
TEST(TCodeSearchTest, FindFirstAndNextWalkTheLine) {
  TCodeSearch search;
  search.SetSearchText("ab");
  std::string line = "xab ab";
  EXPECT_EQ(search.FindFirstIn(line), 2);
  EXPECT_EQ(search.FindNextMatch(), 5);
  EXPECT_EQ(search.FindNextMatch(), 0);
  EXPECT_EQ(search.FindNextMatch(), 0);
  EXPECT_EQ(search.FindFirstIn("a"), 0);
  EXPECT_EQ(search.FindNextMatch(), 0);
}

// FoundCount sums over FindAllIn calls (2 + 1 = 3) and is reset by SetSearchText even when the
// pattern is unchanged. Repeating the same pattern keeps the shift table ready, while switching
// the case mode marks it stale.
TEST(TCodeSearchTest, FoundCountRunsUntilThePatternIsSetAgain) {
  TCodeSearch search;
  search.SetSearchText("ab");
  EXPECT_EQ(search.FindAllIn("abab"), 2);
  EXPECT_EQ(search.FindAllIn("ab"), 1);
  EXPECT_EQ(search.FoundCount(), 3);
  search.SetSearchText("ab");
  EXPECT_EQ(search.FoundCount(), 0);
  EXPECT_TRUE(search.ShiftReady());  // same pattern, table kept
  search.SetCaseSensitive(true);
  EXPECT_FALSE(search.ShiftReady());
}

// Worked table for "aBcb" with case ignored, folded "abcb" of length 4: a byte's shift is 4 minus
// the index of its last occurrence, so a is 4 - 0 = 4, c is 4 - 2 = 2 and b is 4 - 3 = 1. A byte
// not in the pattern gets 4 + 1 = 5. MismatchStep is 2 here, where the last b also occurs two
// places earlier, and 3, the full length, for "abc", whose last byte occurs only once.
TEST(TCodeSearchTest, ShiftTableOfAShortPattern) {
  TCodeSearch search;
  search.SetSearchText("aBcb");
  // A search, even over an empty line, comes before the table is inspected.
  search.FindAllIn("");
  EXPECT_EQ(search.DefaultShift(), 5u);
  EXPECT_EQ(search.Shift('a'), 4u);
  EXPECT_EQ(search.Shift('b'), 1u);
  EXPECT_EQ(search.Shift('B'), 1u);  // folded
  EXPECT_EQ(search.Shift('c'), 2u);
  EXPECT_EQ(search.Shift('x'), 5u);
  EXPECT_EQ(search.MismatchStep(), 2u);
  search.SetSearchText("abc");
  search.FindAllIn("");
  EXPECT_EQ(search.MismatchStep(), 3u);
}

// MatchAt takes a 0-based list index and returns 0 outside 0..MatchCount()-1; "a" in "aa" lists 1
// and 2.
TEST(TCodeSearchTest, MatchAtOutsideTheListIsZero) {
  TCodeSearch search;
  search.SetSearchText("a");
  search.FindAllIn("aa");
  EXPECT_EQ(search.MatchAt(-1), 0);
  EXPECT_EQ(search.MatchAt(1), 2);
  EXPECT_EQ(search.MatchAt(2), 0);
}

// For each match after From, ShiftMatches subtracts Delta from its position; matches at or before
// From stay. Worked: {1, 5, 9} with From 1 and Delta 2 becomes {1, 3, 7}.
TEST(TCodeSearchTest, ShiftMatchesMovesOnlyLaterMatches) {
  const struct {
    std::ptrdiff_t From, Delta;
    TPositions Expected;
  } cases[] = {
      {1, 2, {1, 3, 7}},     // replacement shorter than the pattern
      {1, -1, {1, 6, 10}},   // longer
      {5, 3, {1, 5, 6}},     // a match at `from` stays
      {0, 0, {1, 5, 9}},
  };
  for (const auto& c : cases) {
    TCodeSearch search;
    search.SetSearchText("ab");
    // Matches at 1, 5 and 9 before any shift.
    search.FindAllIn("ab  ab  ab");
    search.ShiftMatches(c.From, c.Delta);
    TPositions shifted;
    for (std::ptrdiff_t i = 0; i < search.MatchCount(); ++i) shifted.push_back(search.MatchAt(i));
    EXPECT_EQ(shifted, c.Expected) << c.From << " " << c.Delta;
  }
}

// The two engines are set in turns; case mode and folding stay with each engine, so setting one
// never changes the other's results.
TEST(TCodeSearchTest, EachEngineKeepsItsOwnCaseMode) {
  TCodeSearch sensitive;
  TCodeSearch insensitive;
  insensitive.SetSearchText("return");
  EXPECT_EQ(insensitive.FindAllIn("Return"), 1);
  sensitive.SetCaseSensitive(true);
  sensitive.SetSearchText("return");
  EXPECT_EQ(sensitive.FindAllIn("Return"), 0);
  EXPECT_EQ(insensitive.FindAllIn("RETURN Return"), 2);
  insensitive.SetSearchText("\xC4");
  EXPECT_EQ(insensitive.FindAllIn("\xE4"), 1);
}

// Patterns longer than a byte can count: a character whose last occurrence
// lies 256 places before the pattern's end must not stall or misplace the scan.
TEST(TCodeSearchTest, FindsPatternsLongerThan255Characters) {
  // For each length, marker k (X, Y, Z, ...) lands at index length - k, so it lies 256, 512, ...
  // places before the pattern's end, shift values that no single byte can hold.
  for (std::size_t length : {256u, 300u, 1000u}) {
    SCOPED_TRACE(length);
    std::mt19937 random(static_cast<unsigned>(length));
    std::string pattern(length, 'a');
    // The body uses only a to d, so the markers, the near miss's z and the filler letters appear
    // only where placed.
    for (char& c : pattern) c = "abcd"[random() % 4];
    for (std::size_t k = 256; k < length + 1; k += 256) pattern[length + 1 - k - 1] = static_cast<char>('W' + k / 256);

    std::string nearMiss = pattern;
    // The near miss differs only in the middle byte, so it is rejected only after a partial
    // comparison.
    nearMiss[length / 2] = 'z';
    // Layout: "xy", pattern, "V", near miss, "WXYZV", then two copies back to back and "d"; the
    // marker bytes inside "WXYZV" can fall right after a window and call for the long shifts.
    std::string text = "xy" + pattern + "V" + nearMiss + "WXYZV" + pattern + pattern + "d";
    // 3 follows "xy"; the next copy starts after 2 + length + 1 + length + 5 bytes, at 2 * length
    // + 9; the adjacent copy is at 3 * length + 9.
    TPositions expected = {3, static_cast<std::ptrdiff_t>(2 * length + 9),
                           static_cast<std::ptrdiff_t>(3 * length + 9)};
    EXPECT_EQ(FindAll(pattern, text, true, false), expected);
    // With case ignored an upper-cased pattern must give the same positions.
    EXPECT_EQ(FindAll(AnsiUpperCase(pattern), text, false, false), expected);
    // Every match has a letter next to it, "y", "V", or the neighbouring copy, so in word mode
    // none counts.
    EXPECT_EQ(FindAll(pattern, text, true, true), TPositions{});
    // The leading space and the line end frame a whole word at 2.
    EXPECT_EQ(FindAll(pattern, " " + pattern, true, true), TPositions{2});
  }
}

// Random lines over a small alphabet with both cases, umlauts, word
// characters and delimiters, so matches, near misses and word edges abound.
TEST(TCodeSearchTest, AgreesWithANaiveSearchOnGeneratedLines) {
  using namespace std::string_literals;
  // Both cases, underscore, space, a digit, non-ASCII case pairs and NUL (kept by the s suffix),
  // so word edges and folding occur often.
  const std::string alphabet = "aAbB_ 1\xE4\xC4\xFF\x9F\0"s;
  // Generated patterns hold only letters; patterns cut from the line, about half the rounds, can
  // hold any alphabet byte.
  const std::string patternAlphabet = "aAbB\xE4\xC4"s;
  std::mt19937 random(1234);
  auto pick = [&random](const std::string& from) { return from[random() % from.size()]; };

  // Reusing one engine also checks that changing case, word mode or pattern between rounds
  // rebuilds what the search depends on.
  TCodeSearch search;  // one engine throughout, as an editor keeps it
  for (int round = 0; round < 5000; ++round) {
    // Lengths 0 to 47, so empty lines occur too.
    std::string text(random() % 48, ' ');
    for (char& c : text) c = pick(alphabet);
    std::string pattern;
    if (!text.empty() && random() % 2 == 0) {
      std::size_t start = random() % text.size();
      // start is below size and the length is at least 1, so the pattern is never empty, though it
      // may be shorter than asked near the line end.
      pattern = text.substr(start, 1 + random() % 4);
    } else {
      pattern.resize(1 + random() % 4);
      for (char& c : pattern) c = pick(patternAlphabet);
    }
    const bool caseSensitive = random() % 2 == 0;
    const bool wholeWords = random() % 3 == 0;
    search.SetCaseSensitive(caseSensitive);
    search.SetWholeWords(wholeWords);
    search.SetSearchText(pattern);
    // ASSERT stops at the first disagreement; seed 1234 and the round number reproduce it.
    ASSERT_EQ(FindAll(search, text), NaiveFind(pattern, text, caseSensitive, wholeWords))
        << "round " << round << " case " << caseSensitive << " words " << wholeWords;
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Same as FindAll, but with UTF-8 mode switched on before the options and the pattern are set.
TPositions FindAllUtf8(std::string_view pattern, std::string_view text, bool caseSensitive,
                       bool wholeWords) {
  TCodeSearch search;
  search.SetUtf8(true);
  search.SetCaseSensitive(caseSensitive);
  search.SetWholeWords(wholeWords);
  search.SetSearchText(pattern);
  return FindAll(search, text);
}

// Positions stay 1-based byte offsets: in "ä finds Ä", 2 bytes of the upper letter, "pfel" and a
// space put the second match at 8. The combining-mark row rejects the e at 1 because its match
// would end inside a character, and accepts the e at 5.
TEST(TCodeSearchTest, Utf8TextIsSearchedInWholeCharactersWithUnicodeCase) {
  const TCase cases[] = {
      {"ä finds Ä", "\xC3\xA4", "\xC3\x84pfel \xC3\xA4", false, false, {1, 8}},
      {"case kept", "\xC3\xA4", "\xC3\x84pfel \xC3\xA4", true, false, {8}},
      {"Greek sigmas", "\xCF\x83", "\xCE\xA3\xCF\x82\xCF\x83", false, false, {1, 3, 5}},
      {"Cyrillic", "\xD0\xB6", "\xD0\x96", false, false, {1}},
      {"schläft in a sentence", "schl\xC3\xA4" "ft", "Er SCHL\xC3\x84" "FT.", false, false, {4}},
      {"whole word Größe", "Gr\xC3\xB6\xC3\x9F" "e", "Gr\xC3\xB6\xC3\x9F" "e Gr\xC3\xB6\xC3\x9F" "en",
       true, true, {1}},
      {"a letter after the word", "Gr\xC3\xB6", "Gr\xC3\xB6\xC3\x9F" "e", true, true, {}},
      {"never before a combining mark", "e", "e\xCC\x81 e", true, false, {5}},
      {"the Kelvin sign folds to k", "k", "\xE2\x84\xAA" "k", false, false, {1, 4}},
      {"an invalid byte matches itself", "a", "\xFF" "a\xFF", false, false, {2}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(FindAllUtf8(c.Pattern, c.Text, c.CaseSensitive, c.WholeWords), c.Expected) << c.Name;
  // MatchLengthAt gives the matched length in the line's bytes, which can differ from the
  // pattern's: the Kelvin sign takes 3 bytes, the plain k 1.
  TCodeSearch search;
  search.SetUtf8(true);
  search.SetSearchText("k");
  search.FindAllIn("\xE2\x84\xAA" "k");
  EXPECT_EQ(search.MatchLengthAt(0), 3) << "the match covers the whole Kelvin sign";
  EXPECT_EQ(search.MatchLengthAt(1), 1);
}

// "Gr..e" takes bytes 1-5, the next word, rejected for its trailing n, takes 7-12, and the
// upper-case word at 14 matches with case ignored.
TEST(TCodeSearchTest, WholeWordGroesseInAWindows1252Line) {
  EXPECT_EQ(FindAll("Gr\xF6\xDF" "e", "Gr\xF6\xDF" "e Gr\xF6\xDF" "en gr\xD6\xDF" "E", false, true),
            (TPositions{1, 14}));
}

// The referee decodes both texts and compares folded characters; a match
// starts and ends at character boundaries of the line.
TPositions NaiveFindUtf8(std::string_view pattern, std::string_view text, bool caseSensitive,
                         bool wholeWords) {
  // Each text becomes a list of (byte start, code) units; a match compares units one by one and
  // must also start and end at a character start of the line.
  const TTextEncoding utf8 = TTextEncoding::Utf8();
  auto chars = [&](std::string_view s) {
    // Invalid bytes get codes past 0x10FFFF, the largest Unicode code point, so each equals only
    // the same invalid byte and never a decoded character.
    std::vector<std::pair<std::size_t, char32_t>> out;  // start, folded code (invalid: 0x110000 + byte)
    for (std::size_t i = 0; i < s.size(); i = utf8.NextCharPos(s, i)) {
      // One step of NextCharPos may cover several decoded units, each of which is recorded
      // separately, so a match may begin or end inside such a step; the boundary check then
      // rejects it.
      for (std::size_t k = i; k < utf8.NextCharPos(s, i); k += utf8.CharAt(s, k).Length) {
        TDocChar ch = utf8.CharAt(s, k);
        char32_t code = ch.Valid ? ch.Code : 0x110000 + static_cast<unsigned char>(s[k]);
        // Invalid bytes keep their code unfolded.
        out.push_back({k, caseSensitive || !ch.Valid ? code : FoldCase(code)});
      }
    }
    return out;
  };
  auto t = chars(text), p = chars(pattern);
  // A byte position is a boundary when CharStart maps it to itself.
  auto boundary = [&](std::size_t pos) { return utf8.CharStart(text, pos) == pos; };
  TPositions found;
  std::size_t i = 0;
  while (i + p.size() <= t.size()) {
    bool equal = true;
    for (std::size_t k = 0; k < p.size() && equal; ++k) equal = t[i + k].second == p[k].second;
    const std::size_t from = t[i].first;
    // `to` is the start of the unit after the match, or the line end when the match reaches it.
    const std::size_t to = i + p.size() < t.size() ? t[i + p.size()].first : text.size();
    equal = equal && boundary(from) && boundary(to);
    if (equal && wholeWords)
      equal = (from == 0 || !utf8.IsWordCharAt(text, utf8.PrevCharPos(text, from))) &&
              (to == text.size() || !utf8.IsWordCharAt(text, to));
    if (equal) {
      found.push_back(std::ptrdiff_t(from + 1));
      // Skips the matched units, so matches never overlap.
      i += p.size();
    } else {
      ++i;
    }
  }
  return found;
}

TEST(TCodeSearchTest, Utf8SearchAgreesWithANaiveSearchOnGeneratedLines) {
  // Units of 1 to 4 bytes, a combining mark, an invalid byte and a lone lead byte as the last two
  // entries.
  const std::vector<std::string> alphabet = {
      "a", "A", "b", " ", "_", "\xC3\xA4", "\xC3\x84", "\xCF\x83", "\xCE\xA3", "\xCF\x82",
      "\xE2\x84\xAA", "k", "\xCC\x81", "\xE6\x97\xA5", "\xF0\x9F\x98\x80", "\xFF", "\xC3"};
  std::mt19937 random(99);
  TCodeSearch search;
  search.SetUtf8(true);
  for (int round = 0; round < 4000; ++round) {
    std::string text, pattern;
    for (int n = int(random() % 16); n > 0; --n) text += alphabet[random() % alphabet.size()];
    // The size minus 2 leaves out the last two entries, so patterns are valid UTF-8 while lines
    // may hold broken sequences.
    for (int n = 1 + int(random() % 3); n > 0; --n) pattern += alphabet[random() % (alphabet.size() - 2)];
    const bool caseSensitive = random() % 2 == 0;
    const bool wholeWords = random() % 3 == 0;
    search.SetCaseSensitive(caseSensitive);
    search.SetWholeWords(wholeWords);
    search.SetSearchText(pattern);
    // PrintToString escapes the bytes so the failing line and pattern can be rebuilt from the
    // message.
    ASSERT_EQ(FindAll(search, text), NaiveFindUtf8(pattern, text, caseSensitive, wholeWords))
        << "round " << round << " text " << testing::PrintToString(text) << " pattern "
        << testing::PrintToString(pattern) << " case " << caseSensitive << " words " << wholeWords;
  }
}

}  // namespace
}  // namespace velmora
