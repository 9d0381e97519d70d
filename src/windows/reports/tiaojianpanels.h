#pragma once
// Condition panels of the statistics windows: business-date range with its presets, trading partner
// or handler by name or category, goods by name and model; and the SQL fragments they make.
// A panel's controls are enabled only while its check box is ticked; the check box itself always.

#include "core/foundation/tiaojian.h"

#include <QDate>
#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace TiaoJian {

// "不限": the condition row's text of a condition not chosen.
inline const QString kBuXian = QStringLiteral("不限");

}  // namespace TiaoJian

// The comparison text of a relation box and its edit; an unknown relation shows "关系错误！" and
// gives an empty text.
QString GetGuanXiTiaoJian(const QComboBox* relation, const QLineEdit* edit);

// "业务日期": start DtpQ, end DtpZ and the preset box Cbb3 ("前1月" at first).
class TDatePanel : public QGroupBox {
  Q_OBJECT
 public:
  explicit TDatePanel(QWidget* parent = nullptr);

  QDateEdit* DtpQ;
  QDateEdit* DtpZ;
  QComboBox* Cbb3;

  // Sets both dates from the preset shown, for the clock's today.
  void ApplyPreset();
  QDate QiRi() const;
  QDate ZhiRi() const;
  // Empty when the range is sound, else the notice.
  QString CheckText() const;
};

// "往来单位" (partner) or "经手人" (handler): by name with a relation, or by category with or without
// its sub-categories.
class TRenYuanPanel : public QGroupBox {
  Q_OBJECT
 public:
  enum Kind { WangLaiDanWei, JinSouRen };
  explicit TRenYuanPanel(Kind kind, QWidget* parent = nullptr);

  Kind PanelKind() const { return kind_; }
  QCheckBox* Chk;  // ChkWangLaiDanWei / ChkJinSouRen
  QRadioButton* RBtnMin;  // "单位名称" / "员工姓名" (default)
  QComboBox* CbbGuanXi;  // relation of the name
  QLineEdit* EdtMin;  // the name
  QPushButton* BtnMin;  // ">": pick from the partner or employee list
  QRadioButton* RBtnFenLei;  // "单位分类" / "员工分类"
  QLineEdit* EdtFenLei;  // category path, read-only
  QPushButton* BtnFenLei;  // ">": category picker
  QCheckBox* ChkZiFenLei;  // "含子分类"

  bool Ticked() const;
  bool ByName() const;
  QString Name() const;  // trimmed
  QString FenLeiKey() const { return fenLeiKey_; }
  QString FenLeiPath() const { return fenLeiPath_; }
  QString FenLeiKeys() const { return fenLeiKeys_; }  // quoted keys of the category and its descendants
  // What the category picker gives; also used by tests.
  void SetFenLei(const QString& key, const QString& path, const QString& quotedKeys);

  // The pick commands of the two ">" buttons.
  void PickName();
  void PickFenLei();

  // Empty when the panel's choice is complete, else the notice (the partner or handler wording).
  QString CheckText() const;
  // " and wldw ='x'", " and WLDWLBBH in (...)", " and WLDWLBBH = 'k'" (jsr / JSRLBBH for the handler);
  // empty when unticked; nullopt when the relation is refused (the notice was shown).
  std::optional<QString> SqlTiaoJian() const;
  // Condition-row texts: the name when chosen by name, the category path when by category, else "不限".
  QString NameOrBuXian() const;
  QString FenLeiOrBuXian() const;

 private:
  void UpdateEnabled();
  Kind kind_;
  QString fenLeiKey_, fenLeiPath_, fenLeiKeys_;
};

// "商品资料" (pnlSangPinZiLiao): goods name and model, each with its relation, and ">" from the goods list.
class TSangPinPanel : public QGroupBox {
  Q_OBJECT
 public:
  explicit TSangPinPanel(QWidget* parent = nullptr);

  QCheckBox* ChkSangPinZiLiao;
  QPushButton* BtnSangPin;
  QCheckBox* ChkPinMin;
  QComboBox* CbbSangPinMinGx;
  QLineEdit* EdtSangPinMin;
  QCheckBox* ChkXinHao;
  QComboBox* CbbSangPinXinHaoGx;
  QLineEdit* EdtSangPinXinHao;

  bool Ticked() const;
  bool ByName() const;  // "商品资料" and "商品名称"
  bool ByModel() const;  // "商品资料" and "型号规格"
  void PickGoods();

  QString CheckText() const;
  // " and spmc ..." then " and xhgg ..."; empty when unticked; nullopt when a relation is refused.
  std::optional<QString> SqlTiaoJian() const;
  QString PinMinOrBuXian() const;
  QString XinHaoOrBuXian() const;

 private:
  void UpdateEnabled();
};
