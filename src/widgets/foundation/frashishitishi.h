#pragma once
// Live lookup frames: while the operator types a partner or goods name, a small frame under the edit
// or cell lists the records whose name, model or mnemonic contains the text. The entry window owns,
// places, shows and feeds the frame and takes the chosen row (Enter or a double click).

#include "core/foundation/cols.h"
#include "core/foundation/deflayouts.h"
#include "core/foundation/routines.h"

#include <QFrame>
#include <QPointer>
#include <QString>

class ClientDataSet;
class DataGrid;
class DatasetModel;
class QGroupBox;
class QToolButton;

// Highest number of rows a lookup lists, whatever the settings hold.
constexpr int kShiShiTiShiMaxRows = 100;
// The row count setting cut to 1..100.
int ClampShiShiTiShiHs(int rows);
// "ShiShiTiShiHangSu" of section "sys" of an account set's ini file (default 10), cut to 1..100.
int ReadShiShiTiShiHs(const QString& iniFile);

// The lookup statement: the set's select list from Stm, every field of fdNames compared with
// '%text%' (a quoted literal), at most `rows` rows (cut to 1..100).
QString ShiShiTiShiSql(const TCols_zv& Lbzd, const QString& Stm, const TStrArr_zv& fdNames, const QString& Str1,
                       int rows);

class TFraShiShiTiShiBase : public QFrame {
  Q_OBJECT
 public:
  explicit TFraShiShiTiShiBase(QWidget* parent = nullptr);
  ~TFraShiShiTiShiBase() override;

  QString sName;  // configuration name, given by the owning entry window
  TCols_zv Lbzd;
  TLbzdSetProcedure LbzdPro = nullptr;
  QString Stm;
  QString fConfigPath;
  TStrArr_zv fdNames;

  QGroupBox* Grp1;
  QToolButton* btn13;  // ">>": column settings
  QToolButton* Btn1;  // "×": close
  DataGrid* DbGrd1;
  ClientDataSet* Cds1;

  QWidget* ownered() const { return Fownered; }
  void SetOwnered(QWidget* owner) { Fownered = owner; }

  // Sets the default layout, the table, the layout folder and the compared fields.
  virtual bool ChuShiHua() = 0;
  // Default layout, then the layout file over it, then the grid's columns.
  bool SetUi();
  // Runs the lookup for the typed text; a failure shows "实时提示失败！" and gives false.
  bool ShiShiTiShi(const QString& Str1);
  void Next();
  void prior();
  // Some control of the frame has the focus.
  bool IsFocused() const;
  // The layout file: fConfigPath + sName + "_db1.db".
  QString LayoutFile() const { return fConfigPath + sName + QStringLiteral("_db1.db"); }
  // ">>": the column settings dialog on Lbzd; the grid is rebuilt when it saved.
  void ColumnSettings();

 signals:
  // Enter in the frame or a double click in its list: the entry window takes the current row.
  void EnterPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The entry window sets the frame's width: the group box, the buttons and the list follow it.
  void resizeEvent(QResizeEvent* event) override;
  // Shows the dialog and tells whether it saved; tests replace it.
  virtual bool RunColumnDialog(TCols_zv& cols);

 private:
  void FocusChanged(QWidget* old, QWidget* now);
  void SyncGridRow();
  void PlaceChildren();

  QPointer<QWidget> Fownered;
  DatasetModel* model_;
  bool uiReady_ = false;
};

class TFrmWangLaiDanWeiShiShiTiShi : public TFraShiShiTiShiBase {
  Q_OBJECT
 public:
  using TFraShiShiTiShiBase::TFraShiShiTiShiBase;
  bool ChuShiHua() override;
};

class TFrmSangPinShiShiTiShi : public TFraShiShiTiShiBase {
  Q_OBJECT
 public:
  using TFraShiShiTiShiBase::TFraShiShiTiShiBase;
  bool ChuShiHua() override;
};
