#pragma once
// Editors of the opening values of one record: a partner's opening receivable and payable, a goods
// record's opening stock. They prepare the UPDATE; the opener executes it.

#include <QDialog>
#include <QStringList>

class ClientDataSet;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class TFrmQiCuZhiXiuGaiBase : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmQiCuZhiXiuGaiBase(QWidget* parent = nullptr);

  ClientDataSet* ZlCds = nullptr;  // positioned on the record; has the field id
  QStringList ExeSql;
  bool HadSave = false;
  QString ZlID;

  QWidget* pnl1;
  QLabel* lbl1;
  QWidget* pnl2;
  QWidget* pnl3;
  QPushButton* btn1;
  QPushButton* btn2;

  virtual void FillCtrl() = 0;
  virtual void SetSql() = 0;
  virtual bool BeforeCheck() = 0;

  // "确定" and "取消".
  void btn1Click();
  void btn2Click();

 protected:
  void showEvent(QShowEvent* event) override;
  QString FieldText(const QString& field) const;
};

class TFrmWangLaiDanWeiQiCuXiuGai : public TFrmQiCuZhiXiuGaiBase {
  Q_OBJECT
 public:
  explicit TFrmWangLaiDanWeiQiCuXiuGai(QWidget* parent = nullptr);
  QLineEdit* Edt1;
  QLineEdit* EdtQiCuYinSou;
  QLineEdit* EdtQiCuYinFu;
  void FillCtrl() override;
  void SetSql() override;
  bool BeforeCheck() override;
};

class TFrmSangPinQiCuSuXiuGai : public TFrmQiCuZhiXiuGaiBase {
  Q_OBJECT
 public:
  explicit TFrmSangPinQiCuSuXiuGai(QWidget* parent = nullptr);
  QLineEdit* Edt1;
  QLineEdit* EdtQiCuSu;
  void FillCtrl() override;
  void SetSql() override;
  bool BeforeCheck() override;
};
