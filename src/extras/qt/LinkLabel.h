// A label that looks and acts like a link: blue, underlined, hand cursor.
#pragma once

#include <QLabel>
#include <functional>

namespace velmora {

class TLinkLabel : public QLabel {
  Q_OBJECT

 public:
  TLinkLabel(const QString& text, std::function<void()> onClick, QWidget* parent = nullptr);
  void Click() { if (OnClick_) OnClick_(); }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<void()> OnClick_;
};

}  // namespace velmora
