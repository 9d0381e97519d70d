#pragma once
// Bases of the money and goods statistics windows: conditions (date range with presets, partner,
// handler), generate, result grid with footer sums and a line chart, print, Excel, sort and layout;
// the by-period base adds day, month and year with zero rows; the goods base adds goods conditions.

#include "core/dataset/datapacket.h"
#include "core/foundation/cols.h"
#include "core/foundation/deflayouts.h"
#include "data/quanxian.h"
#include "widgets/foundation/frmbase.h"
#include "windows/reports/souzhisql.h"
#include "windows/reports/szlinechart.h"

#include <QStringList>
#include <functional>

class ClientDataSet;
class DataGrid;
class DatasetModel;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QVBoxLayout;
class QWidget;

class TFrmSouZhiTonJiBase : public TFrmBase {
  Q_OBJECT
 public:
  explicit TFrmSouZhiTonJiBase(QWidget* parent = nullptr);
  ~TFrmSouZhiTonJiBase() override;

  TLbzdSetProcedure ZbzdSetPro = nullptr;
  TCols_zv Zbzd;
  int TonJiQx = kQxWuXu;
  QString DanJuMuBanName;
  QString fSqlTiaoJian;
  QString fCaXunTiaoJian;
  QString DanJuDaYinClass;

  // Tool bar and title.
  QPushButton* btn3;  // 打印报表
  QPushButton* btn4;  // 保存Excel
  QLabel* pnl4;
  // Condition page.
  QTabWidget* PageControl1;
  QScrollArea* ScrollBox1;
  QComboBox* Cbb3;
  QDateEdit* dtpQ;
  QDateEdit* dtpZ;
  QWidget* PnlZangKuanZuangTai;
  QCheckBox* ChkZangKuanZuangTai;
  QComboBox* CbbZangKuanZuangTai;
  QWidget* PnlWangLaiDanWei;
  QCheckBox* ChkWangLaiDanWei;
  QRadioButton* RBtnDanWeiMin;
  QComboBox* CbbDanWeiMinGx;
  QLineEdit* EdtDanWeiMin;
  QPushButton* btnDanWeiMin;
  QRadioButton* RBtnDanWeiFenLei;
  QComboBox* CbbDanWeiFenLeiGx;
  QLineEdit* EdtDanWeiFenLei;
  QPushButton* btnDanWeiFenLei;
  QCheckBox* ChkDanWeiHanZiLei;
  QLineEdit* EdtDanWeiLbbh;
  QLineEdit* EdtDanWeiFenLeiQuan;
  QWidget* PnlJinSouRen;
  QCheckBox* ChkJinSouRen;
  QRadioButton* RBtnYuanGonXinMin;
  QComboBox* CbbYuanGonXinMinGx;
  QLineEdit* EdtYuanGonXinMin;
  QPushButton* btnYuanGonXinMin;
  QRadioButton* RBtnYuanGonFenLei;
  QComboBox* CbbYuanGonFenLeiGx;
  QLineEdit* EdtYuanGonFenLei;
  QPushButton* btnYuanGonFenLei;
  QCheckBox* ChkYuanGonHanZiLei;
  QLineEdit* EdtYuanGonLbbh;
  QLineEdit* EdtYuanGonFenLeiQuan;
  QPushButton* btn5;  // 生成报表
  QLabel* lblZhu;
  QPushButton* btnHide;
  // Result pages.
  QTabWidget* PageControl2;
  QWidget* TabChart;
  QWidget* TabGrid;
  TSzLineChart* Chart1;
  QCheckBox* Chk3D;
  DataGrid* DbGrdEh1;
  QPushButton* btnSort;
  ClientDataSet* ClientDataSetZb;
  ClientDataSet* CdsTonJiTiaoJian;
  DatasetModel* Ds1;

  void btn5Click();  // generate
  void btn3Click();  // print
  void btn4Click();  // Excel
  void Cbb3Change();
  void btnSortClick();
  void Setsort();
  // The relation of a name condition; upper-cases the edit's text first. Empty after "关系错误！".
  QString GetStrGx(QComboBox* CbbGx, QLineEdit* EdtNr);
  void SetTonJiTiaoJianCds(ClientDataSet& aCds);
  void PickDanWeiFenLei();
  void PickYuanGonFenLei();
  void PickDanWeiMin();
  void PickYuanGonXinMin();
  void SetDanWeiState();
  void SetJinSouRenState();

 protected:
  virtual bool SetSqlTiaoJian() = 0;
  virtual bool SetJieGuoCap() = 0;
  virtual bool OpenDb() = 0;
  virtual bool BeforeTonJiCheckChild() { return true; }

  void FormShow() override;
  void FormClose() override;
  void resizeEvent(QResizeEvent* event) override;

  bool BeforetonJiCheck();
  // Steps shared by every leaf's condition: dates, the valid and audited filter, partner, handler.
  // Name conditions compare upper(column) with the upper-cased text.
  void BeginCondition(QString& sql, QString& text, bool validOnly);
  void AddDanWeiCondition(QString& sql, QString& text);
  void AddJinSouRenCondition(QString& sql, QString& text);
  // Cuts the trailing " 且 ", appends the report type, stores both texts and rebuilds the
  // conditions dataset.
  void FinishCondition(const QString& sql, QString text, const QString& reportType = QString());
  // Footer sums on the given fields, "合计" on the first visible other column; binds the chart.
  void SetFooterAndChart(const QStringList& sumFields, const QString& labelField);
  // Runs one statement with TonJiQx and loads the result; `adjust` may add rows first.
  bool LoadStatement(const QString& sql, const std::function<void(DataPacket&)>& adjust = {});
  // The condition page's layout; leaves insert their boxes at ConditionInsertPos().
  QVBoxLayout* ConditionLayout() const { return condLayout_; }
  int ConditionInsertPos() const;
  // Category picker on `table`; false when cancelled or the root was chosen.
  bool PickFenLei(const QString& table, QLineEdit* path, QLineEdit* key, QLineEdit* list);
  // A master-data list as a modal picker; the chosen row's values of `fields`.
  bool PickFromList(const QString& listClass, const QStringList& fields, QStringList& values);
  void PlaceTitle();
  void ToggleConditions();
  QString labelField_;

 private:
  // Parts of the window, built in this order by the constructor.
  QWidget* BuildToolBar();
  QWidget* BuildConditionPage();
  QWidget* BuildDatePanel();
  QWidget* BuildZangKuanPanel();
  QWidget* BuildDanWeiPanel();
  QWidget* BuildJinSouRenPanel();
  QWidget* BuildSplitter();
  QWidget* BuildResultPages();
  void ConnectControls();

  QVBoxLayout* condLayout_ = nullptr;
  QWidget* condPage_ = nullptr;
  QWidget* rightArea_ = nullptr;
  QWidget* toolBar_ = nullptr;
};

class TFrmSouZhiTonJiAnShiJianBase : public TFrmSouZhiTonJiBase {
  Q_OBJECT
 public:
  explicit TFrmSouZhiTonJiAnShiJianBase(QWidget* parent = nullptr);

  QRadioButton* RBtnAnNian;
  QRadioButton* RBtnAnYue;
  QRadioButton* RBtnAnRi;
  QCheckBox* ChkWeiLinJiLuXianShi;

  TSzPeriod Period() const;
  // Checks the radio of the period: fills the preset list, selects its preset and applies it.
  void SetPeriod(TSzPeriod period);

 protected:
  void FormShow() override;
  QString ReportTypeText() const;
  // The period statement of `sums` over `view`; zero rows on `zeroFields` when the box is ticked.
  bool OpenPeriod(const QString& sums, const QString& view, const QStringList& zeroFields);
};

class TFrmSangPinGouXiaoQinKuangAnShiJianTonJiBase : public TFrmSouZhiTonJiAnShiJianBase {
  Q_OBJECT
 public:
  explicit TFrmSangPinGouXiaoQinKuangAnShiJianTonJiBase(QWidget* parent = nullptr);

  QWidget* PnlSangPin;
  QCheckBox* ChkSangPinZiLiao;
  QPushButton* btnSangPin;
  QRadioButton* RBtnSangPin;
  QCheckBox* ChkPinMin;
  QComboBox* CbbSangPinMinGx;
  QLineEdit* EdtSangPinMin;
  QCheckBox* ChkXinHao;
  QComboBox* CbbSangPinXinHaoGx;
  QLineEdit* EdtSangPinXinHao;
  QRadioButton* RBtnSangPinFenLei;
  QComboBox* CbbSangPinFenLeiGx;
  QLineEdit* EdtSangPinFenLei;
  QPushButton* btnSangPinFenLei;
  QCheckBox* ChkSangPinHanZiLei;
  QLineEdit* EdtSangPinLbbh;
  QLineEdit* EdtSangPinFenLeiQuan;

  void SetSangPinState();
  void PickSangPin();
  void PickSangPinFenLei();

 protected:
  void FormShow() override;
  bool CheckSangPin();
  void AddSangPinCondition(QString& sql, QString& text);
};
