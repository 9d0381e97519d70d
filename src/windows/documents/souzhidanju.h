/*
 * Declares one base window that carries the fields and the whole load, check and save path, and
 * two thin windows derived from it. The derived classes override only ChuShiZhi, where they call
 * SetDef with their document type and note; the base has no type of its own.
 */
#pragma once
// Other income and other expense: one master row with partner, handler, date, amount and remark,
// stored in the sales and purchase master tables under their own document types.

#include "windows/documents/frmdanjuxinxibase.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QToolButton;

class TFrmSouZhiDanXinXiBase : public TFrmDanJuXinXiBase {
  Q_OBJECT
 public:
  explicit TFrmSouZhiDanXinXiBase(QWidget* parent = nullptr);

  QLabel* lblDanJuYinXiang;  // "单据影响"
  QLineEdit* EdtDjbh;
  QDateEdit* DtpYeWuRiQi;
  QLineEdit* EdtJinSouRen;
  QToolButton* btnJinSouRen;
  // Hidden; saved as the handler's key, so it must match the name in EdtJinSouRen.
  QLineEdit* EdtJinSouRenID;
  QLineEdit* EdtWangLaiDanWei;
  QToolButton* btnWangLaiDanWei;
  QLineEdit* EdtWangLaiDanWeiID;
  QLineEdit* EdtBeiZu;
  QLineEdit* EdtDanJuJinE;

  bool BeforeSaveCheck() override;
  QStringList SetCmdSql() override;
  bool ChuShiUi() override;
  void DelSelfText() override;
  bool GetGrpWangLaiDanWeiNeedTiShi(QString& Str1, int& vLeft, int& vTop, int& vWidth) override;
  void WangLaiDanWeiTiShiSelected() override;
  bool FillCtrls() override;
  bool SetSaveSql(QStringList& Sqls, QString& ErrStr) override;

  void btnWangLaiDanWeiClick();
  void WldwEnter();

 protected:
  void SetDef(const TDanJuLeiXin& row, const QString& note);
  void FormShow() override;
  // Measures the partner lookup too, so WldwSsTs must exist when it is called.
  void FitToFields();
  // Stays 0 until SetDef copies it from the type row.
  int Djlx = 0;
};

class TFrmSouRuDanXinXi : public TFrmSouZhiDanXinXiBase {
  Q_OBJECT
 public:
  using TFrmSouZhiDanXinXiBase::TFrmSouZhiDanXinXiBase;
  void ChuShiZhi() override;
};

class TFrmZhiChuDanXinXi : public TFrmSouZhiDanXinXiBase {
  Q_OBJECT
 public:
  using TFrmSouZhiDanXinXiBase::TFrmSouZhiDanXinXiBase;
  void ChuShiZhi() override;
};
