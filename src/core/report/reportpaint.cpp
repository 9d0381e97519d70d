#include "core/report/reportpaint.h"

#include "core/fileio/safefile.h"
#include "core/report/reportengine.h"

#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

QFont RptQFont(const TRptFont& font, double pointSize) {
  QFont f;
  f.setFamilies(RptFontFamilies(font.family));
  f.setPointSizeF(std::max(0.1, pointSize));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStyleStrategy(QFont::PreferOutline);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

namespace {

// Frames of a page are collected and drawn together: coinciding or adjoining sides of the same pen
// become one line, so a border that two cells share is stroked once and a grid is a few long lines;
// a frame whose four sides touch no other is one rectangle. Square caps on the lines and mitred
// corners on the rectangle cover exactly what four separately drawn sides covered; pens of about a
// device pixel or less are drawn by the raster engine without joins, so there the four sides stay
// lines (screen preview), while PDF and print get the rectangle. A fill or picture
// that would cover a side still waiting is painted only after the waiting sides, so that it hides
// them as before.
class FrameBatch {
 public:
  FrameBatch(QPainter& p, double pxPerMm) : p_(p), pxPerMm_(pxPerMm) {}

  void Add(const QRectF& r, const TRptFrame& f) {
    if (!f.Any()) return;
    const double w = std::max(0.5, f.width * pxPerMm_);
    const int owner = static_cast<int>(owners_.size());
    owners_.push_back({r, f.color, w, f.left && f.top && f.right && f.bottom && r.width() > 0 && r.height() > 0});
    const QRgb c = f.color.rgba();
    if (f.left) sides_.push_back({true, r.left(), r.top(), r.bottom(), c, w, owner});
    if (f.top) sides_.push_back({false, r.top(), r.left(), r.right(), c, w, owner});
    if (f.right) sides_.push_back({true, r.right(), r.top(), r.bottom(), c, w, owner});
    if (f.bottom) sides_.push_back({false, r.bottom(), r.left(), r.right(), c, w, owner});
  }

  // Draws the waiting sides when `area` would paint over one of them.
  void BeforeCovering(const QRectF& area) {
    for (const Side& s : sides_) {
      const double h = s.width / 2;
      const QRectF stroke = s.vertical ? QRectF(s.pos - h, s.from - h, s.width, s.to - s.from + s.width)
                                       : QRectF(s.from - h, s.pos - h, s.to - s.from + s.width, s.width);
      if (stroke.intersects(area)) {
        Flush();
        return;
      }
    }
  }

  void Flush() {
    if (sides_.empty()) return;
    // Runs of sides on one line with one pen, touching or overlapping, merged.
    auto key = [](double v) { return std::llround(v * 64); };
    // The keys are worked out once per side, not in every comparison.
    struct SortKey {
      bool vertical;
      long long pos;
      QRgb color;
      long long width;
      double from;
      size_t index;
    };
    std::vector<SortKey> keys;
    keys.reserve(sides_.size());
    for (size_t i = 0; i < sides_.size(); ++i) {
      const Side& x = sides_[i];
      keys.push_back({x.vertical, key(x.pos), x.color, key(x.width), x.from, i});
    }
    std::sort(keys.begin(), keys.end(), [](const SortKey& x, const SortKey& y) {
      return std::tie(x.vertical, x.pos, x.color, x.width, x.from, x.index) <
             std::tie(y.vertical, y.pos, y.color, y.width, y.from, y.index);
    });
    std::vector<size_t> order;
    order.reserve(keys.size());
    for (const SortKey& k : keys) order.push_back(k.index);
    struct Run {
      Side line;
      int contributors = 0;
      int lastOwner = -1;
    };
    std::vector<Run> runs;
    std::vector<int> runOf(sides_.size(), -1);
    for (size_t i : order) {
      const Side& s = sides_[i];
      if (!runs.empty()) {
        Run& last = runs.back();
        const Side& l = last.line;
        if (l.vertical == s.vertical && key(l.pos) == key(s.pos) && l.color == s.color &&
            key(l.width) == key(s.width) && key(s.from) <= key(l.to)) {
          last.line.to = std::max(l.to, s.to);
          ++last.contributors;
          last.lastOwner = std::max(last.lastOwner, s.owner);
          runOf[i] = static_cast<int>(runs.size() - 1);
          continue;
        }
      }
      runs.push_back({s, 1, s.owner});
      runOf[i] = static_cast<int>(runs.size() - 1);
    }
    // A full frame whose four runs are its own sides alone: one rectangle.
    std::vector<int> soleSides(owners_.size(), 0);
    for (size_t i = 0; i < sides_.size(); ++i) {
      if (runs[static_cast<size_t>(runOf[i])].contributors == 1) ++soleSides[static_cast<size_t>(sides_[i].owner)];
    }
    struct Stroke {
      int order;
      int run;  // >= 0: a line
      int owner;  // >= 0: a rectangle
    };
    std::vector<Stroke> strokes;
    std::vector<bool> inRect(runs.size(), false);
    const double scale = std::sqrt(std::abs(p_.deviceTransform().determinant()));
    auto asRect = [&](size_t o) { return owners_[o].full && soleSides[o] == 4 && owners_[o].width * scale > 1.5; };
    for (size_t o = 0; o < owners_.size(); ++o) {
      if (asRect(o)) strokes.push_back({static_cast<int>(o), -1, static_cast<int>(o)});
    }
    for (size_t i = 0; i < sides_.size(); ++i) {
      if (asRect(static_cast<size_t>(sides_[i].owner))) inRect[static_cast<size_t>(runOf[i])] = true;
    }
    for (size_t r = 0; r < runs.size(); ++r) {
      if (!inRect[r]) strokes.push_back({runs[r].lastOwner, static_cast<int>(r), -1});
    }
    // Where strokes of different pens meet, the later frame stays on top, as when drawn one by one.
    std::stable_sort(strokes.begin(), strokes.end(),
                     [](const Stroke& a, const Stroke& b) { return a.order < b.order; });
    p_.save();
    p_.setBrush(Qt::NoBrush);
    for (const Stroke& st : strokes) {
      if (st.owner >= 0) {
        const Owner& o = owners_[static_cast<size_t>(st.owner)];
        QPen pen(o.color);
        pen.setWidthF(o.width);
        pen.setJoinStyle(Qt::MiterJoin);
        p_.setPen(pen);
        p_.drawRect(o.rect);
      } else {
        const Side& l = runs[static_cast<size_t>(st.run)].line;
        QPen pen(QColor::fromRgba(l.color));
        pen.setWidthF(l.width);
        pen.setCapStyle(Qt::SquareCap);
        p_.setPen(pen);
        p_.drawLine(l.vertical ? QLineF(l.pos, l.from, l.pos, l.to) : QLineF(l.from, l.pos, l.to, l.pos));
      }
    }
    p_.restore();
    sides_.clear();
    owners_.clear();
  }

 private:
  struct Side {
    bool vertical;
    double pos, from, to;  // device pixels: x (vertical) or y, and the span along the line
    QRgb color;
    double width;
    int owner;
  };
  struct Owner {
    QRectF rect;
    QColor color;
    double width;
    bool full;
  };
  QPainter& p_;
  double pxPerMm_;
  std::vector<Side> sides_;
  std::vector<Owner> owners_;
};

int TextFlags(const TRptPrimitive& t) {
  int flags = 0;
  switch (t.halign) {
    case TRptHAlign::Left: flags |= Qt::AlignLeft; break;
    case TRptHAlign::Center: flags |= Qt::AlignHCenter; break;
    case TRptHAlign::Right: flags |= Qt::AlignRight; break;
  }
  switch (t.valign) {
    case TRptVAlign::Top: flags |= Qt::AlignTop; break;
    case TRptVAlign::Center: flags |= Qt::AlignVCenter; break;
    case TRptVAlign::Bottom: flags |= Qt::AlignBottom; break;
  }
  if (t.wordWrap) flags |= Qt::TextWordWrap;
  return flags;
}

}  // namespace

void PaintRptPage(QPainter& p, const TRptDocPage& page, double pxPerMm, QPointF origin) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const double dpiY = p.device() ? p.device()->logicalDpiY() : 96.0;
  auto toPx = [&](const QRectF& mm) {
    return QRectF(origin.x() + mm.x() * pxPerMm, origin.y() + mm.y() * pxPerMm, mm.width() * pxPerMm,
                  mm.height() * pxPerMm);
  };
  FrameBatch frames(p, pxPerMm);
  for (const TRptPrimitive& prim : page.primitives) {
    const QRectF r = toPx(prim.rect);
    switch (prim.kind) {
      case TRptPrimKind::Line: {
        QPen pen(prim.lineColor);
        pen.setWidthF(std::max(0.5, prim.lineWidth * pxPerMm));
        p.setPen(pen);
        p.drawLine(r.topLeft(), r.bottomRight());
        break;
      }
      case TRptPrimKind::Rect:
        if (prim.fill.isValid()) {
          frames.BeforeCovering(r);
          p.fillRect(r, prim.fill);
        }
        frames.Add(r, prim.frame);
        break;
      case TRptPrimKind::Picture:
        if (prim.fill.isValid() || !prim.image.isNull()) frames.BeforeCovering(r);
        if (prim.fill.isValid()) p.fillRect(r, prim.fill);
        if (!prim.image.isNull()) {
          QRectF target = r;
          if (prim.keepAspect) {
            const QSizeF s = QSizeF(prim.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
            target = QRectF(r.center().x() - s.width() / 2, r.center().y() - s.height() / 2, s.width(), s.height());
          }
          p.drawImage(target, prim.image);
        }
        frames.Add(r, prim.frame);
        break;
      case TRptPrimKind::Text: {
        if (prim.fill.isValid()) {
          frames.BeforeCovering(r);
          p.fillRect(r, prim.fill);
        }
        if (!prim.PrintedText().isEmpty()) {
          // Point size that gives the template's size in mm at this scale.
          const double px = prim.font.size / 72.0 * 25.4 * pxPerMm;
          p.setFont(RptQFont(prim.font, px * 72.0 / dpiY));
          p.setPen(prim.font.color.isValid() ? prim.font.color : QColor(Qt::black));
          const double pad = kRptTextPadding * pxPerMm;
          p.drawText(r.adjusted(pad, 0, -pad, 0), TextFlags(prim), prim.PrintedText());
        }
        frames.Add(r, prim.frame);
        break;
      }
    }
  }
  frames.Flush();
  p.restore();
}

bool ExportRptPdf(const TRptDocument& doc, const QString& path, QString* error, const QString& title) {
  SafeFileWriter file(path);
  if (!file.Open()) {
    if (error) *error = u"无法写入文件 %1：%2"_s.arg(path, file.errorString());
    return false;
  }
  constexpr int kResolution = 600;
  {
    QPdfWriter writer(&file);
    writer.setResolution(kResolution);
    writer.setTitle(title);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const double pxPerMm = kResolution / 25.4;
    QPainter painter;
    for (int i = 0; i < doc.PageCount(); ++i) {
      const TRptDocPage& page = doc.pages[static_cast<size_t>(i)];
      writer.setPageSize(QPageSize(QSizeF(page.width, page.height), QPageSize::Millimeter));
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      if (i == 0) {
        if (!painter.begin(&writer)) {
          if (error) *error = u"无法生成 PDF 文件 %1"_s.arg(path);
          file.Cancel();
          return false;
        }
      } else {
        writer.newPage();
      }
      PaintRptPage(painter, page, pxPerMm);
    }
    if (doc.PageCount() == 0) {
      // An empty report still gives a valid file with one blank page.
      painter.begin(&writer);
    }
    painter.end();
  }
  if (!file.Commit()) {
    if (error) *error = u"无法写入文件 %1：%2"_s.arg(path, file.errorString());
    return false;
  }
  return true;
}
