#pragma once
// Receipt and payment settlements: money received from (paid to) one trading partner, spread over
// that partner's audited open documents. The settled amounts change when the settlement is audited.
// One class serves both; the two window classes set their table of names.

#include "windows/documents/frmdanjuxinxibase.h"

#include <QVariantMap>
#include <functional>

class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// Opens the pick dialog of open documents (class name, restriction) and returns the chosen rows in
// grid order, each with the view's fields by name; empty when nothing was chosen. The document
// lists install the real dialog; tests install their own.
using TSettlementPicker =
    std::function<QList<QVariantMap>(QWidget* owner, const QString& pickerClass, const QString& restriction)>;
TSettlementPicker& SettlementPicker();

struct TSouFuKuanDef {
  bool receipt = true;
  int doc = 0;  // the document's row of the document-type table (QxPos::DanJu)
  QString note, openView, picker;
  QString amountEdit, amountCaption, amountColumn;
  QString capDjje, capYjje, capYjye, capBcje;
  QString detailInsert;  // "(lsh, xh, xsdlsh, skje, bz) values ("
  QString refreshCaption, detailCaption, allocCaption;
  QString rowMismatch, noRow, lookupFailed, overAllocated;
  // Document type text -> the djlx whose entry window opens it.
  std::vector<std::pair<QString, int>> kinds;
};

class TFrmSouFuKuanDanXinXiBase : public TFrmDanJuXinXiBase {
  Q_OBJECT
 public:
  explicit TFrmSouFuKuanDanXinXiBase(const TSouFuKuanDef& def, QWidget* parent = nullptr);
  ~TFrmSouFuKuanDanXinXiBase() override;

  QLabel* lblNote;
  QLineEdit* EdtDjbh;
  QDateEdit* DtpYeWuRiQi;
  QLineEdit* EdtJinSouRen;
  QToolButton* btnJinSouRen;
  QLineEdit* EdtJinSouRenID;
  QLineEdit* EdtWangLaiDanWei;
  QToolButton* btnWangLaiDanWei;
  QLineEdit* EdtWangLaiDanWeiID;
  QLineEdit* EdtBeiZu;
  QLineEdit* EdtShiSouJinE;  // EdtShiSouJinE / EdtShiFuJinE
  QLineEdit* EdtYouHuiJinE;
  QLineEdit* EdtDiZangJinE;
  QLineEdit* EdtKeXiaoYuE;
  TMyStringGrid2* StrGrd1;
  QPushButton *btnRefresh, *btnDelRow, *btnDetail, *btnAlloc, *btnColSet;
  // Serial keys of the documents of the rows that carry an amount, in row order (XsdLsh; CgdLsh in
  // the payment window).
  QStringList XsdLsh;

  void ChuShiZhi() override;
  bool ChuShiUi() override;
  bool FillCtrls() override;
  bool BeforeSaveCheck() override;
  bool SetSaveSql(QStringList& Sqls, QString& ErrStr) override;
  QStringList SetCmdSql() override;
  void SetSelfReadOnly() override;
  void DelSelfText() override;
  bool GetGrpWangLaiDanWeiNeedTiShi(QString& Str1, int& vLeft, int& vTop, int& vWidth) override;
  void WangLaiDanWeiTiShiSelected() override;

  // Commands.
  void RefreshList();
  void AutoAllocate();
  void PickDocuments();
  void DeleteCurrentRow();
  void ViewDetail();
  void ColumnSettings();
  // 销账 = 实收 + 优惠 and 可销余额 = 销账 − Σ 本次.
  void RecalcAmounts();
  // The row check before saving (SetXsdLshArr; SetCgdLshArr in the payment window); fills XsdLsh.
  bool SetXsdLshArr();

 private:
  // The body in creation (Tab) order: the note, the head fields, the command bar, the grid; then
  // their connections.
  void BuildBody();
  void BuildNote();
  void BuildHeader(QVBoxLayout* body);
  void CreateHeaderFields();
  void LayOutHeader(QGridLayout* g);
  void BuildCommandBar(QVBoxLayout* body);
  void ConnectCommands();
  void ConnectPartnerEdits();
  void ConnectGrid();
  void FormatRow(int row);
  // Leaving the grid: the current row formatted, the current column back on 业务单号.
  void LeaveGrid();
  // The application's focus signal reaches this window until its destructor runs, not while QWidget's
  // destructor hides it.
  QMetaObject::Connection leaveGridConn_;
  void FillRow(int row, const QVariantMap& doc);
  void WidenToContents();
  QString Money(Decimal d) const;
  Decimal CellMoney(const QString& caption, int row) const;
  void btnWangLaiDanWeiClick();
  void WldwEnter();
  bool RefuseInViewMode();

  TSouFuKuanDef def_;
};

class TFrmSouKuanDanXinXi : public TFrmSouFuKuanDanXinXiBase {
  Q_OBJECT
 public:
  explicit TFrmSouKuanDanXinXi(QWidget* parent = nullptr);
};

class TFrmFuKuanDanXinXi : public TFrmSouFuKuanDanXinXiBase {
  Q_OBJECT
 public:
  explicit TFrmFuKuanDanXinXi(QWidget* parent = nullptr);
};

void RegisterSettlementForms();
