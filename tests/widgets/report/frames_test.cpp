// Frames of text objects: what the painter is asked to stroke (recorded by a paint engine of the test),
// that the page looks as when every side was drawn by itself, and that the PDF keeps the texts.

#include "core/report/reportpaint.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Counts the strokes (lines and rectangles drawn with a pen) and collects the texts.
class RecordingEngine : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& s) override {
    if (s.state() & QPaintEngine::DirtyPen) pen = s.pen();
  }
  void drawLines(const QLineF* l, int n) override {
    for (int i = 0; i < n; ++i) lines.push_back({l[i], pen.color()});
  }
  void drawRects(const QRectF* r, int n) override {
    if (pen.style() == Qt::NoPen) return;  // fills
    for (int i = 0; i < n; ++i) rects.push_back({r[i], pen.color()});
  }
  void drawPath(const QPainterPath&) override { ++paths; }
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++paths; }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  void drawTextItem(const QPointF&, const QTextItem& t) override { texts << t.text(); }

  struct Line {
    QLineF line;
    QColor color;
  };
  struct Rect {
    QRectF rect;
    QColor color;
  };
  QPen pen;
  std::vector<Line> lines;
  std::vector<Rect> rects;
  int paths = 0;
  QStringList texts;
};

class RecordingDevice : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine; }
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return 2100;
      case PdmHeight: return 2970;
      case PdmWidthMM: return 210;
      case PdmHeightMM: return 297;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 254;
      case PdmDepth: return 32;
      case PdmNumColors: return INT_MAX;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default: return 0;
    }
  }
  mutable RecordingEngine engine;
};

TRptPrimitive Cell(double x, double y, double w, double h, const QString& text,
                   TRptFrame frame = {true, true, true, true}) {
  TRptPrimitive p;
  p.kind = TRptPrimKind::Text;
  p.rect = QRectF(x, y, w, h);
  p.text = text;
  p.frame = frame;
  return p;
}

// rows x cols cells of 20 x 6 mm from (10, 10), every one fully framed.
TRptDocPage Grid(int rows, int cols, QColor fill = {}) {
  TRptDocPage page;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      TRptPrimitive p = Cell(10 + 20 * c, 10 + 6 * r, 20, 6, u"格%1-%2"_s.arg(r).arg(c));
      p.fill = fill;
      page.primitives.push_back(p);
    }
  return page;
}

// The page as it was drawn before frames were batched: every side its own line, right after its object.
void PaintSideBySide(QPainter& p, const TRptDocPage& page, double pxPerMm) {
  TRptDocPage bare = page;
  for (TRptPrimitive& prim : bare.primitives) prim.frame = {};
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  for (const TRptPrimitive& prim : page.primitives) {
    TRptDocPage one;
    one.primitives.push_back(prim);
    one.primitives.back().frame = {};
    PaintRptPage(p, one, pxPerMm);
    const TRptFrame& f = prim.frame;
    if (!f.Any()) continue;
    const QRectF r(prim.rect.x() * pxPerMm, prim.rect.y() * pxPerMm, prim.rect.width() * pxPerMm,
                   prim.rect.height() * pxPerMm);
    QPen pen(f.color);
    pen.setWidthF(std::max(0.5, f.width * pxPerMm));
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    if (f.left) p.drawLine(r.topLeft(), r.bottomLeft());
    if (f.top) p.drawLine(r.topLeft(), r.topRight());
    if (f.right) p.drawLine(r.topRight(), r.bottomRight());
    if (f.bottom) p.drawLine(r.bottomLeft(), r.bottomRight());
  }
  p.restore();
}

QImage Render(const TRptDocPage& page, double pxPerMm, bool sideBySide) {
  QImage img(static_cast<int>(110 * pxPerMm), static_cast<int>(40 * pxPerMm), QImage::Format_ARGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  if (sideBySide) PaintSideBySide(p, page, pxPerMm);
  else PaintRptPage(p, page, pxPerMm);
  p.end();
  return img;
}

// Pixels that differ by more than antialiasing of a twice-drawn edge can explain.
int DifferentPixels(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > 80 || std::abs(qGreen(p) - qGreen(q)) > 80 ||
          std::abs(qBlue(p) - qBlue(q)) > 80)
        ++n;
    }
  return n;
}

TRptDocPage TwoPens() {
  TRptDocPage page;
  page.primitives.push_back(Cell(10, 10, 20, 6, u"黑"_s));
  page.primitives.push_back(Cell(30, 10, 20, 6, u"红"_s, {true, true, true, true, 0.5, Qt::red}));
  return page;
}

TRptDocPage SomeSides() {
  TRptDocPage page;
  page.primitives.push_back(Cell(10, 10, 20, 6, u"左下"_s, {true, false, false, true}));
  page.primitives.push_back(Cell(30, 10, 20, 6, u"上"_s, {false, true, false, false}));
  page.primitives.push_back(Cell(50, 10, 20, 6, u"无"_s, {}));
  page.primitives.push_back(Cell(10, 16, 60, 6, u"右"_s, {false, false, true, false}));
  return page;
}

// A framed cell, then an unframed filled one that covers half of its right side, then a framed
// one over that fill.
TRptDocPage FilledNeighbours() {
  TRptDocPage page;
  page.primitives.push_back(Cell(10, 10, 20, 6, u"框"_s, {true, true, true, true, 0.6, Qt::darkBlue}));
  page.primitives.push_back(Cell(30, 10, 20, 6, u"底色"_s, {}));
  page.primitives.back().fill = QColor(255, 230, 150);
  page.primitives.push_back(Cell(40, 12, 20, 2, u""_s, {false, true, false, true, 0.3, Qt::black}));
  return page;
}

}  // namespace

TEST(RptFrames, StrokesOfFramedCells) {
  const struct {
    const char* name;
    TRptDocPage page;
    double pxPerMm;
    size_t lines, rects;
  } cases[] = {
      // At 10 px/mm the 0.2 mm pens are 2 px wide.
      // A grid is its row lines and column lines, each once.
      {"grid 3x4", Grid(3, 4), 10, 4 + 5, 0},
      {"one cell", Grid(1, 1), 10, 0, 1},
      {"one row of 5", Grid(1, 5), 10, 2 + 6, 0},
      // A hairline frame on screen keeps its four sides.
      {"one cell, hairline", Grid(1, 1), 3.78, 4, 0},
      {"grid 3x4, hairline", Grid(3, 4), 3.78, 4 + 5, 0},
      // A neighbour with another pen shares nothing: two rectangles, the red one last.
      {"two pens", TwoPens(), 10, 0, 2},
      // Only the sides that are set; the top of the second cell continues the line of none.
      {"some sides", SomeSides(), 10, 4, 0},
      // Fills paint over the neighbour's side, so each filled cell is drawn before the next one.
      {"filled grid 2x3", Grid(2, 3, QColor(230, 230, 230)), 10, 0, 6},
  };
  for (const auto& c : cases) {
    RecordingDevice dev;
    QPainter p(&dev);
    PaintRptPage(p, c.page, c.pxPerMm);
    p.end();
    EXPECT_EQ(dev.engine.lines.size(), c.lines) << c.name;
    EXPECT_EQ(dev.engine.rects.size(), c.rects) << c.name;
    EXPECT_EQ(dev.engine.paths, 0) << c.name;
    for (const TRptPrimitive& prim : c.page.primitives)
      EXPECT_TRUE(dev.engine.texts.join(QString()).contains(prim.text)) << c.name << " " << prim.text.toStdString();
  }
  RecordingDevice dev;
  QPainter p(&dev);
  PaintRptPage(p, TwoPens(), 10);
  p.end();
  ASSERT_EQ(dev.engine.rects.size(), 2u);
  EXPECT_EQ(dev.engine.rects.back().color, QColor(Qt::red));
  EXPECT_EQ(dev.engine.rects.front().rect, QRectF(100, 100, 200, 60));
}

TEST(RptFrames, PageLooksAsWhenEverySideWasDrawnByItself) {
  const struct {
    const char* name;
    TRptDocPage page;
  } cases[] = {
      {"grid", Grid(4, 4)},        {"filled grid", Grid(3, 3, QColor(200, 220, 255))}, {"two pens", TwoPens()},
      {"some sides", SomeSides()}, {"filled neighbours", FilledNeighbours()},
  };
  for (const auto& c : cases) {
    // Pens of 1.5 px (sides as lines) and more (rectangles). Hairline pens are left out: there
    // antialiasing made every crossing of a grid darker the more often it was stroked, and it is now
    // stroked once.
    for (double pxPerMm : {7.3, 10.0, 23.6}) {
      const QImage now = Render(c.page, pxPerMm, false);
      const QImage before = Render(c.page, pxPerMm, true);
      EXPECT_EQ(DifferentPixels(now, before), 0) << c.name << " at " << pxPerMm;
    }
  }
}

TEST(RptFrames, PdfOfAFramedGridKeepsItsTexts) {
  QTemporaryDir dir;
  TRptDocument doc;
  doc.pages.push_back(Grid(6, 4));
  const QString path = dir.filePath(u"grid.pdf"_s);
  QString error;
  ASSERT_TRUE(ExportRptPdf(doc, path, &error)) << error.toStdString();
  QProcess p;
  p.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  for (const TRptPrimitive& prim : doc.pages[0].primitives)
    EXPECT_TRUE(text.contains(prim.text)) << prim.text.toStdString();
}
