// Texts in cells too narrow for them: a number shrinks, then shows "#" marks, never a shortened
// figure; other texts wrap or are cut at the end. Checked on what the painter draws (preview,
// printer and pictures share it), in the PDF and printer files, and in the row-based exports.

#include "report_fixture.h"

#include "core/report/reportexport.h"
#include "core/report/reportpaint.h"
#include "widgets/report/reportpreview.h"
#include "widgets/report/reportprint.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextItem>

using namespace Qt::StringLiterals;

namespace {

// A paint device that records each piece of text drawn and where. (The painter clips a text only
// when it overflows its box, so a fitting text is measured against its cell, not a clip.)
class TextRecorder : public QPaintEngine {
 public:
  struct Item {
    QString text;
    QFont font;
    QRectF box;  // device pixels the text covers
  };
  std::vector<Item> items;

  TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPath(const QPainterPath&) override {}
  void drawLines(const QLineF*, int) override {}
  void drawRects(const QRectF*, int) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  void drawTextItem(const QPointF& p, const QTextItem& ti) override {
    const QTransform t = painter()->deviceTransform();
    const QRectF local(p.x(), p.y() - ti.ascent(), ti.width(), ti.ascent() + ti.descent());
    items.push_back({ti.text(), ti.font(), t.mapRect(local)});
  }
  Type type() const override { return QPaintEngine::User; }
};

class RecordingDevice : public QPaintDevice {
 public:
  TextRecorder recorder;
  QPaintEngine* paintEngine() const override { return const_cast<TextRecorder*>(&recorder); }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return 2480;
      case PdmHeight: return 3508;
      case PdmWidthMM: return 210;
      case PdmHeightMM: return 297;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 300;
      case PdmDepth: return 32;
      case PdmNumColors: return INT_MAX;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
  }
};

constexpr double kPxPerMm = 300 / 25.4;

// The inside of a cell in device pixels at 300 dpi.
QRectF Inside(const TRptPrimitive& prim) {
  const QRectF r = prim.rect.adjusted(kRptTextPadding, 0, -kRptTextPadding, 0);
  return QRectF(r.x() * kPxPerMm, r.y() * kPxPerMm, r.width() * kPxPerMm, r.height() * kPxPerMm);
}

// What the painter draws of `page` at 300 dpi.
std::vector<TextRecorder::Item> Drawn(const TRptDocPage& page) {
  RecordingDevice device;
  QPainter p(&device);
  PaintRptPage(p, page, kPxPerMm);
  p.end();
  return device.recorder.items;
}

QString PdfText(const QString& path) {
  QProcess p;
  p.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
  EXPECT_TRUE(p.waitForFinished(30000));
  return QString::fromUtf8(p.readAllStandardOutput());
}

// One data band with one right-aligned amount cell of `width` mm in 9 points, one row of `value`;
// `asText`: the figure comes formatted by a function, as text.
TRptDocument Prepare(const QString& value, double width, bool asText) {
  TRptTemplate t;
  TRptBand& band = t.AddBand(TRptBandType::MasterData, u"MasterData1"_s, 6);
  band.SetDataSet(u"主表"_s);
  TRptText* cell = AddText(band, u"Amount"_s,
                           asText ? u"[FormatFloat('0.00', <主表.\"金额\">)]"_s : u"[主表.\"金额\"]"_s, 0, width);
  cell->SetDisplayFormat(TRptFormatKind::Number, u"0.00"_s);
  cell->SetHAlign(TRptHAlign::Right);
  cell->SetFrame({true, true, true, true});
  TRptFont f;
  f.size = 9;
  cell->SetFont(f);
  TRptEngine engine;
  auto src = std::make_shared<TMemoryDataSource>(QStringList{u"金额"_s});
  src->AppendRow({QVariant::fromValue(*Decimal::Parse(value))});
  engine.DataSets().Add(u"主表"_s, src);
  QString err;
  EXPECT_TRUE(engine.Prepare(t, &err)) << err.toStdString();
  return engine.Document();
}

const TRptPrimitive& Cell(const TRptDocument& doc, const QString& name) {
  for (const TRptPrimitive& p : doc.pages.at(0).primitives)
    if (p.objectName == name) return p;
  throw std::runtime_error("no cell");
}

TEST(RptFit, NumberTooWideShrinksThenShowsMarksNeverAShortenedFigureInEveryOutput) {
  enum Outcome { Whole, Shrunk, Marks };
  struct Case {
    const char* value;
    double width;  // mm
    Outcome outcome;
    bool asText;  // formatted by a function: a text, not a value
  } const cases[] = {
      // clang-format off
      {"123.45",          30, Whole,  false},
      {"-123456.78",      30, Whole,  false},
      {"-1234567.89",     17, Shrunk, false},  // 9 points need about 18.6 mm
      {"123456.78",       14, Shrunk, false},
      {"-1234567.89",      9, Marks,  false},  // too wide even at the smallest size
      {"-99999999999.99", 12, Marks,  false},
      {"-1234567.89",     17, Shrunk, true},
      {"-1234567.89",      9, Marks,  true},
      // clang-format on
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    const QString figure = Decimal::Parse(QString::fromLatin1(c.value))->ToString(2, RoundMode::HalfAwayFromZero);
    SCOPED_TRACE(figure.toStdString() + " in " + std::to_string(c.width) + " mm" + (c.asText ? " as text" : ""));
    const TRptDocument doc = Prepare(QString::fromLatin1(c.value), c.width, c.asText);
    const TRptPrimitive& prim = Cell(doc, u"Amount"_s);
    EXPECT_EQ(prim.text, figure);  // the exports' value stays whole
    switch (c.outcome) {
      case Whole:
        EXPECT_EQ(prim.PrintedText(), figure);
        EXPECT_DOUBLE_EQ(prim.font.size, 9);
        break;
      case Shrunk:
        EXPECT_EQ(prim.PrintedText(), figure);
        EXPECT_LT(prim.font.size, 9);
        EXPECT_GE(prim.font.size, kRptMinFontSize);
        break;
      case Marks:
        EXPECT_FALSE(prim.PrintedText().isEmpty());
        EXPECT_EQ(prim.PrintedText(), QString(prim.PrintedText().size(), u'#'));
        EXPECT_LE(RptMeasureTextWidth(prim.PrintedText(), prim.font), c.width - 2 * kRptTextPadding);
        break;
    }
    const QString shown = prim.PrintedText();

    // The painter (preview, printer, pictures): exactly the shown text, inside the cell.
    const auto drawn = Drawn(doc.pages[0]);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, shown);
    EXPECT_GE(drawn[0].box.left(), Inside(prim).left() - 0.5);
    EXPECT_LE(drawn[0].box.right(), Inside(prim).right() + 0.5);

    // The preview widget draws the same.
    TRptPreview preview;
    preview.resize(900, 600);
    preview.SetDocument(doc);
    RecordingDevice device;
    preview.widget()->render(&device);
    ASSERT_FALSE(device.recorder.items.empty());
    EXPECT_EQ(device.recorder.items.front().text, shown);

    // The PDF file and the printer path (to a file) hold the shown text and no shortened figure.
    const QString pdf = dir.filePath(u"fit.pdf"_s);
    QString err;
    ASSERT_TRUE(ExportRptDocument(doc, TRptExportFormat::Pdf, pdf, &err)) << err.toStdString();
    TRptPrintJob job;
    job.outputFile = dir.filePath(u"printed.pdf"_s);
    TRptQtPrinterSystem printers;
    ASSERT_TRUE(printers.PrintPages(doc, job, &err)) << err.toStdString();
    for (const QString& file : {pdf, job.outputFile}) {
      const QString text = PdfText(file).trimmed();
      EXPECT_EQ(text, shown) << file.toStdString();
    }
    // The picture export paints through the same routine; it is written.
    ASSERT_TRUE(ExportRptDocument(doc, TRptExportFormat::Jpeg, dir.filePath(u"fit.jpg"_s), &err)) << err.toStdString();

    // A row-based export keeps the whole figure.
    const QString html = dir.filePath(u"fit.html"_s);
    ASSERT_TRUE(ExportRptDocument(doc, TRptExportFormat::Html, html, &err)) << err.toStdString();
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(u'>' + figure + u'<'));
  }
}

TEST(RptFit, TextsWrapWhereTheirBandGrowsAndAreCutAtTheEndElsewhere) {
  const QString name = u"上海东方贸易有限公司浦东新区分公司"_s;
  TRptTemplate t;
  TRptBand& band = t.AddBand(TRptBandType::MasterData, u"MasterData1"_s, 6);
  band.SetDataSet(u"主表"_s);
  TRptText* wrapped = AddText(band, u"Wrapped"_s, u"[主表.\"名称\"]"_s, 0, 25);
  wrapped->SetStretch(true);
  wrapped->SetFrame({true, true, true, true});
  TRptText* cut = AddText(band, u"Cut"_s, u"[主表.\"名称\"]"_s, 25, 25);
  cut->SetWordWrap(false);
  cut->SetFrame({true, true, true, true});
  TRptText* number = AddText(band, u"Number"_s, u"-1234.50"_s, 50, 20);
  number->SetFrame({true, true, true, true});
  TRptText* above = AddText(band, u"Above"_s, u"甲"_s, 70, 10);
  above->SetGeometry(70, 0, 10, 4.5);  // ends above the band's bottom: keeps its height
  // The page count is known only after the last page: fitted then, in a cell for its few digits.
  AddText(band, u"Pages"_s, u"[TotalPages#]"_s, 80, 5)->SetFrame({true, true, true, true});
  TRptEngine engine;
  auto src = std::make_shared<TMemoryDataSource>(QStringList{u"名称"_s});
  src->AppendRow({name});
  engine.DataSets().Add(u"主表"_s, src);
  QString err;
  ASSERT_TRUE(engine.Prepare(t, &err)) << err.toStdString();
  const TRptDocument& doc = engine.Document();

  // Wrapped: every character, in lines that fit the cell, the band and its cells grown alike.
  const TRptPrimitive& w = Cell(doc, u"Wrapped"_s);
  const QStringList lines = w.PrintedText().split(u'\n');
  EXPECT_GE(lines.size(), 2);
  EXPECT_EQ(lines.join(QString()), name);
  for (const QString& line : lines) EXPECT_LE(RptMeasureTextWidth(line, w.font), 25 - 2 * kRptTextPadding);
  EXPECT_GT(w.rect.height(), 6);
  EXPECT_DOUBLE_EQ(Cell(doc, u"Cut"_s).rect.bottom(), w.rect.bottom());
  EXPECT_DOUBLE_EQ(Cell(doc, u"Number"_s).rect.bottom(), w.rect.bottom());
  EXPECT_DOUBLE_EQ(Cell(doc, u"Above"_s).rect.height(), 4.5);

  // Cut: a beginning of the text ending in "…", on one line inside the cell; the export has it all.
  const TRptPrimitive& c = Cell(doc, u"Cut"_s);
  ASSERT_TRUE(c.PrintedText().endsWith(u'…'));
  EXPECT_TRUE(name.startsWith(c.PrintedText().chopped(1)));
  EXPECT_FALSE(c.PrintedText().contains(u'\n'));
  EXPECT_LE(RptMeasureTextWidth(c.PrintedText(), c.font), 25 - 2 * kRptTextPadding);
  EXPECT_EQ(c.text, name);

  // A literal that fits stays as it is; so does the page count.
  EXPECT_EQ(Cell(doc, u"Number"_s).PrintedText(), u"-1234.50"_s);
  EXPECT_EQ(Cell(doc, u"Pages"_s).PrintedText(), u"1"_s);

  // The painter draws the lines and the cut text, each inside its cell.
  QStringList drawnTexts;
  for (const auto& item : Drawn(doc.pages[0])) {
    SCOPED_TRACE(item.text.toStdString());
    drawnTexts << item.text;
    const TRptPrimitive* owner = nullptr;
    for (const TRptPrimitive& p : doc.pages[0].primitives)
      if (!item.text.isEmpty() && p.PrintedText().split(u'\n').contains(item.text)) owner = &p;
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(Inside(*owner).adjusted(-0.5, -0.5, 0.5, 0.5).contains(item.box))
        << item.box.top() << " " << item.box.bottom() << " in " << Inside(*owner).top() << " "
        << Inside(*owner).bottom();
  }
  EXPECT_EQ(drawnTexts.size(), lines.size() + 4);
  QTemporaryDir dir;
  const QString html = dir.filePath(u"fit.html"_s);
  ASSERT_TRUE(ExportRptDocument(doc, TRptExportFormat::Html, html, &err)) << err.toStdString();
  QFile f(html);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()).count(name), 2);
}

}  // namespace
