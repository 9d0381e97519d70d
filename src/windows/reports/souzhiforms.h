#pragma once
// The sixteen money and goods statistics windows: receipts and payments, sales and purchase amounts,
// goods sales and purchases; each by period, by partner, by handler or by goods.

#include "windows/reports/souzhitonjibase.h"

#include <QList>
#include <QPair>

class QCheckBox;

struct TSzTypeBox {
  QString Caption;
  int Code = 0;
  bool Ticked = false;
};

// What a leaf adds to its base.
struct TSzLeafDef {
  QString Caption;
  QString Title;  // title panel
  QString View;  // source view, as the statements name it
  QString DayView;  // the view in the day statement when written otherwise
  QList<QPair<QString, QString>> Sums;  // expression, alias
  QString Label;  // rq, dwm, jsr or sp
  QList<TSzChartLine> Lines;
  QStringList FooterSums;  // lower-case aliases summed in the footer
  QStringList ZeroFields;  // set to 0 in zero rows of periods
  int Qx = kQxWuXu;
  QString SName;
  QString MuBan;
  TLbzdSetProcedure Filler = nullptr;
  QString PrintClass;
  QList<TSzTypeBox> Types;
  bool TypesExclusive = false;  // ticking one type box sets the other to the opposite
  bool ValidOnly = true;  // " and yx = 1 and ysh = 1"
  QString SumList() const;
};

// Type boxes of a window and their part of the condition.
class TSzTypeBoxes {
 public:
  void Build(QWidget* parent, QVBoxLayout* layout, int pos, const TSzLeafDef& def);
  bool AnyTicked() const;
  // " and djlx in (a,b)" with the ticked codes in the table's order; empty without boxes.
  QString Condition() const;
  QList<QCheckBox*> Boxes;
  QList<int> Codes;
};

// Money by period: receipts, payments, sales and purchase amounts.
class TFrmSzJinEAnShiJian : public TFrmSouZhiTonJiAnShiJianBase {
  Q_OBJECT
 public:
  TFrmSzJinEAnShiJian(QWidget* parent, TSzLeafDef def);
  void ChuShiZhi() override;
  TSzTypeBoxes Types;
  const TSzLeafDef& Def() const { return def_; }

 protected:
  bool BeforeTonJiCheckChild() override;
  bool SetSqlTiaoJian() override;
  bool SetJieGuoCap() override;
  bool OpenDb() override;
  TSzLeafDef def_;
};

// Money by partner (dwm) or by handler (jsr).
class TFrmSzJinEAnMingCheng : public TFrmSouZhiTonJiBase {
  Q_OBJECT
 public:
  TFrmSzJinEAnMingCheng(QWidget* parent, TSzLeafDef def);
  void ChuShiZhi() override;
  QCheckBox* ChkWeiLinJiLuXianShi;
  TSzTypeBoxes Types;
  const TSzLeafDef& Def() const { return def_; }
  bool ByDanWei() const { return def_.Label == u"dwm"; }

 protected:
  bool BeforeTonJiCheckChild() override;
  bool SetSqlTiaoJian() override;
  bool SetJieGuoCap() override;
  bool OpenDb() override;
  TSzLeafDef def_;
};

// Goods by period.
class TFrmSzSangPinAnShiJian : public TFrmSangPinGouXiaoQinKuangAnShiJianTonJiBase {
  Q_OBJECT
 public:
  TFrmSzSangPinAnShiJian(QWidget* parent, TSzLeafDef def);
  void ChuShiZhi() override;
  TSzTypeBoxes Types;
  const TSzLeafDef& Def() const { return def_; }

 protected:
  bool BeforeTonJiCheckChild() override;
  bool SetSqlTiaoJian() override;
  bool SetJieGuoCap() override;
  bool OpenDb() override;
  TSzLeafDef def_;
};

// Goods by goods.
class TFrmSzSangPinAnSangPin : public TFrmSouZhiTonJiBase {
  Q_OBJECT
 public:
  TFrmSzSangPinAnSangPin(QWidget* parent, TSzLeafDef def);
  void ChuShiZhi() override;
  QCheckBox* ChkWeiLinJiLuXianShi;
  TSzTypeBoxes Types;
  const TSzLeafDef& Def() const { return def_; }

 protected:
  bool BeforeTonJiCheckChild() override;
  bool SetSqlTiaoJian() override;
  bool SetJieGuoCap() override;
  bool OpenDb() override;
  TSzLeafDef def_;
};

TSzLeafDef SzLeafDef(const QString& className);

#define SZ_LEAF(Name, Base)                                                                      \
  class Name : public Base {                                                                     \
   public:                                                                                       \
    explicit Name(QWidget* parent = nullptr) : Base(parent, SzLeafDef(QStringLiteral(#Name))) {} \
  };

SZ_LEAF(TFrmSouKuanQingKuangTonJiAnShiJian, TFrmSzJinEAnShiJian)
SZ_LEAF(TFrmSouKuanQingKuangTonJiAnDanWei, TFrmSzJinEAnMingCheng)
SZ_LEAF(TFrmSouKuanQingKuangTonJiAnJinSouRen, TFrmSzJinEAnMingCheng)
SZ_LEAF(TFrmFuKuanQingKuangTonJiAnShiJian, TFrmSzJinEAnShiJian)
SZ_LEAF(TFrmFuKuanQingKuangTonJiAnDanWei, TFrmSzJinEAnMingCheng)
SZ_LEAF(TFrmFuKuanQingKuangTonJiAnJinSouRen, TFrmSzJinEAnMingCheng)
SZ_LEAF(TFrmSouRuQingKuangTonJiAnShiJian, TFrmSzJinEAnShiJian)
SZ_LEAF(TFrmSouRuQingKuangTonJiAnDanWei, TFrmSzJinEAnMingCheng)
SZ_LEAF(TFrmSouRuQingKuangTonJiAnJinSouRen, TFrmSzJinEAnMingCheng)
SZ_LEAF(TFrmZhiChuQingKuangTonJiAnShiJian, TFrmSzJinEAnShiJian)
SZ_LEAF(TFrmZhiChuQingKuangTonJiAnDanWei, TFrmSzJinEAnMingCheng)
SZ_LEAF(TFrmZhiChuQingKuangTonJiAnJinSouRen, TFrmSzJinEAnMingCheng)
SZ_LEAF(TFrmSangPinXiaoSouQingKuangTonJiAnShiJian, TFrmSzSangPinAnShiJian)
SZ_LEAF(TFrmSangPinXiaoSouQingKuangTonJiAnSangPin, TFrmSzSangPinAnSangPin)
SZ_LEAF(TFrmSangPinCaiGouQingKuangTonJiAnShiJian, TFrmSzSangPinAnShiJian)
SZ_LEAF(TFrmSangPinCaiGouQingKuangTonJiAnSangPin, TFrmSzSangPinAnSangPin)

#undef SZ_LEAF

// Class names of the sixteen windows.
QStringList SouZhiFormNames();
void RegisterSouZhiForms();
