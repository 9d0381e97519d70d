#pragma once
// Import of master-data records from one worksheet of an .xls workbook: each importable column of
// the list is mapped to a worksheet column, and every worksheet row becomes one INSERT.

#include "core/foundation/cols.h"

#include <QDialog>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TMyStringGrid2;
class XlsReader;
struct XlsValue;

struct YinSe {
  QString TbFd;
  QString XlsFd;
  TSuJuLeiXin_zv Sjlx = sjlxWb;
  int XsWs = -1;
};

// The SQL literal of a cell for a column of the given type; nullopt when the cell does not convert.
// An empty cell gives 0 for numbers and flags and null for dates.
std::optional<QString> XlsCellSql(const XlsValue& value, TSuJuLeiXin_zv type, int decimals);
// The add right of a record table (spzl 84, wldwzl 90, ygzl 96); 0 for any other table.
int ImportAddRight(const QString& table);
// The name column a row of that table must fill (spmc, dwmc, ygxm); empty for other tables.
QString ImportNameField(const QString& table);

class TFrmExcelImport : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmExcelImport(QWidget* parent = nullptr);
  ~TFrmExcelImport() override;

  TCols_zv Lbzd;
  QString TbName;
  QString StName;
  int CmdFormHwnd = 0;
  std::vector<YinSe> YinSeArr;

  QLabel* lbl1;
  QLineEdit* EdtWenJianMin;
  QPushButton* btn1;
  QLabel* lbl2;
  QComboBox* CbbTable;
  QPushButton* btn2;
  QGroupBox* grp1;
  TMyStringGrid2* StrGrd1;
  QComboBox* CbbExcelFields;
  QLabel* pnl1;
  QProgressBar* pb1;

  // Result of the last import run.
  int LastRowCount = 0;
  int LastFailCount = 0;

  void FillGrid();
  void btn1Click();
  // Opens the workbook (also reached from btn1Click); false with the message shown.
  bool OpenWorkbook(const QString& fileName);
  void CbbTableChange();
  void SetYinSe();
  bool JianCaYinSe();
  void btn2Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<XlsReader> reader_;
  bool filled_ = false;
};
