// The registry files: reading and writing through TRegistry, broken files put
// aside, failed writes reported, and concurrent writers that never tear a file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/Registry.h"
#include "settings/SettingsTestSupport.h"

namespace velmora {
namespace {

using test::TSettingsHomeTest;
using test::TTempDir;

// Each test here inherits its own VELMORA_HOME from TSettingsHomeTest, so every registry file it
// reads or writes lies in that test's folder.
class RegistryTest : public TSettingsHomeTest {};

// Runs f and returns the message of the ERegistryException it throws, or "(none)" when f returns
// normally; an exception of any other type is not caught and fails the test.
std::string ExceptionText(const std::function<void()>& f) {
  try {
    f();
  } catch (const ERegistryException& e) {
    return e.what();
  }
  return "(none)";
}

TEST_F(RegistryTest, ValuesReachTheFileWhenTheKeyIsClosed) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("\\Software\\Tarvos\\Velmora", true));
  reg.WriteString("Font.Name", "Courier New");
  reg.WriteInteger("Font.Size", -12);
  reg.WriteBool("Flag", true);
  reg.WriteFloat("Zoom", 1.25);
  reg.WriteExpandString("Path", "%HOME%/x");
  EXPECT_EQ(reg.ReadInteger("Font.Size"), -12);  // own changes are seen at once
  // The writes above live only in memory so far: the hive file appears only when CloseKey commits
  // them.
  EXPECT_FALSE(std::filesystem::exists(UserHive()));
  reg.CloseKey();

  // Every parent key gets its own empty section, and values keep the order they were written in.
  // -12 as a 32-bit two's complement word is fffffff4, true becomes dword 1, the float is kept as
  // the eight little-endian bytes of its IEEE double, and the expand string goes out as hex(2).
  EXPECT_EQ(ReadUserHive(),
            "Windows Registry Editor Version 5.00\n"
            "\n[HKEY_CURRENT_USER\\Software]\n"
            "\n[HKEY_CURRENT_USER\\Software\\Tarvos]\n"
            "\n[HKEY_CURRENT_USER\\Software\\Tarvos\\Velmora]\n"
            "\"Font.Name\"=\"Courier New\"\n"
            "\"Font.Size\"=dword:fffffff4\n"
            "\"Flag\"=dword:00000001\n"
            "\"Zoom\"=hex:00,00,00,00,00,00,f4,3f\n"
            "\"Path\"=hex(2):25,00,48,00,4f,00,4d,00,45,00,25,00,2f,00,78,00,00,00\n");
  // A second TRegistry rereads the file. The path without a leading backslash names the same key,
  // and "FONT.NAME" finds "Font.Name", so value names match regardless of case.
  TRegistry again;
  ASSERT_TRUE(again.OpenKeyReadOnly("Software\\Tarvos\\Velmora"));
  EXPECT_EQ(again.ReadString("FONT.NAME"), "Courier New");
  EXPECT_EQ(again.ReadString("Path"), "%HOME%/x");
  EXPECT_DOUBLE_EQ(again.ReadFloat("Zoom"), 1.25);
  EXPECT_TRUE(again.ReadBool("Flag"));
  EXPECT_EQ(again.GetDataType("Font.Size"), rdInteger);
  // A missing value is reported as rdNone rather than raising an exception.
  EXPECT_EQ(again.GetDataType("Missing"), rdNone);
}

TEST_F(RegistryTest, WrongTypeMissingValueAndClosedKeyRaiseTheirMessages) {
  // Each value is set up for one failure: text read as a number, a dword read as text, a binary
  // value too short to read as a float, and a dword whose data cannot be decoded.
  WriteUserHive(
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\Tarvos\\Velmora]\n"
      "\"Text\"=\"12\"\n"
      "\"Number\"=dword:0000000c\n"
      "\"Short\"=hex:01,02,03,04\n"
      "\"BadDword\"=hex(4):01\n");
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\Tarvos\\Velmora"));
  EXPECT_EQ(ExceptionText([&] { reg.ReadInteger("Text"); }), "Ungültiger Datentyp für 'Text'");
  EXPECT_EQ(ExceptionText([&] { reg.ReadString("Number"); }), "Ungültiger Datentyp für 'Number'");
  EXPECT_EQ(ExceptionText([&] { reg.ReadFloat("Short"); }), "Ungültiger Datentyp für 'Short'");
  // Undecodable data gets the "could not get" message, the same one a missing value gets, not the
  // wrong-type message.
  EXPECT_EQ(ExceptionText([&] { reg.ReadInteger("BadDword"); }), "Konnte Daten für 'BadDword' nicht holen");
  EXPECT_EQ(ExceptionText([&] { reg.ReadString("Missing"); }), "Konnte Daten für 'Missing' nicht holen");
  // The key was opened read-only, so a write fails with the "could not set" message.
  EXPECT_EQ(ExceptionText([&] { reg.WriteString("Text", "x"); }), "Konnte Daten für 'Text' nicht setzen");
  reg.CloseKey();
  // Without permission to create, a key that is not there is not opened, and no key stays open, so
  // the write below has nowhere to go.
  EXPECT_FALSE(reg.OpenKey("\\Software\\Nowhere", false));
  EXPECT_EQ(ExceptionText([&] { reg.WriteInteger("A", 1); }), "Konnte Daten für 'A' nicht setzen");
}

TEST_F(RegistryTest, ABrokenFileIsPutAsideAndReportedOnce) {
  const std::string broken = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software]\n\"A\"=\"cut";
  WriteUserHive(broken);
  // A file named ".defekt" is already there, so the new broken file goes to ".defekt-2" and the
  // older one is left untouched.
  Home.Write("HKEY_CURRENT_USER.reg.defekt", "an older broken file");

  TRegistry reg;
  EXPECT_FALSE(reg.KeyExists("Software"));  // starts with defaults
  const std::string aside = UserHive() + ".defekt-2";
  EXPECT_EQ(TTempDir::Read(aside), broken);
  EXPECT_EQ(TTempDir::Read(UserHive() + ".defekt"), "an older broken file");
  // The broken file is moved aside rather than copied: nothing is left at the hive path.
  EXPECT_FALSE(std::filesystem::exists(UserHive()));
  // TakeRegistryProblems empties the queue of reports, so exactly one report here means the damage
  // was reported only once.
  std::vector<std::string> problems = TakeRegistryProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "Die Einstellungsdatei „" + UserHive() +
                             "“ ist beschädigt (Zeile 4: eine Zeichenkette endet nicht mit „\"“). Sie wurde als „" +
                             aside + "“ beiseitegelegt; Velmora beginnt mit den Standardeinstellungen.");

  // Writing afterwards creates a fresh hive, leaves the file that was put aside as it was, and
  // raises no new report.
  ASSERT_TRUE(reg.OpenKey("Software\\Tarvos", true));
  reg.WriteString("A", "new");
  reg.CloseKey();
  EXPECT_NE(ReadUserHive().find("\"A\"=\"new\""), std::string::npos);
  EXPECT_EQ(TTempDir::Read(aside), broken);
  EXPECT_TRUE(TakeRegistryProblems().empty());
}

TEST_F(RegistryTest, AWriteThatCannotReachTheFolderFailsAndSaysWhy) {
  // A plain file where the settings folder should be: no folder, lock or file
  // can be made there, whoever runs the test.
  const std::string blocked = Home.Write("blocked", "x");
  ::setenv("VELMORA_HOME", (blocked + "/velmora").c_str(), 1);
  TRegistry reg;
  // Opening with create succeeds because keys live in memory. The blocked folder only shows up
  // when CloseKey tries to commit.
  ASSERT_TRUE(reg.OpenKey("Software\\Tarvos\\Velmora", true));
  reg.WriteString("Font.Name", "Arial");
  // The commit failure surfaces as the "could not set" message for the pending value, while the
  // detailed reason goes to the problem queue.
  EXPECT_EQ(ExceptionText([&] { reg.CloseKey(); }), "Konnte Daten für 'Font.Name' nicht setzen");
  std::vector<std::string> problems = TakeRegistryProblems();
  ASSERT_EQ(problems.size(), 1u);
  // The report says the file cannot be locked, so the commit stops at the lock, before any file is
  // written.
  EXPECT_NE(problems[0].find("kann nicht gesperrt werden"), std::string::npos) << problems[0];
  EXPECT_EQ(TTempDir::Read(blocked), "x");

  // Opening (and so creating) a key to read from it is no failure there:
  // no value was to be kept.
  ASSERT_TRUE(reg.OpenKey("Software\\Tarvos\\Velmora\\Neu", true));
  // A key that was only created, with no value written, gives CloseKey nothing to commit, so it
  // neither fails nor reports.
  EXPECT_EQ(ExceptionText([&] { reg.CloseKey(); }), "(none)");
  EXPECT_TRUE(TakeRegistryProblems().empty());
}

TEST_F(RegistryTest, ASettingsFileThatIsALinkStaysALink) {
  TTempDir dotfiles;
  const std::string target = dotfiles.Write("velmora.reg", "Windows Registry Editor Version 5.00\n");
  // The hive path is a symbolic link to a file elsewhere. The commit must write through the link
  // and not replace the link with a plain file.
  std::filesystem::create_symlink(target, UserHive());
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Software\\Tarvos\\Velmora", true));
  reg.WriteString("Font.Name", "Arial");
  reg.CloseKey();
  EXPECT_TRUE(std::filesystem::is_symlink(UserHive()));
  EXPECT_NE(TTempDir::Read(target).find("\"Font.Name\"=\"Arial\""), std::string::npos);
}

TEST_F(RegistryTest, ALinkWhoseTargetIsMissingMakesTheTarget) {
  TTempDir dotfiles;
  // File only builds the path, so the link dangles until the commit creates its target.
  const std::string target = dotfiles.File("velmora.reg");
  std::filesystem::create_symlink(target, UserHive());
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Software\\Tarvos\\Velmora", true));
  reg.WriteString("Font.Name", "Arial");
  reg.CloseKey();
  EXPECT_TRUE(std::filesystem::is_symlink(UserHive()));
  EXPECT_NE(TTempDir::Read(target).find("\"Font.Name\"=\"Arial\""), std::string::npos);
}

TEST_F(RegistryTest, AReadOnlyFileStaysAsItIsAndTheReasonIsToldOnce) {
  const std::string text = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software]\n\"A\"=\"alt\"\n";
  WriteUserHive(text);
  // The owner may only read the file. Both attempts below fail, yet only one report is expected,
  // and the file's content and mode stay as they were.
  std::filesystem::permissions(UserHive(), std::filesystem::perms::owner_read);
  TRegistry reg;
  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_TRUE(reg.OpenKey("Software", true));
    reg.WriteString("A", "neu");
    EXPECT_EQ(ExceptionText([&] { reg.CloseKey(); }), "Konnte Daten für 'A' nicht setzen");
  }
  EXPECT_EQ(ReadUserHive(), text);
  EXPECT_EQ(std::filesystem::status(UserHive()).permissions(), std::filesystem::perms::owner_read);
  // The reason for the failure is queued only once, even though the write failed twice.
  EXPECT_EQ(TakeRegistryProblems(), std::vector<std::string>{"Die Einstellungsdatei „" + UserHive() +
                                                             "“ kann nicht geschrieben werden: Zugriff verweigert."});
}

TEST_F(RegistryTest, AUtf16FileWithAZeroFilledTailIsPutAside) {
  // FF FE followed by each ASCII character plus a zero byte is the text in UTF-16 little-endian.
  std::string text = "\xFF\xFE";
  for (char c : std::string("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n"
                            "\"A\"=\"%WINDIR%\"\r\n\"B\"=\"x\"\r\n")) {
    text += c;
    text += '\0';
  }
  text = text.substr(0, text.size() - 20) + std::string(200, '\0');
  WriteUserHive(text);
  TRegistry reg;
  EXPECT_FALSE(reg.KeyExists("Software"));
  // No ".defekt" file existed before, so the plain name is used, with no number.
  EXPECT_EQ(TTempDir::Read(UserHive() + ".defekt"), text);
  const std::vector<std::string> problems = TakeRegistryProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("ist beschädigt (Zeile 4: ein Nullzeichen im Text)"), std::string::npos) << problems[0];
}

TEST_F(RegistryTest, AnUnreadableFileIsNeverOverwritten) {
  // A folder in the place of the file cannot be read as one.
  std::filesystem::create_directory(UserHive());
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Software", true));
  reg.WriteString("A", "b");
  // The file that is there could not be read, so the commit refuses to write and the folder
  // standing at the hive path survives.
  EXPECT_EQ(ExceptionText([&] { reg.CloseKey(); }), "Konnte Daten für 'A' nicht setzen");
  EXPECT_TRUE(std::filesystem::is_directory(UserHive()));
  std::vector<std::string> problems = TakeRegistryProblems();
  ASSERT_FALSE(problems.empty());
  // There may be more than one report; only the first is checked for "cannot be read".
  EXPECT_NE(problems[0].find("kann nicht gelesen werden"), std::string::npos) << problems[0];
}

TEST_F(RegistryTest, DeletedValuesAndKeysLeaveTheFile) {
  {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Tarvos\\Velmora\\Sub", true));
    reg.WriteString("Gone", "1");
    reg.WriteString("Stays", "2");
    reg.CloseKey();
    // The key exists now, so it opens without permission to create.
    ASSERT_TRUE(reg.OpenKey("Software\\Tarvos\\Velmora\\Sub", false));
    // "gone" removes "Gone", because names match regardless of case. A name that is not there
    // returns false and does not throw.
    EXPECT_TRUE(reg.DeleteValue("gone"));
    EXPECT_FALSE(reg.DeleteValue("never"));
    EXPECT_EQ(reg.GetValueNames(), std::vector<std::string>{"Stays"});
    reg.CloseKey();
  }
  EXPECT_EQ(ReadUserHive().find("Gone"), std::string::npos);
  TRegistry reg;
  // No key is open. The file is checked right after DeleteKey, without a CloseKey, so the deletion
  // is written at once. It takes the subkey Sub along with it, while the parent Tarvos keeps its
  // section.
  EXPECT_TRUE(reg.DeleteKey("\\Software\\Tarvos\\Velmora"));
  EXPECT_EQ(ReadUserHive().find("Velmora"), std::string::npos);
  EXPECT_NE(ReadUserHive().find("[HKEY_CURRENT_USER\\Software\\Tarvos]"), std::string::npos);
}

// Writers in separate processes commit over and over while the file is read:
// every read sees a whole file, and no writer's values are lost.
TEST_F(RegistryTest, ConcurrentWritersNeverTearTheFileAndLoseNothing) {
  constexpr int kWriters = 3;
  constexpr int kRounds = 25;
  const std::string padding(3000, 'p');  // a file of some size, so a torn one would show
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    // Each child process gets its own key, Writer0 to Writer2, so writers never compete for a
    // value, only for the file.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // In the child, status 2 marks an OpenKey that failed and 3 marks any exception. _exit ends
    // the child without running exit-time cleanup inherited from the parent.
    if (pid == 0) {
      int status = 0;
      try {
        for (int i = 0; i < kRounds; ++i) {
          // A new TRegistry each round rereads the file, so each commit has to merge with what the
          // other writers committed in the meantime.
          TRegistry reg;
          if (!reg.OpenKey("\\Software\\Writer" + std::to_string(w), true)) status = 2;
          reg.WriteString("Round" + std::to_string(i), padding);
          reg.WriteInteger("Last", i);
          reg.CloseKey();
        }
      } catch (...) {
        status = 3;
      }
      ::_exit(status);
    }
    children.push_back(pid);
  }
  int reads = 0;
  int running = kWriters;
  while (running > 0) {
    // Before the first commit there is no file and Read returns an empty string, so only nonempty
    // text is parsed.
    std::string text = ReadUserHive();
    if (!text.empty()) {
      TRegHive hive("HKEY_CURRENT_USER");
      // FromText throws on malformed text, so a half-written file would fail here.
      EXPECT_NO_THROW(hive.FromText(text)) << "torn file after " << reads << " reads";
      ++reads;
    }
    for (pid_t& pid : children) {
      int status = 0;
      // WNOHANG makes waitpid return at once while the child still runs. Setting pid to 0 keeps a
      // reaped child from being waited for again.
      if (pid > 0 && ::waitpid(pid, &status, WNOHANG) == pid) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        pid = 0;
        --running;
      }
    }
  }
  TRegistry reg;
  for (int w = 0; w < kWriters; ++w) {
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\Writer" + std::to_string(w)));
    // 25 "Round" values plus "Last" make 26. A commit that lost another commit's values would
    // leave fewer.
    EXPECT_EQ(reg.GetValueNames().size(), static_cast<std::size_t>(kRounds + 1));
    // The last round has i = 24, so Last must be 24.
    EXPECT_EQ(reg.ReadInteger("Last"), kRounds - 1);
  }
  EXPECT_TRUE(TakeRegistryProblems().empty());
  // No temporary file is left behind.
  for (const auto& entry : std::filesystem::directory_iterator(Home.Path()))
    EXPECT_TRUE(entry.path().extension() == ".reg" || entry.path().extension() == ".lock") << entry.path();
}

}  // namespace
}  // namespace velmora
