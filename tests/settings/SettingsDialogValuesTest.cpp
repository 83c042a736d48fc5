// The checks of the settings dialog's input and the slot lists it edits.
#include <gtest/gtest.h>

#include "settings/SettingsDialogValues.h"

namespace velmora {
namespace {

TEST(SettingsDialogValuesTest, NumberFields) {
  const struct {
    const char* Text;
    std::optional<int> Value;
  } cases[] = {{"8", 8},    {" 256 ", 256}, {"+3", 3},         {"1", 1},       {"0", std::nullopt},
               {"257", std::nullopt},       {"", std::nullopt}, {"-", std::nullopt}, {"4a", std::nullopt},
               {"1e2", std::nullopt},       {"99999999999999999999", std::nullopt}};
  // The range here is 1 to 256, as the message below says. Blanks around the number and a leading
  // plus are accepted, but 0, 257, an exponent, trailing letters and a number too large for an int
  // all give nullopt.
  for (const auto& c : cases) EXPECT_EQ(ParseNumberField(c.Text, kTabWidthRange), c.Value) << c.Text;
  // The recent-files range admits 0, which the tab width range refuses.
  EXPECT_EQ(ParseNumberField("0", kRecentFilesRange), 0);
  EXPECT_EQ(NumberFieldMessage("Standard-Tab-Abstand", kTabWidthRange),
            "Bitte geben Sie bei \"Standard-Tab-Abstand\" eine ganze Zahl von 1 bis 256 ein.");
}

TEST(SettingsDialogValuesTest, KeywordsAndTheDefaultExtension) {
  // Lines are trimmed of blanks, tabs and a trailing \r, and lines left empty are dropped.
  EXPECT_EQ(KeywordLines(" doof \r\n\r\n\tMein_Wort\n  \n"), (std::vector<std::string>{"doof", "Mein_Wort"}));
  // A keyword has to start with an ASCII letter or an underscore and go on with letters, digits or
  // underscores. A hyphen, a non-ASCII letter, a blank or a leading $ all rule it out.
  for (const char* good : {"doof", "_x", "A1_b2"}) EXPECT_TRUE(IsMatchableKeyword(good)) << good;
  for (const char* bad : {"1a", "a-b", "ä", "zwei worte", "$x"}) EXPECT_FALSE(IsMatchableKeyword(bad)) << bad;

  // A leading dot is dropped, an empty extension is allowed, and an inner dot is kept. A blank,
  // slash or tab anywhere makes the result empty, and ". txt" fails even after its dot is dropped.
  EXPECT_EQ(NormalizeDefaultExtension(".pas"), "pas");
  EXPECT_EQ(NormalizeDefaultExtension(""), "");
  EXPECT_EQ(NormalizeDefaultExtension("tar.gz"), "tar.gz");
  for (const char* bad : {"t xt", "a/b", ". txt", "txt\t"}) EXPECT_FALSE(NormalizeDefaultExtension(bad)) << bad;
}

TEST(SettingsDialogValuesTest, SlotListsGrowOnlyForText) {
  std::vector<std::string> fields = {"eins"};
  // Setting empty text past the end leaves the list as it is; only non-empty text grows it, with
  // empty slots filling the gap.
  SetUserField(fields, 0, "eins");
  SetUserField(fields, 5, "");
  EXPECT_EQ(fields, (std::vector<std::string>{"eins"}));
  SetUserField(fields, 2, "drei");
  EXPECT_EQ(fields, (std::vector<std::string>{"eins", "", "drei"}));
  // An index past the end reads as empty text instead of failing.
  EXPECT_EQ(UserFieldText(fields, 9), "");

  const std::vector<std::string> tools = {"a", ""};
  std::vector<std::string> padded = PaddedSlots(tools, 13);
  EXPECT_EQ(padded.size(), 13u);
  // Trimming drops the empty padding at the end, but never below the original size, so the
  // trailing "" of tools survives.
  EXPECT_EQ(TrimmedSlots(padded, tools.size()), tools);
  padded[4] = "e";
  // A slot filled at index 4 keeps the empty slots 2 and 3 before it.
  EXPECT_EQ(TrimmedSlots(padded, tools.size()), (std::vector<std::string>{"a", "", "", "", "e"}));
}

TEST(SettingsDialogValuesTest, OnlyChangedMarksOfKnownTypesAreApplied) {
  const std::vector<TExtensionMark> before = {
      {".bat", false, false, false}, {".ini", true, true, true}, {".txt", true, false, false}};
  std::vector<TExtensionMark> after = before;
  EXPECT_TRUE(ChangedExtensionMarks(before, after).empty());
  after[0].Registered = true;  // no type: cannot be registered
  after[2].Registered = true;
  // Of the two marks that changed, only .txt is returned, because the .bat change cannot be
  // applied.
  EXPECT_EQ(ChangedExtensionMarks(before, after), (std::vector<TExtensionMark>{after[2]}));
}

}  // namespace
}  // namespace velmora
