// The program path in Exec= and the entry as the desktop's own checker and
// reader see it.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "desktop/DesktopEntry.h"

namespace velmora::test {
namespace {

// One program path and the exact word ExecProgramWord must turn it into; each case after the first
// holds one character that the Exec quoting rules treat specially.
struct TExecCase {
  const char* Program;
  const char* Word;  // as written after Exec=
};

TEST(TDesktopEntry, ExecQuotesOnlyWhatTheRulesReserve) {
  const TExecCase cases[] = {
      {"/usr/bin/velmora", "/usr/bin/velmora"},
      {"/opt/Velmora 2/velmora", "\"/opt/Velmora 2/velmora\""},
      {"/opt/a\"b/velmora", "\"/opt/a\\\\\"b/velmora\""},
      {"/opt/$HOME/velmora", "\"/opt/\\\\$HOME/velmora\""},
      {"/opt/100%/velmora", "/opt/100%%/velmora"},
      {"/opt/a\\b/velmora", "\"/opt/a\\\\\\\\b/velmora\""},
      {"/opt/ümlaut/velmora", "/opt/ümlaut/velmora"},
  };
  for (const TExecCase& c : cases) {
    SCOPED_TRACE(c.Program);
    // A path with a blank, quote, dollar or backslash is put in double quotes, with a backslash
    // before each reserved character and every backslash doubled again for the string level, so
    // a"b becomes "a\\"b". A percent sign is doubled and needs no quotes, and UTF-8 letters stay
    // as they are.
    EXPECT_EQ(ExecProgramWord(c.Program), c.Word);
    // Read back, the entry names the same program.
    const std::optional<TDesktopEntryInfo> info = ReadDesktopEntry(DesktopEntryText(c.Program, false));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Program, c.Program);
    EXPECT_TRUE(info->Ours);
    EXPECT_FALSE(info->Hidden);
  }
}

TEST(TDesktopEntry, PathsNoEntryCanHoldAreRefused) {
  // A relative name, a path holding a line break and a path holding a lone 0xFF byte, which is
  // never valid UTF-8, must all throw instead of giving a word.
  for (const char* program : {"velmora", "/opt/a\nb/velmora", "/opt/\xFF/velmora"}) {
    SCOPED_TRACE(program);
    EXPECT_THROW(ExecProgramWord(program), EDesktopError);
  }
}

TEST(TDesktopEntry, TheCheckerAcceptsEntriesForAwkwardPaths) {
  // Skips instead of failing where the validator is missing, so the result depends on the machine.
  if (!ToolInstalled("desktop-file-validate")) GTEST_SKIP() << "desktop-file-validate is not installed";
  TTempDir dir;
  for (const char* program : {"/opt/Velmora 2/velmora", "/opt/a\"b/velmora", "/opt/$x/velmora",
                              "/opt/100%/velmora", "/usr/bin/velmora"}) {
    for (bool hidden : {false, true}) {
      SCOPED_TRACE(std::string(program) + (hidden ? " hidden" : ""));
      const std::string path = dir.Write("velmora.desktop", DesktopEntryText(program, hidden));
      int status = 0;
      // RunTool merges standard error into the output, so an empty output means the validator
      // printed no warnings as well as no errors. Both the visible and the hidden form of each
      // entry are checked.
      const std::string out = RunTool("desktop-file-validate '" + path + "'", status);
      EXPECT_EQ(status, 0);
      EXPECT_EQ(out, "");
    }
  }
}

TEST(TDesktopEntry, ForeignAndHiddenEntriesAreToldApart) {
  const std::optional<TDesktopEntryInfo> foreign =
      ReadDesktopEntry("[Desktop Entry]\nType=Application\nName=Other\nExec=other %F\n");
  ASSERT_TRUE(foreign);
  EXPECT_FALSE(foreign->Ours);
  // For a foreign entry Program is the first word of Exec only, without its %F field code.
  EXPECT_EQ(foreign->Program, "other");
  const std::optional<TDesktopEntryInfo> hidden = ReadDesktopEntry(DesktopEntryText("/usr/bin/velmora", true));
  ASSERT_TRUE(hidden);
  EXPECT_TRUE(hidden->Hidden && hidden->Ours);
  // Text without a desktop entry group gives no info at all.
  EXPECT_FALSE(ReadDesktopEntry("just text\n"));
}

}  // namespace
}  // namespace velmora::test
