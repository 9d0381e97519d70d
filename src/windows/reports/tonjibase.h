#pragma once
// Statistics report window: a condition page on the left, a read-only result grid on the right.
// "生成报表" checks the right and the conditions, builds the SQL condition, reads the rows through the
// data module and sets the footer; the toolbar exports, prints, sorts, sets columns and opens documents.

#include "core/foundation/cols.h"
#include "core/foundation/deflayouts.h"
#include "data/quanxian.h"
#include "widgets/foundation/frmbase.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>

class ClientDataSet;
class DataGrid;
class DataPacket;
class DatasetModel;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

class TFrmTonJiBase : public TFrmBase {
  Q_OBJECT
 public:
  explicit TFrmTonJiBase(QWidget* parent = nullptr);
  ~TFrmTonJiBase() override;

  QTabWidget* PgcTiaoJian;  // page "查询条件"
  QPushButton* BtnShengCheng;  // "生成报表"
  QLabel* LblZhuYi;  // the note under the conditions
  QPushButton* BtnHide;  // "<" / ">" on the splitter
  QPushButton* BtnSaveExcel;  // "保存Excel"
  QPushButton* BtnPrint;  // "打印报表"
  QPushButton* BtnChaKan;  // "查看单据" (hidden unless the report lists documents)
  QPushButton* BtnZhiLie;  // "置列显示" (hidden unless the report has it)
  QPushButton* BtnPaiXu;  // "排序设置" (hidden unless the report shows it)
  QTabWidget* PgcBaoBiao;  // page "报表"
  DataGrid* DbGrd1;
  QLabel* PnlBusy;  // "正在取得数据。。。。。。"
  ClientDataSet* ClientDataSetZb;
  ClientDataSet* CdsTonJiTiaoJian;

  TCols_zv Zbzd;

  bool ShengChengBaoBiao();  // "生成报表"; true when a result was read
  void DaYinBaoBiao();  // "打印报表"
  void SaveExcel();  // "保存Excel"
  void PaiXuSeZhi();  // "排序设置"
  void ZhiLieXianShi();  // "置列显示"
  void ChaKanDanJu();  // "查看单据"
  void ToggleTiaoJian();  // "<" / ">"
  void TitleClick(const QString& field);

  bool HasResult() const;
  int TonJiQuanXian() const { return TonJiQx; }
  QString DanJuMuBan() const { return DanJuMuBanName; }
  QString DaYinClass() const { return BaoBiaoDaYinClass; }
  // The statements of the last read, for the benchmark and the tests.
  QStringList LastSqls() const { return lastSqls_; }

 protected:
  // Set by each report's ChuShiZhi.
  TLbzdSetProcedure ZbzdSetPro = nullptr;
  int TonJiQx = kQxWuXu;
  QString DanJuMuBanName;
  QString BaoBiaoDaYinClass;
  bool TitleSorts = false;  // title clicks toggle the sort and read again

  virtual bool SetSqlTiaoJian() = 0;
  virtual bool SetJieGuoCap() = 0;
  virtual bool OpenDb() = 0;
  virtual bool BeforetonJiCheck() = 0;
  // After the framework's show steps (sort resets, date presets).
  virtual void AfterShow() {}
  // "查看单据": the entry window class, its settings section and the document key of the current
  // row; an empty class opens nothing.
  virtual void DanJuXinXi(QString& cls, QString& section, QString& lsh) const;
  // DanJuXinXi of a window whose rows hold the document types `among` (djlx), the key in `lshField`.
  void DanJuXinXiOfRow(std::initializer_list<int> among, QString& cls, QString& section, QString& lsh,
                       const QString& lshField = QStringLiteral("lsh")) const;

  QVBoxLayout* TiaoJianLayout() const { return tiaoJianLayout_; }
  void SetNote(const QString& text);

  // The sort of the column set: "f1 asc,f2 desc" or "f v".
  QString SortSql() const;
  // Runs the statements through the data module with TonJiQx; false when the read failed. The
  // packets come as they were fetched (no XML between the data module and the window).
  bool ReadSql(const QStringList& sqls, QList<DataPacket>& results);
  // Loads a packet into ClientDataSetZb (taking it over), formats it and sets the sort marks.
  void LoadResult(DataPacket packet);
  // Sum footers on the given fields (upper case), "合计" on the first visible other column.
  void SetFooterSums(const QStringList& fields);
  struct TjField {
    QString name;
    bool date;
    int size;
    QVariant value;
  };
  // Recreates the conditions dataset with these fields and one row of their values.
  void SetTiaoJianRow(const QList<TjField>& fields);
  // Alternating row colours: odd record numbers white, even F9F9F9.
  void SetRowColours();
  // Puts a row before the first one: the named values (coerced to the fields' types), NULL elsewhere.
  static void InsertFirstRow(DataPacket& packet, const QList<QPair<QString, QVariant>>& values);
  // A value of the current result row; invalid when there is none.
  QVariant CurrentValue(const QString& field) const;

  void FormShow() override;
  void FormClose() override;

 private:
  void BuildUi();
  void UpdateSortButton();
  // OpenDb; a packet that cannot be read is reported and counts as a failed read.
  bool SafeOpenDb();
  QVBoxLayout* tiaoJianLayout_;
  QWidget* pnlTiaoJian_;
  DatasetModel* model_;
  QStringList lastSqls_;
  bool shown_ = false;
};
