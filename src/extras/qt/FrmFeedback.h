// The feedback form: a message to the user forum or to the author, handed
// to the desktop's mail program as a mail link.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace velmora {

class TVVersionInfo;
struct TCommunityAddresses;

class TFrmFeedback : public QDialog {
  Q_OBJECT

 public:
  // openLink hands a link to the desktop; false when that failed (and was
  // reported), which keeps the form open with its text.
  TFrmFeedback(const TVVersionInfo& version, const TCommunityAddresses& addresses,
               std::function<bool(const std::string&)> openLink, QWidget* parent);

  // The link the form sends: the chosen recipient, subject and message.
  std::string FeedbackLink() const;
  void Send();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::string ForumAddress_;
  std::string AuthorAddress_;
  std::function<bool(const std::string&)> OpenLink_;
  QComboBox* Type_ = nullptr;
  QLineEdit* Subject_ = nullptr;
  QPlainTextEdit* Message_ = nullptr;
  QCheckBox* SendMapi_ = nullptr;
};

}  // namespace velmora
