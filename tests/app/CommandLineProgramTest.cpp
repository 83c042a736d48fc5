// The program's own options: help, the version and unknown options are
// answered on the terminal, with no window and no hand-over.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "platform/ProgramVersion.h"
#include "support/TempDir.h"

namespace velmora::test {
namespace {

struct TProgramCase {
  const char* Name;
  QStringList Args;
  bool NeedsDisplay;  // false: answered before the toolkit starts
  int ExitCode;
  std::string Out;  // the start of what it prints there
  std::string Err;  // a line of its error output
};

void PrintTo(const TProgramCase& c, std::ostream* out) { *out << c.Name; }

class TProgramOptionsTest : public testing::TestWithParam<TProgramCase> {};

TEST_P(TProgramOptionsTest, AnswersOnTheTerminal) {
  TTempDir home;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VELMORA_HOME", QString::fromStdString(home.Path()));
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  // Without a display the toolkit would end the program with its own error.
  env.insert("QT_QPA_PLATFORM", GetParam().NeedsDisplay ? "offscreen" : "xcb");
  QProcess program;
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(QString::fromStdString(home.Path()));
  program.start(VELMORA_PROGRAM, GetParam().Args);
  ASSERT_TRUE(program.waitForFinished(30000)) << "the program opened a window";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), GetParam().ExitCode);
  const std::string out = program.readAllStandardOutput().toStdString();
  const std::string err = program.readAllStandardError().toStdString();
  EXPECT_EQ(out.substr(0, GetParam().Out.size()), GetParam().Out) << out;
  // Qt may have warned about the environment before.
  EXPECT_NE(err.find(GetParam().Err), std::string::npos) << err;
  EXPECT_EQ(out.empty(), GetParam().Out.empty()) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Options, TProgramOptionsTest,
    testing::Values(
        TProgramCase{"Help", {"--help"}, false, 0, "Aufruf: velmora [Option ...] [--] [Datei ...]\n", ""},
        TProgramCase{"ShortHelpAmongNames", {"a.txt", "-h"}, false, 0, "Aufruf: velmora", ""},
        TProgramCase{"Version", {"--version"}, false, 0, ProgramProductName() + " " + ProgramVersion() + "\n", ""},
        TProgramCase{"UnknownOption", {"-x"}, true, 2, "", "velmora: unbekannte Option \u201E-x\u201C\n"},
        TProgramCase{"UnknownLongOptionAmongNames", {"a.txt", "--foo"}, true, 2, "",
                     "velmora: unbekannte Option \u201E--foo\u201C\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace velmora::test
