// The channel between the instances of the program that one user starts with
// one settings folder: a lock file that serialises starts, and a local socket
// on which the running instance receives the messages of later starts.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <string>

class QLocalServer;
class QLocalSocket;
class QTimer;

namespace velmora {

class TInstanceChannel : public QObject {
  Q_OBJECT

 public:
  // Names derive from the user and the folder, so a test with a folder of its
  // own never reaches the user's running instance.
  explicit TInstanceChannel(const std::string& settingsFolder, QObject* parent = nullptr);
  ~TInstanceChannel() override;

  const QString& LockFileName() const { return LockFileName_; }
  const QString& ServerName() const { return ServerName_; }

  // --- start-up lock; a lock left by a crashed process is taken over ---
  bool LockStartup(int timeoutMs);
  void UnlockStartup();

  // --- sending (a later start) ---
  // False when nobody listens (also after a crash left the socket behind).
  bool Connect();
  enum class TAnswer { Accepted, Refused, Lost };
  // Sends one message and waits, without a time limit, for the receiver's
  // answer; Lost when the connection ended without one.
  TAnswer Send(const QByteArray& message);

  // --- receiving (the running instance) ---
  // Takes over a socket left behind by a crashed instance; the socket is
  // reachable by this user only.
  bool Listen(QString* error);
  bool Listening() const;
  void Close();
  // Called once per message, one message at a time; the result is the answer.
  std::function<bool(const QByteArray& message)> OnMessage;
  // While held, messages wait (and their senders with them) until the
  // receiver can take them again.
  void SetHeld(bool held);
  bool Held() const { return Held_; }

  // Messages longer than this are refused unread.
  static constexpr quint32 kMaxMessage = 1u << 20;
  // A sender writes its whole message at once; a connection that has not
  // within this time is dropped, so idle or broken clients hold nothing.
  static constexpr int kDefaultReadTimeoutMs = 5000;
  void SetReadTimeout(int ms) { ReadTimeoutMs_ = ms; }
  // Connections still sending; beyond this the oldest is dropped so a new
  // start always gets through.
  static constexpr std::size_t kMaxUnreadConnections = 16;

 private:
  struct TPending {
    QPointer<QLocalSocket> Socket;
    QByteArray Message;
  };
  void Accept();
  void Read(QLocalSocket* socket);
  void Drop(QLocalSocket* socket);
  void ProcessQueue();
  // The toolkit closes a server for good when one accept fails (a client
  // that left at once, too many open files); this opens it again.
  void KeepListening();

  QString LockFileName_;
  QString ServerName_;
  std::unique_ptr<QLockFile> Lock_;
  std::unique_ptr<QLocalSocket> Client_;
  QLocalServer* Server_ = nullptr;
  std::deque<TPending> Queue_;
  std::deque<QPointer<QLocalSocket>> Unread_;  // oldest first
  QTimer* Watchdog_ = nullptr;
  int ReadTimeoutMs_ = kDefaultReadTimeoutMs;
  bool Busy_ = false;
  bool Held_ = false;
};

}  // namespace velmora
