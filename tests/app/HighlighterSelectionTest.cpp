// Which highlighter colours a document: by the file extension when it is
// opened or saved, or by the "&Highlighter" menu.
#include <QAction>
#include <QCollator>
#include <QMenu>
#include <QMenuBar>

#include "MainFormFixture.h"
#include "highlight/CodeHighlighter.h"

namespace velmora::test {
namespace {

using THighlighterTest = TMainFormTest;

struct TExtCase {
  const char* File;
  // An empty string here means no highlighter is expected.
  const char* Component;  // empty for none
};

TEST_F(THighlighterTest, ExtensionsGoToTheFirstHighlighterListingThem) {
  Make();
  const TExtCase cases[] = {
      {"Brief.TXT", ""},         {"README", ""},          {"main.PAS", "PAS"},
      {"defs.inc", "PAS"},       {"boot.asm", "HC11Highlighter1"},
      {"main.prg", "CACHighlighter1"}, {"index.HTML", "HTML"}, {"x.hpp", "C"},
      {"a.dsp", "ADSP21xxHighlighter1"}, {"r.mac", "CacheHighlighter1"},
      {"s.SOU", "HP48Highlighter1"}, {"archive.tar.pl", "Perl"},
      {"dir.cpp/file", ""},
      // C and C++ sources under their other names, beyond the filter's masks.
      {"main.c", "C"},           {"lib.CC", "C"},         {"x.cxx", "C"},
      {"x.hh", "C"},             {"x.hxx", "C"},          {"vec.inl", "C"},
      // Fortran and Perl under their other names on Linux.
      {"a.f", "FortranHighlighter1"}, {"a.F90", "FortranHighlighter1"}, {"a.f77", "FortranHighlighter1"},
      {"a.f95", "FortranHighlighter1"}, {"Lib.pm", "Perl"},  {"basic.t", "Perl"}, {"doc.pod", "Perl"},
      {"run.sh", "ShellHighlighter1"}, {"x.zsh", "ShellHighlighter1"}, {"rules.mk", "MakefileHighlighter1"},
      {"deps.cmake", "CMakeHighlighter1"}, {"README.md", "MarkdownHighlighter1"},
      {"package.json", "JSONHighlighter1"}, {"ci.yml", "YAMLHighlighter1"}, {"pom.xml", "XMLHighlighter1"},
      {"main.rs", "RustHighlighter1"}, {"main.go", "GoHighlighter1"}, {"fix.patch", "DiffHighlighter1"},
  };
  for (const TExtCase& c : cases) {
    const TCodeCustomHighlighter* expected = *c.Component ? Form->HighlighterByName(c.Component) : nullptr;
    // Upper-case extensions match as lower-case ones do. Only the text after the last dot of the
    // file part counts: "archive.tar.pl" goes to Perl, and "dir.cpp/file" has a dot only in the
    // folder name, so it gets none.
    EXPECT_EQ(Form->GetHighlighterByExt(ExtractFileExt(c.File)), expected) << c.File;
  }
  // The user-defined highlighter has no masks and is never chosen by extension.
  EXPECT_EQ(Form->GetHighlighterByExt(""), nullptr);
}

TEST_F(THighlighterTest, TheWindowHoldsOneOfEachInTheTablesOrder) {
  Make();
  const std::vector<std::string> expected = {
      "C", "Java", "PAS", "CSS", "HTML", "JS", "VBS", "BAT", "Perl", "SQL", "DFM", "INI",
      "InnoSetup", "BAS", "HC11Highlighter1", "ADSP21xxHighlighter1", "AWKHighlighter1",
      "BaanHighlighter1", "CacheHighlighter1", "CACHighlighter1", "FortranHighlighter1",
      "FoxproHighlighter1", "GalaxyHighlighter1", "DmlHighlighter1", "HP48Highlighter1",
      "KixHighlighter1", "PHPHighlighter1", "ProgressHighlighter1", "PythonHighlighter1",
      "SMLHighlighter1", "TclTkHighlighter1", "AsmHighlighter1", "ModelicaHighlighter1",
      "M3Highlighter1", "GeneralHighlighter1",
      // Added later, behind the original set.
      "ShellHighlighter1", "MakefileHighlighter1", "CMakeHighlighter1", "MarkdownHighlighter1",
      "JSONHighlighter1", "YAMLHighlighter1", "XMLHighlighter1", "RustHighlighter1", "GoHighlighter1",
      "DiffHighlighter1"};
  std::vector<std::string> names;
  // The names are read by index, so the comparison checks the order as well as the set.
  for (int i = 0; i < Form->HighlighterCount(); ++i) names.push_back(Form->HighlighterName(i));
  EXPECT_EQ(names, expected);
  // The filter text is the description, a "|", and then the masks separated by semicolons.
  EXPECT_EQ(Form->HighlighterByName("PAS")->DefaultFilter(),
            "Pascal Files (*.pas,*.dpr,*.dpk,*.inc)|*.pas;*.dpr;*.dpk;*.inc");
  // This highlighter has no filter at all.
  EXPECT_EQ(Form->HighlighterByName("GeneralHighlighter1")->DefaultFilter(), "");
}

TEST_F(THighlighterTest, OpeningAndSavingAsChooseByExtension) {
  const std::string txt = Dir.Write("a.txt", "print 1;\n");
  Make({"velmora", txt});
  EXPECT_EQ(Editor().Highlighter(), nullptr);
  // The queued name answers the save dialog; saving under ".pl" changes the highlighter and the
  // window title.
  Dialogs.QueueFile(Dir.File("a.pl"));
  Run("AcSaveTo");
  EXPECT_EQ(Tab()->FileName(), Dir.File("a.pl"));
  EXPECT_EQ(Editor().Highlighter(), Form->HighlighterByName("Perl"));
  EXPECT_EQ(Form->Caption(), "a.pl - Velmora");
}

struct TOpenCase {
  const char* File;
  const char* Text;
  const char* Component;  // empty for none
};

// Where the extension says nothing, the file's name or its first line does;
// a first line never overrides an extension.
TEST_F(THighlighterTest, FilesWithoutAKnownExtensionGoByNameOrFirstLine) {
  // The first line may have a blank after "#!" or a CRLF ending, and "env" is passed over to reach
  // the interpreter's name.
  const TOpenCase cases[] = {
      {"Makefile", "all:\n", "MakefileHighlighter1"},
      {"GNUmakefile", "", "MakefileHighlighter1"},
      {"CMakeLists.txt", "project(x)\n", "CMakeHighlighter1"},
      {".bashrc", "alias ll='ls -l'\n", "ShellHighlighter1"},
      {"PKGBUILD", "pkgname=x\n", "ShellHighlighter1"},
      {"ldd", "#! /bin/bash\n", "ShellHighlighter1"},
      {"configure", "#!/bin/sh\r\n", "ShellHighlighter1"},
      {"tool", "#!/usr/bin/env python3\nprint(1)\n", "PythonHighlighter1"},
      {"cpanm", "#!/usr/bin/perl -w\n", "Perl"},
      {"settings", "<?xml version=\"1.0\"?>\n<a/>\n", "XMLHighlighter1"},
      {".xsession-local", "#!/bin/sh\n", "ShellHighlighter1"},
      {"notes", "just text\n", ""},
      {"script.txt", "#!/bin/sh\n", ""},
      {"x.py", "#!/bin/sh\n", "PythonHighlighter1"},
  };
  for (const TOpenCase& c : cases) {
    const std::string file = Dir.Write(c.File, c.Text);
    // Each case opens its own window on the written file, so no choice is carried over from the
    // case before.
    Make({"velmora", file});
    const TCodeCustomHighlighter* expected = *c.Component ? Form->HighlighterByName(c.Component) : nullptr;
    EXPECT_EQ(Editor().Highlighter(), expected) << c.File;
  }
}

TEST_F(THighlighterTest, SavingUnderANameChoosesByTheName) {
  const std::string txt = Dir.Write("rules.txt", "all:\n\techo hi\n");
  Make({"velmora", txt});
  EXPECT_EQ(Editor().Highlighter(), nullptr);
  // "Makefile" has no extension, so its name decides here in the same way as when a file is
  // opened.
  Dialogs.QueueFile(Dir.File("Makefile"));
  Run("AcSaveTo");
  EXPECT_EQ(Editor().Highlighter(), Form->HighlighterByName("MakefileHighlighter1"));
}

TEST_F(THighlighterTest, TheMenuIsSortedAfterFavouritesWithKeinerAndBenutzerdefiniert) {
  Make();
  QList<QAction*> tops = Form->MainMenu()->actions();
  std::vector<std::string> titles;
  for (QAction* top : tops) titles.push_back(top->text().toStdString());
  // The hidden "Auto" entry comes last, after the visible menus.
  EXPECT_EQ(titles, (std::vector<std::string>{"&Datei", "&Bearbeiten", "&Ansicht", "&Extras",
                                              "&Favoriten", "&Highlighter", "&Hilfe", "Auto"}));
  EXPECT_FALSE(tops.back()->isVisible());

  std::vector<std::string> captions;
  for (QAction* item : Form->HighlighterMenu->actions()) captions.push_back(item->text().toStdString());
  // The 46 items are the highlighters together with the "Keiner" and "Benutzerdefiniert" entries.
  ASSERT_EQ(captions.size(), 46u);
  EXPECT_EQ(captions.front(), "68HC11 Assembler  ");
  EXPECT_NE(std::find(captions.begin(), captions.end(), "Keiner"), captions.end());
  EXPECT_NE(std::find(captions.begin(), captions.end(), "Benutzerdefiniert"), captions.end());
  // The blanks around the removed word stay.
  EXPECT_NE(std::find(captions.begin(), captions.end(), "C++  "), captions.end());
  // "files" goes, a word that only contains it stays whole.
  EXPECT_NE(std::find(captions.begin(), captions.end(), "Makefile "), captions.end());
  EXPECT_NE(std::find(captions.begin(), captions.end(), "Shell scripts "), captions.end());
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // A case-insensitive collator decides the order, so no caption may compare greater than the one
  // after it.
  for (std::size_t i = 1; i < captions.size(); ++i)
    EXPECT_LE(collator.compare(QString::fromStdString(captions[i - 1]), QString::fromStdString(captions[i])), 0)
        << captions[i - 1] << " / " << captions[i];

  QAction* cpp = Form->Action("AcHighlighterC");
  // The tooltip holds the filter's description and the status tip holds its masks.
  EXPECT_EQ(cpp->toolTip().toStdString(), "C++ files (*.cpp,*.h,*.hpp)");
  EXPECT_EQ(cpp->statusTip().toStdString(), "*.cpp;*.h;*.hpp");
}

TEST_F(THighlighterTest, ExactlyOneEntryIsCheckedAndTheMenuAssigns) {
  const std::string cpp = Dir.Write("x.cpp", "int main() {}\n");
  Make({"velmora", cpp});
  auto checked = [this] {
    // UpdateActions runs first so that the check marks follow the current editor before they are
    // read.
    Form->UpdateActions();
    std::vector<std::string> names;
    for (QAction* item : Form->HighlighterMenu->actions())
      if (item->isChecked()) names.push_back(item->objectName().toStdString());
    return names;
  };
  // The ".cpp" file opened with the C highlighter, so its entry is the only one checked.
  EXPECT_EQ(checked(), std::vector<std::string>{"AcHighlighterC"});
  Run("AcNoHighlighter");
  EXPECT_EQ(Editor().Highlighter(), nullptr);
  EXPECT_EQ(checked(), std::vector<std::string>{"AcNoHighlighter"});
  // Choosing an entry from the menu assigns that highlighter and moves the check mark to the
  // entry.
  Run("AcHighlighterGeneralHighlighter1");
  EXPECT_EQ(Editor().Highlighter(), Form->HighlighterByName("GeneralHighlighter1"));
  EXPECT_EQ(checked(), std::vector<std::string>{"AcHighlighterGeneralHighlighter1"});
}

}  // namespace
}  // namespace velmora::test
