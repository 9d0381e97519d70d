#pragma once
// Print windows: one report template filled from the caller's datasets, with preview, zoom,
// print, export and the designer. TFrmDaYinBase holds what every print window has ("系统设置" and the
// report functions); TFrmDanJuDaYinBase prints one business document ("主表", "从表", "空行");
// TFrmBaoBiaoDaYinBase one statistics report ("主表", "统计条件"). The leaves are made from the
// print-window table (printtable.h) and registered by class name.

#include "core/dataset/clientdataset.h"
#include "core/foundation/cols.h"
#include "core/report/reportengine.h"
#include "widgets/foundation/frmbase.h"
#include "windows/reports/printtable.h"

#include <QVariant>
#include <memory>

class QComboBox;
class QPushButton;
class QSpinBox;
class QLabel;
class QMenu;
class TRptPreview;

class TFrmDaYinBase : public TFrmBase {
  Q_OBJECT
 public:
  explicit TFrmDaYinBase(QWidget* parent = nullptr);
  ~TFrmDaYinBase() override;

  QString MuBanLeiXin;  // template type (mblx)
  QString MuBanMin;  // key bh of the chosen template
  QString MuBanFile;  // the template file to load
  bool HasPrinted = false;

  // Prepares the datasets, loads the template and prints on the current printer without a dialog.
  bool ZhiJieDaYin();
  // Loads the template and shows it in the preview; false (with the notice) when it does not load.
  bool ShowReport();

  TRptEngine& Engine() { return engine_; }
  TRptPreview* Preview() const { return preview_; }
  // The export menu's entries, in order (the PDF entry is hidden).
  QMenu* ExportMenu() const { return menuExport_; }

  // Commands.
  void ChongXianBaoBiao();
  void DaYin();
  void SheJiMuBan();
  void DaoChu(int index);  // index into RptExportMenu()
  void SetZoomText(const QString& text);

 protected:
  // Called by the leaf's constructor: FuChuZhi, the level's datasets and aliases, FrxAddFunction,
  // the "系统设置" row.
  void Create();
  virtual void FuChuZhi() = 0;
  virtual void InitLevel() {}
  virtual void FrxAddFunction();
  virtual bool SetZhi() = 0;
  // Before ShowReport when the window is shown.
  virtual void BeforeShowReport() {}
  void FormShow() override;

  void AddToolWidget(QWidget* w);
  bool LoadAndPrepare();

  TRptEngine engine_;
  QVariant fFunResult;

 private:
  TRptPreview* preview_ = nullptr;
  QPushButton* btnChongXian_ = nullptr;
  QPushButton* btnDaYin_ = nullptr;
  QComboBox* cbbZoom_ = nullptr;
  QPushButton* btnSheJi_ = nullptr;
  QPushButton* btnDaoChu_ = nullptr;
  QMenu* menuExport_ = nullptr;
  class QHBoxLayout* tools_ = nullptr;
  bool shown_ = false;
};

class TFrmDanJuDaYinBase : public TFrmDaYinBase {
  Q_OBJECT
 public:
  explicit TFrmDanJuDaYinBase(QWidget* parent = nullptr);
  ~TFrmDanJuDaYinBase() override;

  TCols_zv Zbzd, Cbzd;
  bool HasConBiao = false;
  ClientDataSet* CdsZb = nullptr;
  ClientDataSet* CdsCb = nullptr;
  std::shared_ptr<TMemoryDataSource> CdsKongHang;
  QSpinBox* SEdtedt1 = nullptr;

  // Refills "空行": rows xh = n+1 .. m for n detail rows and the box value m.
  void buKonhang();
  // Ini key of the minimum row count: MuBanLeiXin + MuBanMin + "MinNum", section = the form name.
  QString MinNumKey() const { return MuBanLeiXin + MuBanMin + QStringLiteral("MinNum"); }
  void ReadMinNum();

 protected:
  void FrxAddFunction() override;
  bool SetZhi() override;
  void BeforeShowReport() override;
  void FormClose() override;
  void InitLevel() override;
  // The datasets "主表" (and "从表", "空行") for the templates, each field aliased by its column's
  // caption; always-hidden columns get no alias.
  void SetFrxDbDsAliases();

  TLbzdSetProcedure ZbzdSetPro = nullptr;
  TLbzdSetProcedure CbzdSetPro = nullptr;
  bool ShowMinBox = true;

 private:
  bool minRead_ = false;
};

class TFrmBaoBiaoDaYinBase : public TFrmDaYinBase {
  Q_OBJECT
 public:
  explicit TFrmBaoBiaoDaYinBase(QWidget* parent = nullptr);
  ~TFrmBaoBiaoDaYinBase() override;

  TCols_zv Zbzd;
  ClientDataSet* Cds1 = nullptr;
  ClientDataSet* CdsTonJiTiaoJian = nullptr;

  // For leaves that need more datasets; called after both datasets are loaded.
  virtual void SetOtherCds() {}

 protected:
  bool SetZhi() override { return true; }
  void InitLevel() override;

  TLbzdSetProcedure ZbzdSetPro = nullptr;
  const std::vector<TTiaoJianField>* TiaoJian = nullptr;
};

// A leaf made from one row of the print-window table.
class TFrmDanJuDaYin : public TFrmDanJuDaYinBase {
  Q_OBJECT
 public:
  TFrmDanJuDaYin(const TPrintWindowDef& def, QWidget* parent = nullptr);
  const TPrintWindowDef& Def() const { return def_; }

 protected:
  void FuChuZhi() override;

 private:
  const TPrintWindowDef& def_;
};

class TFrmBaoBiaoDaYin : public TFrmBaoBiaoDaYinBase {
  Q_OBJECT
 public:
  TFrmBaoBiaoDaYin(const TPrintWindowDef& def, QWidget* parent = nullptr);
  const TPrintWindowDef& Def() const { return def_; }

 protected:
  void FuChuZhi() override;

 private:
  const TPrintWindowDef& def_;
};

// Loads an XML data packet into `cds`; false with a notice when it is not one.
bool LoadPacketXml(ClientDataSet& cds, const QString& xml);

// Registers the 38 print windows and the template chooser; installs the document print hook.
void RegisterPrintForms();
