// The program icon: every size rendered, each read when it is shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>

#include "app/ProgramIcon.h"
#include "support/TempDir.h"

namespace velmora::test {
namespace {

void WritePng(const TTempDir& dir, int edge, QColor color) {
  const QString folder = QString::fromStdString(dir.Path()) + QStringLiteral("/%1x%1/apps").arg(edge);
  QDir().mkpath(folder);
  QImage image(edge, edge, QImage::Format_ARGB32);
  image.fill(color);
  ASSERT_TRUE(image.save(folder + QStringLiteral("/velmora.png"), "PNG"));
}

TEST(ProgramIconTest, OffersEverySizeAndTheNextLargerForOneBetween) {
  TTempDir dir;
  WritePng(dir, 16, Qt::red);
  WritePng(dir, 48, Qt::blue);
  const QIcon icon = ProgramIcon(QString::fromStdString(dir.Path()));
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {48, 48}}));
  const QImage small = icon.pixmap(QSize(16, 16)).toImage();
  EXPECT_EQ(small.size(), QSize(16, 16));
  EXPECT_EQ(small.pixelColor(8, 8), QColor(Qt::red));
  // Between two sizes the larger one, made smaller; beyond them the largest.
  const QImage middle = icon.pixmap(QSize(32, 32)).toImage();
  EXPECT_EQ(middle.size(), QSize(32, 32));
  EXPECT_EQ(middle.pixelColor(16, 16), QColor(Qt::blue));
  EXPECT_EQ(icon.pixmap(QSize(128, 128)).size(), QSize(48, 48));
  EXPECT_TRUE(ProgramIcon(QString::fromStdString(dir.File("nichts"))).isNull());
}

}  // namespace
}  // namespace velmora::test
