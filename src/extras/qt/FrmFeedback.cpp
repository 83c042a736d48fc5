/*
 * Implements the feedback form. The user picks a recipient, edits a subject prefilled with the
 * build version and writes a message. Send turns these into a mail link through FeedbackLink and
 * passes it to the openLink callback. The dialog is accepted only when that callback returns true.
 */
#include "extras/qt/FrmFeedback.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "extras/CommunityLinks.h"
#include "extras/MailLink.h"
#include "extras/VersionInfo.h"
#include "extras/qt/CenterOnOwner.h"

namespace velmora {

TFrmFeedback::TFrmFeedback(const TVVersionInfo& version, const TCommunityAddresses& addresses,
                           std::function<bool(const std::string&)> openLink, QWidget* parent)
    : QDialog(parent),
      ForumAddress_(addresses.UserForum),
      AuthorAddress_(addresses.Author),
      OpenLink_(std::move(openLink)) {
  setObjectName(QStringLiteral("FrmFeedback"));
  setWindowTitle(QStringLiteral("Feedback senden.."));
  resize(391, 389);

  auto* typeCaption = new QLabel(QStringLiteral("Bitte wähle aus, um welche Art &Feedback es sich handeln soll:"));
  Type_ = new QComboBox;
  Type_->setObjectName(QStringLiteral("CbFeedbackType"));
  Type_->addItem(QStringLiteral("Mail an das User-Forum ( Für Anregungen, Wünsche und Bugreports )"));
  Type_->addItem(QStringLiteral("Mail an den Autor ( Für Lobpudelei (o: )"));
  Type_->setCurrentIndex(0);
  // setBuddy lets the caption's & mnemonic move focus to the combo box.
  typeCaption->setBuddy(Type_);

  auto* subjectCaption = new QLabel(QStringLiteral("&Betreff:"));
  Subject_ = new QLineEdit(QString::fromStdString("[Built " + version.FileVersion() + "] "));
  Subject_->setObjectName(QStringLiteral("EdBetreff"));
  subjectCaption->setBuddy(Subject_);

  auto* messageCaption = new QLabel(QStringLiteral("&Nachricht:"));
  Message_ = new QPlainTextEdit;
  Message_->setObjectName(QStringLiteral("MemoNachricht"));
  messageCaption->setBuddy(Message_);

  // There is no system mail interface here: the desktop's mail program gets
  // a mail link instead, so the choice is kept but never shown.
  SendMapi_ = new QCheckBox(QStringLiteral("Über &MAPI senden (empfohlen)"));
  SendMapi_->setObjectName(QStringLiteral("CbSendMAPI"));
  SendMapi_->setChecked(true);
  SendMapi_->setVisible(false);

  auto* send = new QPushButton(QStringLiteral("&Senden"));
  send->setObjectName(QStringLiteral("BtSend"));
  // Send is the default button, so Enter in the subject line sends. Cancel has autoDefault off, so
  // it never takes that role.
  send->setDefault(true);
  connect(send, &QPushButton::clicked, this, &TFrmFeedback::Send);
  auto* cancel = new QPushButton(QStringLiteral("&Abbruch"));
  cancel->setObjectName(QStringLiteral("BtCancel"));
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(SendMapi_);
  buttons->addStretch(1);
  buttons->addWidget(send);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(typeCaption);
  layout->addWidget(Type_);
  layout->addWidget(subjectCaption);
  layout->addWidget(Subject_);
  layout->addWidget(messageCaption);
  layout->addWidget(Message_, 1);
  layout->addLayout(buttons);
}

std::string TFrmFeedback::FeedbackLink() const {
  // Index 1 is the author entry; any other index, including -1 with nothing selected, goes to the
  // forum.
  const std::string& recipient = Type_->currentIndex() == 1 ? AuthorAddress_ : ForumAddress_;
  // Line breaks in the message become %0D%0A, so a message of several lines keeps its shape in the
  // link.
  return MailToLink(recipient, Subject_->text().toStdString(), Message_->toPlainText().toStdString());
}

void TFrmFeedback::Send() {
  // Without a callback nothing happens and the form stays open.
  if (OpenLink_ && OpenLink_(FeedbackLink())) accept();
}

void TFrmFeedback::showEvent(QShowEvent* event) {
  // Centred on the owning window each time it is shown.
  CenterOnOwner(*this);
  QDialog::showEvent(event);
}

}  // namespace velmora
