#pragma once
// Embedded preview of a prepared report: pages one below another on a grey ground, zoom from 10%
// to 500% set from code. No outline, no thumbnails.

#include "lib/report/reportdocument.h"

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

  // Zero-based page at the top of the view; ShowPage scrolls a page there.
  int CurrentPage() const;
  void ShowPage(int index);

  // Page rectangle inside the canvas, in pixels at the current zoom.
  QRect PageRect(int index) const;
  double PixelsPerMm() const;

 private:
  friend class TRptPreviewCanvas;
  void Relayout();

  std::unique_ptr<TRptDocument> doc_;
  double zoom_ = 1.0;
  TRptPreviewCanvas* canvas_ = nullptr;
  std::vector<QRect> pageRects_;
};
