/*
 * Checks how timestamps are formatted for a table of format strings, each applied to a fixed
 * morning or evening moment, and then checks the German date names and the specifier legend. The
 * table covers repeated-letter specifiers, quoted literals, unclosed quotes, am/pm markers,
 * separators and the empty format.
 */
#include "app/FormatTimestamp.h"

#include <gtest/gtest.h>

#include "app/InsertDateTimeF.h"

namespace velmora {
namespace {

// Thursday, 5 March 2026, 07:08:09.045 and 19:08 the same day.
constexpr TTimestamp kMorning{2026, 3, 5, 4, 7, 8, 9, 45};
// Differs from kMorning only in the hour, so the am/pm cases can test 19:08.
constexpr TTimestamp kEvening{2026, 3, 5, 4, 19, 8, 9, 45};

// Evening picks kEvening instead of kMorning for the case.
struct TFormatCase {
  const char* Format;
  const char* Expected;
  bool Evening = false;
};

class FormatTimestampTable : public testing::TestWithParam<TFormatCase> {};

TEST_P(FormatTimestampTable, FormatsUnderGermanNames) {
  const TFormatCase& c = GetParam();
  EXPECT_EQ(FormatTimestamp(c.Format, c.Evening ? kEvening : kMorning), c.Expected) << c.Format;
}

// "DDDDDDD" is the long date followed by a single "D", so the day number "5" comes right after
// "2026". "d/m" turns the slash into the date separator, giving "5.3". An unclosed quote copies
// everything up to the end, and a letter without a meaning such as "x" passes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Specifiers, FormatTimestampTable,
    testing::Values(TFormatCase{"D", "5"}, TFormatCase{"DD", "05"}, TFormatCase{"DDD", "Do"},
                    TFormatCase{"DDDD", "Donnerstag"}, TFormatCase{"DDDDD", "05.03.2026"},
                    TFormatCase{"DDDDDD", "Donnerstag, 5. März 2026"}, TFormatCase{"DDDDDDD", "Donnerstag, 5. März 20265"},
                    TFormatCase{"M", "3"}, TFormatCase{"MM", "03"}, TFormatCase{"MMM", "Mär"},
                    TFormatCase{"MMMM", "März"}, TFormatCase{"YY", "26"}, TFormatCase{"YYYY", "2026"},
                    TFormatCase{"H", "7"}, TFormatCase{"HH", "07"}, TFormatCase{"N", "8"}, TFormatCase{"NN", "08"},
                    TFormatCase{"S", "9"}, TFormatCase{"SS", "09"}, TFormatCase{"Z", "45"}, TFormatCase{"ZZZ", "045"},
                    TFormatCase{"T", "07:08"}, TFormatCase{"TT", "07:08:09"}, TFormatCase{"c", "05.03.2026 07:08:09"},
                    TFormatCase{"h am/pm", "7 pm", true}, TFormatCase{"h a/p", "7 a"}, TFormatCase{"hh ampm", "07 PM", true},
                    TFormatCase{"d/m", "5.3"}, TFormatCase{"h:n", "7:8"},
                    TFormatCase{"\"Heute ist der\" d.mm.yyyy!", "Heute ist der 5.03.2026!"},
                    TFormatCase{"'DD' dd", "DD 05"}, TFormatCase{"\"offen", "offen"},
                    TFormatCase{"hh \"Uhr\", x", "07 Uhr, x"}, TFormatCase{"", ""}));

TEST(LocaleDateNames, AreGermanWithoutFinalDots) {
  const TDateNames names = LocaleDateNames();
  EXPECT_EQ(names.LongDayNames[0], "Montag");
  EXPECT_EQ(names.LongMonthNames[2], "März");
  // A short name must not end in a dot, or specifiers such as "DDD" or "MMM" would carry it into
  // their output.
  for (const std::string& name : names.ShortMonthNames) EXPECT_NE(name.back(), '.') << name;
  for (const std::string& name : names.ShortDayNames) EXPECT_NE(name.back(), '.') << name;
  // Passing the names explicitly must still give the numeric date with dots as separators.
  EXPECT_EQ(FormatTimestamp("DDDDD", kMorning, names).substr(0, 6), "05.03.");
}

TEST(DateTimeLegend, PadsEachSpecifierToTwelveCharacters) {
  const std::string legend = DateTimeLegend();
  // Each line starts with the specifier padded with underscores to twelve characters, followed by
  // its description; lines end in CRLF.
  EXPECT_EQ(legend.substr(0, legend.find("\r\n")), "D___________Tag als Zahl ohne führende Null (1-31)");
  EXPECT_NE(legend.find("\"Uhr\"_______Zeichenkette"), std::string::npos);
}

}  // namespace
}  // namespace velmora
