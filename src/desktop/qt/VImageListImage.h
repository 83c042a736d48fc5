// A control that paints one picture of an image list, as a legend beside
// the list that uses the same pictures.
#pragma once

#include <QIcon>
#include <QWidget>
#include <vector>

namespace velmora {

class TVImageListImage : public QWidget {
  Q_OBJECT

 public:
  explicit TVImageListImage(QWidget* parent = nullptr);
  void SetImages(const std::vector<QIcon>* images);
  void SetImageIndex(int index);
  int ImageIndex() const { return ImageIndex_; }
  QSize sizeHint() const override { return {16, 16}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const std::vector<QIcon>* Images_ = nullptr;
  int ImageIndex_ = -1;
};

}  // namespace velmora
