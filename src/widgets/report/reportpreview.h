#pragma once
// Embedded preview of a prepared report: pages one below another on a grey ground, zoom from 10%
// to 500% set from code. No outline, no thumbnails.

#include "core/report/reportdocument.h"

#include <QScrollArea>
#include <memory>

class TRptPreviewCanvas;

class TRptPreview : public QScrollArea {
  Q_OBJECT

 public:
  static constexpr double kMinZoom = 0.1;
  static constexpr double kMaxZoom = 5.0;

  explicit TRptPreview(QWidget* parent = nullptr);
  ~TRptPreview() override;

  void SetDocument(TRptDocument doc);
  void Clear();
  const TRptDocument& Document() const { return *doc_; }
  int PageCount() const { return doc_->PageCount(); }

  // 1.0 is 100%; values outside 10%..500% are held at the nearer bound.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }

  // Zero-based page the operator is on: the one filling most of the view (the one nearest the
  // view's centre among equals; the last one when scrolled to the end), or the page last shown by
  // ShowPage. ShowPage scrolls a page's top to the top of the view; a zoom change keeps the current
  // page, centred.
  int CurrentPage() const { return current_; }
  void ShowPage(int index);

  // Page rectangle inside the canvas, in pixels at the current zoom.
  QRect PageRect(int index) const;
  double PixelsPerMm() const;

 private:
  friend class TRptPreviewCanvas;
  void Relayout();
  void ScrollTo(int x, int y);
  void OnScrolled();
  int PageInView() const;

  std::unique_ptr<TRptDocument> doc_;
  double zoom_ = 1.0;
  TRptPreviewCanvas* canvas_ = nullptr;
  std::vector<QRect> pageRects_;
  int current_ = 0;
  bool scrolling_ = false;  // scroll set from code: the current page is already known
};
