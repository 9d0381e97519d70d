/*
 * Turns a template and its datasets into pages of positioned primitives. Prepare first compiles
 * the template, parsing its expressions and sorting its bands into chains of groups, master and
 * details, then runs the chains row by row. Each visible band is evaluated, measured and placed at
 * the current height, after a page break when it does not fit. Field reads follow shared row
 * cursors, and aggregates replay the rows printed so far. The text functions at the end measure,
 * wrap and shrink texts at a resolution of their own.
 */
#include "core/report/reportengine.h"

#include "core/foundation/clock.h"
#include "core/report/reportexpr.h"
#include "core/report/reportformat.h"
#include "core/report/reportpaint.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Stands for the page count until the last page is known.
const QString kTotalPagesToken = u"\uE000TotalPages\uE001"_s;

struct CObject {
  const TRptObject* obj = nullptr;
  TRptExpr visible;
  TRptTextExpr text;
  QImage image;
};

// A band of the template with its state during the run. For a data band a null ds has two
// meanings: without dsMissing it names no dataset and prints once; with dsMissing the dataset was
// not found and nothing prints.
struct CBand {
  const TRptBand* band = nullptr;
  TRptExpr visible;
  TRptExpr condition;
  std::vector<CObject> objects;
  TReportDataSet* ds = nullptr;
  bool dsMissing = false;
  std::vector<int> printed;  // rows printed so far (data bands)
  int line = 0;  // 1-based row number within the current run of the band
};

struct CChain {
  CBand* master = nullptr;
  std::vector<CBand*> groupHeaders;  // outer first
  std::vector<CBand*> groupFooters;  // paired with groupHeaders by index; may be null
  std::vector<CBand*> details;
};

// Marks into every data band's printed rows where an aggregate scope starts.
using ScopeMarks = QHash<const CBand*, size_t>;

// Serves one preparation: Compile, then Run, each once, since bands, chains and footer height
// accumulate. It is also the context its expressions are evaluated in, so FieldValue and the
// others answer for the row, band and page the run has reached.
class Paginator : public IRptExprContext {
 public:
  Paginator(TReportDataSets& sets, const TRptFunctionRegistry& functions, TRptDocument& doc)
      : sets_(sets), functions_(functions), doc_(doc) {}

  bool Compile(const TRptTemplate& tpl, QString* error);
  void Run();

  // IRptExprContext
  QVariant FieldValue(const QString& dataSet, const QString& field) override;
  QVariant Variable(const QString& name, bool* found) override;
  QVariant Aggregate(const QString& function, const TRptExprNode* arg, const QString& band) override;
  QVariant CallFunction(const QString& name, const QVariantList& args) override;

 private:
  void Warn(const QString& text) {
    if (!warned_.contains(text)) {
      warned_.insert(text);
      doc_.warnings.append(text);
    }
  }
  TReportDataSet* FindSet(const QString& name) {
    const QString key = name.toLower();
    auto it = setCache_.find(key);
    if (it == setCache_.end()) it = setCache_.insert(key, sets_.Find(name));
    return it.value();
  }
  bool EvalBool(const TRptExpr& e, const QString& owner);
  // `number` (when given) gets the value when the text is one expression giving a number.
  QString EvalText(const CObject& o, std::optional<Decimal>* number = nullptr);
  void RunChain(CChain& chain);
  void RunDataBand(CBand& b, const std::function<void(int)>& afterRow);
  bool PrintBand(CBand& b, int row, bool fixedPlace = false);
  void NewPage();
  void EndPage();
  ScopeMarks MarkAll() const;
  double BodyLimit() const { return bodyHeight_ - footerHeight_; }

  TReportDataSets& sets_;
  const TRptFunctionRegistry& functions_;
  TRptDocument& doc_;
  TRptPageSetup page_;
  std::vector<std::unique_ptr<CBand>> bands_;
  std::vector<CBand*> titles_, pageHeaders_, columnHeaders_, summaries_, pageFooters_;
  std::vector<CChain> chains_;

  QHash<QString, TReportDataSet*> setCache_;
  // Current row, kept per dataset and not per band: bands over the same dataset move the same
  // cursor.
  QHash<const TReportDataSet*, int> cursor_;
  QSet<QString> warned_;
  QString owner_;  // object or band being evaluated, for warnings
  const CBand* currentData_ = nullptr;  // data band printing now or last
  const ScopeMarks* scope_ = nullptr;  // aggregate scope; null: the whole report
  ScopeMarks pageMarks_;
  int pageNo_ = 0;
  double y_ = 0;  // mm below the top margin
  double bodyStart_ = 0;  // y after the page's headers
  double bodyHeight_ = 0;  // page height within the margins
  double footerHeight_ = 0;
  int instance_ = 0;
  bool inPageBreak_ = false;
};

// Returns false at the first expression that cannot be parsed; a missing dataset or an unreadable
// picture only adds a warning. The bands keep pointers into tpl, which must outlive the run, and
// error must not be null.
bool Paginator::Compile(const TRptTemplate& tpl, QString* error) {
  page_ = tpl.Page();
  bodyHeight_ = page_.PageHeight() - page_.marginTop - page_.marginBottom;
  auto compileExpr = [&](const QString& text, const QString& what, TRptExpr* out) {
    if (text.trimmed().isEmpty()) return true;
    QString err;
    *out = TRptExpr::Parse(text, &err);
    if (out->IsEmpty()) {
      *error = u"%1 的表达式有误：%2（%3）"_s.arg(what, text, err);
      return false;
    }
    return true;
  };
  for (int i = 0; i < tpl.BandCount(); ++i) {
    const TRptBand& tb = tpl.Band(i);
    auto cb = std::make_unique<CBand>();
    cb->band = &tb;
    const QString bandWhat = u"区域 %1"_s.arg(tb.Name());
    if (!compileExpr(tb.VisibleExpr(), bandWhat, &cb->visible)) return false;
    if (tb.Type() == TRptBandType::GroupHeader && !compileExpr(tb.Condition(), bandWhat, &cb->condition)) return false;
    if (IsRptDataBand(tb.Type()) && !tb.DataSet().isEmpty()) {
      cb->ds = sets_.Find(tb.DataSet());
      if (!cb->ds) {
        cb->dsMissing = true;
        Warn(u"区域 %1：没有数据集“%2”"_s.arg(tb.Name(), tb.DataSet()));
      }
    }
    for (int j = 0; j < tb.ObjectCount(); ++j) {
      const TRptObject* o = tb.Object(j);
      CObject co;
      co.obj = o;
      const QString what = u"对象 %1"_s.arg(o->Name());
      if (!compileExpr(o->VisibleExpr(), what, &co.visible)) return false;
      if (o->Kind() == TRptObjectKind::Text) {
        QString err;
        const QString& text = static_cast<const TRptText*>(o)->Text();
        co.text = TRptTextExpr::Parse(text, &err);
        if (!err.isEmpty()) {
          *error = u"%1 的表达式有误：%2"_s.arg(what, err);
          return false;
        }
      } else if (o->Kind() == TRptObjectKind::Picture) {
        const QByteArray& data = static_cast<const TRptPicture*>(o)->ImageData();
        if (!data.isEmpty() && !co.image.loadFromData(data)) Warn(u"%1：图片数据无法读出"_s.arg(what));
      }
      cb->objects.push_back(std::move(co));
    }
    bands_.push_back(std::move(cb));
  }

  // Structure: group headers before their master band, details and group footers after it.
  std::vector<CBand*> pendingHeaders;
  std::vector<CBand*> footersInOrder;
  CChain* current = nullptr;
  // Pairs the footers met since the master with its groups. With headers A, B and footers X, Y, n
  // is 2: X goes to index 1 (B) and Y to index 0 (A). Surplus footers are dropped, and a group
  // without a footer keeps null.
  auto closeChain = [&] {
    if (!current) return;
    const size_t n = current->groupHeaders.size();
    current->groupFooters.assign(n, nullptr);
    // Footers are listed inner first: the first footer closes the innermost group.
    for (size_t j = 0; j < footersInOrder.size() && j < n; ++j) current->groupFooters[n - 1 - j] = footersInOrder[j];
    footersInOrder.clear();
  };
  for (auto& up : bands_) {
    CBand* b = up.get();
    switch (b->band->Type()) {
      case TRptBandType::ReportTitle: titles_.push_back(b); break;
      case TRptBandType::PageHeader: pageHeaders_.push_back(b); break;
      case TRptBandType::ColumnHeader: columnHeaders_.push_back(b); break;
      case TRptBandType::Summary: summaries_.push_back(b); break;
      case TRptBandType::PageFooter: pageFooters_.push_back(b); break;
      case TRptBandType::GroupHeader: pendingHeaders.push_back(b); break;
      case TRptBandType::MasterData:
        // Must come before push_back, which may move the chains and leave current dangling.
        closeChain();
        chains_.push_back({});
        current = &chains_.back();
        current->master = b;
        current->groupHeaders = std::move(pendingHeaders);
        pendingHeaders.clear();
        break;
      case TRptBandType::DetailData:
        // A detail band with no master before it becomes the master of its own chain. Waiting
        // group headers are not taken here; they go to the next master band.
        if (!current) {
          closeChain();
          chains_.push_back({});
          current = &chains_.back();
          current->master = b;
        } else {
          current->details.push_back(b);
        }
        break;
      case TRptBandType::GroupFooter:
        if (current) footersInOrder.push_back(b);
        break;
    }
  }
  closeChain();
  for (const CBand* f : pageFooters_) footerHeight_ += f->band->Height();
  return true;
}

// An empty expression counts as true. One that throws hides its band or object and leaves a
// warning, and the report goes on.
bool Paginator::EvalBool(const TRptExpr& e, const QString& owner) {
  if (e.IsEmpty()) return true;
  owner_ = owner;
  try {
    return ReportValueToBool(e.Evaluate(*this));
  } catch (const std::exception& ex) {
    Warn(u"%1：%2"_s.arg(owner, QString::fromUtf8(ex.what())));
    return false;
  }
}

// Joins the literal and evaluated segments; one that throws adds a warning and no text, while the
// others still print. A lone expression giving 12.5 sets *number to 12.5, but with a literal
// beside it *number stays unset, as the text is then more than the number.
QString Paginator::EvalText(const CObject& o, std::optional<Decimal>* number) {
  const auto* t = static_cast<const TRptText*>(o.obj);
  owner_ = u"对象 %1"_s.arg(t->Name());
  QString out;
  const bool single = o.text.Segments().size() == 1 && o.text.Segments().front().isExpr;
  for (const auto& seg : o.text.Segments()) {
    if (!seg.isExpr) {
      out += seg.literal;
      continue;
    }
    try {
      const QVariant value = seg.expr.Evaluate(*this);
      if (number && single && ReportValueIsNumber(value)) *number = ReportValueToDecimal(value);
      out += FormatReportValue(t->FormatKind(), t->Format(), value);
    } catch (const std::exception& ex) {
      Warn(u"%1：%2"_s.arg(owner_, QString::fromUtf8(ex.what())));
    }
  }
  return out;
}

QVariant Paginator::FieldValue(const QString& dataSet, const QString& field) {
  TReportDataSet* ds = FindSet(dataSet);
  if (!ds) {
    Warn(u"%1：没有数据集“%2”"_s.arg(owner_, dataSet));
    return {};
  }
  const int f = ds->FieldIndex(field);
  if (f < 0) {
    Warn(u"%1：数据集“%2”没有字段“%3”"_s.arg(owner_, dataSet, field));
    return {};
  }
  // A dataset that no band has moved yet stands at row 0, so a title can show the fields of a
  // one-row dataset. An empty dataset gives a null value without a warning.
  const int row = cursor_.value(ds, 0);
  if (row < 0 || row >= ds->RowCount()) return {};
  return ds->Value(row, f);
}

QVariant Paginator::Variable(const QString& name, bool* found) {
  *found = true;
  const QString n = name.toLower();
  if (n == u"page#" || n == u"page") return QVariant::fromValue(Decimal::FromInt(pageNo_));
  if (n == u"totalpages#" || n == u"totalpages") return kTotalPagesToken;
  if (n == u"line#" || n == u"line")
    return QVariant::fromValue(Decimal::FromInt(currentData_ ? currentData_->line : 0));
  if (n == u"date") return Clock().Now().date();
  if (n == u"time") return Clock().Now().time();
  if (n == u"now") return Clock().Now();
  // A registered function may be named without parentheses.
  if (functions_.Find(name)) return functions_.Call(name, {});
  *found = false;
  Warn(u"%1：未知的名称“%2”"_s.arg(owner_, name));
  return {};
}

QVariant Paginator::CallFunction(const QString& name, const QVariantList& args) {
  const QString n = name.toLower();
  if (n == u"formatfloat" && args.size() == 2) {
    const auto d = ReportValueToDecimal(args[1]);
    return FormatReportNumber(args[0].toString(), d.value_or(Decimal()));
  }
  if (n == u"formatdatetime" && args.size() == 2)
    return FormatReportValue(TRptFormatKind::DateTime, args[0].toString(), args[1]);
  return functions_.Call(name, args);
}

// Works over the rows a band has already printed, not over the dataset, so rows hidden by the
// band's visible expression are left out. For a total the cursor visits each printed row and arg
// is evaluated there; then the cursor goes back, so that the band being printed continues on its
// own row. Values that are not numbers add nothing.
QVariant Paginator::Aggregate(const QString& function, const TRptExprNode* arg, const QString& bandName) {
  // The band: named, or the data band over the dataset the expression reads, or the last one printed.
  const CBand* band = nullptr;
  if (!bandName.isEmpty()) {
    for (const auto& b : bands_) {
      if (IsRptDataBand(b->band->Type()) && b->band->Name().compare(bandName, Qt::CaseInsensitive) == 0) band = b.get();
    }
    if (!band) throw std::runtime_error(u"没有数据区域“%1”"_s.arg(bandName).toStdString());
  } else {
    QStringList names;
    CollectFieldDataSets(arg, names);
    for (const auto& b : bands_) {
      if (b->ds && names.contains(b->ds->Name(), Qt::CaseInsensitive)) {
        band = b.get();
        break;
      }
    }
    if (!band) band = currentData_;
  }
  if (!band) return QVariant::fromValue(Decimal());
  // The scope holds how many rows the band had printed when it began: with a mark of 5 and 8
  // printed rows, entries 5 to 7 are taken and the count is 3.
  const size_t from = scope_ ? scope_->value(band, 0) : 0;
  const size_t count = band->printed.size() > from ? band->printed.size() - from : 0;
  if (function == u"count") return QVariant::fromValue(Decimal::FromInt(static_cast<int64_t>(count)));
  Decimal total;
  const int saved = band->ds ? cursor_.value(band->ds, 0) : 0;
  const CBand* savedData = currentData_;
  for (size_t i = from; i < band->printed.size(); ++i) {
    if (band->ds) cursor_[band->ds] = band->printed[i];
    const QVariant v = TRptExpr::EvaluateNode(arg, *this);
    if (const auto d = ReportValueToDecimal(v)) total += *d;
  }
  if (band->ds) cursor_[band->ds] = saved;
  currentData_ = savedData;
  return QVariant::fromValue(total);
}

ScopeMarks Paginator::MarkAll() const {
  ScopeMarks marks;
  for (const auto& b : bands_) marks.insert(b.get(), b->printed.size());
  return marks;
}

// Finishes the page before, then opens the next. The footers must print first: they need the old
// page number, the old page marks, and their own page still last in doc_.pages. The marks are
// renewed before anything prints on the new page. Titles stand on page 1 only, above its page
// headers.
void Paginator::NewPage() {
  inPageBreak_ = true;
  if (!doc_.pages.empty()) EndPage();
  TRptDocPage p;
  p.width = page_.PageWidth();
  p.height = page_.PageHeight();
  doc_.pages.push_back(std::move(p));
  ++pageNo_;
  y_ = 0;
  pageMarks_ = MarkAll();
  if (pageNo_ == 1) {
    for (CBand* b : titles_) PrintBand(*b, -1, true);
  }
  for (CBand* b : pageHeaders_) PrintBand(*b, -1, true);
  for (CBand* b : columnHeaders_) PrintBand(*b, -1, true);
  bodyStart_ = y_;
  inPageBreak_ = false;
}

// Footers start at the body limit, however far the body reached, and their aggregates cover the
// rows of this page. The former scope is restored because a break can happen while a group footer
// prints under its own scope.
void Paginator::EndPage() {
  y_ = BodyLimit();
  const ScopeMarks* saved = scope_;
  scope_ = &pageMarks_;
  for (CBand* b : pageFooters_) PrintBand(*b, -1, true);
  scope_ = saved;
}

// Evaluates and measures the band, breaks the page if needed, then places its objects. Returns
// false for a band hidden by its visible expression, which takes no height. row is only recorded
// as the source; fields are read through the cursors the caller has set. fixedPlace prints at y_
// without testing for room. A page must already exist.
bool Paginator::PrintBand(CBand& b, int row, bool fixedPlace) {
  const TRptBand& tb = *b.band;
  if (!EvalBool(b.visible, u"区域 %1"_s.arg(tb.Name()))) return false;
  struct Placed {
    const CObject* o;
    QString text;
    double height;
    std::optional<Decimal> number;
  };
  std::vector<Placed> placed;
  double height = 0;
  // The height grows from the template height to the lowest object bottom: in a band of 6 mm, a
  // stretching text at top 1 that needs 9 mm gives 10 mm. Hidden objects do not count.
  auto layout = [&] {
    placed.clear();
    height = tb.Height();
    for (const CObject& o : b.objects) {
      if (!EvalBool(o.visible, u"对象 %1"_s.arg(o.obj->Name()))) continue;
      Placed p{&o, QString(), o.obj->Height(), std::nullopt};
      if (o.obj->Kind() == TRptObjectKind::Text) {
        const auto* t = static_cast<const TRptText*>(o.obj);
        p.text = EvalText(o, &p.number);
        if (t->Stretch()) {
          const double need = RptMeasureTextHeight(p.text, t->Font(), t->Width() - 2 * kRptTextPadding, t->WordWrap());
          p.height = std::max(p.height, need);
        }
      }
      height = std::max(height, o.obj->Top() + p.height);
      placed.push_back(std::move(p));
    }
  };
  layout();
  // A band taller than the body is printed on a fresh page and runs past the limit; without the
  // test against bodyStart_ it would leave a page with headers only. The 1e-6 absorbs rounding, so
  // a band that fills the page exactly still fits.
  if (!fixedPlace && y_ + height > BodyLimit() + 1e-6 && y_ > bodyStart_ + 1e-6 && !inPageBreak_) {
    NewPage();
    layout();  // page numbers may have changed
  }
  // Taken only after the break, as NewPage adds to doc_.pages and may move its elements.
  TRptDocPage& page = doc_.pages.back();
  const double top = page_.marginTop + y_;
  const double left = page_.marginLeft;
  const int inst = instance_++;
  const QString dsName = b.ds ? b.ds->Name() : QString();
  page.bands.push_back({inst, tb.Name(), tb.Type(), dsName, row, top, height});
  // A band grown by a stretching text takes down the objects that reach its bottom: the cells of a
  // row keep one height.
  const bool grown = height > tb.Height() + 1e-6;
  for (const Placed& p : placed) {
    const TRptObject* o = p.o->obj;
    TRptPrimitive prim;
    double h = p.height;
    // With a template height of 6 grown to 10, a cell from 0 to 6 becomes 10 high and one from 2
    // to 6 becomes 8; one that ends at 4 keeps its height.
    if (grown && o->Top() + o->Height() >= tb.Height() - 1e-6) h = std::max(h, height - o->Top());
    prim.rect = QRectF(left + o->Left(), top + o->Top(), o->Width(), h);
    prim.frame = o->Frame();
    prim.fill = o->Fill();
    prim.objectName = o->Name();
    prim.bandName = tb.Name();
    prim.bandType = tb.Type();
    prim.bandInstance = inst;
    prim.dataSet = dsName;
    prim.row = row;
    switch (o->Kind()) {
      case TRptObjectKind::Text: {
        const auto* t = static_cast<const TRptText*>(o);
        prim.kind = TRptPrimKind::Text;
        prim.text = p.text;
        prim.number = p.number;
        prim.font = t->Font();
        prim.halign = t->HAlign();
        prim.valign = t->VAlign();
        prim.wordWrap = t->WordWrap();
        // A text with the page count is fitted once the count is known.
        if (!prim.text.contains(kTotalPagesToken)) RptFitText(prim);
        break;
      }
      case TRptObjectKind::Line: {
        const auto* l = static_cast<const TRptLine*>(o);
        prim.kind = TRptPrimKind::Line;
        // A line runs between the corners of its rectangle, so growing with the band would change
        // its slope.
        prim.rect.setHeight(o->Height());
        prim.lineWidth = l->LineWidth();
        prim.lineColor = l->Color();
        break;
      }
      case TRptObjectKind::Rect: prim.kind = TRptPrimKind::Rect; break;
      case TRptObjectKind::Picture:
        prim.kind = TRptPrimKind::Picture;
        prim.image = p.o->image;
        prim.keepAspect = static_cast<const TRptPicture*>(o)->KeepAspect();
        break;
    }
    page.primitives.push_back(std::move(prim));
  }
  y_ += height;
  return true;
}

// Prints the band for each row of its dataset, or once with row -1 when it names none. afterRow is
// called twice per row: before printing with -1 - r, so row 0 gives -1 and row 2 gives -3, and
// afterwards with r. The sign tells the two calls apart, even for row 0.
void Paginator::RunDataBand(CBand& b, const std::function<void(int)>& afterRow) {
  if (b.dsMissing) return;
  const int rows = b.ds ? b.ds->RowCount() : 1;
  const int saved = b.ds ? cursor_.value(b.ds, 0) : 0;
  for (int r = 0; r < rows; ++r) {
    if (b.ds) cursor_[b.ds] = r;
    b.line = r + 1;
    currentData_ = &b;
    if (afterRow) afterRow(-1 - r);  // before the row: group changes
    currentData_ = &b;
    // Appended after printing, so a row that moves to a new page counts for that page and not for
    // the one its break closes.
    if (PrintBand(b, b.ds ? r : -1)) b.printed.push_back(b.ds ? r : -1);
    if (afterRow) afterRow(r);
    // Details run in the callback leave currentData_ on their own band; line numbers and unnamed
    // aggregates must see this one again.
    currentData_ = &b;
  }
  // Stays on the last row, so that bands printed later, such as the last group footer or the
  // summary, read its fields. With no rows the cursor returns to where it was.
  if (b.ds) cursor_[b.ds] = rows > 0 ? rows - 1 : saved;
}

// Runs the master band and drives groups and details from its callback. The first callback opens
// the groups, so a master without rows prints no group headers or footers.
void Paginator::RunChain(CChain& chain) {
  const size_t n = chain.groupHeaders.size();
  std::vector<QString> values(n);
  std::vector<ScopeMarks> marks(n);
  bool open = false;
  auto closeGroups = [&](size_t from) {
    for (size_t k = n; k-- > from;) {
      if (CBand* f = chain.groupFooters[k]) {
        scope_ = &marks[k];
        PrintBand(*f, -1);
        scope_ = nullptr;
      }
    }
  };
  auto openGroups = [&](size_t from) {
    for (size_t k = from; k < n; ++k) {
      // Marked before the group's first row is printed, so the footer's aggregates begin exactly
      // with that row.
      marks[k] = MarkAll();
      PrintBand(*chain.groupHeaders[k], -1);
    }
  };
  auto groupValue = [&](size_t k) {
    CBand* h = chain.groupHeaders[k];
    if (h->condition.IsEmpty()) return QString();
    owner_ = u"区域 %1"_s.arg(h->band->Name());
    try {
      return ReportValueToText(h->condition.Evaluate(*this));
    } catch (const std::exception& ex) {
      Warn(u"%1：%2"_s.arg(owner_, QString::fromUtf8(ex.what())));
      return QString();
    }
  };
  RunDataBand(*chain.master, [&](int r) {
    if (r < 0) {
      // Before row -1 - r: find the outermost group whose value changes.
      std::vector<QString> now(n);
      for (size_t k = 0; k < n; ++k) now[k] = groupValue(k);
      if (!open) {
        values = now;
        openGroups(0);
        open = true;
        return;
      }
      size_t k = 0;
      while (k < n && now[k] == values[k]) ++k;
      // From (A, 1) to (A, 2) k is 1 and only the inner group closes and reopens. From (A, 2) to
      // (B, 2) k is 0 and both do, though the inner value is the same.
      if (k < n) {
        closeGroups(k);
        values = now;
        openGroups(k);
      }
      return;
    }
    // The details run in full for each master row, even one whose own band was hidden.
    for (CBand* d : chain.details) RunDataBand(*d, nullptr);
  });
  if (open) closeGroups(0);
}

// The first page is opened before anything prints, because PrintBand writes to the last page. The
// closing EndPage serves the last page only; NewPage closed the earlier ones. The page total is
// final only then, so a second pass replaces the token and fits the texts PrintBand left unfitted.
void Paginator::Run() {
  NewPage();
  for (CChain& c : chains_) RunChain(c);
  scope_ = nullptr;
  for (CBand* b : summaries_) PrintBand(*b, -1);
  EndPage();
  const QString total = QString::number(doc_.pages.size());
  for (TRptDocPage& p : doc_.pages) {
    for (TRptPrimitive& prim : p.primitives) {
      if (prim.kind == TRptPrimKind::Text && prim.text.contains(kTotalPagesToken)) {
        prim.text.replace(kTotalPagesToken, total);
        RptFitText(prim);
      }
    }
  }
}

}  // namespace

TRptEngine::TRptEngine() = default;
TRptEngine::~TRptEngine() = default;

// Each call starts with an empty document and a fresh paginator, so earlier pages are not added
// to. On failure the document is cleared again, because Compile may already have added warnings.
// error may be null.
bool TRptEngine::Prepare(const TRptTemplate& tpl, QString* error) {
  document_.Clear();
  Paginator p(dataSets_, functions_, document_);
  QString err;
  if (!p.Compile(tpl, &err)) {
    document_.Clear();
    if (error) *error = err;
    return false;
  }
  p.Run();
  return true;
}

namespace {

constexpr double kMeasureDpi = 1200;
constexpr double kMeasurePxPerMm = kMeasureDpi / 25.4;
// Share of a cell's inner width a text may fill: the screen's coarser glyph positions stay inside.
constexpr double kFitShare = 0.97;
// Line height allowed for beyond the font's: devices of lower resolution round their lines up.
constexpr double kLineAllowance = 1.03;

QPaintDevice* MeasureDevice() {
  static QImage device = [] {
    QImage img(1, 1, QImage::Format_ARGB32);
    img.setDotsPerMeterX(static_cast<int>(kMeasureDpi / 0.0254));
    img.setDotsPerMeterY(static_cast<int>(kMeasureDpi / 0.0254));
    return img;
  }();
  return &device;
}

// Fonts and their metrics on the measuring device, made once per face, size and style.
struct Measure {
  QFont font;
  QFontMetricsF metrics;
};
const Measure& MeasureOf(const TRptFont& f) {
  // Never destroyed: a font freed after the application object would reach a font cache already gone.
  static auto* cache = new QHash<QString, std::shared_ptr<const Measure>>;
  const QString key = f.family + u'|' + QString::number(f.size) + u'|' + QString::number(f.bold) +
                      QString::number(f.italic) + QString::number(f.underline);
  auto it = cache->find(key);
  if (it == cache->end()) {
    const QFont q = RptQFont(f, f.size);
    // Held through shared_ptr so that references handed out stay valid when the hash grows and
    // moves its entries.
    it = cache->insert(key, std::make_shared<const Measure>(Measure{q, QFontMetricsF(q, MeasureDevice())}));
  }
  return *it.value();
}

// Returns at least one line, since split gives one part even for an empty text. Empty paragraphs
// keep their line, and without wordWrap paragraphs come back whole, however wide.
QStringList WrapLines(const QString& text, const QFont& f, double widthPx, bool wordWrap) {
  QStringList out;
  for (const QString& para : text.split(u'\n')) {
    if (!wordWrap || para.isEmpty()) {
      out << para;
      continue;
    }
    QTextLayout layout(para, f, MeasureDevice());
    QTextOption opt;
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(widthPx);
      QString piece = para.mid(line.textStart(), line.textLength());
      while (!piece.isEmpty() && piece.back().isSpace()) piece.chop(1);
      out << piece;
    }
    layout.endLayout();
  }
  return out;
}

}  // namespace

QStringList RptWrapLines(const QString& text, const TRptFont& font, double width, bool wordWrap) {
  return WrapLines(text, MeasureOf(font).font, std::max(0.1, width) * kMeasurePxPerMm, wordWrap);
}

// Height in mm, at least that of one line. Three lines in a font 189 pixels high give 3 * 189 *
// 1.03 / 47.24, about 12.4 mm.
double RptMeasureTextHeight(const QString& text, const TRptFont& font, double width, bool wordWrap) {
  const Measure& m = MeasureOf(font);
  const QFontMetricsF& fm = m.metrics;
  const qsizetype lines = WrapLines(text, m.font, std::max(1.0, width) * kMeasurePxPerMm, wordWrap).size();
  return static_cast<double>(std::max<qsizetype>(1, lines)) * fm.height() * kLineAllowance / kMeasurePxPerMm;
}

double RptMeasureTextWidth(const QString& text, const TRptFont& font) {
  const QFontMetricsF& fm = MeasureOf(font).metrics;
  double w = 0;
  for (const QString& line : text.split(u'\n')) w = std::max(w, fm.horizontalAdvance(line));
  return w / kMeasurePxPerMm;
}

// Settles what the page shows for a text in its cell. It needs the final text and rectangle; text
// itself stays complete, and changes go to printed, font and wordWrap. Figures are shrunk or
// replaced by marks, since a figure with digits cut off would read as another value; other texts
// are wrapped, cut and ended with an ellipsis.
void RptFitText(TRptPrimitive& prim) {
  if (prim.kind != TRptPrimKind::Text || prim.text.isEmpty()) return;
  prim.printed.reset();
  const double avail = std::max(0.0, prim.rect.width() - 2 * kRptTextPadding) * kFitShare;
  // A figure given as text (a formatted number from a function, a literal) is fitted as a number.
  static const QRegularExpression figure(u"^[-+]?[0-9,]*\\.?[0-9]+%?$"_s);
  if ((prim.number || figure.match(prim.text).hasMatch()) && !prim.text.contains(u'\n')) {
    if (RptMeasureTextWidth(prim.text, prim.font) <= avail) return;
    // Shrink in half points; a figure that is still too wide at the smallest size is not printed.
    TRptFont f = prim.font;
    // Starts at a half point below the present size: 9 gives floor(17) / 2 = 8.5, and 9.3 gives
    // floor(17.6) / 2 = 8.5 as well. The first size that fits wins.
    for (f.size = std::floor(prim.font.size * 2 - 1) / 2; f.size >= kRptMinFontSize - 1e-9; f.size -= 0.5) {
      if (RptMeasureTextWidth(prim.text, f) <= avail) {
        prim.font = f;
        return;
      }
    }
    const double mark = RptMeasureTextWidth(u"#"_s, prim.font);
    // As many marks as fit at the original font size, at least one: 10 mm with marks of 2.1 mm
    // gives 4.
    prim.printed = QString(std::max(1, static_cast<int>(avail / mark)), u'#');
    prim.wordWrap = false;
    return;
  }
  const Measure& m = MeasureOf(prim.font);
  const QFontMetricsF& fm = m.metrics;
  const double availPx = avail * kMeasurePxPerMm;
  const double lineH = fm.height() * kLineAllowance / kMeasurePxPerMm;
  // One line that fits: nothing to lay out.
  if (!prim.text.contains(u'\n') && fm.horizontalAdvance(prim.text) <= availPx) return;
  QStringList lines = WrapLines(prim.text, m.font, availPx, prim.wordWrap);
  // Whole lines that fit the height, at least one even in a lower cell. The 0.05 mm forgives
  // rounding: 7.98 mm with lines of 4 mm gives 2.
  const qsizetype room = std::max<qsizetype>(1, static_cast<qsizetype>((prim.rect.height() + 0.05) / lineH));
  bool cut = false;
  if (lines.size() > room) {
    lines.resize(room);
    cut = true;
  }
  for (QString& line : lines) {
    if (fm.horizontalAdvance(line) > availPx) {
      line = fm.elidedText(line, Qt::ElideRight, availPx);
      cut = true;
    }
  }
  // back() is valid here, as WrapLines gives at least one line and room is at least 1. A line that
  // elidedText already ended with an ellipsis gets no second one.
  if (cut && !lines.back().endsWith(u'…')) {
    QString& last = lines.back();
    while (!last.isEmpty() && fm.horizontalAdvance(last + u'…') > availPx) last.chop(1);
    last += u'…';
  }
  // Wrapped or cut: the lines as laid out here, so that every output breaks them alike.
  if (cut || lines.size() > 1) {
    prim.printed = lines.join(u'\n');
    prim.wordWrap = false;
  }
}
