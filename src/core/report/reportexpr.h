#pragma once
// Expressions of text objects, band and object conditions. A small Pascal-like language:
//   literals 12, 1.5, 'text' ('' inside), True, False
//   field references  主表."单位名称"  <主表."单位名称">  主表.DWMC
//   system variables  Page#, TotalPages#, Line#, Date, Time, Now
//   operators         + - * /  mod  = <> < > <= >=  and or not, parentheses
//   calls             IIF(c, a, b), SUM(expr[, band]), COUNT([band]), FormatFloat(fmt, x),
//                     FormatDateTime(fmt, d), and the registered report functions.
// Evaluation never touches files or processes: every name resolves through the context.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

struct TRptExprNode {
  enum class Kind { Literal, Field, Variable, Unary, Binary, Call };
  Kind kind = Kind::Literal;
  QVariant literal;
  QString name;  // dataset (Field), variable, operator or function name
  QString field;  // field alias or name (Field)
  std::vector<std::unique_ptr<TRptExprNode>> args;
};

// What an expression can see while it is evaluated.
class IRptExprContext {
 public:
  virtual ~IRptExprContext() = default;
  virtual QVariant FieldValue(const QString& dataSet, const QString& field) = 0;
  // A system variable or a bare name; `found` false when nothing has that name.
  virtual QVariant Variable(const QString& name, bool* found) = 0;
  // SUM and COUNT; `arg` may be null (COUNT()); `band` may be empty (the context picks one).
  virtual QVariant Aggregate(const QString& function, const TRptExprNode* arg, const QString& band) = 0;
  // Any other call. Unknown names give 0.
  virtual QVariant CallFunction(const QString& name, const QVariantList& args) = 0;
};

class TRptExpr {
 public:
  TRptExpr() = default;
  // Parses the whole text; on failure returns an empty expression and sets `error`.
  static TRptExpr Parse(const QString& text, QString* error);

  bool IsEmpty() const { return !root_; }
  const TRptExprNode* Root() const { return root_.get(); }
  // Throws std::runtime_error on a run-time fault (division by zero, text where a number is needed).
  QVariant Evaluate(IRptExprContext& ctx) const;
  static QVariant EvaluateNode(const TRptExprNode* node, IRptExprContext& ctx);

 private:
  std::shared_ptr<TRptExprNode> root_;
};

// A text with [expression] parts, as text objects hold it.
class TRptTextExpr {
 public:
  struct Segment {
    QString literal;  // used when expr is empty
    TRptExpr expr;
    bool isExpr = false;
  };
  static TRptTextExpr Parse(const QString& text, QString* error);
  const std::vector<Segment>& Segments() const { return segments_; }
  bool HasExpressions() const;

 private:
  std::vector<Segment> segments_;
};

// Every dataset named by a field reference under `node`.
void CollectFieldDataSets(const TRptExprNode* node, QStringList& names);
