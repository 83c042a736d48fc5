// The record of the desktop changes: written and read back whole, whatever
// bytes the files held; a record of a file changed since is forgotten.
#include <gtest/gtest.h>

#include "desktop/ChangeMemory.h"

namespace velmora::test {
namespace {

TEST(TChangeMemory, EveryByteAndTheDifferenceOfEmptyAndMissingSurvive) {
  TChangeMemory memory;
  memory.Folders = {"/home/a b/.local", "/home/a b/.local/share"};
  memory.Files.push_back({"/c/mimeapps.list", std::string("x\tTab\\n not a break\r\n[\xFF]\nlast"), std::string(),
                          {{kEditPut, "Default Applications", "text/plain"}, {kEditRemove, "G\tx", "a\\b"}}});
  memory.Files.push_back({"/p/user.js", std::nullopt, std::string("block\n"), {{kEditBlock, "", "/opt/v\n"}}});
  const TChangeMemory back = TChangeMemory::FromText(memory.Text());
  EXPECT_EQ(back.Folders, memory.Folders);
  ASSERT_EQ(back.Files.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(back.Files[i].Name, memory.Files[i].Name);
    EXPECT_EQ(back.Files[i].Original, memory.Files[i].Original);
    EXPECT_EQ(back.Files[i].Written, memory.Files[i].Written);
    EXPECT_EQ(back.Files[i].Edits, memory.Files[i].Edits);
  }
  // Damaged lines cost only themselves.
  EXPECT_EQ(TChangeMemory::FromText("original\tx\nfolder\nfolder\t/f\nnonsense\n").Folders,
            std::vector<std::string>{"/f"});
}

TEST(TChangeMemory, AFileChangedSinceIsForgotten) {
  TChangeMemory memory;
  memory.For("/l", std::string("before")).Written = std::string("after");
  EXPECT_FALSE(memory.Find("/l", std::string("changed by someone")));
  EXPECT_TRUE(memory.Empty());
  memory.For("/l", std::nullopt).Written = std::string("after");
  ASSERT_TRUE(memory.Find("/l", std::string("after")));
  EXPECT_EQ(memory.For("/l", std::string("after")).Original, std::nullopt);
}

}  // namespace
}  // namespace velmora::test
