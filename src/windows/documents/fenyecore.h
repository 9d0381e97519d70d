#pragma once
// Paging, find and sort of the paged document windows (document lists and record pick dialogs): the
// page and count statements, the status line, the find condition of the quick find, the paging
// commands and the page-size prompt, and the widgets they work on. Both window kinds inherit it.

#include "core/foundation/cols.h"
#include "core/foundation/deflayouts.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class ClientDataSet;
class DataGrid;
class DatasetModel;
class QComboBox;
class QDateTimeEdit;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;

// How the count of the current condition is read; the result is always that of
// "select count(*) as jls from <view> <condition>". Set by the windows that know their view.
using TCountSqlBuilder = std::function<QString(const QString& view, const QString& condition)>;
// The condition the page and count statements carry in place of the one in force, selecting the same
// rows (names resolved to keys, say); nullopt when it could not be read (the data module told the user).
using TConditionPlanner = std::function<std::optional<QString>(const QString& view, const QString& condition)>;

class TFenYeCore {
 public:
  virtual ~TFenYeCore() = default;

  TCols_zv Zbzd;
  TLbzdSetProcedure ZbzdSetPro = nullptr;
  QString ZSt;
  QString fSqlTiaoJian;  // empty, or text beginning with " where "
  int fCurrentPage = 1;
  int fPagesCount = 0;
  int fRecordCount = 0;
  int fRecordInAPage = 50;
  // Pick dialogs ask for page 1 with "select first n skip 0"; lists use " rows a to b" throughout.
  bool FirstPageBySkip = false;
  TCountSqlBuilder CountSqlBuilder;
  TConditionPlanner ConditionPlanner;
  // Advice of the page-size prompt in the stand-alone edition; the lists' when empty.
  QString PageSizeAdviceText;

  // Widgets, created by BuildFindPanel / BuildPageBar / BuildGrid.
  QComboBox* cbb1 = nullptr;
  QComboBox* cbb2 = nullptr;
  QLineEdit* Edt1 = nullptr;
  QDateTimeEdit* dtp1 = nullptr;
  QPushButton* btnFind = nullptr;
  QPushButton* btnCloseFind = nullptr;
  QPushButton *btnPrior = nullptr, *btnNext = nullptr, *btnFirst = nullptr, *btnLast = nullptr;
  QPushButton *btnGoto = nullptr, *btnPageSize = nullptr, *btnSort = nullptr;
  QTextEdit* RichEdit1 = nullptr;
  DataGrid* DbGrdEhZb = nullptr;
  ClientDataSet* CdsZb = nullptr;  // rows of the current page

  // ---- statements ----
  // "djbh desc", or "a asc,b desc" for a multi-column sort.
  QString SortText() const;
  QString PageSql(int page) const { return PageSql(page, fSqlTiaoJian); }
  QString PageSql(int page, const QString& condition) const;
  // The plain count statement: "select count(*) as jls from <ZSt> <condition>".
  QString CountSqlPlain() const;
  // The statement actually sent (CountSqlBuilder's when set), same result as CountSqlPlain.
  QString CountSql() const { return CountSql(fSqlTiaoJian); }
  QString CountSql(const QString& condition) const;
  static int PagesFor(int count, int pageSize);
  // "共N条. n条/页.共P页第p页.当前页：r条"
  QString StatusText(int rowsOnPage) const;
  // The status text with its five numbers in bold, as rich text.
  QString StatusHtml(int rowsOnPage) const;

  // ---- find ----
  // Relation items and value control for a data type; default relation first.
  static QStringList RelationsFor(TSuJuLeiXin_zv type);
  // The condition part for one column (" where " not included): "ysh = 1", "djbh like '%a%' escape '\'",
  // "djje > 12.5", "ywrq = '2024-03-05'". nullopt and the message shown when the value is refused.
  static std::optional<QString> FindPart(const TColInfo_zv& col, const QString& relation, const QString& value,
                                         const QDateTime& when);
  // The column chosen in cbb1 (by its field, kept as item data); null when none.
  const TColInfo_zv* FindColumn() const;
  // " where  field relation value" for the chosen column, or nullopt (message shown).
  std::optional<QString> FindCondition() const;

  // ---- loading and paging ----
  // Loads `page` under the current condition in one read; false (nothing changed) when it failed.
  bool LoadPage(int page);
  void PriorPage();
  void NextPage();
  void FirstPage();
  void LastPage();
  void GotoPage();
  void ChangePageSize();
  // Page size from an ini value: 0 or less gives 50.
  static int PageSizeFromIni(int value) { return value > 0 ? value : 50; }

  // ---- rows ----
  bool HasRows() const;
  // Moves the dataset's cursor to the grid's highlighted row; every command calls it first.
  void SyncCursorToGrid();
  // Highlights the dataset's current row in the grid.
  void SyncGridToCursor();
  QVariant CurrentValue(const QString& field) const;

 protected:
  // Builders: the widgets get their objectNames; the caller places the returned layouts.
  QHBoxLayout* BuildFindPanel(QWidget* owner);
  QHBoxLayout* BuildPageBar(QWidget* owner);
  void BuildGrid(QWidget* owner, bool multiSelect);
  // After the layout is known: the find boxes, the sort button, the grid's columns.
  void Cbb1Fill(const QString& savedCaption);
  void cbb1Change();
  void ApplySortCaption();
  void SetREdt1Text();
  // Called after a successful load.
  virtual void PageLoaded() {}
  // The whole text of the error box after a failed load is the data module's.
  DatasetModel* model_ = nullptr;

 private:
  QString PageSizeAdvice() const;
};
