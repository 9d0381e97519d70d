#pragma once
// Base of every document entry window: display mode, load sequence, the bottom command bar, Enter
// navigation, the partner and goods live lookups, the handler/partner/goods checks, save, audit and
// print. A derived window supplies its body (in pnl3) and the document's statements.

#include "core/dataset/datapacket.h"
#include "core/foundation/cols.h"
#include "core/foundation/deflayouts.h"
#include "core/foundation/records.h"
#include "core/foundation/routines.h"
#include "core/foundation/tiaojian.h"
#include "data/quanxian.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/frmbase.h"
#include "windows/doctypes/danjuleixin.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class ClientDataSet;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;
class QToolButton;
class QWidget;
class TFraShiShiTiShiBase;
class TFrmJiBenZiLiaoGuanLiBase;
class TFrmSangPinShiShiTiShi;
class TFrmWangLaiDanWeiShiShiTiShi;
class TMyStringGrid2;
class TSangPinGrid;

// Controls that handle Enter themselves carry Tag 50 (a dynamic property "Tag").
constexpr int kTagOwnEnter = 50;
void SetTag(QWidget* w, int tag);
int TagOf(const QWidget* w);

class TFrmDanJuXinXiBase : public TFrmBase {
  Q_OBJECT
 public:
  explicit TFrmDanJuXinXiBase(QWidget* parent = nullptr);
  ~TFrmDanJuXinXiBase() override;

  int DanJuXianShiFangShi = 0;  // XsMode: 1 view, 2 add, 3 add as a copy, 4 modify
  QString fLSH;  // serial key; after a successful add the new document's key
  QString fDjbh;  // document number, used when fLSH is empty
  int CmdFormHwnd = 0;  // the calling window; CtrlFormHandle of every notice
  QLineEdit* fDjBhEdt = nullptr;
  TLbzdSetProcedure ZbzdSetPro = nullptr;
  TLbzdSetProcedure CbzdSetPro = nullptr;
  TCols_zv Zbzd;  // master column set (select list of the master view)
  TCols_zv Cbzd;  // detail column set (the goods grid's columns)
  QString zTbName, zStName;
  QString cTbName, cStName;  // empty for documents without details
  QString DanJuMuBanName;  // template type
  QString WldwSsTsSName, SpSsTsSname;
  // Rights positions of audit, print, add and modify (2: none needed).
  int DjShQx = kQxWuXu, DjDyQx = kQxWuXu, DjTjQx = kQxWuXu, DjXgQx = kQxWuXu;
  QString DanJuDaYinClass;  // print window class name in the form registry

  TFrmWangLaiDanWeiShiShiTiShi* WldwSsTs;
  TFrmSangPinShiShiTiShi* SpSsTs;

  // Widgets.
  QWidget* pnl1;
  QLabel* lbl1;
  QWidget* pnl3;  // body, filled by the derived window
  QWidget* pnl2;
  QToolButton* btn1;  // "保存"
  QToolButton* btn3;  // "保存/审核"
  QToolButton* btn4;  // "保存/审核/打印"
  QToolButton* btn2;  // "取消"
  QCheckBox* chkAfterSaveAdd;
  QGroupBox* grp1;
  QRadioButton* RBtnBqck;
  QRadioButton* RBtnDhkck;
  QTimer* Timer1;
  ClientDataSet* ClientDataSet1;

  // The document's own parts.
  virtual bool FillCtrls() = 0;
  virtual bool BeforeSaveCheck() = 0;
  // The statements that store the document (placeholders of the data module when adding). False
  // with the reason in ErrStr when they cannot be built; nothing is saved then.
  virtual bool SetSaveSql(QStringList& Sqls, QString& ErrStr) = 0;
  virtual QStringList SetCmdSql() = 0;
  // The usual SetCmdSql: the master columns from zStName by the new key (placeholder) or fLSH.
  QStringList MasterReReadSql() const;
  // The handler as every document checks it before saving: filled in and known.
  bool CheckJinSouRen(QLineEdit* EdtJinSouRen, QLineEdit* EdtJinSouRenID);
  // Handler and partner as every trading-partner document checks them before saving: both filled,
  // the handler known, the partner known or added with `partner`'s flags; the id edit takes the key.
  bool CheckJinSouRenAndWangLaiDanWei(QLineEdit* EdtJinSouRen, QLineEdit* EdtJinSouRenID, QLineEdit* EdtWangLaiDanWei,
                                      QLineEdit* EdtWangLaiDanWeiID, TWldwInfo partner);
  virtual bool ChuShiUi();
  virtual void SetSelfReadOnly();
  virtual void DelSelfText();
  // Whether the goods / partner lookup is wanted now, its text and the frame's place (window
  // coordinates). The goods default asks the active goods grid; the partner default says no.
  virtual bool GetGrpSangPinNeedTiShi(QString& Str1, int& vLeft, int& vTop, int& vWidth);
  virtual bool GetGrpWangLaiDanWeiNeedTiShi(QString& Str1, int& vLeft, int& vTop, int& vWidth);
  // The goods grid the goods lookup serves (the one last typed in); null for none.
  virtual TSangPinGrid* ActiveSangPinGrid() const { return nullptr; }
  // Enter in (or a double click on) a visible lookup frame: take its current record. The goods
  // default fills the active goods grid's row; the partner default does nothing.
  virtual void SangPinTiShiSelected();
  virtual void WangLaiDanWeiTiShiSelected();

  bool SaveToDb();
  bool DanJuSenHe(QString& ErStr);
  // Always false (a completed print does not close the window).
  bool DanJuDaYin(const QString& ErrStr = QString());
  bool JianCaJinSouRen(QLineEdit* EdtJinSouRen, QLineEdit* EdtJinSouRenId);
  bool JianCaWangLaiDanWei(TWldwInfo& Wldw, const QString& LeiXin);
  bool JianCaSangPin(TMyStringGrid2* grid, TStrArr_zv& ids);
  void SetVisibleTrue(TFraShiShiTiShiBase* Grpt);

  // Queued lookups (the window messages of the original).
  void PostSangPinShiShiTiShi();
  void PostWangLaiDanWeiShiShiTiShi();
  void CuLiStrGrdSangPinShiShiTiShi();
  void CuLiStrGrdWangLaiDanWeiShiShiTiShi();

  // Commands.
  void Timer1Timer();
  void btn1Click();
  void btn2Click();
  void btn3Click();
  void btn4Click();
  void RBtnBqckClick();
  void RBtnDhkckClick();

  // Picks a record from a master-data list (class name) in pick mode; `take` reads the chosen record.
  // False when nothing was chosen or the list is not available.
  bool PickFromList(const QString& listClass, const std::function<void(TFrmJiBenZiLiaoGuanLiBase*)>& take);
  // ">>" of a handler edit: the employee list; fills name and id.
  bool PickJinSouRen(QLineEdit* EdtJinSouRen, QLineEdit* EdtJinSouRenId);
  // ">>" of a partner edit: the partner list; fills name and id (not in view mode).
  bool PickWangLaiDanWei(QLineEdit* EdtWangLaiDanWei, QLineEdit* EdtWangLaiDanWeiId);
  // The partner lookup under `edit`, `widthFactor` times its width, while the live lookup is on and
  // the window is not in view mode and the edit holds text.
  bool WangLaiDanWeiLookupAt(QLineEdit* edit, int widthFactor, QString& Str1, int& vLeft, int& vTop, int& vWidth);
  // Enter in a partner edit: the lookup's current name when it is shown, then the next control; the
  // partner list (`pick`) when the edit is empty.
  void WangLaiDanWeiEnter(QLineEdit* edit, const std::function<void()>& pick);
  // Writes what every open grid editor of the window holds into its cell.
  void CommitGridEditors();
  // The next control takes the focus (Enter).
  void FocusNext() { focusNextChild(); }

  bool IsViewMode() const { return DanJuXianShiFangShi == XsMode::View; }
  bool IsAddMode() const { return DanJuXianShiFangShi == XsMode::Add || DanJuXianShiFangShi == XsMode::AddCopy; }
  // The window asked itself to close (bad mode, failed load); nothing more is done then.
  bool Closing() const { return closing_; }
  // The load after showing ran to its end (document and number in place).
  bool Loaded() const { return loaded_; }
  // The layout file of the detail column set.
  QString CbzdFile() const { return fConfigPath + sName + QStringLiteral("db2.db"); }
  // The quantity column of the goods check: "损溢数量" in stocktaking, else "数量".
  QString SlCaption() const;

 protected:
  // The constants of the document's row: title, section, tables and views, the add, modify, audit
  // and print rights, print window, template type, lookup sections and column fillers.
  void SetLeiXin(const TDanJuLeiXin& r);
  void FormShow() override;
  void FormClose() override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Reads the document: master row from zStName by fLSH (else by fDjbh) and, when cStName is set, its
  // detail rows in order of xh. "此记录在数据库中不存在！" and false unless exactly one master row;
  // fLSH is taken from the row read.
  bool ReadDanJu(DataPacket& zb, DataPacket* cb);
  // The new number into fDjBhEdt; false (message shown, close requested) when none could be made.
  bool SetNewBianHao();
  // Up/Down: the visible lookup frame's list (always consumed).
  void FormKeyDown(int key);
  // Enter at window level: a visible frame's record, or the next control; true when consumed.
  bool FormKeyPressEnter();
  void RequestClose();
  // After a successful save: next new document or close.
  void AfterSave();
  // Runs a command with the window disabled.
  void RunDisabled(const std::function<void()>& command);
  // Save (and audit, and print): the three buttons' common path.
  void SaveCommand(bool audit, bool print);

 private:
  void BuildUi();
  void InstallKeyPreview();

  // The entry time (lrsj) read with the document; a modify is refused when it changed since.
  std::optional<QVariant> fReadLrsj;

  bool closing_ = false;
  bool loaded_ = false;
  bool showRan_ = false;
};

// "当前用户没有“X”权限！" when the operator lacks `pos`; true when granted.
bool HasQuanXianOrSay(int pos);
// The text with every blank removed (document numbers).
QString RemoveBlanks(const QString& text);

// Registers a document entry window: its opening arguments give the display mode, the calling
// window, and the document by key or number.
template <typename T>
void RegisterDanJuXinXi(const QString& name) {
  RegisterForm<T>(name, [](T* f, const TFormArgs& a) {
    f->DanJuXianShiFangShi = a.DanJuXianShiFangShi;
    f->CmdFormHwnd = a.CmdFormHwnd;
    f->fIsShowModal = a.fIsShowModal;
    f->fLSH = a.fLSH;
    f->fDjbh = a.fDjbh;
  });
}
