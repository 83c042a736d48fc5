// Small files of other programs: replaced whole, their mode and links kept.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/Files.h"
#include "platform/SmallFiles.h"
#include "support/TempDir.h"

namespace velmora::test {
namespace {

// Returns the permission bits of a path, with the 07777 mask keeping the setuid, setgid, sticky
// and rwx bits, or 0 when stat fails.
mode_t ModeOf(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(SmallFiles, ReplacingKeepsModeAndLinksAndMakesFolders) {
  TTempDir dir;
  const std::string file = dir.Write("list", "old");
  ::chmod(file.c_str(), 0600);
  // Replacing the whole contents keeps the 0600 mode the file had before.
  ReplaceFileContents(file, "new");
  EXPECT_EQ(TTempDir::Read(file), "new");
  EXPECT_EQ(ModeOf(file), 0600u);

  const std::string made = dir.File("a/b/entry");
  // The missing folders a and b are created, and the new file gets mode 0644.
  ReplaceFileContents(made, "x");
  EXPECT_EQ(TTempDir::Read(made), "x");
  EXPECT_EQ(ModeOf(made), 0644u);

  const std::string link = dir.File("link");
  std::filesystem::create_symlink(file, link);
  // Writing through a symbolic link changes its target and leaves the link itself as a link.
  ReplaceFileContents(link, "through the link");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(TTempDir::Read(file), "through the link");
  // Nothing left beside the files.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 3);
}

TEST(SmallFiles, MissingFilesReadAsMissingAndOtherFailuresRaise) {
  TTempDir dir;
  std::string text = "stale";
  // A missing file returns false and clears the stale text.
  EXPECT_FALSE(ReadFileIfExists(dir.File("none"), text));
  EXPECT_EQ(text, "");
  const std::string plain = dir.Write("plain", "abc");
  EXPECT_FALSE(ReadFileIfExists(plain + "/below", text));  // a file where a folder would be
  EXPECT_TRUE(ReadFileIfExists(plain, text));
  EXPECT_EQ(text, "abc");
  // A folder exists but cannot be read as a file, so the call throws EFileError instead of
  // returning false.
  EXPECT_THROW(ReadFileIfExists(dir.Path(), text), EFileError);
  EXPECT_THROW(ReplaceFileContents(plain + "/below", "x"), EFileError);
  // The failed replace left the file untouched.
  EXPECT_EQ(TTempDir::Read(plain), "abc");
  RemoveFileIfExists(plain);
  // The second remove is no error even though the file is already gone.
  RemoveFileIfExists(plain);
  EXPECT_FALSE(std::filesystem::exists(plain));
}

}  // namespace
}  // namespace velmora::test
