/*
 * Paints one icon of a shared image list into a fixed 16x16 square. Setting the list or the index
 * repaints the control, and a missing list or an out-of-range index paints nothing.
 */
#include "desktop/qt/VImageListImage.h"

#include <QPainter>

namespace velmora {

TVImageListImage::TVImageListImage(QWidget* parent) : QWidget(parent) { setFixedSize(16, 16); }

void TVImageListImage::SetImages(const std::vector<QIcon>* images) {
  Images_ = images;
  update();
}

void TVImageListImage::SetImageIndex(int index) {
  ImageIndex_ = index;
  update();
}

void TVImageListImage::paintEvent(QPaintEvent*) {
  if (!Images_ || ImageIndex_ < 0 || ImageIndex_ >= int(Images_->size())) return;
  QPainter painter(this);
  (*Images_)[std::size_t(ImageIndex_)].paint(&painter, rect());
}

}  // namespace velmora
