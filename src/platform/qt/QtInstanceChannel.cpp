#include "platform/qt/QtInstanceChannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

#include <pwd.h>
#include <unistd.h>

namespace velmora {

namespace {

std::string CurrentUserName() {
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
  return std::to_string(getuid());
}

// The per-user runtime folder is private to the user; the temporary folder
// serves where there is none.
QString RuntimeFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
    return runtime;
  return QDir::tempPath();
}

QString BaseName(const std::string& settingsFolder) {
  const QString folder = QDir::cleanPath(QDir(QString::fromStdString(settingsFolder)).absolutePath());
  const QByteArray hash =
      QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  QString user = QString::fromStdString(CurrentUserName());
  // Socket paths are short; a long login name must not push them over.
  user = user.left(32);
  return QStringLiteral("velmora-%1-%2").arg(user, QString::fromLatin1(hash));
}

QByteArray Frame(const QByteArray& message) {
  QByteArray frame(4, '\0');
  qToBigEndian<quint32>(quint32(message.size()), frame.data());
  return frame + message;
}

}  // namespace

TInstanceChannel::TInstanceChannel(const std::string& settingsFolder, QObject* parent)
    : QObject(parent) {
  const QString base = RuntimeFolder() + QLatin1Char('/') + BaseName(settingsFolder);
  LockFileName_ = base + QStringLiteral(".lock");
  ServerName_ = base + QStringLiteral(".socket");
}

TInstanceChannel::~TInstanceChannel() {
  Close();
  UnlockStartup();
}

bool TInstanceChannel::LockStartup(int timeoutMs) {
  Lock_ = std::make_unique<QLockFile>(LockFileName_);
  // Starts hold the lock for milliseconds; an older lock belongs to a process
  // that died or hangs, and a dead owner's lock is taken over at once.
  Lock_->setStaleLockTime(10000);
  if (Lock_->tryLock(timeoutMs)) return true;
  Lock_.reset();
  return false;
}

void TInstanceChannel::UnlockStartup() {
  if (Lock_) Lock_->unlock();
  Lock_.reset();
}

bool TInstanceChannel::Connect() {
  Client_ = std::make_unique<QLocalSocket>();
  Client_->connectToServer(ServerName_);
  if (Client_->waitForConnected(2000)) return true;
  Client_.reset();
  return false;
}

TInstanceChannel::TAnswer TInstanceChannel::Send(const QByteArray& message) {
  if (!Client_) return TAnswer::Lost;
  Client_->write(Frame(message));
  while (Client_->bytesToWrite() > 0)
    if (!Client_->waitForBytesWritten(-1)) break;
  // The receiver answers after it has carried out the message, dialogs
  // included, so there is no time limit here.
  while (Client_->bytesAvailable() < 1)
    if (!Client_->waitForReadyRead(-1)) break;
  TAnswer answer = TAnswer::Lost;
  char byte = 0;
  if (Client_->bytesAvailable() >= 1 && Client_->getChar(&byte))
    answer = byte == '1' ? TAnswer::Accepted : TAnswer::Refused;
  Client_->disconnectFromServer();
  Client_.reset();
  return answer;
}

bool TInstanceChannel::Listen(QString* error) {
  Close();
  Server_ = new QLocalServer(this);
  Server_->setSocketOptions(QLocalServer::UserAccessOption);
  // Only called when nobody answered on the socket: what is left there is
  // the remains of an instance that ended without cleaning up.
  QLocalServer::removeServer(ServerName_);
  if (!Server_->listen(ServerName_)) {
    if (error) *error = Server_->errorString();
    delete Server_;
    Server_ = nullptr;
    return false;
  }
  connect(Server_, &QLocalServer::newConnection, this, &TInstanceChannel::Accept);
  if (!Watchdog_) {
    Watchdog_ = new QTimer(this);
    Watchdog_->setInterval(1000);
    connect(Watchdog_, &QTimer::timeout, this, &TInstanceChannel::KeepListening);
  }
  Watchdog_->start();
  return true;
}

void TInstanceChannel::KeepListening() {
  if (!Server_ || Server_->isListening()) return;
  // Only this instance answers on the name; nobody else may have taken it
  // while it was closed, since every start first tries to connect.
  QLocalServer::removeServer(ServerName_);
  if (!Server_->listen(ServerName_))
    qWarning("Velmora: der Übergabe-Socket kann nicht wieder geöffnet werden: %s",
             qPrintable(Server_->errorString()));
}

bool TInstanceChannel::Listening() const { return Server_ && Server_->isListening(); }

void TInstanceChannel::Close() {
  if (Watchdog_) Watchdog_->stop();
  if (!Server_) return;
  Server_->close();
  delete Server_;
  Server_ = nullptr;
}

void TInstanceChannel::Accept() {
  while (QLocalSocket* socket = Server_ ? Server_->nextPendingConnection() : nullptr) {
    // Owned by the channel, not the server, so that reopening the server
    // leaves the connections under way alone.
    socket->setParent(this);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(ReadTimeoutMs_, socket, [this, socket] {
      if (!socket->property("velmoraDone").toBool()) Drop(socket);
    });
    std::erase_if(Unread_, [](const QPointer<QLocalSocket>& s) {
      return !s || s->property("velmoraDone").toBool();
    });
    while (Unread_.size() >= kMaxUnreadConnections) {
      QPointer<QLocalSocket> oldest = Unread_.front();
      Unread_.pop_front();
      if (oldest) Drop(oldest);
    }
    Unread_.push_back(socket);
    Read(socket);
  }
  KeepListening();
}

void TInstanceChannel::Drop(QLocalSocket* socket) {
  socket->setProperty("velmoraDone", true);
  socket->abort();
  socket->deleteLater();
}

void TInstanceChannel::Read(QLocalSocket* socket) {
  if (socket->property("velmoraDone").toBool()) return;
  if (socket->bytesAvailable() < 4) return;
  char head[4];
  socket->peek(head, 4);
  const quint32 length = qFromBigEndian<quint32>(head);
  if (length > kMaxMessage) {
    socket->setProperty("velmoraDone", true);
    socket->write("0", 1);
    socket->disconnectFromServer();
    return;
  }
  if (socket->bytesAvailable() < qint64(4 + length)) return;
  socket->read(4);
  socket->setProperty("velmoraDone", true);
  Queue_.push_back({socket, socket->read(length)});
  ProcessQueue();
}

void TInstanceChannel::SetHeld(bool held) {
  Held_ = held;
  if (!held && !Queue_.empty()) QTimer::singleShot(0, this, [this] { ProcessQueue(); });
}

void TInstanceChannel::ProcessQueue() {
  // A message may open a dialog whose event loop lets the next one arrive;
  // that one waits until the first is done.
  if (Busy_ || Held_) return;
  Busy_ = true;
  while (!Queue_.empty()) {
    TPending pending = std::move(Queue_.front());
    Queue_.pop_front();
    const bool accepted = OnMessage ? OnMessage(pending.Message) : false;
    if (QLocalSocket* socket = pending.Socket.data()) {
      socket->write(accepted ? "1" : "0", 1);
      socket->flush();
      socket->disconnectFromServer();
    }
  }
  Busy_ = false;
}

}  // namespace velmora
