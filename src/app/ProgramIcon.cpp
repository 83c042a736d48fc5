/*
 * Builds the program's icon from the PNG files found under a folder, keyed by the square edge
 * named in their path. The engine keeps only file names at first and loads a size on its first
 * request, caching it by edge. A request is served by the smallest size that covers it, or else
 * the largest there is. Requests smaller than that size get a smooth downscaled copy; larger ones
 * get it unscaled.
 */
#include "app/ProgramIcon.h"

#include <QDirIterator>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <map>

namespace velmora {

namespace {

class TPngSizesIconEngine : public QIconEngine {
 public:
  explicit TPngSizesIconEngine(std::map<int, QString> files) : Files_(std::move(files)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  // Every request is served by the single size EdgeFor picks, whatever the mode or state.
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int edge = EdgeFor(size);
    if (edge == 0) return {};
    QPixmap& pixmap = Cache_[edge];
    // The format named: no image plug-in is loaded to find it out.
    if (pixmap.isNull()) pixmap.load(Files_[edge], "PNG");
    // A request at least as large as the chosen size gets it unscaled; nothing is ever scaled up.
    if (pixmap.isNull() || (size.width() >= edge && size.height() >= edge)) return pixmap;
    return pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int edge = EdgeFor(size);
    // Reports the chosen edge, clipped to the request: 48 files asked for 32x24 report 32x24.
    return edge == 0 ? QSize() : QSize(edge, edge).boundedTo(size);
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const auto& [edge, file] : Files_) sizes.append(QSize(edge, edge));
    return sizes;
  }

  QIconEngine* clone() const override { return new TPngSizesIconEngine(Files_); }
  QString key() const override { return QStringLiteral("VelmoraPngSizes"); }
  bool isNull() override { return Files_.empty(); }

 private:
  // The smallest size that fills the request, else the largest there is.
  int EdgeFor(const QSize& size) const {
    if (Files_.empty()) return 0;
    const int wanted = std::max(size.width(), size.height());
    auto it = Files_.lower_bound(wanted);
    return it == Files_.end() ? Files_.rbegin()->first : it->first;
  }

  std::map<int, QString> Files_;
  std::map<int, QPixmap> Cache_;
};

}  // namespace

QIcon ProgramIcon(const QString& folder) {
  // The backreference requires both numbers to match: "/32x32/" counts, "/32x16/" does not.
  static const QRegularExpression kSize(QStringLiteral("/(\\d+)x\\1/"));
  std::map<int, QString> files;
  QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QRegularExpressionMatch match = kSize.match(file);
    // If two files give the same size, the one iterated last replaces the earlier one.
    if (match.hasMatch()) files[match.captured(1).toInt()] = file;
  }
  // No matching file gives a null icon rather than an engine with no sizes.
  if (files.empty()) return {};
  return QIcon(new TPngSizesIconEngine(std::move(files)));
}

}  // namespace velmora
