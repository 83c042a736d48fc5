// Editing mimeapps.list in place: the expected bytes of each edit, and the
// way back to the very same bytes.
#include <gtest/gtest.h>

#include "desktop/MimeAppsList.h"

namespace velmora {
namespace {

// The desktop file name that every edit puts first or removes.
const char* const kApp = "velmora.desktop";

// One edit: the starting bytes, the group and MIME type to edit, and the exact bytes PutFirst must
// produce.
struct TEditCase {
  const char* Name;
  const char* Before;
  const char* Group;
  const char* Type;
  const char* After;  // after PutFirst
};

// The cases cover a missing file; comments and CR LF that must be kept; a value without a final
// semicolon; blanks around the equals sign; inserting into a group that has another group after
// it; adding a missing group in the file's own line ending; and the same key in another group,
// which must stay untouched.
const TEditCase kCases[] = {
    {"no file", "", kDefaultApplications, "text/plain", "[Default Applications]\ntext/plain=velmora.desktop;\n"},
    {"line of another program, comments and CR LF kept",
     "# mine\r\n[Default Applications]\r\ntext/plain=gedit.desktop;\r\n# end\r\n", kDefaultApplications,
     "text/plain",
     "# mine\r\n[Default Applications]\r\ntext/plain=velmora.desktop;gedit.desktop;\r\n# end\r\n"},
    {"value without a last semicolon", "[Default Applications]\ntext/plain=gedit.desktop", kDefaultApplications,
     "text/plain", "[Default Applications]\ntext/plain=velmora.desktop;gedit.desktop"},
    {"blanks around the equals sign", "[Default Applications]\ntext/plain = gedit.desktop;\n",
     kDefaultApplications, "text/plain", "[Default Applications]\ntext/plain = velmora.desktop;gedit.desktop;\n"},
    {"group without the line, another group after it",
     "[Default Applications]\ntext/html=firefox.desktop;\n\n[Added Associations]\ntext/html=gedit.desktop;\n",
     kDefaultApplications, "text/plain",
     "[Default Applications]\ntext/html=firefox.desktop;\ntext/plain=velmora.desktop;\n\n[Added "
     "Associations]\ntext/html=gedit.desktop;\n"},
    {"group missing, CR LF file",
     "[Default Applications]\r\ntext/html=firefox.desktop;\r\n", kAddedAssociations, "text/html",
     "[Default Applications]\r\ntext/html=firefox.desktop;\r\n[Added Associations]\r\ntext/html=velmora.desktop;\r\n"},
    {"same key in another group is not the line",
     "[Added Associations]\ntext/plain=gedit.desktop;\n", kDefaultApplications, "text/plain",
     "[Added Associations]\ntext/plain=gedit.desktop;\n[Default Applications]\ntext/plain=velmora.desktop;\n"},
};

class TMimeAppsEdit : public testing::TestWithParam<TEditCase> {};

TEST_P(TMimeAppsEdit, PutFirstGivesTheBytesAndRemoveGivesTheOldOnesBack) {
  const TEditCase& c = GetParam();
  TMimeAppsList list(c.Before);
  // Text() of an untouched list must give the input back byte for byte, the empty input included.
  EXPECT_EQ(list.Text(), c.Before);
  EXPECT_TRUE(list.PutFirst(c.Group, c.Type, kApp));
  EXPECT_EQ(list.Text(), c.After);
  // Apps splits the value at semicolons, and after PutFirst the program comes first.
  EXPECT_EQ(list.Apps(c.Group, c.Type).front(), kApp);
  // Read back from the written bytes, as the next command does.
  TMimeAppsList written(list.Text());
  EXPECT_FALSE(written.PutFirst(c.Group, c.Type, kApp));
  // Remove must give back the exact Before bytes, dropping a line or group that PutFirst created
  // and keeping a line that still holds other entries.
  EXPECT_TRUE(written.Remove(c.Group, c.Type, kApp));
  EXPECT_EQ(written.Text(), c.Before);
  // IsBlank is true only when the start was empty, where Remove leaves nothing behind.
  EXPECT_EQ(written.IsBlank(), std::string(c.Before).empty());
}

// The instances are named by index, because the case names hold blanks and punctuation that test
// names may not contain.
INSTANTIATE_TEST_SUITE_P(Cases, TMimeAppsEdit, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TEditCase>& info) { return "Case" + std::to_string(info.index); });

TEST(TMimeAppsList, AnEntryListedLaterMovesToTheFront) {
  // The program is already listed, but not first: PutFirst moves it to the front instead of adding
  // a second copy, and keeps the order of the others.
  TMimeAppsList list("[Default Applications]\ntext/plain=gedit.desktop;velmora.desktop;vim.desktop;\n");
  EXPECT_TRUE(list.PutFirst(kDefaultApplications, "text/plain", kApp));
  EXPECT_EQ(list.Text(), "[Default Applications]\ntext/plain=velmora.desktop;gedit.desktop;vim.desktop;\n");
  EXPECT_EQ(list.Apps(kDefaultApplications, "text/plain"),
            (std::vector<std::string>{"velmora.desktop", "gedit.desktop", "vim.desktop"}));
}

TEST(TMimeAppsList, RemovingKeepsAGroupThatStillHoldsSomething) {
  // The comment line keeps the group alive after its only entry goes.
  TMimeAppsList list("[Default Applications]\n# a note\ntext/plain=velmora.desktop;\n");
  EXPECT_TRUE(list.Remove(kDefaultApplications, "text/plain", kApp));
  EXPECT_EQ(list.Text(), "[Default Applications]\n# a note\n");
  // A second Remove finds nothing and reports false.
  EXPECT_FALSE(list.Remove(kDefaultApplications, "text/plain", kApp));
}

TEST(TMimeAppsList, JunkLinesAreFoundAndReadingGoesOn) {
  TMimeAppsList list("[Default Applications]\ntext/plain=velmora.desktop;\nthis is junk\n");
  // JunkLine gives the 1-based number of the first line that is neither a group, an entry, a
  // comment nor a blank line, and 0 when there is none. Reading goes on past it, so the entry
  // before it is still found.
  EXPECT_EQ(list.JunkLine(), 3);
  EXPECT_EQ(list.Apps(kDefaultApplications, "text/plain").front(), kApp);
  // A key=value line before any group header counts as junk too.
  EXPECT_EQ(TMimeAppsList("key=before any group\n").JunkLine(), 1);
  EXPECT_EQ(TMimeAppsList("# comment\n\n[Added Associations]\n").JunkLine(), 0);
}

TEST(TMimeAppsList, MentionsLooksAtEveryLineOfTheGroup) {
  // Mentions looks at the values of every key in the group; here the program is second under
  // text/html, not under text/plain.
  TMimeAppsList list("[Added Associations]\ntext/html=a.desktop;velmora.desktop;\n[Default Applications]\n");
  EXPECT_TRUE(list.Mentions(kAddedAssociations, kApp));
  EXPECT_FALSE(list.Mentions(kDefaultApplications, kApp));
}

}  // namespace
}  // namespace velmora
