#pragma once
// Record pick dialogs: a modal, paged list over one view, always narrowed by the caller's fixed
// restriction; single or multiple selection read back by the caller after it closed.
//
// Calling protocol:
//   TFrmYinSouDanJuXuanZe dlg(owner);
//   dlg.XianZhiTiaoJian = TFrmJiLuXuanZeBase::PartnerRestriction(partnerName);
//   dlg.fIsShowModal = true;
//   dlg.ChuShiZhi();
//   RunModal(&dlg);
//   if (dlg.HasSelected) for (const QVariantMap& row : dlg.SelectedRecords()) ...  // grid row order

#include "widgets/foundation/frmbase.h"
#include "windows/documents/fenyecore.h"

#include <QVariantMap>

class QPushButton;

class TFrmJiLuXuanZeBase : public TFrmBase, public TFenYeCore {
  Q_OBJECT
 public:
  explicit TFrmJiLuXuanZeBase(QWidget* parent = nullptr);
  ~TFrmJiLuXuanZeBase() override;

  bool HasSelected = false;
  QString XianZhiTiaoJian;  // fixed restriction without "where"; may be empty
  QString DanJuXinXiSname;
  QString DanJuXinXiClass;

  // "ysh = 1 and yjye <> 0 and wldw = '<partner>'": the open audited documents of one partner.
  static QString PartnerRestriction(const QString& partnerName);

  bool FIsFindEr() const { return findEr_; }
  void SetFIsFindEr(bool on);
  bool Loaded() const { return loaded_; }

  // Start: layout, page size, find boxes, page 1 under the restriction (run 1 ms after showing).
  void tmr1Timer();
  // The restriction as a condition: " where " + XianZhiTiaoJian, or empty.
  QString BaseCondition() const;
  void DoFind();
  void CloseFind();
  void Confirm();
  void Cancel();
  void ColumnSettings();
  void SortSettings();
  // "查看": the entry window of the current row's document type, in view mode.
  virtual void ViewDocument();

  // Grid rows (0-based) of the selection, in grid row order; the current row alone when no row is
  // marked.
  QList<int> SelectedRowNumbers() const;
  // Every field of one row, by field name as the view gives it.
  QVariantMap RowValues(int row) const;
  QList<QVariantMap> SelectedRecords() const;

  QPushButton *btnView, *btnSet, *btnOk, *btnCancel;

 protected:
  void FormShow() override;
  void FormClose() override;
  // Opens DanJuXinXiClass in view mode for the current row, keeping its saved start mode.
  void OpenViewWindow();

 private:
  QString LayoutFile() const;
  bool findEr_ = false;
  bool loaded_ = false;
};

class TFrmYinSouDanJuXuanZe : public TFrmJiLuXuanZeBase {
  Q_OBJECT
 public:
  using TFrmJiLuXuanZeBase::TFrmJiLuXuanZeBase;
  void ChuShiZhi() override;
  void ViewDocument() override;
};

class TFrmYinFuDanJuXuanZe : public TFrmJiLuXuanZeBase {
  Q_OBJECT
 public:
  using TFrmJiLuXuanZeBase::TFrmJiLuXuanZeBase;
  void ChuShiZhi() override;
  void ViewDocument() override;
};
