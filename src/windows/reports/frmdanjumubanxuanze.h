#pragma once
// The template chooser: lists the templates of one template type, picks printer and template,
// and adds, renames and deletes templates of that type. The chosen template is written to the
// account-set folder as "temp.fr3" for the print window.

#include "core/dataset/clientdataset.h"
#include "core/foundation/records.h"

#include <QDialog>

class DataGrid;
class DatasetModel;
class QComboBox;
class QLabel;
class QPushButton;

class TfrmDanJuMuBanXuanZe : public QDialog {
  Q_OBJECT
 public:
  // Longest template name the store holds.
  static constexpr int kMbmMax = 50;

  explicit TfrmDanJuMuBanXuanZe(QWidget* parent = nullptr);

  TMuBanXuanZeJieGuo XuanZeJieGuo = MbXzQx;
  QString MubanFileName;
  QString MuBanLeiXin;
  QString MuBanMin;

  // The loading the window runs 1 ms after it is shown (once): list, last template, printers.
  void LoadOnce();
  void GetMuBanList();

  // Commands.
  void DaYinOrYuLan(TMuBanXuanZeJieGuo jieGuo);
  void JiaRuMuBan();
  void XiuGaiMinCen();
  void SanCuMuBan();
  void QuXiao();

  ClientDataSet* Cds1 = nullptr;
  DataGrid* DbGrd1 = nullptr;
  QComboBox* Cbb1 = nullptr;

  // The name a new template gets: the file's base name cut to kMbmMax, then "(n)" appended (inside
  // the limit) while the list holds it.
  static QString UniqueName(const QString& baseName, const QStringList& taken);

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  // Key of the current row; empty when none.
  QString CurrentBh() const;
  QString CurrentMbm() const;
  bool GetDyMb(const QString& bh);
  QString IniFile() const;

  QLabel* pnlLoading_ = nullptr;
  DatasetModel* model_ = nullptr;
  bool loaded_ = false;
};
