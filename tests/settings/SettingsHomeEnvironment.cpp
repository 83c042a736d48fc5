// Points VELMORA_HOME at a private folder before any test runs, so that no
// test of this binary can reach the user's own settings.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "support/TempDir.h"

namespace {

class TSettingsHomeEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    Home_ = std::make_unique<velmora::test::TTempDir>();
    ::setenv("VELMORA_HOME", Home_->Path().c_str(), 1);
  }
  void TearDown() override { Home_.reset(); }

 private:
  std::unique_ptr<velmora::test::TTempDir> Home_;
};

[[maybe_unused]] testing::Environment* const kSettingsHome =
    testing::AddGlobalTestEnvironment(new TSettingsHomeEnvironment);

}  // namespace
