// Loading and saving files: line breaks, long lines, NULs, errors, safe saves.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/CodeFiler.h"
#include "editor/CodeTextBuffer.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace velmora {
namespace {

using test::TTempDir;
using Strings = std::vector<std::string>;

Strings Lines(const TCodeStringList& list) {
  Strings out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Get(i));
  return out;
}

struct TLoadCase {
  const char* Name;
  std::string Bytes;
  Strings Lines;
  TLineBreakStyle Style;   // the break most lines end with
  const char* Encoding;    // as the status bar names it
};

// Every file is written back as it was read: breaks, missing final break,
// byte-order mark, bytes that are no text.
TEST(CodeFiler, LoadAndSaveRoundTrip) {
  const TLoadCase cases[] = {
      {"empty", "", {}, lbsLF, "ANSI"},
      {"no final break", "abc", {"abc"}, lbsLF, "ANSI"},
      {"LF", "a\nb\n", {"a", "b"}, lbsLF, "ANSI"},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}, lbsCRLF, "ANSI"},
      {"mixed, mostly LF", "a\nb\r\nc\n", {"a", "b", "c"}, lbsLF, "ANSI"},
      {"empty middle line", "a\r\n\r\nb", {"a", "", "b"}, lbsCRLF, "ANSI"},
      {"just CR LF", "\r\n", {""}, lbsCRLF, "ANSI"},
      // A lone CR is a line break of its own: the byte after it survives.
      {"lone CR", "a\rb\rc\n", {"a", "b", "c"}, lbsCR, "ANSI"},
      {"CR as last byte", "a\r", {"a"}, lbsCR, "ANSI"},
      {"CR CR LF", "a\r\r\nb", {"a", "", "b"}, lbsCRLF, "ANSI"},
      // NUL bytes are ordinary characters, also in the last chunk.
      {"NUL inside", std::string("a\0b\nc\0", 6), {std::string("a\0b", 3), std::string("c\0", 2)},
       lbsLF, "ANSI"},
      {"Windows-1252", "\xe4\xf6\xfc\xdf\n", {"\xe4\xf6\xfc\xdf"}, lbsLF, "ANSI"},
      {"UTF-8 umlauts, emoji, CJK", "Gr\xC3\xBC\xC3\x9F" "e\r\n\xF0\x9F\x98\x80 \xE6\x97\xA5",
       {"Gr\xC3\xBC\xC3\x9F" "e", "\xF0\x9F\x98\x80 \xE6\x97\xA5"}, lbsCRLF, "UTF-8"},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" "a\xC3\xBC\n", {"a\xC3\xBC"}, lbsLF, "UTF-8 BOM"},
      {"BOM alone", "\xEF\xBB\xBF", {}, lbsLF, "UTF-8 BOM"},
      {"invalid UTF-8", "\xC3\xBC\xC3\n", {"\xC3\xBC\xC3"}, lbsLF, "ANSI"},
      // UTF-16 is edited as UTF-8 and written back unit for unit.
      {"UTF-16 LE", std::string("\xFF\xFE" "a\0\xFC\0\r\0\n\0" "=\xD8\0\xDE\n\0" "b\0", 18),
       {"a\xC3\xBC", "\xF0\x9F\x98\x80", "b"}, lbsCRLF, "UTF-16 LE"},
      {"UTF-16 BE, lone CR", std::string("\xFE\xFF\0a\0\r\0b", 8), {"a", "b"}, lbsCR, "UTF-16 BE"},
      {"UTF-16 lone surrogates and NUL", std::string("\xFF\xFE\0\xD8x\0\0\0\0\xDC", 10),
       {std::string("\xED\xA0\x80x\0\xED\xB0\x80", 8)}, lbsLF, "UTF-16 LE"},
      {"UTF-16 mark alone", "\xFF\xFE", {}, lbsLF, "UTF-16 LE"},
      // An odd last byte is no code unit: the file opens as before and keeps it.
      {"UTF-16 with an odd byte", std::string("\xFF\xFE" "a\0b", 5), {std::string("\xFF\xFE" "a\0b", 5)},
       lbsLF, "ANSI"},
  };
  TTempDir dir;
  for (const auto& c : cases) {
    std::string path = dir.Write("in.txt", c.Bytes);
    TCodeStringList list;
    list.LoadFromFile(path);
    EXPECT_EQ(Lines(list), c.Lines) << c.Name;
    EXPECT_EQ(list.LineBreakStyle(), c.Style) << c.Name;
    EXPECT_EQ(list.Encoding().DisplayName(), c.Encoding) << c.Name;
    EXPECT_EQ(list.FileSize(), std::int64_t(c.Bytes.size())) << c.Name;
    std::string out = dir.File("out.txt");
    list.SaveToFile(out);
    EXPECT_EQ(TTempDir::Read(out), c.Bytes) << c.Name;
  }
}

TEST(CodeFiler, AnEditedUtf16FileIsSavedAsUtf16WithItsMark) {
  TTempDir dir;
  const std::string path = dir.Write("reg.txt", std::string("\xFE\xFF\0a\0\r\0\n\0b", 10));
  TCodeStringList list;
  list.LoadFromFile(path);
  list.Put(1, "\xC3\xA4\xF0\x9F\x98\x80");  // ä and an emoji
  list.Add("c");
  EXPECT_EQ(list.FileSize(), 20);
  list.SaveToFile(path);
  EXPECT_EQ(TTempDir::Read(path), std::string("\xFE\xFF\0a\0\r\0\n\0\xE4\xD8\x3D\xDE\x00\0\r\0\n\0c", 20));
}

TEST(CodeFiler, ABinaryFileIsWrittenBackUnchanged) {
  std::string bytes;
  unsigned seed = 11;
  for (int i = 0; i < 70000; ++i) bytes += char((seed = seed * 1103515245u + 12345u) >> 16);
  TTempDir dir;
  std::string path = dir.Write("blob.bin", bytes);
  TCodeStringList list;
  list.LoadFromFile(path);
  list.SaveToFile(path);
  EXPECT_EQ(TTempDir::Read(path), bytes);
}

TEST(CodeFiler, AddedLinesTakeTheDocumentStyleAndAConversionTakesEveryLine) {
  TTempDir dir;
  std::string path = dir.Write("mixed.txt", "a\r\nb\nc\r\nd");
  TCodeStringList list;
  list.LoadFromFile(path);
  ASSERT_EQ(list.LineBreakStyle(), lbsCRLF);
  list.Insert(1, "new");
  list.Put(2, "B");  // an edited line keeps its break
  list.SaveToFile(path);
  EXPECT_EQ(TTempDir::Read(path), "a\r\nnew\r\nB\nc\r\nd");
  list.SetLineBreakStyle(lbsLF);
  list.SaveToFile(path);
  EXPECT_EQ(TTempDir::Read(path), "a\nnew\nB\nc\nd") << "the missing final break stays missing";
  TCodeStringList fresh;
  fresh.SetText("x\ny");
  fresh.SaveToFile(path);
  EXPECT_EQ(TTempDir::Read(path), "x\r\ny\r\n") << "a new document: CR LF, with a final break";
}

TEST(CodeFiler, LoadNotifiesOnePairAndOneAddedEventPerLine) {
  TTempDir dir;
  std::string path = dir.Write("f.txt", "a\nb\nc");
  TCodeStringList list;
  list.Add("old");
  std::vector<std::string> events;
  list.OnChanging = [&](TStrings&) { events.push_back("changing"); };
  list.OnChange = [&](TStrings&) { events.push_back("change"); };
  list.OnListCleared = [&](TCodeStringList&) { events.push_back("cleared"); };
  list.OnLineAdded = [&](TCodeStringList&, int i) { events.push_back("added " + std::to_string(i)); };
  list.LoadFromFile(path);
  EXPECT_EQ(events, (Strings{"changing", "cleared", "added 0", "added 1", "added 2", "change"}));
}

// Lines that straddle chunk borders, a CR LF split across a refill, and lines
// far longer than the first buffer all come out whole.
TEST(CodeFiler, ChunkBordersAndLongLines) {
  TTempDir dir;
  std::string bytes;
  Strings expected;
  for (std::size_t length : {16383u, 16384u, 16385u, 1u, 70000u, 0u, 3000000u, 5u}) {
    std::string line(length, 'x');
    for (std::size_t i = 0; i < length; i += 97) line[i] = char('a' + i % 26);
    expected.push_back(line);
    bytes += line + "\r\n";
  }
  std::string path = dir.Write("long.txt", bytes);
  TCodeStringList list;
  list.LoadFromFile(path);
  EXPECT_EQ(Lines(list), expected);
  EXPECT_EQ(list.LineBreakStyle(), lbsCRLF);
  // Every position of a CR LF relative to the buffer end.
  for (std::size_t pad = 1048570; pad < 1048580; ++pad) {
    std::string text = std::string(pad, 'y') + "\r\nz";
    TCodeStringList l;
    l.LoadFromFile(dir.Write("pad.txt", text));
    ASSERT_EQ(l.Count(), 2) << pad;
    EXPECT_EQ(l.LineView(0).size(), pad);
    EXPECT_EQ(l.Get(1), "z");
  }
}

TEST(CodeFiler, ReaderReportsLinesAndEnd) {
  TTempDir dir;
  TCodeFileReader reader(dir.Write("r.txt", "one\r\ntwo"));
  EXPECT_EQ(reader.FileSize(), 8);
  ASSERT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.NextLine(), "one");
  ASSERT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.NextLine(), "two");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.LineBreakStyle(), lbsCRLF);
}

TEST(CodeFiler, AFileThatCannotBeOpenedLeavesTheBufferUntouched) {
  TTempDir dir;
  TCodeStringList list;
  list.SetText("keep me\n");
  struct TCase {
    std::string Path;
    std::string Reason;
  };
  std::string locked = dir.Write("locked.txt", "secret");
  ::chmod(locked.c_str(), 0);
  std::vector<TCase> cases = {
      {dir.File("missing.txt"), "Die Datei oder der Ordner existiert nicht"},
      {dir.Path(), "Es handelt sich um einen Ordner"},
  };
  if (::geteuid() != 0) cases.push_back({locked, "Zugriff verweigert"});
  for (const auto& c : cases) {
    try {
      list.LoadFromFile(c.Path);
      ADD_FAILURE() << "no error for " << c.Path;
    } catch (const EFileError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Die Datei „" + c.Path + "“ kann nicht geöffnet werden: " + c.Reason + ".");
    }
    EXPECT_EQ(Lines(list), Strings{"keep me"});
  }
}

TEST(CodeFiler, SaveReplacesTheFileAndKeepsItsPermissions) {
  TTempDir dir;
  std::string path = dir.Write("f.txt", "old\n");
  ::chmod(path.c_str(), 0640);
  TCodeStringList list;
  list.SetText("new\n");
  list.SetLineBreakStyle(lbsLF);
  list.SaveToFile(path);
  EXPECT_EQ(TTempDir::Read(path), "new\n");
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // No temporary file is left behind.
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.Path())) (void)e, ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(CodeFiler, SavingThroughASymbolicLinkWritesItsTarget) {
  TTempDir dir;
  std::string target = dir.Write("target.txt", "old\n");
  std::string link = dir.File("link.txt");
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  TCodeStringList list;
  list.SetText("new\n");
  list.SetLineBreakStyle(lbsLF);
  list.SaveToFile(link);
  EXPECT_EQ(TTempDir::Read(target), "new\n");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST(CodeFiler, SavingThroughALinkWhoseTargetIsMissingMakesTheTarget) {
  TTempDir dir;
  std::string link = dir.File("link.txt");
  ASSERT_EQ(::symlink("sub/../target.txt", link.c_str()), 0);  // relative, resolved beside the link
  ASSERT_EQ(::mkdir(dir.File("sub").c_str(), 0700), 0);
  TCodeStringList list;
  list.SetText("new\n");
  list.SetLineBreakStyle(lbsLF);
  list.SaveToFile(link);
  EXPECT_EQ(TTempDir::Read(dir.File("target.txt")), "new\n");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// What killed saves left behind goes at the next save in the folder; a save
// under way elsewhere (it holds a lock) and anything else stays.
TEST(CodeFiler, ASaveRemovesTheTemporaryFilesOfKilledSaves) {
  TTempDir dir;
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  auto aged = [&](const std::string& name) {
    const std::string path = dir.Write(name, "left over");
    std::filesystem::last_write_time(path, old);
    return path;
  };
  const std::string stale = aged(".velmora-save-Ab3dE9");
  const std::string living = aged(".velmora-save-Zz1xY2");
  const std::string otherName = aged(".velmora-save-longer-name");
  const std::string userFile = aged("notes.txt");
  const std::string fresh = dir.Write(".velmora-save-Nn0mM1", "under way");
  const int livingFd = ::open(living.c_str(), O_RDONLY);
  ASSERT_GE(livingFd, 0);
  ASSERT_EQ(::flock(livingFd, LOCK_EX), 0);

  TCodeStringList list;
  list.SetText("saved\n");
  list.SetLineBreakStyle(lbsLF);
  list.SaveToFile(dir.File("doc.txt"));
  ::close(livingFd);
  EXPECT_FALSE(FileExists(stale));
  for (const std::string& kept : {living, otherName, userFile, fresh}) EXPECT_TRUE(FileExists(kept)) << kept;
  EXPECT_EQ(TTempDir::Read(dir.File("doc.txt")), "saved\n");
}

TEST(CodeFiler, SavingAWriteProtectedFileFailsAndKeepsIt) {
  TTempDir dir;
  std::string path = dir.Write("ro.txt", "original\n");
  ASSERT_TRUE(SetFileReadOnly(path, true));
  TCodeStringList list;
  list.SetText("changed\n");
  EXPECT_THROW(list.SaveToFile(path), EFileError);
  EXPECT_EQ(TTempDir::Read(path), "original\n");
}

TEST(CodeFiler, AFailedWriteLeavesTheOldFileIntact) {
  // /dev/full accepts the open but fails every write with "no space left".
  TTempDir dir;
  std::string path = dir.Write("f.txt", "precious\n");
  TCodeStringList list;
  list.SetText(std::string(100000, 'x'));
  {
    TCodeFileWriter writer(path, lbsLF);
    writer.AppendLine("partial");
    // Abandoning the writer (as an error would) must not touch the target.
  }
  EXPECT_EQ(TTempDir::Read(path), "precious\n");
  if (FileExists("/dev/full")) {
    try {
      list.SaveToFile("/dev/full");
      ADD_FAILURE() << "writing to a full device succeeded";
    } catch (const EFileError& e) {
      EXPECT_NE(std::string(e.what()).find("„/dev/full“"), std::string::npos) << e.what();
    }
  }
}

// A folder where no file may be created (a user's view of a shared folder):
// the file itself is written in place, and only once the text is complete.
TEST(CodeFiler, AFileInALockedFolderIsWrittenInPlace) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may create files in any folder";
  TTempDir dir;
  const std::string path = dir.Write("f.txt", "alter Text, der laenger ist\n");
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
  TCodeStringList list;
  list.Add("neu");
  list.SetLineBreakStyle(lbsLF);
  list.SaveToFile(path);
  ::chmod(dir.Path().c_str(), 0755);
  EXPECT_EQ(TTempDir::Read(path), "neu\n");
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST(CodeFiler, SavingIntoAMissingFolderNamesTheFile) {
  TTempDir dir;
  TCodeStringList list;
  list.Add("x");
  std::string path = dir.File("nowhere/f.txt");
  try {
    list.SaveToFile(path);
    ADD_FAILURE();
  } catch (const EFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Die Datei „" + path +
                                         "“ kann nicht erstellt werden: Die Datei oder der "
                                         "Ordner existiert nicht.");
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The bulk scanner that loading uses and the line-by-line reader agree on
// every mix of breaks, wherever the breaks fall relative to 16-byte blocks.
TEST(CodeFiler, BulkScanAndLineByLineReadingAgree) {
  test::TTempDir dir;
  unsigned seed = 7;
  const char alphabet[] = {'a', 'b', '\r', '\n', '\0', 'x'};
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    int length = int((seed = seed * 1103515245u + 12345u) >> 16) % 80;
    for (int i = 0; i < length; ++i)
      bytes += alphabet[((seed = seed * 1103515245u + 12345u) >> 16) % 6];
    std::string path = dir.Write("mix.txt", bytes);
    TCodeFileReader reader(path);
    std::vector<std::string> byLine;
    while (!reader.AtEnd()) byLine.emplace_back(reader.NextLine());
    TCodeStringList list;
    list.LoadFromFile(path);
    std::vector<std::string> bulk;
    for (int i = 0; i < list.Count(); ++i) bulk.push_back(list.Get(i));
    EXPECT_EQ(bulk, byLine) << testing::PrintToString(bytes);
    EXPECT_EQ(list.LineBreakStyle(), reader.LineBreakStyle()) << testing::PrintToString(bytes);
    list.SaveToFile(path);
    EXPECT_EQ(test::TTempDir::Read(path), bytes) << testing::PrintToString(bytes);
  }
}

}  // namespace
}  // namespace velmora
