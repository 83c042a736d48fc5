// The about box: name, version and legal notice, release notes and thanks,
// and links to the support address and the product's web page.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

namespace velmora {

class TVVersionInfo;
struct TCommunityAddresses;

class TFrmInfo : public QDialog {
  Q_OBJECT

 public:
  // openLink hands a link to the desktop.
  TFrmInfo(const TVVersionInfo& version, const TCommunityAddresses& addresses,
           std::function<void(const std::string&)> openLink, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace velmora
