#pragma once
// Sort settings dialog: single-column sort by title clicks, or a list of sort columns.

#include "core/foundation/cols.h"
#include "widgets/foundation/frmbase.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

class TFrmPaiXuSeZhi : public TFrmBase {
  Q_OBJECT
 public:
  explicit TFrmPaiXuSeZhi(QWidget* parent = nullptr);

  TCols_zv* Lbzd = nullptr;  // the caller's set; changed only when saving succeeds
  bool HadSave = false;

  QRadioButton* RBtn1;
  QRadioButton* RBtn2;
  QWidget* pnl5;
  QListWidget* lst1;
  QTableWidget* ValLstEdt1;  // one row per sort column: caption, "升" or "降"

  void AddColumn();
  void RemoveColumn();
  void MoveUp();
  void MoveDown();
  void Save();

 protected:
  void FormShow() override;

 private:
  void ApplyMode();
  void AppendSortRow(const QString& field, const QString& caption, bool asc);
  void SwapRows(int a, int b);
  QString RowField(int row) const;
};
