#pragma once
// Entry windows of one master record (partner, employee, goods) in the display modes view, add,
// add as a copy and modify.

#include "core/foundation/cols.h"
#include "core/foundation/deflayouts.h"
#include "data/quanxian.h"
#include "widgets/foundation/frmbase.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QGridLayout;

class TFrmJiBenZiLiaoXinXiBase : public TFrmBase {
  Q_OBJECT
 public:
  explicit TFrmJiBenZiLiaoXinXiBase(QWidget* parent = nullptr);

  int DanJuXianShiFangShi = 0;
  QString IDValue;
  int CmdFormHwnd = 0;
  QString CurentLbbh;
  QString CurentLbPath;
  TCols_zv Lbzd;
  TLbzdSetProcedure LbzdSetPro = nullptr;
  QString ZlTb, ZlSt;
  QString FlTb;  // category table of the picker
  int ZlTjQx = kQxWuXu, ZlXgQx = kQxWuXu, FlTjQx = kQxWuXu;
  void SetQx(const TZlQx& qx) { ZlTjQx = qx.ZlTjQx, ZlXgQx = qx.ZlXgQx, FlTjQx = qx.FlTjQx; }

  QLabel* lblTitle;
  QLineEdit* EdtLb;  // category path (read-only)
  QLineEdit* EdtLbbh;  // category key (hidden)
  QPushButton* btnLb;  // ">>"
  QPushButton* btnSave;
  QPushButton* btnCancel;
  QCheckBox* chkAfterSaveAdd;

  // Loads the record in modes 1, 3 and 4 (the 1 ms timer after showing runs it).
  void tmr1Timer();
  // "保存": check, save, then close or empty the window for the next record.
  void Save();
  // ">>": the category picker.
  void ChooseFenLei();

  virtual bool FillCtrls() = 0;
  virtual bool BeforeSaveCheck() = 0;
  virtual QStringList SetSaveSql() = 0;
  virtual QStringList SetCmdSql();
  virtual bool SaveToDb();
  void SetSelfReadOnly();
  void DelSelfText();

 protected:
  void FormShow() override;
  void FormClose() override;
  void keyPressEvent(QKeyEvent* event) override;
  // Adds a labelled edit to the leaf's grid.
  QLineEdit* AddEdit(const QString& name, const QString& caption, int maxLength);
  void AddRow(const QString& caption, QWidget* w);
  // The record of fun_…xq for IDValue; false (message shown) when not exactly one row.
  bool ReadRecord(const QString& procName, class DataPacket& packet);
  QString LbbhSql() const;  // quoted key or null
  QLineEdit* NameEdit = nullptr;
  QWidget* BzEdit = nullptr;  // Enter here saves
  QGridLayout* grid_;
  int gridRow_ = 0;
  bool closing_ = false;
};

class TFrmWangLaiDanWeiXinXi : public TFrmJiBenZiLiaoXinXiBase {
  Q_OBJECT
 public:
  explicit TFrmWangLaiDanWeiXinXi(QWidget* parent = nullptr);
  void ChuShiZhi() override;
  QLineEdit *EdtDwmc, *EdtKhh, *EdtZh, *EdtSh, *EdtLxr, *EdtLxdh, *EdtCz, *EdtLxdz, *EdtDzyx, *EdtBz, *EdtJm;
  bool FillCtrls() override;
  bool BeforeSaveCheck() override;
  QStringList SetSaveSql() override;
};

class TFrmYuanGonZiLiaoXinXi : public TFrmJiBenZiLiaoXinXiBase {
  Q_OBJECT
 public:
  explicit TFrmYuanGonZiLiaoXinXi(QWidget* parent = nullptr);
  void ChuShiZhi() override;
  QLineEdit *EdtYgxm, *EdtSfzh, *EdtSjhm, *EdtDzyj, *EdtBz, *EdtJm;
  QComboBox* CbbXb;
  QDateEdit *DtpCsrq, *DtpRqrq;
  bool FillCtrls() override;
  bool BeforeSaveCheck() override;
  QStringList SetSaveSql() override;
  QStringList SetCmdSql() override;
  bool SaveToDb() override;
};

class TFrmSangPinZiLiaoXinXi : public TFrmJiBenZiLiaoXinXiBase {
  Q_OBJECT
 public:
  explicit TFrmSangPinZiLiaoXinXi(QWidget* parent = nullptr);
  void ChuShiZhi() override;
  QLineEdit *EdtSpmc, *EdtXhgg, *EdtDw, *EdtJj, *EdtSj, *EdtBz, *EdtJm;
  bool FillCtrls() override;
  bool BeforeSaveCheck() override;
  QStringList SetSaveSql() override;
  // Leaving a price edit: its text as a number with the unit-price decimals (no number gives 0).
  static void FormatPrice(QLineEdit* edit);
};
