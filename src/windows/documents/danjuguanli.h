#pragma once
// Document lists: the master rows of one document type from its master view, a page at a time, with
// the filter panel, the quick find, sorting, column settings and the document commands (view, add,
// modify, refresh, delete, audit, un-audit, print, export). Saves, audits and deletes made in any
// window come back as change notices and update the rows in place.

#include "data/quanxian.h"
#include "widgets/foundation/frmbase.h"
#include "windows/doctypes/danjuleixin.h"
#include "windows/documents/fenyecore.h"

#include <QDate>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSplitter;

// A document's row of the document-type table, as its list sees it.
struct TDanJuGuanLiInfo : TDanJuLeiXin {
  const char16_t* ClassName;  // GuanLiClass
  const char16_t* Caption;  // GuanLiCaption
};
// The twelve lists, in the document-type table's order.
const std::vector<TDanJuGuanLiInfo>& DanJuGuanLiTable();
const TDanJuGuanLiInfo* FindDanJuGuanLi(const QString& className);

class TFrmDanJuGuanLiBase : public TFrmBase, public TFenYeCore {
  Q_OBJECT
 public:
  explicit TFrmDanJuGuanLiBase(QWidget* parent = nullptr);
  ~TFrmDanJuGuanLiBase() override;

  TCols_zv Cbzd;
  TLbzdSetProcedure CbzdSetPro = nullptr;
  QString ZTb, CTb, CSt;
  int DjTjQx = kQxWuXu, DjXgQx = kQxWuXu, DjScQx = kQxWuXu, DjShQx = kQxWuXu, DjFsQx = kQxWuXu, DjDyQx = kQxWuXu;
  QString DanJuXinXiSname;
  QString DanJuMuBanName;
  QString DanJuXinXiClass;
  QString DanJuDaYinClass;
  // The account set has the counter table of the list counts (probed at the first load).
  bool CounterReady = false;

  // Sets every constant from a row of the table.
  void ApplyInfo(const TDanJuGuanLiInfo& info);

  // Toolbar.
  QPushButton *btnView, *btnAdd, *btnModify, *btnRefresh, *btnDelete, *btnAudit, *btnUnAudit, *btnPrint, *btnSet,
      *btnExport;
  // Filter panel.
  QWidget* PnlLeft;
  QPushButton* btnPanel;  // "<" / ">"
  QCheckBox *ChkShZt, *ChkJkZt, *ChkWldw, *ChkJsr, *ChkYwrq;
  QRadioButton *RbYsh, *RbWsh, *RbYjq, *RbWjq;
  QComboBox *CbbWldwGx, *CbbJsrGx, *CbbRiQiDuan;
  QLineEdit *EdtWldw, *EdtJsr;
  QPushButton *btnWldw, *btnJsr, *btnFilter;
  QDateEdit *DtpQr, *DtpZr;
  QMenu* PopupGrid;

  bool Loaded() const { return loaded_; }
  // The first load (run 1 ms after showing); a failure closes the window.
  void tmr1Timer();
  bool DbGrd1Fill();
  bool FindActive() const;

  // Quick find and filter; a failed load keeps the previous condition.
  void DoFind();
  void CloseFind();
  void DoFilter();
  // " like '%v%' escape '\'", " not like ...", " = 'v'", " <> 'v'" (v matched literally, LikeContains); empty
  // (and "条件有问题！") otherwise.
  static QString GetGuanXiTiaoJian(const QString& relation, const QString& text);
  // The filter condition of the ticked blocks; nullopt when none is ticked (message shown).
  std::optional<QString> FilterCondition() const;
  // The two dates of a preset for `today`; weeks begin on Sunday.
  static std::pair<QDate, QDate> RiQiDuan(const QString& preset, const QDate& today);
  void CbbRiQiDuanChange();

  // Commands.
  void ViewDanJu();
  void AddDanJu();
  void ModifyDanJu();
  void Refresh();
  void DeleteDanJu();
  void AuditDanJu(bool shenHe);
  void PrintDanJu();
  void ColumnSettings();
  void SortSettings();
  void TogglePanel();
  void ExportExcel();

  void ExecuteCmd(const TCommandInfo& cmd) override;

 protected:
  void FormShow() override;
  void FormClose() override;
  void PageLoaded() override;
  // Opens the entry window in mode 1, 2 or 4.
  void OpenXinXi(int mode);

 private:
  void BuildUi();
  QWidget* BuildFilterPanel();
  void SetFindActive(bool on);
  bool RequireRows();
  bool RequireRight(int pos);
  QString MasterSql(const QString& lsh) const;
  // Cursor position kept across a notice from another window.
  void RestoreRow(const QVariant& lsh);
  QString LayoutFile() const;
  void ApplyAddedRecord(const TCommandInfo& cmd);
  void ApplyChangedRecord(const TCommandInfo& cmd);
  void RemoveDeletedRecord(const TCommandInfo& cmd);
  void ReloadKeepPosition();
  void ApplyColumnSettings();

  QSplitter* splitter_ = nullptr;
  bool loaded_ = false;
  bool findActive_ = false;
};

// The twelve lists: each sets its constants from its row of the table.
#define DANJU_GUANLI_CLASS(Name)                                                      \
  class Name : public TFrmDanJuGuanLiBase {                                           \
   public:                                                                            \
    using TFrmDanJuGuanLiBase::TFrmDanJuGuanLiBase;                                   \
    void ChuShiZhi() override { ApplyInfo(*FindDanJuGuanLi(QStringLiteral(#Name))); } \
  };
DANJU_GUANLI_CLASS(TFrmXiaoSouDanGuanLi)
DANJU_GUANLI_CLASS(TFrmXiaoSouTuiHuoDanGuanLi)
DANJU_GUANLI_CLASS(TFrmCaiGouDanGuanLi)
DANJU_GUANLI_CLASS(TFrmCaiGouTuiHuoDanGuanLi)
DANJU_GUANLI_CLASS(TFrmSouRuDanGuanLi)
DANJU_GUANLI_CLASS(TFrmZhiChuDanGuanLi)
DANJU_GUANLI_CLASS(TFrmSouKuanDanGuanLi)
DANJU_GUANLI_CLASS(TFrmFuKuanDanGuanLi)
DANJU_GUANLI_CLASS(TFrmSangPinCuKuDanGuanLi)
DANJU_GUANLI_CLASS(TFrmSangPinRuKuDanGuanLi)
DANJU_GUANLI_CLASS(TFrmCangKuPanDianDanGuanLi)
DANJU_GUANLI_CLASS(TFrmSangPinCaiZhuangDanGuanLi)
#undef DANJU_GUANLI_CLASS
