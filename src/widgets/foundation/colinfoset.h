#pragma once
// Column settings dialog: order, alignment, shown or filled state, locked columns of a column set.

#include "core/foundation/cols.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

enum TSetType : uint8_t { Tx, Xs };  // fill-state mode (entry grids), show-state mode (list grids)

class TFrmColInfoSet : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmColInfoSet(QWidget* parent = nullptr);

  TCols_zv* Lbzd = nullptr;  // the caller's set, edited in place on saving
  TSetType ShowType = Xs;
  bool HasSave = false;

  QTableWidget* StrGrd1;
  QSpinBox* se1;

  void MoveUp();
  void MoveDown();
  void ToggleAlign();
  void ToggleState();
  void SaveSettings();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillRows();
  void SetRow(int row, int serial, const TColInfo_zv& col);
  void SwapRows(int a, int b);
  int SelectedRow() const;
  const TColInfo_zv* RowColumn(int row) const;

  QLabel* lblLocked_;
  QPushButton* btnState_;
  bool filled_ = false;
};

QString AlignText(TAlignment alignment);
QString ShowStateText(TLieXianShiFangShi state);
QString FillStateText(TLieTianXieFangShi state);
