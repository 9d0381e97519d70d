/*
 * Keeps the functions that templates can call by name in a list and supplies the built-in ones.
 * The two Register...Functions helpers fill a registry, and Call later looks a name up and runs
 * its body with the evaluated arguments. Bodies read their arguments through ArgNumber, which is
 * lenient about missing or non-numeric ones.
 */
#include "core/report/reportfunctions.h"

#include "core/foundation/decimal.h"
#include "core/foundation/routines.h"
#include "core/report/reportformat.h"

using namespace Qt::StringLiterals;

// Replacing keeps the entry's place in the list. Adding may reallocate the vector, so a pointer
// obtained from Find must not be kept across a Register call.
void TRptFunctionRegistry::Register(TRptFunction function) {
  for (auto& f : functions_) {
    if (f.name.compare(function.name, Qt::CaseInsensitive) == 0) {
      f = std::move(function);
      return;
    }
  }
  functions_.push_back(std::move(function));
}

const TRptFunction* TRptFunctionRegistry::Find(const QString& name) const {
  for (const auto& f : functions_) {
    if (f.name.compare(name, Qt::CaseInsensitive) == 0) return &f;
  }
  return nullptr;
}

QVariant TRptFunctionRegistry::Call(const QString& name, const QVariantList& args) const {
  const TRptFunction* f = Find(name);
  // An entry registered without a body also yields 0, because calling an empty std::function would
  // throw.
  if (!f || !f->body) return QVariant::fromValue(Decimal());
  return f->body(args);
}

QString RptFunctionCategory() { return u"Quorlen函数"_s; }

namespace {

Decimal ArgNumber(const QVariantList& args, int i) {
  if (i >= args.size()) return Decimal();
  return ReportValueToDecimal(args[i]).value_or(Decimal());
}

}  // namespace

void RegisterStandardRptFunctions(TRptFunctionRegistry& registry) {
  registry.Register({u"f数字转大写金额"_s, RptFunctionCategory(), u"function f数字转大写金额(xx: extended): string;"_s,
                     u"数字到大写金额"_s,
                     [](const QVariantList& args) { return QVariant(MoneyToDaXie(ArgNumber(args, 0))); }});
  registry.Register({u"f单个整数转中文数"_s, RptFunctionCategory(),
                     u"function f单个整数转中文数(xx: Integer): Integer;"_s, u"单个阿拉伯数字转为中文数字"_s,
                     [](const QVariantList& args) {
                       // Fractions are cut off, not rounded: 3.9 becomes 3 and -3.9 becomes -3.
                       return QVariant(DigitToDaXie(ArgNumber(args, 0).ToInt(RoundMode::TowardZero)));
                     }});
}

// The callbacks are copied into the entries and run on each call, so templates see the current
// counts. Whatever they refer to must outlive the registry and its copies. An empty callback
// counts as 0.
void RegisterDocumentRptFunctions(TRptFunctionRegistry& registry, std::function<int()> detailRowCount,
                                  std::function<int()> minimumRows) {
  registry.Register({u"f细项记录数"_s, RptFunctionCategory(), u"function f细项记录数(): Integer;"_s,
                     u"当前单据明细记录数"_s, [detailRowCount](const QVariantList&) {
                       return QVariant::fromValue(Decimal::FromInt(detailRowCount ? detailRowCount() : 0));
                     }});
  registry.Register({u"f最少打印行"_s, RptFunctionCategory(), u"function f最少打印行(): Integer;"_s,
                     u"欲打印最少行数(不足则用空行补上)"_s, [minimumRows](const QVariantList&) {
                       return QVariant::fromValue(Decimal::FromInt(minimumRows ? minimumRows() : 0));
                     }});
}
