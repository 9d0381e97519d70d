/*
 * Follows prepared documents to their output: a PDF whose text is read back with the external
 * pdftotext program, an image painted by PaintRptPage, and the on-screen preview with its zoom and
 * scrolling. The documents come from the shared fixture, where 40 details make two pages and 70
 * make three. The painting test builds its page by hand, so it needs no engine.
 */
#include "report_fixture.h"

#include "core/report/reportpaint.h"
#include "widgets/report/reportpreview.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Prepares the unchanged fixture template and returns the document by value, so it stays usable
// after the engine is gone.
TRptDocument Prepared(int details, int blanks) {
  TRptEngine engine;
  FillDocumentData(engine, details, blanks);
  QString error;
  EXPECT_TRUE(engine.Prepare(MakeDocumentTemplate(), &error)) << error.toStdString();
  return engine.Document();
}

// Needs pdftotext on the search path; the final "-" sends the text to standard output. If it
// cannot start, runs over 30 seconds or exits with an error, a marker text comes back, so the
// caller's content checks fail and show the cause in their message.
QString PdfText(const QString& path) {
  QProcess p;
  p.start(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return u"<pdftotext failed>"_s;
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(RptPdf, ChineseTextsCanBeExtracted) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"单据.pdf"_s);
  const TRptDocument doc = Prepared(40, 0);
  QString error;
  ASSERT_TRUE(ExportRptPdf(doc, path, &error, u"销售出库单"_s)) << error.toStdString();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(5) == "%PDF-");
  const QString text = PdfText(path);
  // The samples come from both pages: item 37 is beyond the 31 rows of page 1, and 820.00 is 40 *
  // 41 / 2.
  for (const char* s : {"示例公司销售出库单", "单号：XS-0001", "客户：甲公司", "商品名称", "商品37", "合计：820.00",
                        "捌佰贰拾元整", "第1页 共2页", "第2页 共2页"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
  }
  // Two pages: one form feed between them and one after the last.
  EXPECT_EQ(text.count(u'\f'), 2);
}

// The directory does not exist, so the export has to return false, give a reason and leave no file
// behind.
TEST(RptPdf, UnwritablePathFailsWithAReason) {
  QString error;
  EXPECT_FALSE(ExportRptPdf(Prepared(1, 0), u"/nonexistent-dir/x.pdf"_s, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(u"/nonexistent-dir/x.pdf"_s));
}

TEST(RptPaint, PageDrawsFramesFillsAndText) {
  TRptDocPage page;
  page.width = 50;
  page.height = 20;
  TRptPrimitive fill;
  fill.kind = TRptPrimKind::Rect;
  fill.rect = QRectF(0, 0, 25, 20);
  fill.fill = QColor(255, 0, 0);
  fill.frame = {};
  page.primitives.push_back(fill);
  TRptPrimitive text;
  text.kind = TRptPrimKind::Text;
  text.rect = QRectF(25, 0, 25, 20);
  text.text = u"汉字"_s;
  text.font.size = 30;
  page.primitives.push_back(text);
  // At 10 pixels per millimetre the 50 x 20 mm page covers this image exactly, with the red fill
  // on columns 0 to 249 and the text to the right of it.
  QImage img(500, 200, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  PaintRptPage(p, page, 10);
  // The painter has to finish before the pixels are read.
  p.end();
  EXPECT_EQ(img.pixelColor(100, 100), QColor(255, 0, 0));
  int dark = 0;
  for (int y = 0; y < 200; ++y) {
    // Counting starts right of the fill, since pure red has a qGray of 87 and would pass as dark
    // too.
    for (int x = 250; x < 500; ++x) dark += qGray(img.pixel(x, y)) < 128;
  }
  EXPECT_GT(dark, 200);
}

TEST(RptPreview, ZoomIsHeldBetweenTenAndFiveHundredPercent) {
  TRptPreview preview;
  preview.resize(800, 600);
  preview.show();
  preview.SetDocument(Prepared(70, 0));
  EXPECT_EQ(preview.PageCount(), 3);
  const int width100 = preview.PageRect(0).width();
  // 210 mm at the screen's resolution, about 794 pixels at 96 dpi. One pixel of slack allows for
  // whole-pixel page rectangles.
  EXPECT_NEAR(width100, 210 / 25.4 * preview.logicalDpiX(), 1);
  struct Case {
    double set, expected;
  } cases[] = {{0.5, 0.5}, {0.05, 0.1}, {0.1, 0.1}, {5, 5}, {7.5, 5}, {2.5, 2.5}, {1, 1}};
  for (const auto& c : cases) {
    preview.SetZoom(c.set);
    EXPECT_DOUBLE_EQ(preview.Zoom(), c.expected) << c.set;
    EXPECT_NEAR(preview.PageRect(0).width(), width100 * c.expected, 1) << c.set;
  }
  // Pages stack downwards; showing a page scrolls to it and zooming keeps it in view.
  EXPECT_GT(preview.PageRect(1).top(), preview.PageRect(0).bottom());
  // Page numbers count from 0, so this is the last of three.
  preview.ShowPage(2);
  EXPECT_EQ(preview.CurrentPage(), 2);
  preview.SetZoom(2);
  EXPECT_EQ(preview.CurrentPage(), 2);
  preview.ShowPage(1);
  EXPECT_EQ(preview.CurrentPage(), 1);
  // Painting the canvas at both ends of the range does not fail.
  for (double z : {0.1, 5.0}) {
    preview.SetZoom(z);
    // Capped because the canvas grows with the zoom: at 500 percent and 96 dpi one page alone is
    // nearly 4000 pixels wide.
    QImage img(preview.widget()->size().boundedTo(QSize(2000, 2000)), QImage::Format_RGB32);
    preview.widget()->render(&img);
    EXPECT_FALSE(img.isNull());
  }
  preview.Clear();
  EXPECT_EQ(preview.PageCount(), 0);
}

TEST(RptPreview, CurrentPageIsTheOneFillingTheView) {
  TRptPreview preview;
  preview.resize(800, 600);
  preview.show();
  preview.SetDocument(Prepared(70, 0));
  ASSERT_EQ(preview.PageCount(), 3);
  preview.SetZoom(0.5);
  // Scrolled to the end: the last page, also when its top never reaches the top of the view.
  QScrollBar* bar = preview.verticalScrollBar();
  bar->setValue(bar->maximum());
  EXPECT_EQ(preview.CurrentPage(), 2);
  // Zooming keeps it, centred.
  preview.SetZoom(0.8);
  EXPECT_EQ(preview.CurrentPage(), 2);
  const QRect r = preview.PageRect(2);
  // PageRect uses canvas coordinates, so the lower edge of the view is the scroll value plus the
  // viewport height; the page's top has to be above it.
  EXPECT_LT(r.top(), bar->value() + preview.viewport()->height());
  preview.ShowPage(preview.CurrentPage() - 1);
  EXPECT_EQ(preview.CurrentPage(), 1);
  // Scrolling by hand: the page taking most of the view.
  preview.SetZoom(1.0);
  const QRect p1 = preview.PageRect(1);
  // Stops 40 pixels above the second page, so the view begins before that page and yet must report
  // it as current.
  bar->setValue(p1.top() - 40);
  EXPECT_EQ(preview.CurrentPage(), 1);
}
