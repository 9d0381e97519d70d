#pragma once
// The designer's drawing of a template: the page with its bands stacked from the top margin, each
// band a caption strip over its body, and the band's objects drawn as they print (texts show their
// expressions). The scene reads the template and reports what the mouse changed; it never edits
// the template itself.

#include "core/report/reporttemplate.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

// An object of the template by position: band index and index within the band.
struct TRptObjRef {
  int band = -1;
  int object = -1;
  bool operator==(const TRptObjRef&) const = default;
  auto operator<=>(const TRptObjRef&) const = default;
};

// A geometry change made with the mouse; `toBand` differs from `ref.band` when the object was
// dropped on another band.
struct TRptObjMove {
  TRptObjRef ref;
  int toBand = -1;
  double left = 0, top = 0, width = 0, height = 0;  // mm
};

class TRptDesignScene;

class TRptDesignBandItem : public QGraphicsItem {
 public:
  TRptDesignBandItem(TRptDesignScene* scene, int band);
  int BandIndex() const { return band_; }
  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

 private:
  bool OnBottomEdge(const QPointF& pos) const;

  TRptDesignScene* scene_;
  int band_;
  double bodyHeight_;  // px, follows the mouse while the bottom edge is dragged
  bool resizing_ = false;
};

class TRptDesignObjectItem : public QGraphicsItem {
 public:
  TRptDesignObjectItem(TRptDesignScene* scene, TRptObjRef ref, const TRptObject& object);
  TRptObjRef Ref() const { return ref_; }
  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  // Size in px, as shown (changes while the corner is dragged).
  QSizeF Size() const { return size_; }
  bool WasResized() const { return resized_; }

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
  void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
  // A selected object stands above the others, so its grips win where objects overlap.
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

 private:
  bool OnCorner(const QPointF& pos) const;

  TRptDesignScene* scene_;
  TRptObjRef ref_;
  std::unique_ptr<TRptObject> object_;
  QImage image_;
  QSizeF size_;
  bool resizing_ = false;
  bool resized_ = false;
};

class TRptDesignScene : public QGraphicsScene {
 public:
  static constexpr double kPxPerMm = 4.0;
  static constexpr double kCaptionPx = 18.0;
  static constexpr double kGapPx = 6.0;
  static constexpr double kGridMm = 0.5;  // mouse results snap to this grid

  explicit TRptDesignScene(QObject* parent = nullptr);

  // Redraws everything from `tpl` (kept by reference until the next call) and selects `selected`.
  void Rebuild(const TRptTemplate* tpl, const std::vector<TRptObjRef>& selected, int selectedBand);
  const TRptTemplate* Template() const { return tpl_; }

  // Scene geometry of the drawing.
  QRectF BandBodyRect(int band) const;
  QRectF BandCaptionRect(int band) const;
  QRectF ObjectSceneRect(TRptObjRef ref) const;
  // Band whose caption or body (with the gap below it) holds the height `y`; the nearest one
  // above or below when none does; -1 without bands.
  int BandAtY(double y) const;

  TRptDesignObjectItem* ObjectItem(TRptObjRef ref) const;
  TRptDesignBandItem* BandItem(int band) const;
  std::vector<TRptObjRef> SelectedObjects() const;
  // Selected band item, -1 when none is.
  int SelectedBand() const;

  static double SnapMm(double mm);

  // Hooks to the designer.
  std::function<void(const std::vector<TRptObjMove>&)> onObjectsChanged;
  std::function<void(int band, double heightMm)> onBandHeightChanged;
  std::function<void(TRptObjRef)> onObjectDoubleClicked;
  std::function<void(int band)> onBandDoubleClicked;
  // A click into a band's body where no object is (position in mm inside the band).
  std::function<void(int band, QPointF mm)> onBodyClicked;

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  friend class TRptDesignBandItem;
  friend class TRptDesignObjectItem;
  void Layout();

  const TRptTemplate* tpl_ = nullptr;
  std::vector<double> bodyTops_;  // px, per band
  std::vector<TRptDesignBandItem*> bandItems_;
  std::vector<std::vector<TRptDesignObjectItem*>> objectItems_;
  std::vector<std::pair<TRptDesignObjectItem*, QPointF>> pressPositions_;
  // Work that rebuilds the scene runs after the event has left the items.
  std::function<void()> pending_;
  bool pressed_ = false;
};
