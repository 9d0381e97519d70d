/*
 * Lays out the pages of a report one below another in a scroll area and paints them on a child
 * canvas. Relayout turns the millimetre page sizes into pixel rectangles, and painting,
 * CurrentPage and ShowPage all work from those rectangles. Code that changes the document or the
 * zoom must therefore run Relayout before it scrolls or asks for a page.
 */
#include "lib/report/reportpreview.h"

#include "lib/report/reportpaint.h"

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
      if (!r.intersects(e->rect())) continue;
      p.fillRect(r.translated(2, 2), QColor(64, 64, 64));
      p.fillRect(r, Qt::white);
      p.save();
      // Clipping keeps objects that reach past the page edge off the grey ground; restore() lifts
      // the clip before the next page's shadow is drawn.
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
  Relayout();
}

TRptPreview::~TRptPreview() = default;

void TRptPreview::SetDocument(TRptDocument doc) {
  *doc_ = std::move(doc);
  Relayout();
  verticalScrollBar()->setValue(0);
}

void TRptPreview::Clear() { SetDocument(TRptDocument()); }

void TRptPreview::SetZoom(double zoom) {
  const double z = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (z == zoom_) return;
  // Must be read before zoom_ changes, because it compares the scroll position with the old
  // rectangles.
  const int page = CurrentPage();
  zoom_ = z;
  Relayout();
  ShowPage(page);
}

// At 96 dpi and zoom 1.0 this is about 3.78, so a 210 mm wide page becomes 794 px.
double TRptPreview::PixelsPerMm() const { return logicalDpiX() / 25.4 * zoom_; }

void TRptPreview::Relayout() {
  pageRects_.clear();
  const double pxPerMm = PixelsPerMm();
  int width = 0;
  int y = kGap;
  for (const TRptDocPage& page : doc_->pages) {
    const QSize s(qRound(page.width * pxPerMm), qRound(page.height * pxPerMm));
    pageRects_.emplace_back(QPoint(kGap, y), s);
    y += s.height() + kGap;
    width = std::max(width, s.width());
  }
  // Centre narrower pages on the widest one.
  for (QRect& r : pageRects_) r.moveLeft(kGap + (width - r.width()) / 2);
  // y already includes the gap below the last page; with no pages the canvas is 24 x 24 px.
  canvas_->resize(width + 2 * kGap, std::max(y, 2 * kGap));
  canvas_->update();
}

QRect TRptPreview::PageRect(int index) const {
  if (index < 0 || index >= static_cast<int>(pageRects_.size())) return {};
  return pageRects_[static_cast<size_t>(index)];
}

int TRptPreview::CurrentPage() const {
  // The last page whose top has reached the top of the view.
  const int top = verticalScrollBar()->value();
  int current = 0;
  for (int i = 0; i < static_cast<int>(pageRects_.size()); ++i) {
    if (pageRects_[static_cast<size_t>(i)].top() - kGap <= top) current = i;
  }
  return current;
}

void TRptPreview::ShowPage(int index) {
  if (pageRects_.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(pageRects_.size()) - 1);
  // The scroll bar limits the value to its range, so a short last page may stop below the top.
  verticalScrollBar()->setValue(pageRects_[static_cast<size_t>(index)].top() - kGap);
}
