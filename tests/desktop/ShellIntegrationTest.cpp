// The program in the desktop, on a temporary home: entries, associations and
// the browser's source editor, checked by the bytes of the files.
#include <gtest/gtest.h>

#include <filesystem>

#include "DesktopTestSupport.h"
#include "desktop/DesktopEntry.h"
#include "desktop/ShellIntegration.h"
#include "platform/Files.h"
#include "platform/qt/QtMimeDatabase.h"

namespace velmora::test {
namespace {

// The program path that entries written in these tests name, and that DesktopEntryText is asked
// for when comparing.
const std::string kProgram = "/usr/bin/true";

// A temporary desktop home plus a separate settings folder, named through VELMORA_HOME, where
// Memory() expects the record of changes.
struct TShellIntegrationTest : testing::Test {
  TDesktopHome Desk;
  TTempDir Settings;  // the program's own folder, apart from the desktop's
  TQtMimeDatabase Mime;
  TShellIntegration Shell{Mime, kProgram};
  // The folders passed to the refresh hook, in call order, collected in place of running the real
  // tool.
  std::vector<std::string> Refreshed;

  void SetUp() override {
    Desk.Env.Set("VELMORA_HOME", Settings.Path());
    Shell.RefreshDesktopDatabase = [this](const std::string& folder) { Refreshed.push_back(folder); };
  }
  // Path of the change record; tests check that it is gone once everything is switched off.
  std::string Memory() const { return Settings.File("desktop-changes"); }
  // Runs a command and returns the text of the exception it throws, or an empty string when
  // nothing is thrown, so a case can compare messages in one check.
  std::string Error(const std::function<void()>& command) {
    try {
      command();
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }
};

TEST_F(TShellIntegrationTest, SendToWritesTheEntryTwiceAndTakesItAway) {
  const auto before = Desk.Tree();
  EXPECT_FALSE(Shell.SendToEnabled());
  Shell.SetSendToEnabled(true);
  EXPECT_TRUE(Shell.SendToEnabled());
  // Send-to writes the same visible entry in two places: the applications folder and the file
  // manager's send-to folder.
  EXPECT_EQ(Desk.Read(Desk.Entry()), DesktopEntryText(kProgram, false));
  EXPECT_EQ(Desk.Read(Desk.SendTo()), DesktopEntryText(kProgram, false));
  EXPECT_TRUE(Refreshed.empty());  // there is no cache to renew
  Shell.SetSendToEnabled(false);
  EXPECT_FALSE(Shell.SendToEnabled());
  // Switching off removes both files and the folders made for them, so the tree equals the
  // snapshot taken before.
  EXPECT_EQ(Desk.Tree(), before);
  // A cache the folder has is renewed, as it may hold an older entry's claim.
  Desk.Write(Desk.Data + "/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=velmora.desktop;\n");
  Shell.SetSendToEnabled(true);
  // With a cache file present, switching on asks for exactly one refresh, of the applications
  // folder.
  EXPECT_EQ(Refreshed, std::vector<std::string>{Desk.Data + "/applications"});
}

// Start file × command, switched on and then off by a later start of the
// program: every byte and every folder as before, and nothing kept.
TEST_F(TShellIntegrationTest, OnThenOffGivesBackTheFilesAndFoldersThereWere) {
  // Starting states of mimeapps.list: no file, an empty group, an empty value, a value with no
  // final newline, the program already second, a CR LF file with two groups and a comment, and a
  // comment only.
  const char* starts[] = {
      nullptr,
      "[Default Applications]\n",
      "[Default Applications]\ntext/plain=\n",
      "[Default Applications]\ntext/html=a.desktop;",
      "[Default Applications]\ntext/plain=gedit.desktop;velmora.desktop;\n",
      "[Added Associations]\r\ntext/plain=gedit.desktop;\r\n# note\r\n\r\n[Default Applications]\r\n",
      "# nothing but a comment\n\n",
  };
  struct TCommand {
    const char* Name;
    std::function<void(TShellIntegration&, bool)> Switch;
    std::function<bool(TShellIntegration&)> IsOn;
  };
  // Each command pairs its switch with the query that tells whether it is on.
  const TCommand commands[] = {
      {"default text editor", [](TShellIntegration& s, bool on) { s.SetDefaultTextEditor(on); },
       [](TShellIntegration& s) { return s.DefaultTextEditor(); }},
      {".txt registered", [](TShellIntegration& s, bool on) { s.RegisterExtension(".txt", on, false); },
       [](TShellIntegration& s) { return s.ExtensionInfo(".txt").State == TExtensionState::esRegistered; }},
      {".txt default", [](TShellIntegration& s, bool on) { s.RegisterExtension(".txt", on, on); },
       [](TShellIntegration& s) { return s.ExtensionInfo(".txt").State == TExtensionState::esDefault; }},
      {"Senden an", [](TShellIntegration& s, bool on) { s.SetSendToEnabled(on); },
       [](TShellIntegration& s) { return s.SendToEnabled(); }},
  };
  for (const char* start : starts) {
    for (const TCommand& command : commands) {
      SCOPED_TRACE(std::string(command.Name) + " on " + (start ? start : "(no file)"));
      // Removing Data and Config before each round makes every combination start from the given
      // file alone.
      std::filesystem::remove_all(Desk.Data);
      std::filesystem::remove_all(Desk.Config);
      if (start) Desk.Write(Desk.MimeApps(), start);
      const auto before = Desk.Tree();
      command.Switch(Shell, true);
      EXPECT_TRUE(command.IsOn(Shell));
      // A second instance switches off, so the way back has to come from the files and the record
      // on disk, not from anything Shell keeps in memory.
      TShellIntegration later{Mime, kProgram};
      later.RefreshDesktopDatabase = Shell.RefreshDesktopDatabase;
      command.Switch(later, false);
      EXPECT_FALSE(command.IsOn(later));
      EXPECT_EQ(Desk.Tree(), before);
      // After off the record file is deleted, not left empty.
      EXPECT_FALSE(std::filesystem::exists(Memory()));
    }
  }
}

TEST_F(TShellIntegrationTest, AListChangedMeanwhileLosesOnlyTheProgram) {
  Desk.Write(Desk.MimeApps(), "[Default Applications]\ntext/plain=gedit.desktop;velmora.desktop;\n");
  Shell.SetDefaultTextEditor(true);
  // Another program adds a line: the way back to the old bytes is gone.
  Desk.Write(Desk.MimeApps(), *Desk.Read(Desk.MimeApps()) + "text/html=firefox.desktop;\n");
  Shell.SetDefaultTextEditor(false);
  EXPECT_FALSE(Shell.DefaultTextEditor());
  // Only the program's own name leaves the line; it is not put back in the second place it held
  // before, and the line added meanwhile stays.
  EXPECT_EQ(Desk.Read(Desk.MimeApps()), "[Default Applications]\ntext/plain=gedit.desktop;\ntext/html=firefox.desktop;\n");
  // With no command left that needs it, the hidden entry is removed too.
  EXPECT_FALSE(Desk.Read(Desk.Entry()));
}

// Start file × command: the bytes after "on", and the very same bytes after "off".
struct TDefaultCase {
  // nullptr means mimeapps.list does not exist at the start; On is the whole file after switching
  // on.
  const char* Start;  // nullptr: no mimeapps.list
  const char* On;
};

TEST_F(TShellIntegrationTest, DefaultTextEditorEditsOnlyItsLine) {
  // No file at all; a CR LF file with a comment and another group; and the same key found only
  // under Added Associations.
  const TDefaultCase cases[] = {
      {nullptr, "[Default Applications]\ntext/plain=velmora.desktop;\n"},
      {"[Default Applications]\r\ntext/plain=gedit.desktop;\r\n# note\r\n[Added Associations]\r\ntext/html=a.desktop;\r\n",
       "[Default Applications]\r\ntext/plain=velmora.desktop;gedit.desktop;\r\n# note\r\n[Added "
       "Associations]\r\ntext/html=a.desktop;\r\n"},
      {"[Added Associations]\ntext/plain=gedit.desktop;\n",
       "[Added Associations]\ntext/plain=gedit.desktop;\n[Default Applications]\ntext/plain=velmora.desktop;\n"},
  };
  for (const TDefaultCase& c : cases) {
    SCOPED_TRACE(c.Start ? c.Start : "(no file)");
    std::filesystem::remove_all(Desk.Config);
    if (c.Start) Desk.Write(Desk.MimeApps(), c.Start);
    const auto before = Desk.Tree();
    Shell.SetDefaultTextEditor(true);
    EXPECT_TRUE(Shell.DefaultTextEditor());
    EXPECT_EQ(Desk.Read(Desk.MimeApps()), c.On);
    // Only an association needs it: hidden from menus.
    EXPECT_EQ(Desk.Read(Desk.Entry()), DesktopEntryText(kProgram, true));
    Shell.SetDefaultTextEditor(false);
    EXPECT_FALSE(Shell.DefaultTextEditor());
    // Off gives back the exact starting tree, including no Config folder at all when there was no
    // file.
    EXPECT_EQ(Desk.Tree(), before);
  }
}

TEST_F(TShellIntegrationTest, TheDesktopsOwnListDecidesAndIsChangedThere) {
  // With the desktop named, its own list, called by the lower-case name plus "-mimeapps.list", is
  // expected to be read ahead of mimeapps.list.
  Desk.Env.Set("XDG_CURRENT_DESKTOP", "XFCE");
  const std::string own = Desk.Config + "/xfce-mimeapps.list";
  Desk.Write(own, "[Default Applications]\ntext/plain=mousepad.desktop;\n");
  Desk.Write(Desk.MimeApps(), "[Default Applications]\ntext/plain=velmora.desktop;\n");
  // Send-to is switched on first so that an entry for this program exists.
  Shell.SetSendToEnabled(true);  // the entry names this program
  // The desktop's own list names another editor, and it outweighs the mimeapps.list line that
  // names this program.
  EXPECT_FALSE(Shell.DefaultTextEditor());
  Shell.SetDefaultTextEditor(true);
  EXPECT_TRUE(Shell.DefaultTextEditor());
  // Switching on edits the list that decides, here the desktop's own, and leaves mimeapps.list as
  // it was.
  EXPECT_EQ(Desk.Read(own), "[Default Applications]\ntext/plain=velmora.desktop;mousepad.desktop;\n");
  EXPECT_EQ(Desk.Read(Desk.MimeApps()), "[Default Applications]\ntext/plain=velmora.desktop;\n");
  // Off until no list makes it the default any more.
  Shell.SetDefaultTextEditor(false);
  EXPECT_FALSE(Shell.DefaultTextEditor());
  EXPECT_EQ(Desk.Read(own), "[Default Applications]\ntext/plain=mousepad.desktop;\n");
}

TEST_F(TShellIntegrationTest, AnEmptyLineInTheDesktopsListDecidesNothing) {
  // The variable holds a colon-separated list; the list file expected here is named after its last
  // element in lower case.
  Desk.Env.Set("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
  const std::string own = Desk.Config + "/gnome-mimeapps.list";
  // An empty value names no application, so it decides nothing: switching on writes mimeapps.list
  // and leaves the desktop's list alone.
  Desk.Write(own, "[Default Applications]\ntext/plain=\n");
  Shell.SetDefaultTextEditor(true);
  EXPECT_TRUE(Shell.DefaultTextEditor());
  EXPECT_EQ(Desk.Read(Desk.MimeApps()), "[Default Applications]\ntext/plain=velmora.desktop;\n");
  Shell.SetDefaultTextEditor(false);
  EXPECT_FALSE(Shell.DefaultTextEditor());
  // mimeapps.list did not exist before, so off deletes it again.
  EXPECT_FALSE(Desk.Read(Desk.MimeApps()));
  EXPECT_EQ(Desk.Read(own), "[Default Applications]\ntext/plain=\n");
}

TEST_F(TShellIntegrationTest, TheEntryLivesWhileACommandNeedsIt) {
  // Registration alone needs the entry only for associations, so it is written hidden.
  Shell.RegisterExtension(".txt", true, false);
  EXPECT_EQ(Desk.Read(Desk.Entry()), DesktopEntryText(kProgram, true));
  Shell.SetSendToEnabled(true);
  // Send-to needs a visible entry, so the same file is rewritten without the hidden mark.
  EXPECT_EQ(Desk.Read(Desk.Entry()), DesktopEntryText(kProgram, false));
  Shell.SetSendToEnabled(false);
  // Send-to off makes the entry hidden again while registration still needs it, and the send-to
  // copy goes.
  EXPECT_EQ(Desk.Read(Desk.Entry()), DesktopEntryText(kProgram, true));
  EXPECT_FALSE(Desk.Read(Desk.SendTo()));
  Shell.RegisterExtension(".txt", false, false);
  // With the last user gone, both the entry and the list are removed.
  EXPECT_FALSE(Desk.Read(Desk.Entry()));
  EXPECT_FALSE(Desk.Read(Desk.MimeApps()));
}

TEST_F(TShellIntegrationTest, AnEntryForAnotherProgramPathIsUncheckedAndRewritten) {
  // These entries name an old program path, so every query reports off although the list already
  // names the entry.
  Desk.Write(Desk.Entry(), DesktopEntryText("/old/velmora", false));
  Desk.Write(Desk.SendTo(), DesktopEntryText("/old/velmora", false));
  Desk.Write(Desk.MimeApps(), "[Default Applications]\ntext/plain=velmora.desktop;\n");
  EXPECT_FALSE(Shell.SendToEnabled());
  EXPECT_FALSE(Shell.DefaultTextEditor());
  EXPECT_EQ(Shell.ExtensionInfo(".txt").State, TExtensionState::esNone);
  // Switching on rewrites the shared entry for the current path, which also makes send-to report
  // on and rewrites its copy.
  Shell.SetDefaultTextEditor(true);
  EXPECT_TRUE(Shell.DefaultTextEditor());
  EXPECT_TRUE(Shell.SendToEnabled());
  EXPECT_EQ(Desk.Read(Desk.SendTo()), DesktopEntryText(kProgram, false));
}

TEST_F(TShellIntegrationTest, BadInputIsReportedAndChangesNothing) {
  // Each case prepares the home, runs one command and expects exactly this message.
  struct TCase {
    const char* Name;
    std::function<void(TDesktopHome&)> Prepare;
    std::function<void(TShellIntegration&)> Command;
    std::function<std::string(TDesktopHome&)> Message;
  };
  const TCase cases[] = {
      {"foreign entry",
       [](TDesktopHome& d) { d.Write(d.Entry(), "[Desktop Entry]\nType=Application\nName=X\nExec=x\n"); },
       [](TShellIntegration& s) { s.SetSendToEnabled(true); },
       [](TDesktopHome& d) { return "Die Datei „" + d.Entry() + "“ stammt nicht von Velmora und bleibt unverändert."; }},
      {"junk in mimeapps.list",
       [](TDesktopHome& d) { d.Write(d.MimeApps(), "[Default Applications]\ntext/plain=a.desktop;\nno group here\n"); },
       [](TShellIntegration& s) { s.SetDefaultTextEditor(true); },
       [](TDesktopHome& d) {
         // Line numbers in the message count from 1; the junk line is the third.
         return "Die Datei „" + d.MimeApps() + "“ bleibt unverändert: Zeile 3 ist weder eine Gruppe noch ein Eintrag.";
       }},
      {"extension without a type", [](TDesktopHome&) {},
       [](TShellIntegration& s) { s.RegisterExtension(".velmora-unknown-ext", true, true); },
       [](TDesktopHome&) {
         return std::string("Für die Dateierweiterung „.velmora-unknown-ext“ ist kein Dateityp bekannt; es wird nichts "
                            "geändert.");
       }},
      {"no browser profile", [](TDesktopHome&) {}, [](TShellIntegration& s) { s.SetSourceViewer(true, ""); },
       [](TDesktopHome&) { return std::string("Es wurde kein Firefox-Profil gefunden."); }},
      // The entry is written, then the file manager's cannot be: the entry goes again.
      {"half-way failure", [](TDesktopHome& d) { d.Write(d.Data + "/Thunar", "a file where a folder belongs"); },
       [](TShellIntegration& s) { s.SetSendToEnabled(true); },
       [](TDesktopHome& d) {
         // A plain file named like the file manager's folder keeps the send-to folder from being
         // made.
         return "Die Datei „" + d.Data + "/Thunar“ kann nicht erstellt werden: Ein Teil des Pfades ist kein Ordner.";
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove_all(Desk.Data);
    std::filesystem::remove_all(Desk.Config);
    c.Prepare(Desk);
    // The snapshot is taken after preparing, so a failing command must leave everything, a
    // half-written entry included, exactly as it found it.
    const auto before = Desk.Tree();
    EXPECT_EQ(Error([&] { c.Command(Shell); }), c.Message(Desk));
    EXPECT_EQ(Desk.Tree(), before);
  }
}

TEST_F(TShellIntegrationTest, RelativeBaseFoldersAreIgnored) {
  // With relative values the base folders fall back to the ones under HOME.
  Desk.Env.Set("XDG_DATA_HOME", "relative/data");
  Desk.Env.Set("XDG_CONFIG_HOME", "relative/config");
  Shell.SetSendToEnabled(true);
  EXPECT_TRUE(Desk.Read(Desk.Home + "/.local/share/applications/velmora.desktop"));
  EXPECT_TRUE(Desk.Read(Desk.Home + "/.local/share/Thunar/sendto/velmora.desktop"));
  // Nothing may be created relative to the working directory.
  EXPECT_FALSE(std::filesystem::exists("relative"));
}

TEST_F(TShellIntegrationTest, RegisteringAnExtensionOffersAndThenMakesTheDefault) {
  // The MIME type of an extension comes from the MIME database passed to Shell.
  EXPECT_EQ(Shell.ExtensionInfo(".txt").MimeType, "text/plain");
  Shell.RegisterExtension(".txt", true, false);
  // Registering without the default adds the program to Added Associations only.
  EXPECT_EQ(Desk.Read(Desk.MimeApps()), "[Added Associations]\ntext/plain=velmora.desktop;\n");
  EXPECT_EQ(Shell.ExtensionInfo(".txt").State, TExtensionState::esRegistered);
  Shell.RegisterExtension(".txt", true, true);
  // Making it the default appends a Default Applications group after the association group.
  EXPECT_EQ(Desk.Read(Desk.MimeApps()),
            "[Added Associations]\ntext/plain=velmora.desktop;\n[Default Applications]\ntext/plain=velmora.desktop;\n");
  EXPECT_EQ(Shell.ExtensionInfo(".txt").State, TExtensionState::esDefault);
  // The default for text/plain is what DefaultTextEditor reports, so both views agree.
  EXPECT_TRUE(Shell.DefaultTextEditor());
  // Registered without default takes the default away only.
  Shell.RegisterExtension(".txt", true, false);
  EXPECT_EQ(Desk.Read(Desk.MimeApps()), "[Added Associations]\ntext/plain=velmora.desktop;\n");
  // Unregistering with the default flag set still removes both, as the default follows
  // registration.
  Shell.RegisterExtension(".txt", false, true);
  EXPECT_FALSE(Desk.Read(Desk.MimeApps()));
  EXPECT_EQ(Shell.ExtensionInfo(".txt").State, TExtensionState::esNone);
}

TEST_F(TShellIntegrationTest, ExtensionsOfOneTypeShareTheirState) {
  EXPECT_EQ(Shell.ExtensionInfo(".htm").MimeType, Shell.ExtensionInfo(".html").MimeType);
  Shell.RegisterExtension(".htm", true, false);
  // One registration covers every extension of the type.
  EXPECT_EQ(Shell.ExtensionInfo(".html").State, TExtensionState::esRegistered);
  const std::vector<std::string> all = Shell.Extensions();
  EXPECT_NE(std::find(all.begin(), all.end(), ".txt"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), ".html"), all.end());
}

TEST_F(TShellIntegrationTest, TheDesktopsQueryNamesTheProgramAndThenThePreviousOne) {
  // Runs the desktop's real query tool, so the test is skipped where the tool is missing.
  if (!ToolInstalled("xdg-mime")) GTEST_SKIP() << "xdg-mime is not installed";
  Shell.RefreshDesktopDatabase = nullptr;  // the real cache, as the desktop has it
  // Another program is the default beforehand, through mimeapps.list and its own entry in the data
  // folder.
  Desk.Write(Desk.MimeApps(), "[Default Applications]\ntext/plain=org.example.Other.desktop;\n");
  Desk.Write(Desk.Data + "/applications/org.example.Other.desktop",
             "[Desktop Entry]\nType=Application\nName=Other\nExec=/bin/cat %f\nMimeType=text/plain;\n");
  auto query = [] {
    int status = 0;
    std::string out = RunTool("xdg-mime query default text/plain", status);
    EXPECT_EQ(status, 0);
    return out;
  };
  // The tool prints the desktop file name followed by a newline.
  EXPECT_EQ(query(), "org.example.Other.desktop\n");
  Shell.SetDefaultTextEditor(true);
  EXPECT_EQ(query(), "velmora.desktop\n");
  Shell.SetDefaultTextEditor(false);
  // Off brings back the previous default, not an empty answer.
  EXPECT_EQ(query(), "org.example.Other.desktop\n");
}

TEST_F(TShellIntegrationTest, SendToAndAnExtensionLeaveTheDesktopsDefaultAlone) {
  if (!ToolInstalled("xdg-mime") || !ToolInstalled("update-desktop-database"))
    GTEST_SKIP() << "xdg-mime or update-desktop-database is not installed";
  Shell.RefreshDesktopDatabase = nullptr;  // the real cache, as the desktop has it
  // The system's own choice of editor, known to its cache only.
  const std::string system = Desk.Root.File("system");
  Desk.Write(system + "/applications/org.example.Other.desktop",
             "[Desktop Entry]\nType=Application\nName=Other\nExec=/bin/cat %f\nMimeType=text/plain;\n");
  int status = 0;
  // Builds the cache inside the system folder; XDG_DATA_DIRS then lists that folder ahead of the
  // usual system folders.
  RunTool("update-desktop-database -q '" + system + "/applications'", status);
  ASSERT_EQ(status, 0);
  Desk.Env.Set("XDG_DATA_DIRS", system + ":/usr/local/share:/usr/share");
  auto query = [] {
    int status = 0;
    return RunTool("xdg-mime query default text/plain", status);
  };
  const std::string other = "org.example.Other.desktop\n";
  ASSERT_EQ(query(), other);
  const auto before = Desk.Tree();
  Shell.SetSendToEnabled(true);
  // Send-to and a plain registration must not change what the query answers.
  EXPECT_EQ(query(), other);
  Shell.RegisterExtension(".txt", true, false);
  EXPECT_EQ(query(), other);
  Shell.SetDefaultTextEditor(true);
  EXPECT_EQ(query(), "velmora.desktop\n");
  // The commands are switched off in this order, and after each step the query must give the
  // system's choice back.
  for (const std::function<void()>& off : std::vector<std::function<void()>>{
           [&] { Shell.SetDefaultTextEditor(false); }, [&] { Shell.RegisterExtension(".txt", false, false); },
           [&] { Shell.SetSendToEnabled(false); }}) {
    off();
    EXPECT_EQ(query(), other);
  }
  // Once all three are off, every file and folder is as before.
  EXPECT_EQ(Desk.Tree(), before);
}

// A browser profile with two entries in profiles.ini, the one marked Default=1 listed second, and
// a prefs.js naming an external source editor whose path holds quotes.
struct TSourceViewerTest : TShellIntegrationTest {
  std::string Profile = Desk.Home + "/.mozilla/firefox/abcd.default-release";
  void SetUp() override {
    TShellIntegrationTest::SetUp();
    Desk.Write(Desk.Home + "/.mozilla/firefox/profiles.ini",
               "[Profile1]\nName=default\nIsRelative=1\nPath=old.default\n\n"
               "[Profile0]\nName=default-release\nIsRelative=1\nPath=abcd.default-release\nDefault=1\n\n"
               "[General]\nStartWithLastProfile=1\nVersion=2\n");
    // The stored path holds escaped quotes, which SourceEditorToRemember must undo.
    Desk.Write(Profile + "/prefs.js",
               "// Mozilla User Preferences\nuser_pref(\"view_source.editor.external\", true);\n"
               "user_pref(\"view_source.editor.path\", \"/opt/view \\\"x\\\"\");\n");
  }
};

TEST_F(TSourceViewerTest, TheBlockIsWrittenAndTheOldEditorComesBack) {
  Desk.Write(Profile + "/user.js", "user_pref(\"browser.startup.page\", 3);\n");
  EXPECT_FALSE(Shell.SourceViewer());
  // The editor to remember is read from the default profile's prefs.js, with the escaping undone.
  EXPECT_EQ(Shell.SourceEditorToRemember(), "/opt/view \"x\"");
  Shell.SetSourceViewer(true, Shell.SourceEditorToRemember());
  EXPECT_TRUE(Shell.SourceViewer());
  const std::string kept = "user_pref(\"browser.startup.page\", 3);\n";
  // The block that switching on appends to user.js, between a begin comment line and an end
  // comment line.
  auto block = [](const std::string& path) {
    return "// Velmora als Quelltext-Editor: Anfang\n"
           "user_pref(\"view_source.editor.external\", true);\n"
           "user_pref(\"view_source.editor.path\", \"" + path + "\");\n"
           "// Velmora als Quelltext-Editor: Ende\n";
  };
  // The block comes after the existing content, which is kept in front of it.
  EXPECT_EQ(Desk.Read(Profile + "/user.js"), kept + block("/usr/bin/true"));
  // Off leaves no block behind: it would pin its values at every start.
  Shell.SetSourceViewer(false, "/opt/view \"x\"");
  EXPECT_FALSE(Shell.SourceViewer());
  EXPECT_EQ(Desk.Read(Profile + "/user.js"), kept);
}

TEST_F(TSourceViewerTest, OffGivesBackUserJsByteForByte) {
  // No file, an empty file, one line, a line with no final newline, and a CR LF file with a
  // comment.
  const char* starts[] = {nullptr, "", "user_pref(\"browser.startup.page\", 3);\n", "user_pref(\"a\", 1);",
                          "// mine\r\nuser_pref(\"a\", 1);\r\n"};
  for (const char* start : starts) {
    SCOPED_TRACE(start ? start : "(no file)");
    std::filesystem::remove(Profile + "/user.js");
    if (start) Desk.Write(Profile + "/user.js", start);
    const auto before = Desk.Tree();
    Shell.SetSourceViewer(true, Shell.SourceEditorToRemember());
    EXPECT_TRUE(Shell.SourceViewer());
    // A new instance switches off, so only the files and the record on disk can lead back.
    TShellIntegration later{Mime, kProgram};
    later.SetSourceViewer(false, "/opt/view \"x\"");
    EXPECT_FALSE(later.SourceViewer());
    EXPECT_EQ(Desk.Tree(), before);
    EXPECT_FALSE(std::filesystem::exists(Memory()));
  }
}

TEST_F(TSourceViewerTest, AUserJsEditedMeanwhileLosesOnlyTheBlock) {
  const std::string userJs = Profile + "/user.js";
  Shell.SetSourceViewer(true, "");
  // A line added after the block makes the file differ from what was recorded at switch-on.
  Desk.Write(userJs, *Desk.Read(userJs) + "user_pref(\"mine\", 1);\n");
  Shell.SetSourceViewer(false, "");
  // user.js did not exist before, so only the added line stays after the block is dropped.
  EXPECT_EQ(Desk.Read(userJs), "user_pref(\"mine\", 1);\n");
  // Made by the program and holding nothing else but a blank line: the file goes.
  std::filesystem::remove(userJs);
  Shell.SetSourceViewer(true, "");
  // A blank line added in front still counts as holding nothing else.
  Desk.Write(userJs, "\n" + *Desk.Read(userJs));
  Shell.SetSourceViewer(false, "");
  EXPECT_FALSE(Desk.Read(userJs));
}

TEST_F(TSourceViewerTest, WhatTheBrowserStoredFromTheBlockIsPutBack) {
  const std::string prefs = Profile + "/prefs.js";
  // A prefs.js with CR LF line ends and lines before and after the part being tested.
  auto stored = [&](const std::string& middle) {
    return "// Mozilla User Preferences\r\nuser_pref(\"a.b\", 1);\r\n" + middle + "user_pref(\"z\", \"/usr/bin/true\");\r\n";
  };
  // What the browser copies into prefs.js from user.js while the block is in force.
  const std::string fromBlock = stored(
      "user_pref(\"view_source.editor.external\", true);\r\nuser_pref(\"view_source.editor.path\", \"/usr/bin/true\");\r\n");
  struct TCase {
    const char* OldEditor;
    std::string After;
  };
  const TCase cases[] = {
      {"/opt/view \"x\"", stored("user_pref(\"view_source.editor.external\", true);\r\n"
                                  "user_pref(\"view_source.editor.path\", \"/opt/view \\\"x\\\"\");\r\n")},
      // Without an old editor the browser's own viewer comes back.
      {"", stored("")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.OldEditor);
    Shell.SetSourceViewer(true, c.OldEditor);
    Desk.Write(prefs, fromBlock);  // the browser started and kept what the block said
    Shell.SetSourceViewer(false, c.OldEditor);
    EXPECT_FALSE(Shell.SourceViewer());
    // Off replaces the copied values with the old editor, escaped again, or removes both lines
    // when there was none; the other prefs and the CR LF line ends stay.
    EXPECT_EQ(Desk.Read(prefs), c.After);
    // user.js did not exist before, so it is removed.
    EXPECT_FALSE(Desk.Read(Profile + "/user.js"));
  }
}

TEST_F(TSourceViewerTest, AUserJsThatIsALinkStaysALink) {
  Desk.Write(Desk.Home + "/dotfiles/user.js", "");
  // user.js is a symbolic link to a file in another folder.
  std::filesystem::create_symlink(Desk.Home + "/dotfiles/user.js", Profile + "/user.js");
  Shell.SetSourceViewer(true, "");
  // Switching on writes through the link into its target instead of replacing the link with a
  // plain file.
  EXPECT_TRUE(std::filesystem::is_symlink(Profile + "/user.js"));
  EXPECT_TRUE(Shell.SourceViewer());
  EXPECT_NE(Desk.Read(Desk.Home + "/dotfiles/user.js")->find("/usr/bin/true"), std::string::npos);
}

}  // namespace
}  // namespace velmora::test
