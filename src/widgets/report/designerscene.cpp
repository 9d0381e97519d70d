/*
 * Shows a template as graphics items, one for each band and object, on a sheet of paper, and turns
 * mouse gestures into callbacks. The template is only read: a drag changes the items, and on
 * release the scene works out the new places and sizes and reports them. Rebuild() deletes all
 * items and creates them anew, so item handlers do not call out themselves; they leave a function
 * in pending_, which the scene runs once Qt has delivered the event. The template measures in
 * millimetres, the items in scene units, kPx to the millimetre.
 */
#include "widgets/report/designerscene.h"

#include "core/report/reportpaint.h"
#include "widgets/report/designercommon.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>

namespace {

constexpr double kPx = TRptDesignScene::kPxPerMm;
constexpr double kEdgePx = 4.0;  // grip distance of a band's bottom edge
constexpr double kHandlePx = 6.0;  // size of an object's resize corner

// Describes an object as a primitive for the report painter, placed at the item's own origin. The
// size is passed in rather than read from the object, so a resize in progress is drawn at its
// current size. Text goes in as written, with its expressions unevaluated.
TRptPrimitive PrimitiveOf(const TRptObject& o, const QImage& image, QSizeF sizeMm) {
  TRptPrimitive p;
  p.rect = QRectF(QPointF(0, 0), sizeMm);
  p.frame = o.Frame();
  p.fill = o.Fill();
  switch (o.Kind()) {
    case TRptObjectKind::Text: {
      const auto& t = static_cast<const TRptText&>(o);
      p.kind = TRptPrimKind::Text;
      p.text = t.Text();
      p.font = t.Font();
      p.halign = t.HAlign();
      p.valign = t.VAlign();
      p.wordWrap = t.WordWrap();
      break;
    }
    case TRptObjectKind::Line: {
      const auto& l = static_cast<const TRptLine&>(o);
      p.kind = TRptPrimKind::Line;
      p.lineWidth = l.LineWidth();
      p.lineColor = l.Color();
      break;
    }
    case TRptObjectKind::Rect: p.kind = TRptPrimKind::Rect; break;
    case TRptObjectKind::Picture:
      p.kind = TRptPrimKind::Picture;
      p.image = image;
      p.keepAspect = static_cast<const TRptPicture&>(o).KeepAspect();
      break;
  }
  return p;
}

}  // namespace

// ---- band ----

TRptDesignBandItem::TRptDesignBandItem(TRptDesignScene* scene, int band)
    : scene_(scene), band_(band), bodyHeight_(scene->Template()->Band(band).Height() * kPx) {
  // The item keeps its own body height in scene units, so dragging the edge can show a new height
  // while the template still holds the old one.
  setFlag(ItemIsSelectable);
  setAcceptHoverEvents(true);
  setZValue(0);
}

QRectF TRptDesignBandItem::boundingRect() const {
  const TRptPageSetup& page = scene_->Template()->Page();
  const double w = (page.PageWidth() - page.marginLeft - page.marginRight) * kPx;
  // The width stays at 20 or more even when the margins use up the page; the extra unit of height
  // makes room for the border line.
  return QRectF(0, 0, std::max(w, 20.0), TRptDesignScene::kCaptionPx + bodyHeight_ + 1);
}

void TRptDesignBandItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  // Read from the template on each paint, so band_ must still be a valid index: adding or removing
  // bands calls for a Rebuild().
  const TRptBand& band = scene_->Template()->Band(band_);
  const QRectF all = boundingRect();
  const QRectF caption(0, 0, all.width(), TRptDesignScene::kCaptionPx);
  const QRectF body(0, TRptDesignScene::kCaptionPx, all.width(), bodyHeight_);
  painter->fillRect(caption, isSelected() ? QColor(0x9c, 0xc3, 0xf0) : QColor(0xe4, 0xe4, 0xe4));
  painter->setPen(Qt::black);
  QFont f = painter->font();
  f.setPixelSize(11);
  painter->setFont(f);
  painter->drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, RptDesignBandCaption(band));
  painter->fillRect(body, Qt::white);
  QPen pen(QColor(0xa0, 0xa0, 0xa0));
  pen.setStyle(Qt::DotLine);
  painter->setPen(pen);
  painter->drawRect(body);
}

// Item coordinates begin at the top of the caption, so the edge lies at kCaptionPx + bodyHeight_.
// With a body 80 units high, the grip starts at kCaptionPx + 76.
bool TRptDesignBandItem::OnBottomEdge(const QPointF& pos) const {
  return std::abs(pos.y() - (TRptDesignScene::kCaptionPx + bodyHeight_)) <= kEdgePx;
}

void TRptDesignBandItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
  setCursor(OnBottomEdge(event->pos()) ? Qt::SizeVerCursor : Qt::ArrowCursor);
  QGraphicsItem::hoverMoveEvent(event);
}

void TRptDesignBandItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  resizing_ = event->button() == Qt::LeftButton && OnBottomEdge(event->pos());
  QGraphicsItem::mousePressEvent(event);
  // An accepted press makes this item the mouse grabber, so the moves and the release of an edge
  // drag arrive here.
  event->accept();
}

void TRptDesignBandItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  if (!resizing_) return;
  // Must come before the new height: boundingRect() depends on it, and the scene would go on using
  // the old rectangle. The bands below do not shift during the drag.
  prepareGeometryChange();
  bodyHeight_ = std::max(TRptDesignScene::kGridMm * kPx, event->pos().y() - TRptDesignScene::kCaptionPx);
  update();
}

void TRptDesignBandItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  QGraphicsItem::mouseReleaseEvent(event);
  if (!resizing_) return;
  resizing_ = false;
  // The function holds copies instead of the item, because the callback may rebuild the scene and
  // so delete the item.
  TRptDesignScene* scene = scene_;
  const int band = band_;
  const double mm = std::max(TRptDesignScene::kGridMm, TRptDesignScene::SnapMm(bodyHeight_ / kPx));
  scene->pending_ = [scene, band, mm] {
    if (scene->onBandHeightChanged) scene->onBandHeightChanged(band, mm);
  };
}

// ---- object ----

TRptDesignObjectItem::TRptDesignObjectItem(TRptDesignScene* scene, TRptObjRef ref, const TRptObject& object)
    : scene_(scene),
      ref_(ref),
      object_(object.Clone()),
      size_(std::max(object.Width(), 0.0) * kPx, std::max(object.Height(), 0.0) * kPx) {
  // The item draws from its own clone and size, with negative sizes taken as 0. A picture is
  // decoded once here instead of on each paint.
  setFlags(ItemIsSelectable | ItemIsMovable);
  setAcceptHoverEvents(true);
  setZValue(1);
  if (object.Kind() == TRptObjectKind::Picture)
    image_ = QImage::fromData(static_cast<const TRptPicture&>(object).ImageData());
}

QRectF TRptDesignObjectItem::boundingRect() const {
  // Lines may be zero wide or high; keep something to grab.
  return QRectF(-2, -2, std::max(size_.width(), 0.0) + 4, std::max(size_.height(), 0.0) + 4);
}

void TRptDesignObjectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  TRptDocPage page;
  page.primitives.push_back(PrimitiveOf(*object_, image_, size_ / kPx));
  painter->save();
  // Text too long for its object would otherwise be painted outside the bounding rectangle and
  // leave traces when the item moves.
  painter->setClipRect(boundingRect());
  PaintRptPage(*painter, page, kPx);
  painter->restore();
  const QRectF r(QPointF(0, 0), size_);
  if (isSelected()) {
    QPen pen(QColor(0x20, 0x60, 0xd0));
    pen.setWidthF(1);
    pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);
    painter->fillRect(QRectF(r.right() - kHandlePx / 2, r.bottom() - kHandlePx / 2, kHandlePx, kHandlePx),
                      QColor(0x20, 0x60, 0xd0));
  } else if (!object_->Frame().Any() && object_->Kind() != TRptObjectKind::Line) {
    // A blank object without a frame would not be seen on the white band, so it gets a dotted
    // outline here.
    QPen pen(QColor(0xc0, 0xc0, 0xc0));
    pen.setStyle(Qt::DotLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);
  }
}

QVariant TRptDesignObjectItem::itemChange(GraphicsItemChange change, const QVariant& value) {
  // A selected object rises above its neighbours, 2 over 1, so its resize corner can be reached
  // where objects overlap.
  if (change == ItemSelectedHasChanged) setZValue(value.toBool() ? 2 : 1);
  return QGraphicsItem::itemChange(change, value);
}

// The tolerance is 6 / 2 + 1 = 4 units each way: for a size of 100 by 40, (97, 38) is on the
// corner and (95, 38) is not.
bool TRptDesignObjectItem::OnCorner(const QPointF& pos) const {
  return std::abs(pos.x() - size_.width()) <= kHandlePx / 2 + 1 &&
         std::abs(pos.y() - size_.height()) <= kHandlePx / 2 + 1;
}

void TRptDesignObjectItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
  setCursor(OnCorner(event->pos()) ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
  QGraphicsItem::hoverMoveEvent(event);
}

void TRptDesignObjectItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  resizing_ = event->button() == Qt::LeftButton && OnCorner(event->pos());
  QGraphicsItem::mousePressEvent(event);
}

void TRptDesignObjectItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  if (!resizing_) {
    QGraphicsItem::mouseMoveEvent(event);
    return;
  }
  // The base handler is skipped while resizing, as it would move the item too. The item's origin
  // is its top left corner, so the pointer's position is the new size.
  prepareGeometryChange();
  size_ = QSizeF(std::max(0.0, event->pos().x()), std::max(0.0, event->pos().y()));
  resized_ = true;
  update();
}

void TRptDesignObjectItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  // resized_ stays set, because the scene asks WasResized() after this handler has returned.
  resizing_ = false;
  QGraphicsItem::mouseReleaseEvent(event);
}

void TRptDesignObjectItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
  // The base handler is left out, since it would treat the double click as another press.
  event->accept();
  TRptDesignScene* scene = scene_;
  const TRptObjRef ref = ref_;
  scene->pending_ = [scene, ref] {
    if (scene->onObjectDoubleClicked) scene->onObjectDoubleClicked(ref);
  };
}

// ---- scene ----

TRptDesignScene::TRptDesignScene(QObject* parent) : QGraphicsScene(parent) {
  setBackgroundBrush(QColor(0x80, 0x80, 0x80));
}

// Rounds to the nearest grid line. On a 2 mm grid, for example, 7.2 would give round(3.6) * 2 = 8.
double TRptDesignScene::SnapMm(double mm) { return std::round(mm / kGridMm) * kGridMm; }

// Each band takes its caption, its body and a gap, and the next caption starts where that gap
// ends. BandBodyRect() and BandAtY() rely on these tops, so this must run whenever the template
// changes.
void TRptDesignScene::Layout() {
  bodyTops_.clear();
  if (!tpl_) return;
  double y = tpl_->Page().marginTop * kPx;
  for (int i = 0; i < tpl_->BandCount(); ++i) {
    bodyTops_.push_back(y + kCaptionPx);
    y += kCaptionPx + tpl_->Band(i).Height() * kPx + kGapPx;
  }
}

// Uses the height in the template, not the one an item shows during a drag. The index is not
// checked: it must name an existing band.
QRectF TRptDesignScene::BandBodyRect(int band) const {
  const TRptPageSetup& page = tpl_->Page();
  return QRectF(page.marginLeft * kPx, bodyTops_[static_cast<size_t>(band)],
                (page.PageWidth() - page.marginLeft - page.marginRight) * kPx, tpl_->Band(band).Height() * kPx);
}

QRectF TRptDesignScene::BandCaptionRect(int band) const {
  const QRectF body = BandBodyRect(band);
  return QRectF(body.left(), body.top() - kCaptionPx, body.width(), kCaptionPx);
}

// Objects are placed relative to their band's body, so they follow when the band shifts. The
// object must exist.
QRectF TRptDesignScene::ObjectSceneRect(TRptObjRef ref) const {
  const TRptObject* o = tpl_->Band(ref.band).Object(ref.object);
  const QPointF origin = BandBodyRect(ref.band).topLeft();
  return QRectF(origin.x() + o->Left() * kPx, origin.y() + o->Top() * kPx, o->Width() * kPx, o->Height() * kPx);
}

// The bands' ranges join without holes, as each one includes the gap below it. A place under the
// last band counts as the last band; -1 means there are none.
int TRptDesignScene::BandAtY(double y) const {
  if (bodyTops_.empty()) return -1;
  for (size_t i = 0; i < bodyTops_.size(); ++i) {
    const double top = bodyTops_[i] - kCaptionPx;
    const double bottom = bodyTops_[i] + tpl_->Band(static_cast<int>(i)).Height() * kPx + kGapPx;
    if (y < top) return static_cast<int>(i);  // above the first band, or (never) in a gap
    if (y < bottom) return static_cast<int>(i);
  }
  return static_cast<int>(bodyTops_.size()) - 1;
}

void TRptDesignScene::Rebuild(const TRptTemplate* tpl, const std::vector<TRptObjRef>& selected, int selectedBand) {
  // These lists point to items that clear() deletes, so they are emptied first.
  pressPositions_.clear();
  bandItems_.clear();
  objectItems_.clear();
  clear();
  tpl_ = tpl;
  Layout();
  if (!tpl_) return;
  const TRptPageSetup& page = tpl_->Page();
  double bottom = page.PageHeight() * kPx;
  for (int b = 0; b < tpl_->BandCount(); ++b) {
    auto* bandItem = new TRptDesignBandItem(this, b);
    bandItem->setPos(BandCaptionRect(b).topLeft());
    addItem(bandItem);
    bandItems_.push_back(bandItem);
    // Captions and gaps take room that the printed page does not have, so the paper grows past the
    // page height when the stacked bands need it.
    bottom = std::max(bottom, BandBodyRect(b).bottom() + page.marginBottom * kPx);
    std::vector<TRptDesignObjectItem*> items;
    const TRptBand& band = tpl_->Band(b);
    for (int o = 0; o < band.ObjectCount(); ++o) {
      auto* item = new TRptDesignObjectItem(this, {b, o}, *band.Object(o));
      item->setPos(ObjectSceneRect({b, o}).topLeft());
      addItem(item);
      items.push_back(item);
    }
    // Added even when empty, so that the outer index remains the band index.
    objectItems_.push_back(std::move(items));
  }
  auto* paper = addRect(QRectF(0, 0, page.PageWidth() * kPx, bottom), QPen(Qt::black), QColor(0xf4, 0xf4, 0xf4));
  paper->setZValue(-1);
  setSceneRect(QRectF(-20, -20, page.PageWidth() * kPx + 40, bottom + 40));
  // References to objects that no longer exist are skipped. The band is selected only when no
  // objects were asked for.
  for (const TRptObjRef& r : selected) {
    if (auto* item = ObjectItem(r)) item->setSelected(true);
  }
  if (selected.empty()) {
    if (auto* item = BandItem(selectedBand)) item->setSelected(true);
  }
}

TRptDesignObjectItem* TRptDesignScene::ObjectItem(TRptObjRef ref) const {
  if (ref.band < 0 || ref.band >= static_cast<int>(objectItems_.size())) return nullptr;
  const auto& items = objectItems_[static_cast<size_t>(ref.band)];
  if (ref.object < 0 || ref.object >= static_cast<int>(items.size())) return nullptr;
  return items[static_cast<size_t>(ref.object)];
}

TRptDesignBandItem* TRptDesignScene::BandItem(int band) const {
  if (band < 0 || band >= static_cast<int>(bandItems_.size())) return nullptr;
  return bandItems_[static_cast<size_t>(band)];
}

std::vector<TRptObjRef> TRptDesignScene::SelectedObjects() const {
  std::vector<TRptObjRef> out;
  for (QGraphicsItem* item : selectedItems()) {
    if (auto* o = dynamic_cast<TRptDesignObjectItem*>(item)) out.push_back(o->Ref());
  }
  // selectedItems() promises no order; sorting makes the result the same for the same selection.
  std::sort(out.begin(), out.end());
  return out;
}

int TRptDesignScene::SelectedBand() const {
  for (QGraphicsItem* item : selectedItems()) {
    if (auto* b = dynamic_cast<TRptDesignBandItem*>(item)) return b->BandIndex();
  }
  return -1;
}

void TRptDesignScene::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  // All objects are recorded, not just the pressed one, because Qt drags the selected items
  // together. This must precede the delivery of the press, so the places are those before any
  // move.
  pressPositions_.clear();
  for (const auto& band : objectItems_) {
    for (TRptDesignObjectItem* item : band) pressPositions_.emplace_back(item, item->pos());
  }
  pending_ = nullptr;
  QGraphicsScene::mousePressEvent(event);
  if (event->button() != Qt::LeftButton || !tpl_ || !onBodyClicked) return;
  // Items come topmost first, so an object lying on the band ends the search. Only a press on the
  // bare body is reported, in millimetres from its top left corner; one on the caption is not.
  for (QGraphicsItem* item : items(event->scenePos())) {
    if (dynamic_cast<TRptDesignObjectItem*>(item)) return;
    if (auto* b = dynamic_cast<TRptDesignBandItem*>(item)) {
      const QRectF body = BandBodyRect(b->BandIndex());
      if (body.contains(event->scenePos())) onBodyClicked(b->BandIndex(), (event->scenePos() - body.topLeft()) / kPx);
      return;
    }
  }
}

void TRptDesignScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  // The items handle the release first, as a band's handler may fill pending_ here.
  QGraphicsScene::mouseReleaseEvent(event);
  std::vector<TRptObjMove> moves;
  for (const auto& [item, from] : pressPositions_) {
    if (item->pos() == from && !item->WasResized()) continue;
    const TRptObject* o = tpl_->Band(item->Ref().band).Object(item->Ref().object);
    TRptObjMove m;
    m.ref = item->Ref();
    // The top edge of a dropped object decides its band; an object that was only resized keeps its
    // own.
    m.toBand = item->pos() == from ? m.ref.band : BandAtY(item->pos().y());
    const QRectF body = BandBodyRect(m.toBand);
    // Only what was dragged is snapped; the rest keeps its exact value. With 4 units per mm and a
    // 2 mm grid, an item 53 units from the body's left is at 13.25 mm and would go to round(6.625)
    // * 2 = 14. An object dropped on a caption has a negative top and gets 0.
    m.left = item->pos() == from ? o->Left() : std::max(0.0, SnapMm((item->pos().x() - body.left()) / kPx));
    m.top = item->pos() == from ? o->Top() : std::max(0.0, SnapMm((item->pos().y() - body.top()) / kPx));
    m.width = item->WasResized() ? SnapMm(item->Size().width() / kPx) : o->Width();
    m.height = item->WasResized() ? SnapMm(item->Size().height() / kPx) : o->Height();
    moves.push_back(m);
  }
  // Cleared before any callback, which may rebuild the scene and delete these items. For the same
  // reason pending_ is first taken into a local: the callback can then start new events without
  // touching the function being run. Object changes go before a pending action.
  pressPositions_.clear();
  auto pending = std::move(pending_);
  pending_ = nullptr;
  if (!moves.empty() && onObjectsChanged) onObjectsChanged(moves);
  else if (pending) pending();
}

void TRptDesignScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
  pending_ = nullptr;
  QGraphicsScene::mouseDoubleClickEvent(event);
  // Still empty when no object item took the double click.
  if (!pending_) {
    // A double click on a band's caption or body opens the band.
    for (QGraphicsItem* item : items(event->scenePos())) {
      if (auto* b = dynamic_cast<TRptDesignBandItem*>(item)) {
        const int band = b->BandIndex();
        pending_ = [this, band] {
          if (onBandDoubleClicked) onBandDoubleClicked(band);
        };
        break;
      }
      if (dynamic_cast<TRptDesignObjectItem*>(item)) break;
    }
  }
  // Runs last, since the callback may rebuild the scene and delete the item that was clicked.
  auto pending = std::move(pending_);
  pending_ = nullptr;
  if (pending) pending();
}
