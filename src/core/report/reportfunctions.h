#pragma once
// Report functions that templates may call: a registry with the category, declaration and
// description texts shown to template designers. Names match without regard to case; an unknown
// name yields 0.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <vector>

struct TRptFunction {
  QString name;  // as called in templates, e.g. "f数字转大写金额"
  QString category;  // "Quorlen函数"
  QString declaration;  // "function f数字转大写金额(xx: extended): string;"
  QString description;  // "数字到大写金额"
  std::function<QVariant(const QVariantList&)> body;
};

class TRptFunctionRegistry {
 public:
  // Adds or replaces (same name, any case).
  void Register(TRptFunction function);
  const TRptFunction* Find(const QString& name) const;
  // The function's result, or 0 for an unknown name.
  QVariant Call(const QString& name, const QVariantList& args) const;
  const std::vector<TRptFunction>& Functions() const { return functions_; }

 private:
  std::vector<TRptFunction> functions_;
};

// Category of the program's report functions.
QString RptFunctionCategory();
// f数字转大写金额 and f单个整数转中文数: every print window has them.
void RegisterStandardRptFunctions(TRptFunctionRegistry& registry);
// f细项记录数 and f最少打印行: document print windows with detail rows.
void RegisterDocumentRptFunctions(TRptFunctionRegistry& registry, std::function<int()> detailRowCount,
                                  std::function<int()> minimumRows);
