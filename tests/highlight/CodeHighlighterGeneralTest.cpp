// The user-defined highlighter's settings: keywords, comment forms, delimiter,
// preprocessor switch and word characters.
#include <gtest/gtest.h>

#include "highlight/CodeHighlighterGeneral.h"

namespace velmora {
namespace {

TEST(GeneralHighlighterTest, KeyWordsUpperCasedInPlaceSortedAndUnique) {
  TGeneralHighlighter hl;
  int notices = 0;
  hl.HookAttributeChange([&](TCodeCustomHighlighter&) { ++notices; }, &notices);
  TStringList given{"doof", "Hallo", "DOOF", "a_b", "ab", "\xE4rger"};
  // The caller's list is upper-cased in place and keeps its order and duplicates. The stored list
  // is sorted with duplicates removed, and the non-ASCII first byte is upper-cased too.
  hl.SetKeyWords(given);

  EXPECT_EQ(given.Strings(), (std::vector<std::string>{"DOOF", "HALLO", "DOOF", "A_B", "AB", "\xC4RGER"}));
  // "AB" sorts before "A_B" because 'B' is below '_' in ASCII.
  EXPECT_EQ(hl.KeyWords().Strings(), (std::vector<std::string>{"AB", "A_B", "DOOF", "HALLO", "\xC4RGER"}));
  EXPECT_EQ(notices, 1);
  for (const char* word : {"doof", "Doof", "a_b", "A_b", "ab", "\xE4rger", "hallo"})
    EXPECT_TRUE(hl.MatchesKeyword(word)) << word;
  // Prefixes, extensions and the empty string fail, so matching is whole-word and ignores case.
  for (const char* word : {"doo", "dooff", "a", "", "HALL"}) EXPECT_FALSE(hl.MatchesKeyword(word)) << word;
}

TEST(GeneralHighlighterTest, SwitchesNotifyAsTheyShould) {
  TGeneralHighlighter hl;
  int notices = 0;
  hl.HookAttributeChange([&](TCodeCustomHighlighter&) { ++notices; }, &notices);
  EXPECT_EQ(hl.Comments(), 0);
  EXPECT_FALSE(hl.DetectPreprocessor());
  EXPECT_EQ(hl.StringDelim(), sdSingleQuote);

  hl.SetComments(csCStyle);
  EXPECT_EQ(notices, 1);
  // Setting the preprocessor switch to the value it already holds raises no notice.
  hl.SetDetectPreprocessor(false);
  EXPECT_EQ(notices, 1);
  hl.SetDetectPreprocessor(true);
  EXPECT_EQ(notices, 2);
  // Changing the string delimiter raises no notice, unlike the other two switches.
  hl.SetStringDelim(sdDoubleQuote);
  EXPECT_EQ(notices, 2);

  // With double quotes set, the first token is the double-quoted text with the String attribute.
  hl.StartLine("\"s\" 's'", 0);
  EXPECT_EQ(hl.TokenText(), "\"s\"");
  EXPECT_EQ(hl.TokenAttribute(), hl.StringAttri());
}

TEST(GeneralHighlighterTest, IdentifierCharsRoundTripInAscendingOrder) {
  TGeneralHighlighter hl;
  // The default word characters number 223.
  EXPECT_EQ(hl.IdentifierChars().size(), 223u);
  hl.SetIdentifierChars("zA_a9");
  // The getter returns the set in ascending byte order, not as given: '9' < 'A' < '_' < 'a' < 'z'.
  EXPECT_EQ(hl.IdentifierChars(), "9A_az");
  EXPECT_TRUE(hl.IdentifierCharSet().test('_'));
  EXPECT_FALSE(hl.IdentifierCharSet().test('b'));
}

TEST(GeneralHighlighterTest, OpenCommentColoursFollowingLines) {
  TGeneralHighlighter hl;
  hl.SetComments(csPasStyle);
  hl.ResetRangeState();
  for (const char* line : {"x { open", "all comment", "  still"}) {
    hl.StartLine(line, 0);
    // Scanning each line to its end leaves the open "{" comment in the range state that the next
    // StartLine continues from.
    hl.SkipToLineEnd();
  }
  hl.StartLine("end } y", 3);
  // The comment still open from earlier lines takes "end }" as one Comment token, and its "}"
  // closes the comment.
  EXPECT_EQ(hl.TokenText(), "end }");
  EXPECT_EQ(hl.TokenAttribute(), hl.CommentAttri());
  hl.SkipToLineEnd();
  // After the "}" closes the comment, the rest of the line leaves the state at rsNormal.
  EXPECT_EQ(hl.RangeState(), TGeneralHighlighter::rsNormal);
}

}  // namespace
}  // namespace velmora
