// Version information from injected values and the program's own.
#include <gtest/gtest.h>

#include "extras/VersionInfo.h"
#include "platform/ProgramVersion.h"

namespace velmora::test {
namespace {

TEST(VersionInfoTest, EmptyValuesLeaveOnlyTheFixedParts) {
  // With empty values every string is empty, and BuildVersionText still writes the fixed parts
  // around them.
  const TVVersionInfo none{TVersionValues{}};
  EXPECT_EQ(none.ProductName(), "");
  EXPECT_EQ(none.FileVersion(), "");
  EXPECT_EQ(none.LegalCopyright(), "");
  EXPECT_EQ(BuildVersionText(none), " (Build ), ");
}

TEST(VersionInfoTest, EmptyFileVersionFallsBackToTheFixedVersion) {
  TVersionValues values;
  values.Valid = true;
  values.Strings = {{"ProductName", "Velmora"}, {"FileVersion", ""}};
  values.Fixed = {2, 6, 4, 2};
  const TVVersionInfo info(values);
  // An empty FileVersion string gives way to the four fixed numbers joined by dots.
  EXPECT_EQ(info.FileVersion(), "2.6.4.2");
  // 2·2^48 + 6·2^32 + 4·2^16 + 2 = 562975723487234, so each fixed part takes sixteen bits.
  EXPECT_EQ(info.NumericVersion(), 562975723487234);
  // A nonempty string is kept as it is, even with text after the numbers.
  values.Strings["FileVersion"] = "2.6.4.2 beta";
  EXPECT_EQ(TVVersionInfo(values).FileVersion(), "2.6.4.2 beta");
}

TEST(VersionInfoTest, ProgramValuesAreTheBuiltOnes) {
  // Program() holds the values built into the program, and each is compared with what
  // ProgramVersion and its sibling functions report.
  const TVVersionInfo& info = TVVersionInfo::Program();
  EXPECT_EQ(info.ProductName(), "Velmora");
  EXPECT_EQ(info.FileVersion(), ProgramVersion());
  EXPECT_EQ(info.NumericVersion(), PackedProgramVersion());
  EXPECT_EQ(info.Translation(), "040704E4");
  EXPECT_EQ(BuildVersionText(info), "Velmora (Build " + ProgramVersion() + "), " + ProgramLegalCopyright());
}

}  // namespace
}  // namespace velmora::test
