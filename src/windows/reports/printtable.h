#pragma once
// The print windows of the program in one table: class, caption, form name, default column
// fillers, detail rows or none, template type, condition fields. The windows, their registration
// and the default templates are all made from it. No widgets here (the build's template generator
// links this file too).

#include "core/foundation/deflayouts.h"

#include <QString>
#include <QStringList>
#include <vector>

enum class TPrintKind { DanJu, BaoBiao };

// One field of a report's condition row ("统计条件").
struct TTiaoJianField {
  enum Type { Date, Text, Bool };
  const char16_t* Name;  // field name, e.g. "QiRi"
  const char16_t* Alias;  // its title, e.g. "起日"
  Type type;
  int size;  // characters of Text fields
};

struct TPrintWindowDef {
  TPrintKind Kind;
  const char16_t* ClassName;  // "TFrmXiaoSouDanDaYin"
  const char16_t* Caption;  // "销售出库单据打印"
  const char16_t* MuBanLeiXin;  // template type, "XsdMb"
  const char16_t* Title;  // title printed on the default template
  TLbzdSetProcedure ZbzdSetPro;
  TLbzdSetProcedure CbzdSetPro = nullptr;  // documents; used only when HasConBiao
  bool HasConBiao = false;
  bool ShowMinBox = false;  // the "最少条目数" box is shown
  const char16_t* JeField = nullptr;  // document amount printed in figures and capitals
  const std::vector<TTiaoJianField>* TiaoJian = nullptr;  // reports

  QString Class() const { return QString::fromUtf16(ClassName); }
  QString Type() const { return QString::fromUtf16(MuBanLeiXin); }
  // Class name without the leading T: the ini section of the minimum row count.
  QString FormName() const { return Class().mid(1); }
};

// Every print window: the 12 documents, then the 26 reports.
const std::vector<TPrintWindowDef>& PrintWindowDefs();
// By class name / template type (exact); null when unknown.
const TPrintWindowDef* FindPrintWindowDef(const QString& className);
const TPrintWindowDef* FindPrintWindowDefByType(const QString& muBanLeiXin);

// "FIELD=标题" for every column of `cols` that is not always hidden.
QStringList ColsAliases(const TCols_zv& cols);
// "FIELD=标题" for the condition fields.
QStringList TiaoJianAliases(const std::vector<TTiaoJianField>& fields);
