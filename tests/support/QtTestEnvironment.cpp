// Creates the QApplication the widget tests need; gtest_main supplies main().
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

class TQtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    // Never reach for a real display, also when run outside ctest.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "velmora_qt_tests";
    static char* argv[] = {name, nullptr};
    App_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { App_.reset(); }

 private:
  std::unique_ptr<QApplication> App_;
};

[[maybe_unused]] testing::Environment* const kQtEnvironment =
    testing::AddGlobalTestEnvironment(new TQtEnvironment);

}  // namespace
