/*
 * Builds the statements for one page of a view and for its row count, reads both together and
 * shows the rows in a grid with a status line. LoadPage is the meeting point: the paging commands,
 * the page-size prompt and a click on a grid title all end there, and it combines fSqlTiaoJian,
 * the sort held in Zbzd and fRecordInAPage. The find half turns the column, relation and value
 * chosen on screen into a condition text and returns it without loading anything. BuildGrid and
 * BuildPageBar must have run before the first LoadPage, which uses the grid, the dataset and the
 * status box directly.
 */
#include "windows/documents/fenyecore.h"

#include "core/dataset/clientdataset.h"
#include "core/dataset/datasetmodel.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "data/quanxian.h"
#include "widgets/foundation/cdshelpers.h"
#include "widgets/foundation/colsui.h"
#include "widgets/foundation/dialogparts.h"
#include "widgets/foundation/listhelpers.h"
#include "widgets/grid/datagrid.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {
// The value a failed number conversion falls back to; typed in, it counts as not a number too.
const Decimal kNotANumber = Decimal::FromInt(-9987567899LL);
}  // namespace

// ---- statements ----

QString TFenYeCore::SortText() const {
  if (Zbzd.SortType == MuiltFieldSort) {
    QStringList parts;
    // SortFields and SortValues run in parallel; value(i) yields an empty direction for a field
    // without an entry, which SQL reads as ascending.
    for (int i = 0; i < Zbzd.SortFields.size(); ++i) parts << Zbzd.SortFields[i] + u' ' + Zbzd.SortValues.value(i);
    return parts.join(u',');
  }
  return Zbzd.SortField + u' ' + Zbzd.SortValue;
}

QString TFenYeCore::PageSql(int page, const QString& condition) const {
  // The order by belongs to every page: without a fixed order the row numbers of two reads would
  // not refer to the same rows.
  const QString base = Zbzd.GetSql() + u" from "_s + ZSt + u' ' + condition + u" order by "_s + SortText();
  // Only the first page has the skip form; later pages fall through to row numbers even when
  // FirstPageBySkip is set. mid(6) cuts off the word "select", so GetSql must begin with exactly
  // that word.
  if (FirstPageBySkip && page < 2) {
    // "select ..." becomes "select first n skip 0 ...".
    return u"select first "_s + QString::number(fRecordInAPage) + u" skip 0"_s + base.mid(6);
  }
  // Row numbers start at 1 and both ends are included: page 3 at 50 a page gives rows 101 to 150.
  // The product is formed in 64 bits, since page times size can pass the range of int.
  const qint64 from = static_cast<qint64>(page - 1) * fRecordInAPage + 1;
  const qint64 to = static_cast<qint64>(page) * fRecordInAPage;
  return base + u" rows "_s + QString::number(from) + u" to "_s + QString::number(to);
}

QString TFenYeCore::CountSqlPlain() const { return u"select count(*) as jls from "_s + ZSt + u' ' + fSqlTiaoJian; }

QString TFenYeCore::CountSql(const QString& condition) const {
  if (CountSqlBuilder) {
    const QString s = CountSqlBuilder(ZSt, condition);
    // An empty text from the builder means it has no statement of its own for this condition, and
    // the plain count is used.
    if (!s.isEmpty()) return s;
  }
  return u"select count(*) as jls from "_s + ZSt + u' ' + condition;
}

int TFenYeCore::PagesFor(int count, int pageSize) {
  // No rows means 0 pages, not 1; the test also keeps a page size of 0 out of the division.
  if (count <= 0 || pageSize <= 0) return 0;
  // A started page counts in full: 101 rows at 50 a page give 2 + 1 = 3 pages, 100 rows give 2.
  return count / pageSize + (count % pageSize ? 1 : 0);
}

QString TFenYeCore::StatusText(int rowsOnPage) const {
  return u"共%1条. %2条/页.共%3页第%4页.当前页：%5条"_s.arg(fRecordCount)
      .arg(fRecordInAPage)
      .arg(fPagesCount)
      .arg(fCurrentPage)
      .arg(rowsOnPage);
}

QString TFenYeCore::StatusHtml(int rowsOnPage) const {
  const QString text = StatusText(rowsOnPage);
  // These must stand in the order in which StatusText prints them. As the search moves forward
  // only, equal numbers are marked each in its own place: with 50 rows in all and 50 a page, the
  // second search starts behind the first hit.
  const QStringList numbers{QString::number(fRecordCount), QString::number(fRecordInAPage),
                            QString::number(fPagesCount), QString::number(fCurrentPage), QString::number(rowsOnPage)};
  // Each number is searched for from the end of the previous one.
  QString html;
  qsizetype from = 0;
  for (const QString& n : numbers) {
    const qsizetype at = text.indexOf(n, from);
    if (at < 0) continue;
    html += text.mid(from, at - from).toHtmlEscaped() + u"<b>"_s + n + u"</b>"_s;
    from = at + n.size();
  }
  html += text.mid(from).toHtmlEscaped();
  return html;
}

// ---- find ----

QStringList TFenYeCore::RelationsFor(TSuJuLeiXin_zv type) {
  // The position of an entry matters: cbb1Change selects index 2 of a three-item list, which is
  // "=", and index 0 of the others. A changed order or length changes the default relation.
  switch (type) {
    case sjlxZs:
    case sjlxXs:
    case sjlxRq:
    case sjlxRqsj: return {u">"_s, u"<"_s, u"="_s};
    case sjlxWb: return {u"包含"_s, u"不包含"_s, u"等于"_s, u"不等于"_s};
    case sjlxLj: return {u"=真"_s, u"=假"_s};
  }
  return {};
}

std::optional<QString> TFenYeCore::FindPart(const TColInfo_zv& col, const QString& relation, const QString& value,
                                            const QDateTime& when) {
  // The field name and, for numbers and dates, the relation go into the statement as they stand,
  // so relation must be one of RelationsFor's items. Only the value is quoted or rewritten.
  const QString field = col.DbZdm;
  switch (col.Sjlx) {
    case sjlxZs:
    case sjlxXs: {
      // The value goes in only parsed in full and written again by Decimal.
      const auto d = Decimal::Parse(value.trimmed());
      if (!d || *d == kNotANumber) {
        ShowInfo(u"请输入正确的“数字”"_s);
        return std::nullopt;
      }
      return u" "_s + field + u' ' + relation + u' ' + SqlNumber(*d);
    }
    // Just the date part is used; a time held in the same control is dropped.
    case sjlxRq: return u" "_s + field + u' ' + relation + u' ' + QuotedStr(when.date().toString(u"yyyy-MM-dd"_s));
    case sjlxRqsj: return u" "_s + field + u' ' + relation + u' ' + QuotedStr(when.toString(u"yyyy-MM-dd HH:mm:ss"_s));
    case sjlxWb:
      if (relation == u"包含"_s) return u" "_s + field + u" like "_s + LikeContains(value);
      if (relation == u"不包含"_s) return u" "_s + field + u" not like "_s + LikeContains(value);
      if (relation == u"等于"_s) return u" "_s + field + u" = "_s + QuotedStr(value);
      if (relation == u"不等于"_s) return u" "_s + field + u" <> "_s + QuotedStr(value);
      // A text relation not listed above leaves the switch and ends at the same message as an
      // unknown data type.
      break;
    // The relation already holds the value, so the typed text is ignored; whatever is not "=假" is
    // taken as true.
    case sjlxLj: return field + (relation == u"=假"_s ? u" = 0"_s : u" = 1"_s);
  }
  ShowInfo(u"出现未经认证的数据类型，请将此错误报告给我们。编号：200911121618"_s);
  return std::nullopt;
}

const TColInfo_zv* TFenYeCore::FindColumn() const {
  if (!cbb1 || cbb1->currentIndex() < 0) return nullptr;
  // Found by field name and not by position, because Cbb1Fill leaves out some columns and the
  // box's indexes then differ from those of ColInfos. The pointer returned points into Zbzd and
  // lasts only as long as ColInfos is unchanged.
  const int i = Zbzd.IndexOfDbZdm(cbb1->currentData().toString());
  return i < 0 ? nullptr : &Zbzd.ColInfos[static_cast<size_t>(i)];
}

std::optional<QString> TFenYeCore::FindCondition() const {
  const TColInfo_zv* col = FindColumn();
  if (!col) return std::nullopt;
  // The trimmed number is written back, so the box shows what is searched for. Text values keep
  // their blanks, which count in a comparison.
  if (col->Sjlx == sjlxZs || col->Sjlx == sjlxXs) Edt1->setText(Edt1->text().trimmed());
  const auto part = FindPart(*col, cbb2->currentText(), Edt1->text(), dtp1->dateTime());
  if (!part) return std::nullopt;
  return u" where "_s + *part;
}

// ---- loading and paging ----

bool TFenYeCore::LoadPage(int page) {
  if (page < 1) page = 1;
  if (!Dm1) return false;
  // The planned condition serves this read only; fSqlTiaoJian keeps its own text and is planned
  // afresh at the next load.
  const std::optional<QString> cond = ConditionPlanner ? ConditionPlanner(ZSt, fSqlTiaoJian) : fSqlTiaoJian;
  if (!cond) return false;
  QList<DataPacket> results;
  // Page and count in one snapshot: they cannot disagree.
  if (!Dm1->dmGetSjSnapshot({CountSql(*cond), PageSql(page, *cond)}, results, kQxWuXu) || results.size() < 2)
    return false;
  // The results come in the order of the statements: count first, then the page.
  const DataPacket& c = results[0];
  const int count = c.RowCount() ? static_cast<int>(c.rows[0].value(0).toLongLong()) : 0;
  // The grid lets go of the model while the dataset is closed, refilled and formatted, so it does
  // not show rows that are being exchanged.
  DbGrdEhZb->SetDataModel(nullptr);
  CdsZb->Close();
  CdsZb->SetData(std::move(results[1]));
  FormatCds(Zbzd, *CdsZb);
  DbGrdEhZb->SetDataModel(model_);
  // The counters change only here, after a good read. A failed load therefore leaves the old page,
  // its rows and its numbers together, and ChangePageSize relies on this.
  fRecordCount = count;
  fCurrentPage = page;
  fPagesCount = PagesFor(count, fRecordInAPage);
  if (CdsZb->RecordCount() > 0) {
    CdsZb->First();
    DbGrdEhZb->SetCurrentRow(0);
  }
  SetREdt1Text();
  SetSortArrows(DbGrdEhZb, Zbzd);
  // Called last, so an override sees the new rows, counters and status line.
  PageLoaded();
  return true;
}

void TFenYeCore::PriorPage() {
  if (fCurrentPage <= 1) {
    ShowInfo(u"当前已是第一页!"_s);
    return;
  }
  LoadPage(fCurrentPage - 1);
}

void TFenYeCore::FirstPage() {
  if (fCurrentPage <= 1) {
    ShowInfo(u"当前已是第一页!"_s);
    return;
  }
  LoadPage(1);
}

// With no rows there are 0 pages: page 1 counts as the last, so rows before the first are never asked for.
void TFenYeCore::NextPage() {
  if (fCurrentPage >= fPagesCount) {
    ShowInfo(u"当前已是最后一页!"_s);
    return;
  }
  LoadPage(fCurrentPage + 1);
}

void TFenYeCore::LastPage() {
  if (fCurrentPage >= fPagesCount) {
    ShowInfo(u"当前已是最后一页!"_s);
    return;
  }
  // The page number comes from the previous load; LoadPage counts again and refreshes fPagesCount.
  LoadPage(fPagesCount);
}

void TFenYeCore::GotoPage() {
  if (fPagesCount == 1) {
    ShowInfo(u"共计仅有一页!"_s);
    return;
  }
  QString value;
  if (!InputText(u"请输入欲跳转的页"_s, value)) return;
  bool ok = false;
  int page = value.trimmed().toInt(&ok);
  // Text that is not a number becomes 0 and is refused by the same range test.
  if (!ok) page = 0;
  if (page < 1 || page > fPagesCount) {
    ShowInfo(u"输入的值应该为1到总页数之间!"_s);
    return;
  }
  LoadPage(page);
}

QString TFenYeCore::PageSizeAdvice() const {
  // The network advice comes first, even when PageSizeAdviceText is set.
  if (Dm1 && Dm1->IsWangLuo)
    return u"视网络状况，建议取值：局域网时300以下；互联网时50以下。此值不宜过大，以免造成载入缓慢。"_s;
  if (!PageSizeAdviceText.isEmpty()) return PageSizeAdviceText;
  return u"视电脑配置情况，建议取值1000以下。此值不宜过大，以免造成载入缓慢。"_s;
}

// Largest page size: page x size stays far inside the range of the statement's row numbers.
constexpr int kMaxPageSize = 100000;

void TFenYeCore::ChangePageSize() {
  QString value = QString::number(fRecordInAPage);
  if (!InputText(u"请输入每页欲显示记录数。"_s + PageSizeAdvice(), value)) return;
  bool ok = false;
  const int size = value.trimmed().toInt(&ok);
  if (!ok || size <= 0) {
    ShowInfo(u"输入的值应该为大于0的整数!"_s);
    return;
  }
  const int old = fRecordInAPage;
  // The new size must be in place before the load, since PageSql and PagesFor read it; the old one
  // returns when the load fails. A larger entry is cut silently: 500000 becomes 100000. Loading
  // starts again at page 1 because page numbers change meaning: page 5 begins at row 201 with 50 a
  // page, at row 401 with 100.
  fRecordInAPage = qMin(size, kMaxPageSize);
  if (!LoadPage(1)) fRecordInAPage = old;
}

// ---- rows ----

bool TFenYeCore::HasRows() const { return CdsZb && CdsZb->Active() && CdsZb->RecordCount() > 0; }

void TFenYeCore::SyncCursorToGrid() {
  if (!HasRows()) return;
  const int row = DbGrdEhZb->CurrentRow();
  // Grid rows count from 0 and RecNo from 1: grid row 4 is record 5. A row of -1 means none is
  // highlighted and leaves the cursor alone.
  if (row >= 0 && row + 1 != CdsZb->RecNo()) CdsZb->SetRecNo(row + 1);
}

void TFenYeCore::SyncGridToCursor() {
  if (!HasRows()) return;
  // Moving the highlight raises CurrentRowChanged, whose handler finds the cursor already on that
  // record and does nothing, so the two do not chase each other.
  if (DbGrdEhZb->CurrentRow() != CdsZb->RecNo() - 1) DbGrdEhZb->SetCurrentRow(CdsZb->RecNo() - 1);
}

QVariant TFenYeCore::CurrentValue(const QString& field) const {
  // No rows and an unknown field both give an invalid QVariant, so a caller cannot tell them
  // apart.
  if (!HasRows()) return {};
  const Field* f = CdsZb->FindField(field);
  return f ? f->Value() : QVariant();
}

// ---- widgets ----

QHBoxLayout* TFenYeCore::BuildFindPanel(QWidget* owner) {
  auto* row = new QHBoxLayout;
  cbb1 = new QComboBox(owner);
  cbb1->setObjectName(u"cbb1"_s);
  cbb1->setMinimumWidth(90);
  cbb2 = new QComboBox(owner);
  cbb2->setObjectName(u"cbb2"_s);
  cbb2->setMinimumWidth(70);
  Edt1 = new QLineEdit(owner);
  Edt1->setObjectName(u"Edt1"_s);
  Edt1->setMinimumWidth(110);
  dtp1 = new QDateTimeEdit(owner);
  dtp1->setObjectName(u"dtp1"_s);
  dtp1->setCalendarPopup(true);
  dtp1->hide();
  btnFind = NamedButton(owner, u"btnFind"_s, u"查找"_s);
  btnCloseFind = NamedButton(owner, u"btnCloseFind"_s, u"关闭查找"_s);
  btnCloseFind->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{cbb1, cbb2, Edt1, dtp1, btnFind, btnCloseFind}) row->addWidget(w);
  // This class is not a QObject, so the owner serves as context: the connection ends when the
  // owner is destroyed.
  QObject::connect(cbb1, &QComboBox::currentIndexChanged, owner, [this] { cbb1Change(); });
  return row;
}

QHBoxLayout* TFenYeCore::BuildPageBar(QWidget* owner) {
  auto* row = new QHBoxLayout;
  RichEdit1 = new QTextEdit(owner);
  RichEdit1->setObjectName(u"RichEdit1"_s);
  RichEdit1->setReadOnly(true);
  RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RichEdit1->setFixedHeight(RichEdit1->fontMetrics().height() + 12);
  // The width is measured on a sample text with long numbers, so the line fits without the scroll
  // bars switched off above.
  RichEdit1->setMinimumWidth(
      RichEdit1->fontMetrics().horizontalAdvance(u"共000000条. 0000条/页.共00000页第00000页.当前页：0000条"_s) + 24);
  btnPrior = NamedButton(owner, u"btnPrior"_s, u"上一页"_s);
  btnNext = NamedButton(owner, u"btnNext"_s, u"下一页"_s);
  btnFirst = NamedButton(owner, u"btnFirst"_s, u"到首页"_s);
  btnLast = NamedButton(owner, u"btnLast"_s, u"到尾页"_s);
  btnGoto = NamedButton(owner, u"btnGoto"_s, u"到指定页"_s);
  btnPageSize = NamedButton(owner, u"btnPageSize"_s, u"修改每页记录数"_s);
  btnSort = NamedButton(owner, u"btnSort"_s, u"单列排序"_s);
  btnSort->setToolTip(u"排序方式设置"_s);
  for (QPushButton* b : {btnPrior, btnNext, btnFirst, btnLast, btnGoto, btnPageSize}) row->addWidget(b);
  row->addWidget(RichEdit1, 1);
  row->addWidget(btnSort);
  QObject::connect(btnPrior, &QPushButton::clicked, owner, [this] { PriorPage(); });
  QObject::connect(btnNext, &QPushButton::clicked, owner, [this] { NextPage(); });
  QObject::connect(btnFirst, &QPushButton::clicked, owner, [this] { FirstPage(); });
  QObject::connect(btnLast, &QPushButton::clicked, owner, [this] { LastPage(); });
  QObject::connect(btnGoto, &QPushButton::clicked, owner, [this] { GotoPage(); });
  QObject::connect(btnPageSize, &QPushButton::clicked, owner, [this] { ChangePageSize(); });
  return row;
}

void TFenYeCore::BuildGrid(QWidget* owner, bool multiSelect) {
  DbGrdEhZb = new DataGrid(owner);
  DbGrdEhZb->setObjectName(u"DbGrdEhZb"_s);
  DbGrdEhZb->SetReadOnly(true);
  DbGrdEhZb->SetMultiSelect(multiSelect);
  CdsZb = new ClientDataSet(owner);
  // This one model lives as long as the owner; LoadPage takes it off the grid and puts it back.
  model_ = new DatasetModel(CdsZb, false, owner);
  DbGrdEhZb->SetDataModel(model_);
  // The highlighted row is the current record.
  QObject::connect(DbGrdEhZb, &DataGrid::CurrentRowChanged, owner, [this](int row) {
    if (HasRows() && row >= 0 && row + 1 != CdsZb->RecNo()) CdsZb->SetRecNo(row + 1);
  });
  // After a change of sort the same page number is read again, so the rows shown are those that
  // the new order puts there.
  QObject::connect(DbGrdEhZb, &DataGrid::TitleClicked, owner, [this](const QString& field, int) {
    // A multi-column sort changes only on its own columns; a click elsewhere does nothing.
    if (!field.isEmpty() && Zbzd.SetSort(field)) LoadPage(fCurrentPage);
  });
}

void TFenYeCore::Cbb1Fill(const QString& savedCaption) {
  // Clearing and filling would otherwise run cbb1Change through its connection with a half-filled
  // list; it is called once at the end instead.
  const QSignalBlocker block(cbb1);
  cbb1->clear();
  for (const TColInfo_zv& c : Zbzd.ColInfos)
    if (c.XSFS != lxsBiYin) cbb1->addItem(c.CxXsm, c.DbZdm);
  const int i = cbb1->findText(savedCaption);
  // An unknown caption selects the first column. If the list is empty the index stays -1 and
  // FindColumn returns null.
  cbb1->setCurrentIndex(i < 0 ? 0 : i);
  cbb1Change();
}

void TFenYeCore::cbb1Change() {
  // Starts from the state for plain text, so nothing remains of the previous column's type, and
  // that state also stands when no column is chosen.
  cbb2->clear();
  Edt1->setEnabled(true);
  Edt1->show();
  dtp1->hide();
  const TColInfo_zv* col = FindColumn();
  if (!col) return;
  const QStringList rel = RelationsFor(col->Sjlx);
  cbb2->addItems(rel);
  cbb2->setCurrentIndex(rel.size() == 3 ? 2 : 0);  // numbers and dates: "="
  switch (col->Sjlx) {
    case sjlxRq:
      dtp1->setDisplayFormat(u"yyyy-MM-dd"_s);
      Edt1->hide();
      dtp1->show();
      break;
    case sjlxRqsj:
      dtp1->setDisplayFormat(u"yyyy-MM-dd HH:mm:ss"_s);
      Edt1->hide();
      dtp1->show();
      break;
    case sjlxLj: Edt1->setEnabled(false); break;
    default: break;
  }
}

void TFenYeCore::ApplySortCaption() {
  btnSort->setText(Zbzd.SortType == MuiltFieldSort ? u"多列排序"_s : u"单列排序"_s);
}

void TFenYeCore::SetREdt1Text() {
  const int rows = CdsZb->Active() ? CdsZb->RecordCount() : 0;
  RichEdit1->setHtml(StatusHtml(rows));
}
