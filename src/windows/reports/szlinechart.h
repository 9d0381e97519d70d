#pragma once
// Line chart of a statistics result: one line per figure, x in dataset-row order, labels thinned.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtCharts/QChartView>
#include <optional>
#include <vector>

class ClientDataSet;
class QLineSeries;

struct TSzChartLine {
  QString Name;  // object name of the line
  QString Title;  // legend text
  QString Field;  // value field of the dataset
};

class TSzLineChart : public QChartView {
  Q_OBJECT
 public:
  explicit TSzLineChart(QWidget* parent = nullptr);

  void SetLines(const QList<TSzChartLine>& lines);
  const QList<TSzChartLine>& Lines() const { return lines_; }

  // Rebuilds every line from the dataset's current view: point i is record i + 1 with its value drawn
  // from the fixed-point figure; a NULL value leaves a gap. A closed or empty dataset leaves the axes.
  void Bind(const ClientDataSet& cds, const QString& labelField);
  // Removes every line and point; the axes stay.
  void Unbind();

  // Depth look: a shadow behind the lines and wider pens; no point moves.
  void Set3D(bool on);
  bool Is3D() const { return depth_; }

  int PointCount() const { return static_cast<int>(labels_.size()); }
  // Value of line `line` at point i; nullopt for a gap.
  std::optional<double> Value(int line, int i) const;
  const QStringList& Labels() const { return labels_; }
  // Labels shown under the x axis (every k-th point).
  QStringList ShownLabels() const;
  // The drawn pieces of a line (one per run of points without a gap).
  QList<QLineSeries*> Segments(int line) const;

 private:
  void BuildAxes(double minY, double maxY);
  void ApplyPens();

  QList<TSzChartLine> lines_;
  QStringList labels_;
  std::vector<std::vector<std::optional<double>>> values_;
  QList<QList<QLineSeries*>> segments_;
  bool depth_ = false;
};
