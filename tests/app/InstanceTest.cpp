// One instance per user and settings folder: a later start hands its command
// line over and ends; stale remains of a crashed instance do not block.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <cstring>
#include <filesystem>
#include <functional>
#include <utility>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "MainFormFixture.h"
#include "app/CommandLine.h"
#include "app/InstanceManager.h"
#include "platform/qt/QtInstanceChannel.h"

namespace velmora::test {
namespace {

struct TInstanceTest : TMainFormTest {
  void TearDown() override {
    Form.reset();
    InstanceManager().Shutdown();
    TMainFormTest::TearDown();
  }

  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELMORA_HOME", QString::fromStdString(Home.Path()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
  }

  // Runs the program while this process keeps answering hand-overs.
  int RunProgram(const QStringList& args, const QString& folder = {}) {
    QProcess program;
    program.setProcessEnvironment(Environment());
    if (!folder.isEmpty()) program.setWorkingDirectory(folder);
    program.start(VELMORA_PROGRAM, args);
    EXPECT_TRUE(program.waitForStarted(10000));
    QElapsedTimer timer;
    timer.start();
    while (program.state() != QProcess::NotRunning && timer.elapsed() < 60000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      program.waitForFinished(10);
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    // The window carries a hand-over out once it has answered it.
    WaitFor([this] { return !Form || !Form->CommandLinesPending(); }, 100);
    return program.exitCode();
  }

  // Lets the event loop run until the condition holds, at most the time given.
  template <typename TCondition>
  static bool WaitFor(TCondition condition, int ms = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
  }

  // Starts this process as the running instance with a window.
  void BecomeTheRunningInstance() {
    ASSERT_EQ(InstanceManager().Guard(Home.Path(), std::string()),
              TInstanceManager::TGuardResult::Run);
    ASSERT_TRUE(InstanceManager().Receiving());
    Make({"velmora", "p"});
  }
};

TEST_F(TInstanceTest, ALaterStartHandsOverAFileAndEndsWithZero) {
  BecomeTheRunningInstance();
  const std::string name = Dir.Write("hand over.txt", "von weitem\n");
  EXPECT_EQ(RunProgram({QString::fromStdString(name)}), 0);
  EXPECT_EQ(TabNames(), std::vector<std::string>{name});
  EXPECT_EQ(Editor().Lines()[0], "von weitem");
  EXPECT_EQ(Form->Caption(), "hand over.txt - Velmora");
}

TEST_F(TInstanceTest, AHandOverDuringALongLoadWaitsUntilTheLoadIsDone) {
  BecomeTheRunningInstance();
  const std::string name = Dir.Write("later.txt", "danach\n");
  // A load that reports progress lets the window process events meanwhile.
  Edit().OnLoadProgress(40);
  ASSERT_TRUE(InstanceManager().HandOversHeld());
  QProcess program;
  program.setProcessEnvironment(Environment());
  program.start(VELMORA_PROGRAM, {QString::fromStdString(name)});
  ASSERT_TRUE(program.waitForStarted(10000));
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 1500) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(program.state(), QProcess::Running) << "the later start waits for its answer";
  EXPECT_TRUE(TabNames().empty() || TabNames() == std::vector<std::string>{""});

  Edit().OnLoadProgress(-1);
  timer.restart();
  while (program.state() != QProcess::NotRunning && timer.elapsed() < 60000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    program.waitForFinished(10);
  }
  EXPECT_EQ(program.exitCode(), 0);
  WaitFor([this] { return !Form->CommandLinesPending(); }, 1000);
  EXPECT_EQ(TabNames(), std::vector<std::string>{name});
}

// A later start is answered at once, whatever the window is busy with; its
// files do not open under a dialog the user is answering, but right after it.
TEST_F(TInstanceTest, ALaterStartEndsAtOnceAndItsFilesWaitForAnOpenDialog) {
  BecomeTheRunningInstance();
  const std::string name = Dir.Write("danach.txt", "nach dem Fehler\n");
  QMessageBox box(QMessageBox::Critical, "Velmora", "Ein Fehler", QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &box);
  EXPECT_EQ(RunProgram({QString::fromStdString(name)}), 0);
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(Edit().TabCount(), 0) << "nothing opens under the dialog";
  box.accept();
  EXPECT_TRUE(WaitFor([this] { return Edit().TabCount() > 0; }));
  EXPECT_EQ(TabNames(), std::vector<std::string>{name});
  EXPECT_EQ(Editor().Lines()[0], "nach dem Fehler");
}

// Dialogs whose first message is open while something else happens.
struct TBusyMessageDialogs : TScriptedDialogService {
  std::function<void()> WhileShown;
  TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) override {
    if (auto run = std::exchange(WhileShown, nullptr)) run();
    return TScriptedDialogService::MessageDlg(text, type, buttons);
  }
};

// The error about a start's own file is open when a later start comes: the
// later start still ends at once, and its file opens in this window.
TEST_F(TInstanceTest, ALaterStartDuringTheStartUpErrorHandsItsFileOver) {
  ASSERT_EQ(InstanceManager().Guard(Home.Path(), std::string()), TInstanceManager::TGuardResult::Run);
  const std::string folder = Dir.File("Ordner");
  std::filesystem::create_directory(folder);
  const std::string name = Dir.Write("später.txt", "später\n");
  TBusyMessageDialogs dialogs;
  dialogs.QueueMessage(TModalResult::mrOk);
  bool ended = false;
  dialogs.WhileShown = [&] {
    QProcess later;
    later.setProcessEnvironment(Environment());
    later.start(VELMORA_PROGRAM, {QString::fromStdString(name)});
    ASSERT_TRUE(later.waitForStarted(10000));
    ended = WaitFor([&later] { return later.state() == QProcess::NotRunning || later.waitForFinished(10); }, 20000);
    if (!ended) {
      later.kill();
      later.waitForFinished(5000);
    }
    EXPECT_EQ(later.exitCode(), 0);
  };
  TFrmMain form(dialogs, {"velmora", folder});
  EXPECT_TRUE(ended) << "the later start waited for the error to be answered";
  EXPECT_TRUE(WaitFor([&form] { return !form.CommandLinesPending(); }));
  ASSERT_EQ(form.MultiEdit().TabCount(), 1);
  EXPECT_EQ(form.MultiEdit().ActiveTab()->FileName(), name);
}

// The running window opens exactly the files the later start was given.
TEST_F(TInstanceTest, ALaterStartHandsOverEachArgumentAsOneName) {
  BecomeTheRunningInstance();
  const std::string existing = Dir.Write("vorhanden.txt", "da\n");
  EXPECT_EQ(RunProgram({"neu1.txt", "neu2.txt", "vorhanden.txt", "--", "-q'\"x\" y.txt"},
                       QString::fromStdString(Dir.Path())),
            0);
  EXPECT_EQ(TabNames(), (std::vector<std::string>{Dir.File("neu1.txt"), Dir.File("neu2.txt"), existing,
                                                  Dir.File("-q'\"x\" y.txt")}));
  EXPECT_EQ(Editor().Lines()[0], "");
  EXPECT_EQ(Edit().Tab(2)->Editor().Lines()[0], "da");
}

TEST_F(TInstanceTest, RelativeNamesMeanTheLaterStartsFolder) {
  BecomeTheRunningInstance();
  const std::string name = Dir.Write("rel.txt", "r\n");
  EXPECT_EQ(RunProgram({"rel.txt"}, QString::fromStdString(Dir.Path())), 0);
  EXPECT_EQ(TabNames(), std::vector<std::string>{name});
}

TEST_F(TInstanceTest, AStartWithoutArgumentsBringsAnUntitledDocument) {
  BecomeTheRunningInstance();
  EXPECT_EQ(Edit().TabCount(), 0);
  EXPECT_EQ(RunProgram({}), 0);
  EXPECT_EQ(TabNames(), std::vector<std::string>{""});
}

TEST_F(TInstanceTest, WithSeveralInstancesAllowedTheLaterStartRunsItsOwnWindow) {
  BecomeTheRunningInstance();
  InstanceManager().SingleInstance = false;
  // Its own window ends at once through "close"; nothing reached this one.
  EXPECT_EQ(RunProgram({"p", "close"}), 0);
  EXPECT_EQ(Edit().TabCount(), 0);
}

TEST_F(TInstanceTest, AWindowThatHasClosedTakesNoMoreFiles) {
  BecomeTheRunningInstance();
  QCloseEvent close;
  QApplication::sendEvent(Form.get(), &close);
  ASSERT_TRUE(close.isAccepted());
  // Refused, the later start runs on its own and ends through "close".
  const std::string name = Dir.Write("spät.txt", "x\n");
  EXPECT_EQ(RunProgram({"p", QString::fromStdString("open:" + name), "close"}), 0);
  EXPECT_EQ(Edit().TabCount(), 0);
}

TEST_F(TInstanceTest, TwoProgramProcessesShareOneWindow) {
  QProcess first;
  first.setProcessEnvironment(Environment());
  first.start(VELMORA_PROGRAM, {"p"});
  ASSERT_TRUE(first.waitForStarted(10000));
  const QString socket = TInstanceChannel(Home.Path()).ServerName();
  QElapsedTimer timer;
  timer.start();
  while (!QFileInfo::exists(socket) && timer.elapsed() < 30000) QThread::msleep(20);
  ASSERT_TRUE(QFileInfo::exists(socket));
  // The later start makes the first one end; both report success.
  EXPECT_EQ(RunProgram({"p", "close"}), 0);
  if (first.state() != QProcess::NotRunning) first.waitForFinished(30000);
  ASSERT_EQ(first.state(), QProcess::NotRunning);
  EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(TInstanceTest, ALaterStartWaitsForAStartUnderWay) {
  // This process is half way through its start: it holds the lock and does
  // not listen yet.
  TInstanceChannel starting(Home.Path());
  ASSERT_TRUE(starting.LockStartup(1000));
  std::string received;
  starting.OnMessage = [&received](const QByteArray& message) {
    received = message.toStdString();
    return true;
  };
  QProcess later;
  later.setProcessEnvironment(Environment());
  later.start(VELMORA_PROGRAM, {"a.txt"});
  ASSERT_TRUE(later.waitForStarted(10000));
  QThread::msleep(500);
  EXPECT_EQ(later.state(), QProcess::Running);
  ASSERT_TRUE(starting.Listen(nullptr));
  starting.UnlockStartup();
  QElapsedTimer timer;
  timer.start();
  while (later.state() != QProcess::NotRunning && timer.elapsed() < 30000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    later.waitForFinished(10);
  }
  ASSERT_EQ(later.state(), QProcess::NotRunning);
  EXPECT_EQ(later.exitCode(), 0);
  // The working folder, a NUL, the command line as one text (for earlier
  // versions), then each argument.
  EXPECT_NE(received.find(std::string("\0", 1) + VELMORA_PROGRAM + " a.txt"), std::string::npos);
  EXPECT_EQ(UnpackHandOver(received).Arguments, (std::vector<std::string>{VELMORA_PROGRAM, "--", "a.txt"}));
}

// A raw client of the hand-over socket; -1 when it could not connect. It
// never blocks: this process itself is the server that would have to accept.
int ConnectRaw(const QString& serverName) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray path = QFile::encodeName(serverName);
  std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

TEST_F(TInstanceTest, TheCloseCommandEndsWithoutWritingSettings) {
  Make({"velmora", "p"});
  // Writing would fail here, and must not even be tried.
  std::filesystem::remove(Home.File("HKEY_CURRENT_USER.reg"));
  std::filesystem::create_directory(Home.File("HKEY_CURRENT_USER.reg"));
  Form->ExecuteCommand("close");
  EXPECT_EQ(Terminated, 1);
  QCloseEvent close;
  QApplication::sendEvent(Form.get(), &close);
  EXPECT_TRUE(close.isAccepted());
  EXPECT_TRUE(Dialogs.Prompts().empty());
  EXPECT_TRUE(std::filesystem::is_empty(Home.File("HKEY_CURRENT_USER.reg")));
}

// Idle connections, broken frames and clients that leave at once hold
// nothing: the next start still hands over.
TEST_F(TInstanceTest, IdleAndBrokenClientsDoNotStopHandOvers) {
  BecomeTheRunningInstance();
  const QString server = TInstanceChannel(Home.Path()).ServerName();
  std::vector<int> clients;
  for (int i = 0; i < 60; ++i) {
    clients.push_back(ConnectRaw(server));
    QCoreApplication::processEvents();
  }
  const std::vector<std::string> frames = {
      std::string("\0\0\0\x64" "abc", 7),  // says 100 bytes, sends three
      std::string("\xFF\xFF\xFF\xFF", 4),  // longer than any message
      std::string("xy"),                  // no frame at all
  };
  for (const std::string& frame : frames) {
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      fd = ConnectRaw(server);
    }
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, frame.data(), frame.size()), ssize_t(frame.size()));
    clients.push_back(fd);
  }
  for (int i = 0; i < 200; ++i) {
    const int fd = ConnectRaw(server);
    if (fd >= 0) ::close(fd);
    if (i % 20 == 0) QCoreApplication::processEvents();
  }
  QCoreApplication::processEvents();
  const std::string name = Dir.Write("trotzdem.txt", "angekommen\n");
  EXPECT_EQ(RunProgram({QString::fromStdString(name)}), 0);
  EXPECT_EQ(TabNames(), std::vector<std::string>{name});
  for (int fd : clients)
    if (fd >= 0) ::close(fd);
  EXPECT_TRUE(InstanceManager().Receiving());
}

TEST_F(TInstanceTest, RemainsOfACrashedInstanceDoNotBlockTheNextStart) {
  TInstanceChannel names(Home.Path());
  // A socket file nobody listens on, and a lock file of a process that is gone.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray path = QFile::encodeName(names.ServerName());
  std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  {
    QFile lock(names.LockFileName());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("999999\nvelmora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  }
  ASSERT_EQ(InstanceManager().Guard(Home.Path(), std::string()), TInstanceManager::TGuardResult::Run);
  EXPECT_TRUE(InstanceManager().Receiving());
}

}  // namespace
}  // namespace velmora::test
