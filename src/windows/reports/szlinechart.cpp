/*
 * Turns dataset records into line series that break at empty values, and rebuilds the axes around
 * them. SetLines stores the line definitions and clears the drawing; Bind then reads labels and
 * values, cuts each line into runs, adds the series, and finishes with BuildAxes and ApplyPens.
 * The outer index of lines_, values_ and segments_ is the same line number, while labels_ sets the
 * point count that axes and pens rely on.
 */
#include "windows/reports/szlinechart.h"

#include "core/dataset/clientdataset.h"
#include "core/foundation/decimal.h"

#include <QGraphicsDropShadowEffect>
#include <QSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxShownLabels = 12;

const QColor kLineColors[] = {QColor(0, 90, 200), QColor(220, 60, 40), QColor(40, 160, 60), QColor(150, 80, 180),
                              QColor(230, 150, 0)};

// Decimal is matched by its exact type id, because canConvert alone also accepts types that merely
// convert to it. Text that is no number becomes a gap, not a zero.
std::optional<double> ChartValue(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return std::nullopt;
  if (v.canConvert<Decimal>() && v.userType() == qMetaTypeId<Decimal>()) return v.value<Decimal>().ToDouble();
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (!ok) return std::nullopt;
  return d;
}

}  // namespace

TSzLineChart::TSzLineChart(QWidget* parent) : QChartView(parent) {
  auto* c = new QChart;
  c->setTitle(u"折线图"_s);
  c->legend()->setAlignment(Qt::AlignBottom);
  setChart(c);
  setRenderHint(QPainter::Antialiasing);
  BuildAxes(0, 1);
}

void TSzLineChart::SetLines(const QList<TSzChartLine>& lines) {
  lines_ = lines;
  Unbind();
}

// removeAllSeries deletes the series objects, so segments_ must be emptied before BuildAxes walks
// it. values_ keeps one empty list per line, which lets Bind index it directly.
void TSzLineChart::Unbind() {
  chart()->removeAllSeries();
  segments_.clear();
  labels_.clear();
  values_.assign(lines_.size(), {});
  BuildAxes(0, 1);
}

void TSzLineChart::Bind(const ClientDataSet& cds, const QString& labelField) {
  Unbind();
  if (!cds.Active()) return;
  const int n = cds.RecordCount();
  const Field* lf = cds.FindField(labelField);
  labels_.reserve(n);
  for (int i = 0; i < n; ++i) labels_ << (lf ? cds.DisplayTextAt(i, lf->Index()) : QString::number(i + 1));
  double minY = 0, maxY = 0;
  bool any = false;
  for (int l = 0; l < lines_.size(); ++l) {
    const Field* f = cds.FindField(lines_[l].Field);
    auto& vals = values_[l];
    vals.assign(n, std::nullopt);
    if (f)
      for (int i = 0; i < n; ++i) {
        vals[i] = ChartValue(cds.ValueAt(i, f->Index()));
        if (vals[i]) {
          // The first value found seeds both bounds, so the starting zeros never count as data.
          minY = any ? std::min(minY, *vals[i]) : *vals[i];
          maxY = any ? std::max(maxY, *vals[i]) : *vals[i];
          any = true;
        }
      }
  }
  // One series per run of points without a gap; the first carries the legend entry.
  QList<QLineSeries*> all;
  for (int l = 0; l < lines_.size(); ++l) {
    QList<QLineSeries*> segs;
    QList<QPointF> run;
    // Values 3, 5, NULL, 7 give two series, (0,3)-(1,5) and (3,7), the second named with the
    // suffix _1. With force, a line without values still gets one empty series and so keeps its
    // legend entry.
    auto flush = [&](bool force) {
      if (run.isEmpty() && !(force && segs.isEmpty())) return;
      auto* s = new QLineSeries;
      s->setObjectName(segs.isEmpty() ? lines_[l].Name : lines_[l].Name + u"_"_s + QString::number(segs.size()));
      s->setName(lines_[l].Title);
      s->replace(run);
      segs << s;
      run.clear();
    };
    const auto& vals = values_[l];
    for (int i = 0; i < n; ++i) {
      if (vals[i]) run << QPointF(i, *vals[i]);
      else flush(false);
    }
    flush(true);
    segments_ << segs;
    all << segs;
  }
  // Series must be in the chart before BuildAxes attaches axes to them and before their legend
  // markers can be looked up.
  for (QLineSeries* s : all) chart()->addSeries(s);
  BuildAxes(any ? minY : 0, any ? maxY : 1);
  for (int l = 0; l < segments_.size(); ++l)
    for (int k = 1; k < segments_[l].size(); ++k)
      for (QLegendMarker* m : chart()->legend()->markers(segments_[l][k])) m->setVisible(false);
  ApplyPens();
}

void TSzLineChart::BuildAxes(double minY, double maxY) {
  // removeAxis hands ownership back to the caller, hence the delete.
  for (QAbstractAxis* a : chart()->axes()) {
    chart()->removeAxis(a);
    delete a;
  }
  auto* x = new QCategoryAxis;
  x->setObjectName(u"AxisX"_s);
  x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  const int n = PointCount();
  // Half a step of room on both sides, so that the first and last labels are not cut.
  x->setRange(-0.5, std::max(0.5, n - 0.5));
  if (n > 0) {
    // Division rounded up: 12 points give step 1, 13 give step 2 and seven labels, so
    // kMaxShownLabels is not exceeded.
    const int step = (n + kMaxShownLabels - 1) / kMaxShownLabels;
    QSet<QString> used;
    for (int i = 0; i < n; i += step) {
      QString label = labels_[i];
      // Category labels must differ; equal names (two partners) get invisible padding.
      while (used.contains(label)) label += u'\u200b';
      used.insert(label);
      x->append(label, i);
    }
  }
  x->setLabelsAngle(n > 6 ? -45 : 0);
  auto* y = new QValueAxis;
  y->setObjectName(u"AxisY"_s);
  // A flat line needs some height: values all 5 give a top of 6 and, with zero included below, a
  // range of 0 to 6 before rounding.
  if (maxY <= minY) maxY = minY + 1;
  y->setRange(std::min(0.0, minY), maxY);
  y->applyNiceNumbers();
  chart()->addAxis(x, Qt::AlignBottom);
  chart()->addAxis(y, Qt::AlignLeft);
  for (const auto& segs : segments_)
    for (QLineSeries* s : segs) {
      s->attachAxis(x);
      s->attachAxis(y);
    }
}

void TSzLineChart::ApplyPens() {
  for (int l = 0; l < segments_.size(); ++l) {
    // The colour follows the line, not the segment, so the pieces of a broken line match; the
    // sixth line starts the colours again.
    QPen pen(kLineColors[l % std::size(kLineColors)]);
    pen.setWidth(depth_ ? 4 : 2);
    for (QLineSeries* s : segments_[l]) {
      s->setPen(pen);
      s->setPointsVisible(PointCount() <= 60);
    }
  }
}

void TSzLineChart::Set3D(bool on) {
  depth_ = on;
  if (on) {
    auto* shadow = new QGraphicsDropShadowEffect;
    shadow->setOffset(4, 4);
    shadow->setBlurRadius(4);
    shadow->setColor(QColor(0, 0, 0, 120));
    // Without its own background the chart's lines, grid and texts cast the shadow.
    chart()->setBackgroundVisible(false);
    chart()->setGraphicsEffect(shadow);
  } else {
    // The chart item owns the effect and deletes the old one when another or null is set.
    chart()->setGraphicsEffect(nullptr);
    chart()->setBackgroundVisible(true);
  }
  ApplyPens();
}

std::optional<double> TSzLineChart::Value(int line, int i) const {
  if (line < 0 || line >= static_cast<int>(values_.size())) return std::nullopt;
  const auto& v = values_[line];
  if (i < 0 || i >= static_cast<int>(v.size())) return std::nullopt;
  return v[i];
}

// Removes the padding that BuildAxes adds to equal names.
QStringList TSzLineChart::ShownLabels() const {
  QStringList out;
  for (QAbstractAxis* a : chart()->axes(Qt::Horizontal))
    if (auto* c = qobject_cast<QCategoryAxis*>(a))
      for (const QString& l : c->categoriesLabels()) out << QString(l).remove(u'\u200b');
  return out;
}

QList<QLineSeries*> TSzLineChart::Segments(int line) const {
  return line >= 0 && line < segments_.size() ? segments_[line] : QList<QLineSeries*>();
}
