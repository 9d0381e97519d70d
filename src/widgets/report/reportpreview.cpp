/*
 * Shows a report's pages as a column on one canvas widget inside a scroll area. A new document or
 * zoom level first recomputes the page rectangles, which painting, scrolling and page lookup then
 * all read. The current page has two sources: scrolling by the user derives it from the view,
 * while scrolling from code sets it directly. Code that lays out again must therefore set the
 * current page afterwards, since resizing the canvas can move the scroll bar.
 */
#include "widgets/report/reportpreview.h"

#include "core/report/reportpaint.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace {
constexpr int kGap = 12;  // px between pages and around them
}

class TRptPreviewCanvas : public QWidget {
 public:
  explicit TRptPreviewCanvas(TRptPreview* owner) : QWidget(owner), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    p.fillRect(e->rect(), QColor(128, 128, 128));
    const double pxPerMm = owner_->PixelsPerMm();
    for (int i = 0; i < owner_->PageCount(); ++i) {
      const QRect r = owner_->PageRect(i);
      // Only pages touching the exposed area are painted, so a long report costs no more per
      // scroll step than a short one.
      if (!r.intersects(e->rect())) continue;
      p.fillRect(r.translated(2, 2), QColor(64, 64, 64));
      p.fillRect(r, Qt::white);
      p.save();
      // Keeps objects that overhang the paper from being drawn over the gap or a neighbouring
      // page.
      p.setClipRect(r);
      PaintRptPage(p, owner_->doc_->pages[static_cast<size_t>(i)], pxPerMm, r.topLeft());
      p.restore();
    }
  }

 private:
  TRptPreview* owner_;
};

TRptPreview::TRptPreview(QWidget* parent) : QScrollArea(parent), doc_(std::make_unique<TRptDocument>()) {
  canvas_ = new TRptPreviewCanvas(this);
  setWidget(canvas_);
  setWidgetResizable(false);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setBackgroundRole(QPalette::Dark);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { OnScrolled(); });
  Relayout();
}

TRptPreview::~TRptPreview() = default;

void TRptPreview::SetDocument(TRptDocument doc) {
  *doc_ = std::move(doc);
  Relayout();
  current_ = 0;
  ScrollTo(horizontalScrollBar()->value(), 0);
}

void TRptPreview::Clear() { SetDocument(TRptDocument()); }

void TRptPreview::SetZoom(double zoom) {
  const double z = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (z == zoom_) return;
  // Remembered before the layout, because a scroll bar change during Relayout reaches OnScrolled
  // with the flag down and may overwrite current_.
  const int page = current_;
  zoom_ = z;
  Relayout();
  if (pageRects_.empty()) return;
  const QRect r = pageRects_[static_cast<size_t>(page)];
  ScrollTo(r.center().x() - viewport()->width() / 2, r.center().y() - viewport()->height() / 2);
  current_ = page;
}

double TRptPreview::PixelsPerMm() const { return logicalDpiX() / 25.4 * zoom_; }

void TRptPreview::Relayout() {
  pageRects_.clear();
  const double pxPerMm = PixelsPerMm();
  int width = 0;
  int y = kGap;
  for (const TRptDocPage& page : doc_->pages) {
    const QSize s(qRound(page.width * pxPerMm), qRound(page.height * pxPerMm));
    // At 96 dpi and zoom 1, a 210 x 297 mm page becomes 794 x 1123 px; the first starts at y 12,
    // the second at 1147.
    pageRects_.emplace_back(QPoint(kGap, y), s);
    y += s.height() + kGap;
    width = std::max(width, s.width());
  }
  // Centre narrower pages on the widest one.
  for (QRect& r : pageRects_) r.moveLeft(kGap + (width - r.width()) / 2);
  // y already includes the gap below the last page; the maximum matters only without pages, when y
  // is a single gap.
  canvas_->resize(width + 2 * kGap, std::max(y, 2 * kGap));
  canvas_->update();
}

QRect TRptPreview::PageRect(int index) const {
  if (index < 0 || index >= static_cast<int>(pageRects_.size())) return {};
  return pageRects_[static_cast<size_t>(index)];
}

void TRptPreview::ScrollTo(int x, int y) {
  scrolling_ = true;
  horizontalScrollBar()->setValue(x);
  verticalScrollBar()->setValue(y);
  scrolling_ = false;
}

void TRptPreview::OnScrolled() {
  if (!scrolling_) current_ = PageInView();
}

int TRptPreview::PageInView() const {
  const int n = static_cast<int>(pageRects_.size());
  if (n == 0) return 0;
  const QScrollBar* bar = verticalScrollBar();
  // A short last page may never fill most of the view, so reaching the end selects it outright.
  if (bar->maximum() > 0 && bar->value() >= bar->maximum()) return n - 1;
  const int top = bar->value();
  const int bottom = top + viewport()->height();
  const int centre = (top + bottom) / 2;
  int best = 0;
  int bestShown = -1;
  int bestDistance = 0;
  for (int i = 0; i < n; ++i) {
    const QRect& r = pageRects_[static_cast<size_t>(i)];
    // With a view from 900 to 1500 and pages at 12..1135 and 1147..2270, the pages show 235 and
    // 353 px, so the second wins. The result is cut to zero for pages outside the view.
    const int shown = std::max(0, std::min(bottom, r.bottom() + 1) - std::max(top, r.top()));
    const int distance = std::abs(r.center().y() - centre);
    if (shown > bestShown || (shown == bestShown && distance < bestDistance)) {
      best = i;
      bestShown = shown;
      bestDistance = distance;
    }
  }
  return best;
}

void TRptPreview::ShowPage(int index) {
  if (pageRects_.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(pageRects_.size()) - 1);
  ScrollTo(horizontalScrollBar()->value(), pageRects_[static_cast<size_t>(index)].top() - kGap);
  // Set after scrolling, as the bar stops at its maximum and the requested page may not reach the
  // top.
  current_ = index;
}
