// Favourite records, the menu tree a favourites list gives, and the values
// of the form that edits a favourite.
#include <gtest/gtest.h>

#include "app/Favourites.h"

namespace velmora {
namespace {

// Field names match without regard to case, and a value runs from the first "=" to the next "|"
// (so "/a=b" survives). The first field with a name wins. A missing field, or a piece with no "=",
// gives "". The last field needs no closing bar.
TEST(FavouritesTest, FieldsAreReadByName) {
  const std::string record = "Pfad=Systemdateien\\|Bezeichnung=Win.ini|ZielTyp=Datei|Ziel=/win/win.ini|";
  const struct {
    std::string Record;
    const char* Name;
    std::string Value;
  } cases[] = {
      {record, "Pfad", "Systemdateien\\"},
      {record, "Ziel", "/win/win.ini"},
      {record, "ZielTyp", "Datei"},
      {record, "bezeichnung", "Win.ini"},
      {record, "Beschreibung", ""},
      {"ZIEL=/a=b|", "Ziel", "/a=b"},
      {"Ziel=/erst|Ziel=/zweit|", "Ziel", "/erst"},
      {"ohne Gleichheitszeichen|Ziel", "Ziel", ""},
      {"", "Pfad", ""},
      {"Bezeichnung=X", "Bezeichnung", "X"},
  };
  // Streaming the record and name into the failure message identifies which table row failed.
  for (const auto& c : cases) EXPECT_EQ(FavouriteField(c.Record, c.Name), c.Value) << c.Record << " " << c.Name;
  // IsFolderFavourite compares the ZielTyp value without regard to case, unlike the edit form,
  // which needs the exact spelling.
  EXPECT_TRUE(IsFolderFavourite(ParseFavourite("zieltyp=VERZEICHNIS|ziel=/home")));
  EXPECT_FALSE(IsFolderFavourite(ParseFavourite("Ziel=/home")));
}

// The aggregate is read as path, caption, description, type and target. Empty fields are left out
// entirely, so five empty values give an empty record rather than bare bars.
TEST(FavouritesTest, RecordsAreWrittenInFieldOrder) {
  EXPECT_EQ(MakeFavouriteRecord({"Systemdateien\\", "Win.ini", "", "Datei", "/win/win.ini"}),
            "Pfad=Systemdateien\\|Bezeichnung=Win.ini|ZielTyp=Datei|Ziel=/win/win.ini|");
  EXPECT_EQ(MakeFavouriteRecord({"", "", "", "", ""}), "");
  EXPECT_EQ(MakeFavouriteRecord({"", "B", "erste%%zweite", "Verzeichnis", "/v"}),
            "Bezeichnung=B|Beschreibung=erste%%zweite|ZielTyp=Verzeichnis|Ziel=/v|");
}

TEST(FavouritesTest, DescriptionLinesTravelAsPercentPairs) {
  // Each of CRLF, CR and LF becomes "%%", so a trailing break leaves a trailing "%%".
  EXPECT_EQ(EncodeDescription("erste\nzweite"), "erste%%zweite");
  EXPECT_EQ(EncodeDescription("a\r\nb\rc\n"), "a%%b%%c%%");
  EXPECT_EQ(DecodeDescription("erste%%zweite"), "erste\nzweite");
  // The round trip keeps an empty line, since "%%%%" decodes back to two breaks.
  EXPECT_EQ(DecodeDescription(EncodeDescription("eins\nzwei\n\ndrei")), "eins\nzwei\n\ndrei");
  TEditFavouriteState state;
  state.Caption = "Notiz";
  state.Description = "Zeile 1\nZeile 2";
  state.FileTarget = "/t/n.txt";
  // With IsDirectory unset, the record takes FileTarget and writes ZielTyp=Datei; the description
  // is encoded on the way in.
  const std::string record = FavouriteFormRecord(state);
  EXPECT_EQ(record, "Bezeichnung=Notiz|Beschreibung=Zeile 1%%Zeile 2|ZielTyp=Datei|Ziel=/t/n.txt|");
  // Reading the record back into the form decodes "%%" into line breaks again.
  EXPECT_EQ(FavouriteFormState(ParseFavourite(record), {}).Description, "Zeile 1\nZeile 2");
}

// The tree as lines: "[folder] 41", "caption #tag image", "caption #tag image dir".
void Dump(const TFavouriteMenuItem& item, const std::string& indent, std::vector<std::string>& lines) {
  using TKind = TFavouriteMenuItem::TKind;
  // Folders print their caption in brackets with the image only. Favourites print their tag, and
  // directory favourites add " dir", so the kind is visible in the expected lines.
  for (const TFavouriteMenuItem& child : item.Children) {
    if (child.Kind == TKind::Folder) {
      lines.push_back(indent + "[" + child.Caption + "] " + std::to_string(child.Image));
      Dump(child, indent + "  ", lines);
    } else {
      lines.push_back(indent + child.Caption + " #" + std::to_string(child.Tag) + " " + std::to_string(child.Image) +
                      (child.Kind == TKind::Directory ? " dir" : ""));
    }
  }
}

std::vector<std::string> Tree(const std::vector<std::string>& list) {
  std::vector<std::string> lines;
  Dump(BuildFavouritesTree(list), "", lines);
  return lines;
}

using TLines = std::vector<std::string>;

TEST(FavouritesTest, TheListGivesTheMenuTree) {
  const struct {
    const char* Name;
    TLines List;
    TLines Tree;
  } cases[] = {
      {"DefaultsShareOneFolder",
       {"Pfad=Systemdateien\\|Bezeichnung=Win.ini|ZielTyp=Datei|Ziel=/w/win.ini|",
        "Pfad=Systemdateien\\|Bezeichnung=System.ini|ZielTyp=Datei|Ziel=/w/system.ini|",
        "Pfad=Systemdateien\\|Bezeichnung=Autoexec.bat|ZielTyp=Datei|Ziel=C:\\autoexec.bat|",
        "Pfad=Systemdateien\\|Bezeichnung=Config.sys|ZielTyp=Datei|Ziel=C:\\config.sys|"},
       {"[Systemdateien] 41", "  Win.ini #0 0", "  System.ini #1 0", "  Autoexec.bat #2 0", "  Config.sys #3 0"}},
      {"FoldersMatchWithoutRegardToCase",
       {"Pfad=Projekte\\Alt|Bezeichnung=a|Ziel=/a|", "Pfad=projekte|Bezeichnung=b|Ziel=/b|"},
       {"[Projekte] 41", "  [Alt] 41", "    a #0 0", "  b #1 0"}},
      {"NoPathMeansTheTopLevel",
       {"Bezeichnung=oben|Ziel=/o|", "Pfad=Ordner|Bezeichnung=unten|Ziel=/u|", "Pfad=\\\\|Bezeichnung=auch oben|"},
       {"oben #0 0", "[Ordner] 41", "  unten #1 0", "auch oben #2 0"}},
      {"AFavouriteNamedLikeAFolderKeepsItsCommand",
       {"Bezeichnung=Projekte|Ziel=/p|", "Pfad=Projekte|Bezeichnung=x|Ziel=/x|"},
       {"Projekte #0 0", "[Projekte] 41", "  x #1 0"}},
      {"EmptyAndBlankPiecesAreSkipped",
       {"Pfad=A\\\\B|Bezeichnung=1|", "Pfad=\\A|Bezeichnung=2|", "Pfad= A \\ |Bezeichnung=3|"},
       {"[A] 41", "  [B] 41", "    1 #0 0", "  2 #1 0", "  3 #2 0"}},
      {"FolderFavourites",
       {"Bezeichnung=Heim|ZielTyp=Verzeichnis|Ziel=/home|", "zieltyp=VERZEICHNIS|bezeichnung=Tmp|ziel=/tmp|"},
       {"Heim #0 0 dir", "Tmp #1 0 dir"}},
      {"AmpersandsStayAsTheyAre", {"Pfad=S & P|Bezeichnung=A & B|"}, {"[S & P] 41", "  A & B #0 0"}},
      {"BlankLinesAndRecordsWithoutFields", {"", "  ", "ohne Felder"}, {" #2 0"}},
  };
  // Each row's Name is streamed so a failure names its case.
  for (const auto& c : cases) EXPECT_EQ(Tree(c.List), c.Tree) << c.Name;
}

// Favourites are spread over ten folders by i % 10, and folders keep the order in which they first
// appear.
TEST(FavouritesTest, TenThousandFavourites) {
  TLines list;
  for (int i = 0; i < 10000; ++i)
    list.push_back("Pfad=Ordner " + std::to_string(i % 10) + "|Bezeichnung=F" + std::to_string(i) + "|Ziel=/f|");
  const TFavouriteMenuItem tree = BuildFavouritesTree(list);
  ASSERT_EQ(tree.Children.size(), 10u);
  EXPECT_EQ(tree.Children[3].Children.size(), 1000u);
  // Folder 3 receives i = 3, 13, 23 and so on, so its second child is i = 13, and the tag is that
  // list index.
  EXPECT_EQ(tree.Children[3].Children[1].Tag, 13);
}

// Path choices are distinct paths in order of first appearance, compared without regard to case or
// surrounding blanks; the first spelling found is kept, trimmed. Records without a Pfad add
// nothing, and "Neu\Alt" comes from a record with only a Pfad.
TEST(FavouritesTest, TheFormOffersThePathsInUse) {
  const TLines list = {"Pfad=Systemdateien\\|Bezeichnung=a|", "Pfad= projekte |Bezeichnung=b|",
                       "Bezeichnung=c|",                     "Pfad=SYSTEMDATEIEN\\|Bezeichnung=d|",
                       "Pfad=Projekte|Bezeichnung=e|",        "Pfad=Neu\\Alt|"};
  const TEditFavouriteState state = FavouriteFormState(ParseFavourite(list[0]), list);
  EXPECT_EQ(state.PathItems, (TLines{"Systemdateien\\", "projekte", "Neu\\Alt"}));
  EXPECT_EQ(state.Path, "Systemdateien\\");
  EXPECT_EQ(state.Caption, "a");
}

// Only "Verzeichnis" spelt exactly makes the form a folder. Any other spelling loads the target as
// a file and writes ZielTyp=Datei when saved back.
TEST(FavouritesTest, OnlyTheExactSpellingIsAFolderInTheForm) {
  const TEditFavouriteState folder = FavouriteFormState(ParseFavourite("ZielTyp=Verzeichnis|Ziel=/home|"), {});
  EXPECT_TRUE(folder.IsDirectory);
  EXPECT_EQ(folder.DirectoryTarget, "/home");
  EXPECT_EQ(folder.FileTarget, "");
  EXPECT_EQ(FavouriteFormRecord(folder), "ZielTyp=Verzeichnis|Ziel=/home|");
  const TEditFavouriteState file = FavouriteFormState(ParseFavourite("ZielTyp=verzeichnis|Ziel=/home|"), {});
  EXPECT_FALSE(file.IsDirectory);
  EXPECT_EQ(file.FileTarget, "/home");
  EXPECT_EQ(FavouriteFormRecord(file), "ZielTyp=Datei|Ziel=/home|");
}

// CheckFavouriteInput returns "" when the input is acceptable and otherwise the message to show.
// Each row changes one field of an otherwise good state.
TEST(FavouritesTest, InputARecordCannotHoldIsRefused) {
  TEditFavouriteState good;
  good.Path = "A\\B";
  good.Caption = "Brief";
  good.Description = "zwei\nZeilen";
  good.FileTarget = "/t/brief.txt";
  EXPECT_EQ(CheckFavouriteInput(good), "");
  const char* const kBar =
      "Pfad, Bezeichnung, Beschreibung und Ziel dürfen kein „|“ enthalten, und nur die Beschreibung darf mehrere "
      "Zeilen haben.";
  const struct {
    const char* Name;
    // A pointer to member lets one table change a different field in each row.
    std::string TEditFavouriteState::*Field;
    std::string Value;
    std::string Error;
  } cases[] = {
      {"EmptyCaption", &TEditFavouriteState::Caption, " ", "Bitte geben Sie eine Bezeichnung für den Favoriten ein."},
      {"EmptyTarget", &TEditFavouriteState::FileTarget, "", "Bitte geben Sie das Ziel des Favoriten an."},
      {"BarInCaption", &TEditFavouriteState::Caption, "a|b", kBar},
      {"BarInPath", &TEditFavouriteState::Path, "a|b", kBar},
      {"BreakInPath", &TEditFavouriteState::Path, "a\nb", kBar},
      {"BarInTarget", &TEditFavouriteState::FileTarget, "/t/a|b", kBar},
      {"BreakInTarget", &TEditFavouriteState::FileTarget, "/t/a\rb", kBar},
      {"BarInDescription", &TEditFavouriteState::Description, "a|b", kBar},
  };
  for (const auto& c : cases) {
    TEditFavouriteState state = good;
    state.*c.Field = c.Value;
    EXPECT_EQ(CheckFavouriteInput(state), c.Error) << c.Name;
  }
}

// The question takes the target from Ziel and the name from Bezeichnung, with a CRLF pair between
// the two sentences.
TEST(FavouritesTest, TheMissingTargetQuestion) {
  EXPECT_EQ(MissingFavouriteQuestion(ParseFavourite("Bezeichnung=Autoexec.bat|Ziel=C:\\autoexec.bat|")),
            "Das Ziel „C:\\autoexec.bat“ des Favoriten „Autoexec.bat“ existiert nicht.\r\n\r\nMöchten Sie den "
            "Favoriten entfernen?");
}

}  // namespace
}  // namespace velmora
