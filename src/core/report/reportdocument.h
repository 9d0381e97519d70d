#pragma once
// The prepared report: pages of positioned primitives. Every output (preview, PDF, printer, image
// and the row-based exports) is drawn from it. Each primitive remembers where it came from: the
// template object, the band, the band's printing (instance) and the dataset row.

#include "core/foundation/decimal.h"
#include "core/report/reporttemplate.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

enum class TRptPrimKind { Text, Line, Rect, Picture };

struct TRptPrimitive {
  TRptPrimKind kind = TRptPrimKind::Text;
  QRectF rect;  // mm, from the page's top left corner (margins included)

  // Text: the full text (the row-based exports write it); `printed` is what the pages show when it
  // differs (a number too wide for its cell as "#" marks, a text cut at the end, wrapped lines).
  QString text;
  std::optional<QString> printed;
  const QString& PrintedText() const { return printed ? *printed : text; }
  // The value behind `text` when the text is one expression giving a number (exports write a number
  // cell with the printed format).
  std::optional<Decimal> number;
  TRptFont font;
  TRptHAlign halign = TRptHAlign::Left;
  TRptVAlign valign = TRptVAlign::Center;
  bool wordWrap = true;
  // Text, Rect, Picture
  TRptFrame frame;
  QColor fill;
  // Line: from rect.topLeft() to rect.bottomRight()
  double lineWidth = 0.2;
  QColor lineColor = Qt::black;
  // Picture
  QImage image;
  bool keepAspect = true;

  // Source
  QString objectName;
  QString bandName;
  TRptBandType bandType = TRptBandType::MasterData;
  int bandInstance = -1;  // running number of the band printing within the document
  QString dataSet;  // dataset of the data band that printed it (empty elsewhere)
  int row = -1;  // row of that dataset, -1 outside data bands
};

// One printing of a band on a page: the rows writers (HTML, XLS) start from.
struct TRptBandInstance {
  int instance = -1;
  QString bandName;
  TRptBandType bandType = TRptBandType::MasterData;
  QString dataSet;
  int row = -1;
  double top = 0;  // mm from the page top
  double height = 0;  // mm
};

struct TRptDocPage {
  double width = 210, height = 297;  // mm
  std::vector<TRptPrimitive> primitives;
  std::vector<TRptBandInstance> bands;  // in printing order
};

struct TRptDocument {
  std::vector<TRptDocPage> pages;
  QStringList warnings;  // missing datasets or fields and run-time faults, each once
  int PageCount() const { return static_cast<int>(pages.size()); }
  void Clear() {
    pages.clear();
    warnings.clear();
  }
};
