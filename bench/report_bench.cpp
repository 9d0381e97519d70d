// Report engine benchmark: a document template with a detail band of N rows (1,000 by default,
// about 25 A4 pages), paginated and written to PDF (pdf_ms: both together), beside a baseline that
// paginates the same data and draws the same pages straight to QPdfWriter: every text at its place
// in its font, every border stroked once, no paint engine of ours; both write their file through
// the same safe write. Runs alternate; medians of K runs (9 by default); times in milliseconds,
// sizes in bytes.
//   report_bench [--rows N] [--out file.pdf] [--repeat K]

#include "benchtiming.h"
#include "core/fileio/safefile.h"
#include "core/foundation/decimal.h"
#include "core/report/reportengine.h"
#include "core/report/reportpaint.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Puts a text at the top of the band and as tall as the band, so the band needs its final height
// before its cells are made. The band takes ownership; the returned pointer is only for further
// settings such as alignment or font.
TRptText* Cell(TRptBand& band, const QString& name, const QString& text, double left, double width, bool frame = true) {
  auto t = std::make_unique<TRptText>();
  t->SetName(name);
  t->SetText(text);
  t->SetGeometry(left, 0, width, band.Height());
  if (frame) t->SetFrame({true, true, true, true, 0.2, Qt::black});
  return band.Add(std::move(t));
}

// Lengths are millimetres. The eight column widths add up to 190 (12 + 25 + 50 + 30 + 13 + 18 + 20
// + 22), the same span as the title and the two 95-wide halves of the other bands. The data set
// and field names in the brackets must match the names and aliases set in FillData.
TRptTemplate MakeTemplate() {
  TRptTemplate t;
  TRptBand& title = t.AddBand(TRptBandType::ReportTitle, u"ReportTitle1"_s, 16);
  TRptText* head = Cell(title, u"Title"_s, u"[系统设置.\"公司名称\"] 销售出库单"_s, 0, 190, false);
  TRptFont big;
  big.size = 16;
  big.bold = true;
  head->SetFont(big);
  head->SetHAlign(TRptHAlign::Center);
  TRptBand& ph = t.AddBand(TRptBandType::PageHeader, u"PageHeader1"_s, 8);
  Cell(ph, u"No"_s, u"单号：[主表.\"单据编号\"]"_s, 0, 95, false);
  Cell(ph, u"Date"_s, u"日期：[主表.\"业务日期\"]"_s, 95, 95, false);
  TRptBand& ch = t.AddBand(TRptBandType::ColumnHeader, u"ColumnHeader1"_s, 7);
  // A null `field` marks the column that shows the line number instead of data; `money` selects
  // right alignment and two decimals.
  const struct {
    const char* caption;
    const char* field;
    double width;
    bool money;
  } cols[] = {{"序号", nullptr, 12, false},        {"商品编号", "商品编号", 25, false},
              {"商品名称", "商品名称", 50, false}, {"型号规格", "型号规格", 30, false},
              {"单位", "单位", 13, false},         {"数量", "数量", 18, true},
              {"单价", "单价", 20, true},          {"金额", "金额", 22, true}};
  // `ch` is still used in the loop after this band is added, so the loop relies on AddBand leaving
  // earlier band references valid.
  TRptBand& det = t.AddBand(TRptBandType::MasterData, u"DetailData1"_s, 6.5);
  det.SetDataSet(u"从表"_s);
  // Left edge of the current column. Caption and detail cell share it and the width, so their
  // vertical borders line up.
  double x = 0;
  for (const auto& c : cols) {
    Cell(ch, u"H"_s + QString::fromUtf8(c.caption), QString::fromUtf8(c.caption), x, c.width)
        ->SetHAlign(TRptHAlign::Center);
    TRptText* cell = Cell(det, u"D"_s + QString::fromUtf8(c.caption),
                          c.field ? u"[从表.\"%1\"]"_s.arg(QString::fromUtf8(c.field)) : u"[Line#]"_s, x, c.width);
    if (c.money) {
      cell->SetHAlign(TRptHAlign::Right);
      cell->SetDisplayFormat(TRptFormatKind::Number, u"#,##0.00"_s);
    }
    x += c.width;
  }
  TRptBand& sum = t.AddBand(TRptBandType::Summary, u"Summary1"_s, 8);
  Cell(sum, u"Total"_s, u"合计：[SUM(从表.\"金额\")]"_s, 0, 95)
      ->SetDisplayFormat(TRptFormatKind::Number, u"#,##0.00"_s);
  Cell(sum, u"TotalDaXie"_s, u"大写：[f数字转大写金额(SUM(从表.\"金额\"))]"_s, 95, 95);
  TRptBand& pf = t.AddBand(TRptBandType::PageFooter, u"PageFooter1"_s, 8);
  Cell(pf, u"PageNo"_s, u"第[Page#]页 共[TotalPages#]页"_s, 0, 190, false)->SetHAlign(TRptHAlign::Center);
  return t;
}

// Gives an engine the three data sets the template reads. The values depend only on the row
// number, so every run of both arms lays out identical data. An alias such as GSM=公司名称 ties the
// source column to the name the template's expressions use.
void FillData(TRptEngine& engine, int rows) {
  auto sys = std::make_shared<TMemoryDataSource>(QStringList{u"GSM"_s});
  sys->AppendRow({u"示例商贸有限公司"_s});
  engine.DataSets().Add(u"系统设置"_s, sys).SetAliases({u"GSM=公司名称"_s});
  auto zb = std::make_shared<TMemoryDataSource>(QStringList{u"DJBH"_s, u"YWRQ"_s});
  zb->AppendRow({u"XS2017031600001"_s, QDate(2017, 3, 16)});
  engine.DataSets().Add(u"主表"_s, zb).SetAliases({u"DJBH=单据编号"_s, u"YWRQ=业务日期"_s});
  auto cb = std::make_shared<TMemoryDataSource>(
      QStringList{u"SPBH"_s, u"SPMC"_s, u"XHGG"_s, u"DW"_s, u"SL"_s, u"DJ"_s, u"JE"_s});
  for (int i = 1; i <= rows; ++i) {
    // Quantities cycle through 1 to 17. Raw decimals count ten-thousandths, so row 1 has quantity
    // 2 and price 12.5037 (raw 125037); its amount 25.0074 is rounded to 25.01.
    const Decimal qty = Decimal::FromInt(i % 17 + 1);
    const Decimal price = Decimal::FromRaw(125000 + i * 37);
    cb->AppendRow({u"SP%1"_s.arg(i, 5, 10, QLatin1Char('0')), u"商品名称%1号"_s.arg(i), u"规格-%1"_s.arg(i % 9),
                   u"个"_s, QVariant::fromValue(qty), QVariant::fromValue(price),
                   QVariant::fromValue((qty * price).Round(2, RoundMode::HalfEven))});
  }
  engine.DataSets()
      .Add(u"从表"_s, cb)
      .SetAliases({u"SPBH=商品编号"_s, u"SPMC=商品名称"_s, u"XHGG=型号规格"_s, u"DW=单位"_s, u"SL=数量"_s, u"DJ=单价"_s,
                   u"JE=金额"_s});
  RegisterStandardRptFunctions(engine.Functions());
}

// One side of a frame: a horizontal or vertical stretch at a coordinate, with its pen.
struct Side {
  bool horizontal;
  // `at` is the y of a horizontal side or the x of a vertical one; `from` and `to` run along the
  // other axis, with `from` the smaller. All are in device dots.
  double at, from, to, width;
  QRgb color;
};

// Every border once: sides on one line with the same pen that touch or overlap become one stroke,
// so a grid of framed cells is its row lines and its column lines.
std::vector<Side> MergedSides(std::vector<Side> sides) {
  // `from` is compared last, so sides on one line with one pen become neighbours in order of their
  // start, and comparing with the last stroke in `out` is enough.
  std::sort(sides.begin(), sides.end(), [](const Side& a, const Side& b) {
    return std::tie(a.horizontal, a.at, a.width, a.color, a.from) <
           std::tie(b.horizontal, b.at, b.width, b.color, b.from);
  });
  std::vector<Side> out;
  // Absorbs rounding in coordinates that were computed along different ways; width and colour must
  // match exactly.
  constexpr double kTouch = 1e-6;
  for (const Side& s : sides) {
    if (!out.empty()) {
      Side& last = out.back();
      if (last.horizontal == s.horizontal && std::abs(last.at - s.at) < kTouch && last.width == s.width &&
          last.color == s.color && s.from <= last.to + kTouch) {
        // Cells 0 to 12 and 12 to 37 become one stroke 0 to 37. The maximum matters when a side
        // lies within the stroke already gathered: taking its end as it is would shorten the line.
        last.to = std::max(last.to, s.to);
        continue;
      }
    }
    out.push_back(s);
  }
  return out;
}

// The same pages drawn by hand into a file written as safely as the program writes it: texts with
// their fonts and alignment, each border stroked once with square caps.
bool DirectPdf(const TRptDocument& doc, const QString& path) {
  constexpr int kResolution = 600;
  // Dots per millimetre, about 23.62; a 190 mm row is about 4488 dots wide.
  const double px = kResolution / 25.4;
  SafeFileWriter file(path);
  if (!file.Open()) return false;
  {
    // The writer and painter live in this inner block so that both are gone before the file is
    // committed.
    QPdfWriter writer(&file);
    writer.setResolution(kResolution);
    // Without margins the origin is the paper's corner, which the primitives' positions are
    // measured from.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    for (int i = 0; i < doc.PageCount(); ++i) {
      const TRptDocPage& page = doc.pages[static_cast<size_t>(i)];
      // A page size takes effect when a page starts, so it is set before begin() or newPage().
      writer.setPageSize(QPageSize(QSizeF(page.width, page.height), QPageSize::Millimeter));
      // begin() opens the first page by itself; newPage() is for the later ones. For a document
      // without pages begin() never runs, and end() below then reports failure.
      if (i == 0 ? !painter.begin(&writer) : !writer.newPage()) return false;
      painter.setRenderHint(QPainter::Antialiasing, true);
      const double dpiY = writer.logicalDpiY();
      // Collected anew for each page and stroked after its texts, so strokes never merge across
      // pages.
      std::vector<Side> sides;
      for (const TRptPrimitive& prim : page.primitives) {
        if (prim.kind != TRptPrimKind::Text) continue;
        const QRectF r(prim.rect.x() * px, prim.rect.y() * px, prim.rect.width() * px, prim.rect.height() * px);
        // An empty cell draws no text but still contributes its borders below.
        if (!prim.text.isEmpty()) {
          // Points to millimetres to dots, then back to points at the writer's own dpi. At 600
          // dpi, 16 points are 133.3 dots and come out as 16 again.
          painter.setFont(RptQFont(prim.font, prim.font.size / 72.0 * 25.4 * px * 72.0 / dpiY));
          // Set again for each text, because the border loop leaves its own pen in the painter.
          painter.setPen(Qt::black);
          const int h = prim.halign == TRptHAlign::Right    ? Qt::AlignRight
                        : prim.halign == TRptHAlign::Center ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
          painter.drawText(r.adjusted(kRptTextPadding * px, 0, -kRptTextPadding * px, 0),
                           h | Qt::AlignVCenter | Qt::TextWordWrap, prim.text);
        }
        const TRptFrame& f = prim.frame;
        const double w = f.width * px;
        const QRgb c = f.color.rgba();
        if (f.top) sides.push_back({true, r.top(), r.left(), r.right(), w, c});
        if (f.bottom) sides.push_back({true, r.bottom(), r.left(), r.right(), w, c});
        if (f.left) sides.push_back({false, r.left(), r.top(), r.bottom(), w, c});
        if (f.right) sides.push_back({false, r.right(), r.top(), r.bottom(), w, c});
      }
      for (const Side& s : MergedSides(std::move(sides))) {
        QPen pen{QColor::fromRgba(s.color)};
        pen.setWidthF(s.width);
        // Square caps lengthen a stroke by half its width at both ends, which fills the corners
        // where row and column lines meet: a 0.2 mm line is 4.7 dots wide and gains about 2.4 per
        // end.
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        if (s.horizontal) painter.drawLine(QPointF(s.from, s.at), QPointF(s.to, s.at));
        else painter.drawLine(QPointF(s.at, s.from), QPointF(s.at, s.to));
      }
    }
    if (!painter.end()) return false;
  }
  return file.Commit();
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the application object, which picks the platform when constructed. A platform
  // already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  int rows = 1000, repeat = 9;
  QString out = QDir::temp().filePath(u"report_bench.pdf"_s);
  const QStringList args = app.arguments();
  // Options are read in pairs: an unknown name is skipped with its value, and a last name without
  // a value is ignored.
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == u"--rows") rows = args[i + 1].toInt();
    else if (args[i] == u"--out") out = args[i + 1];
    else if (args[i] == u"--repeat") repeat = std::max(1, args[i + 1].toInt());
  }
  QTextStream cout(stdout);
  const TRptTemplate tpl = MakeTemplate();
  // A scratch file beside the program's output, removed at the end; `out` stays.
  const QString direct = out + u".direct.pdf"_s;
  std::vector<double> paginate, pdf, base;
  qint64 pdfBytes = 0, baseBytes = 0;
  int pages = 0;
  // Both arms paginate the same data and write a PDF of the same pages; they alternate, the
  // program first in even runs.
  auto program = [&]() -> bool {
    // A new engine per run, filled before the timer starts, so each run paginates afresh and
    // building the data isn't timed.
    TRptEngine engine;
    FillData(engine, rows);
    QString error;
    QElapsedTimer timer;
    timer.start();
    if (!engine.Prepare(tpl, &error)) {
      cout << "prepare failed: " << error << Qt::endl;
      return false;
    }
    // The timer keeps running, so `pdf` below holds pagination plus export, the same span that
    // `base` measures. With 40 ms here and 100 ms there, the export took 60.
    paginate.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    if (!ExportRptPdf(engine.Document(), out, &error)) {
      cout << "pdf failed: " << error << Qt::endl;
      return false;
    }
    pdf.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    pdfBytes = QFileInfo(out).size();
    pages = engine.Document().PageCount();
    return true;
  };
  auto baseline = [&]() -> bool {
    TRptEngine engine;
    FillData(engine, rows);
    QString error;
    QElapsedTimer timer;
    timer.start();
    // DirectPdf draws from the engine's document, so it runs only once Prepare has succeeded.
    if (!engine.Prepare(tpl, &error) || !DirectPdf(engine.Document(), direct)) {
      cout << "direct pdf failed" << Qt::endl;
      return false;
    }
    base.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    baseBytes = QFileInfo(direct).size();
    return true;
  };
  const QString loadBefore = LoadAverage();
  for (int k = 0; k < repeat; ++k) {
    // && evaluates left to right, so the order of the operands is the order of the runs; a failing
    // first arm skips the second.
    const bool ok = k % 2 == 0 ? program() && baseline() : baseline() && program();
    if (!ok) return 1;
  }
  const double p = Median(pdf), b = Median(base);
  // A ratio above 1 means the program's export is slower or its file larger than the direct one; a
  // zero baseline prints 0 instead of dividing.
  cout << "rows=" << rows << " pages=" << pages << " runs=" << repeat << " load=" << loadBefore << " / "
       << LoadAverage() << " paginate_ms=" << Median(paginate) << " pdf_ms=" << p << " direct_ms=" << b
       << " time_ratio=" << (b > 0 ? p / b : 0) << " pdf_bytes=" << pdfBytes << " direct_bytes=" << baseBytes
       << " size_ratio=" << (baseBytes > 0 ? double(pdfBytes) / double(baseBytes) : 0) << Qt::endl;
  QFile::remove(direct);
  return 0;
}
