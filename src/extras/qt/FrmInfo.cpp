#include "extras/qt/FrmInfo.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "extras/AboutText.h"
#include "extras/CommunityLinks.h"
#include "extras/MailLink.h"
#include "extras/VersionInfo.h"
#include "extras/qt/CenterOnOwner.h"
#include "extras/qt/LinkLabel.h"

namespace velmora {

namespace {

// The caption band behind the icon and the three labels.
class TGradientBand : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // A horizontal gradient across the full width, running from dark blue on the left to pale blue
    // on the right.
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, QColor(0x1F, 0x4E, 0x9A));
    gradient.setColorAt(1, QColor(0xE8, 0xEE, 0xF8));
    painter.fillRect(rect(), gradient);
  }
};

QLabel* BandLabel(const std::string& text, const char* name, QWidget* parent) {
  auto* label = new QLabel(QString::fromStdString(text), parent);
  label->setObjectName(QLatin1String(name));
  // White text keeps the labels readable on the dark left end of the band.
  QPalette white = label->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(white);
  return label;
}

}  // namespace

TFrmInfo::TFrmInfo(const TVVersionInfo& version, const TCommunityAddresses& addresses,
                   std::function<void(const std::string&)> openLink, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("FrmInfo"));
  setWindowTitle(QStringLiteral("Infos"));
  resize(356, 302);

  auto* band = new TGradientBand(this);
  band->setFixedHeight(57);
  auto* img = new QLabel(band);
  img->setObjectName(QStringLiteral("img"));
  img->setFixedSize(32, 32);
  // Shows the application's window icon at 32 by 32; the label stays empty when no icon is set.
  img->setPixmap(QApplication::windowIcon().pixmap(32, 32));
  const std::string versionCaption = "Built " + version.FileVersion();
  QLabel* name = BandLabel(version.ProductName(), "LbProgName", band);
  QFont bold = name->font();
  bold.setBold(true);
  name->setFont(bold);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  texts->addWidget(name);
  texts->addWidget(BandLabel(versionCaption, "LbVersion", band));
  texts->addWidget(BandLabel(version.LegalCopyright(), "LbCopyright", band));
  auto* bandLayout = new QHBoxLayout(band);
  bandLayout->setContentsMargins(12, 4, 8, 4);
  bandLayout->addWidget(img);
  bandLayout->addSpacing(8);
  bandLayout->addLayout(texts, 1);

  auto* remarksCaption = new QLabel(QStringLiteral("Bemerkungen:"));
  // The caption is shown disabled, which greys it out.
  remarksCaption->setEnabled(false);
  auto* remarks = new QPlainTextEdit(QString::fromStdString(AboutRemarks(version.FileVersion())));
  remarks->setObjectName(QStringLiteral("MemoRemarks"));
  remarks->setReadOnly(true);
  remarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  const std::string supportLink =
      MailToLink(addresses.Support, version.ProductName() + " " + versionCaption);
  auto* support = new TLinkLabel(QString::fromStdString(addresses.Support),
                                 [openLink, supportLink] { openLink(supportLink); });
  support->setObjectName(QStringLiteral("Label2"));
  const std::string homepage = addresses.Homepage;
  auto* web = new TLinkLabel(QString::fromStdString(homepage), [openLink, homepage] { openLink(homepage); });
  web->setObjectName(QStringLiteral("Label3"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(12, 8, 12, 12);
  body->addWidget(remarksCaption);
  body->addWidget(remarks, 1);
  body->addWidget(support);
  body->addWidget(web);
  body->addWidget(buttons);
  auto* layout = new QVBoxLayout(this);
  // Zero outer margins and spacing let the band reach the window edges; the body sets its own
  // margins.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(band);
  layout->addLayout(body, 1);
}

void TFrmInfo::showEvent(QShowEvent* event) {
  CenterOnOwner(*this);
  QDialog::showEvent(event);
}

}  // namespace velmora
