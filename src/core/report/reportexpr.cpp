/*
 * Parses report expressions into a tree and evaluates the tree against the caller's data. Lexer
 * cuts the text into tokens, Parser builds TRptExprNode objects by recursive descent, and
 * EvaluateNode walks them, asking IRptExprContext for fields, variables, aggregates and functions.
 * Errors travel as exceptions: TRptExpr::Parse catches them and returns an empty expression with a
 * message, while Evaluate lets them through to its caller. TRptTextExpr builds on this by
 * splitting a text into literal parts and bracketed expressions.
 */
#include "core/report/reportexpr.h"

#include "core/foundation/decimal.h"
#include "core/foundation/routines.h"
#include "core/report/reportformat.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// pos is the zero-based start in the source, used for error messages. At the end of the text the
// default type End comes back, however often Next is called.
struct Token {
  enum class Type { End, Number, String, Ident, Quoted, Op };
  Type type = Type::End;
  QString text;
  int pos = 0;
};

// Keeps a reference to the text, which must outlive the lexer.
class Lexer {
 public:
  explicit Lexer(const QString& s) : s_(s) {}

  Token Next() {
    while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
    Token t;
    t.pos = i_;
    if (i_ >= s_.size()) return t;
    const QChar c = s_[i_];
    if (c.isDigit()) {
      int j = i_;
      while (j < s_.size() && s_[j].isDigit()) ++j;
      // The point belongs to the number only if a digit follows: 1.5 is one token, 1. is the
      // number 1 and the operator point. A sign is never part of it; ParseUnary handles that.
      if (j + 1 < s_.size() && s_[j] == u'.' && s_[j + 1].isDigit()) {
        ++j;
        while (j < s_.size() && s_[j].isDigit()) ++j;
      }
      t.type = Token::Type::Number;
      t.text = s_.mid(i_, j - i_);
      i_ = j;
      return t;
    }
    if (c == u'\'') {
      QString v;
      qsizetype at = i_;
      if (!TakeQuotedStr(s_, &at, &v)) throw std::runtime_error("文字常量缺少结尾的单引号");
      t.type = Token::Type::String;
      t.text = v;
      i_ = static_cast<int>(at);
      return t;
    }
    if (c == u'"') {
      const int end = static_cast<int>(s_.indexOf(u'"', i_ + 1));
      if (end < 0) throw std::runtime_error("名称缺少结尾的双引号");
      t.type = Token::Type::Quoted;
      t.text = s_.mid(i_ + 1, end - i_ - 1);
      i_ = end + 1;
      return t;
    }
    if (c.isLetter() || c == u'_' || c.unicode() > 127) {
      int j = i_;
      // Non-ASCII letters count, so 合计1 is a single name without quotes.
      while (j < s_.size() && (s_[j].isLetterOrNumber() || s_[j] == u'_' ||
                               (s_[j].unicode() > 127 && !s_[j].isSpace() && !s_[j].isPunct())))
        ++j;
      if (j < s_.size() && s_[j] == u'#') ++j;  // Page#, Line#, TotalPages#
      t.type = Token::Type::Ident;
      t.text = s_.mid(i_, j - i_);
      i_ = j;
      return t;
    }
    // Tried before the single characters, or <= would come out as < and =.
    static const char* const kTwo[] = {"<>", "<=", ">="};
    for (const char* op : kTwo) {
      if (s_.mid(i_, 2) == QLatin1String(op)) {
        t.type = Token::Type::Op;
        t.text = QLatin1String(op);
        i_ += 2;
        return t;
      }
    }
    if (u"+-*/()=<>,."_s.contains(c)) {
      t.type = Token::Type::Op;
      t.text = c;
      ++i_;
      return t;
    }
    throw std::runtime_error(u"无法识别的字符“%1”"_s.arg(c).toStdString());
  }

 private:
  const QString& s_;
  int i_ = 0;
};

using NodePtr = std::unique_ptr<TRptExprNode>;

// One method per precedence level, weakest first: or, and, not, comparison, + and -, then * / div
// mod, sign, primary. Each calls the next stronger one for its operands. cur_ is the token not yet
// consumed; a method starts on its first token and leaves cur_ on the one after its last.
class Parser {
 public:
  explicit Parser(const QString& s) : lex_(s) { Advance(); }

  NodePtr ParseAll() {
    NodePtr n = ParseOr();
    if (cur_.type != Token::Type::End) Fail(u"多余的“%1”"_s.arg(cur_.text));
    return n;
  }

 private:
  [[noreturn]] void Fail(const QString& what) {
    throw std::runtime_error(u"第 %2 个字符处%1"_s.arg(what).arg(cur_.pos + 1).toStdString());
  }
  void Advance() { cur_ = lex_.Next(); }
  bool IsOp(const char* op) const { return cur_.type == Token::Type::Op && cur_.text == QLatin1String(op); }
  // Matches only bare identifiers, ignoring case; a quoted "or" stays a name.
  bool IsWord(const char* w) const {
    return cur_.type == Token::Type::Ident && cur_.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
  }
  void Expect(const char* op) {
    if (!IsOp(op)) Fail(u"缺少“%1”"_s.arg(QLatin1String(op)));
    Advance();
  }
  // Bounds for hostile templates: nesting (parser recursion) and size (evaluation recursion).
  static constexpr int kMaxDepth = 200;
  // A long chain such as 1+1+1 is parsed in a loop without adding depth, yet its tree grows one
  // level per operator on the left, and EvaluateNode recurses down it. Only the node count limits
  // that.
  static constexpr int kMaxNodes = 4000;
  // One pair of parentheses costs three levels, through ParseOr, ParseNot and ParseUnary, so 65
  // nested pairs are accepted: 66 x 3 = 198 with the outermost level.
  struct DepthGuard {
    Parser* p;
    explicit DepthGuard(Parser* parser) : p(parser) {
      if (++p->depth_ > kMaxDepth) p->Fail(u"表达式嵌套层数过多"_s);
    }
    ~DepthGuard() { --p->depth_; }
  };
  NodePtr Make(TRptExprNode::Kind k, const QString& name) {
    if (++nodes_ > kMaxNodes) Fail(u"表达式过长"_s);
    auto n = std::make_unique<TRptExprNode>();
    n->kind = k;
    n->name = name;
    return n;
  }
  NodePtr Binary(const QString& op, NodePtr a, NodePtr b) {
    NodePtr n = Make(TRptExprNode::Kind::Binary, op);
    n->args.push_back(std::move(a));
    n->args.push_back(std::move(b));
    return n;
  }

  NodePtr ParseOr() {
    DepthGuard guard(this);
    NodePtr a = ParseAnd();
    while (IsWord("or")) {
      Advance();
      a = Binary(u"or"_s, std::move(a), ParseAnd());
    }
    return a;
  }
  NodePtr ParseAnd() {
    NodePtr a = ParseNot();
    while (IsWord("and")) {
      Advance();
      a = Binary(u"and"_s, std::move(a), ParseNot());
    }
    return a;
  }
  // not binds weaker than a comparison: not a = b means not (a = b), unlike Pascal.
  NodePtr ParseNot() {
    DepthGuard guard(this);
    if (IsWord("not")) {
      Advance();
      NodePtr n = Make(TRptExprNode::Kind::Unary, u"not"_s);
      n->args.push_back(ParseNot());
      return n;
    }
    return ParseCompare();
  }
  NodePtr ParseCompare() {
    NodePtr a = ParseAdd();
    // At most one comparison: in 1 < x < 5 the second < is left over and reported as an error.
    for (const char* op : {"=", "<>", "<", ">", "<=", ">="}) {
      if (IsOp(op)) {
        Advance();
        return Binary(QLatin1String(op), std::move(a), ParseAdd());
      }
    }
    return a;
  }
  NodePtr ParseAdd() {
    NodePtr a = ParseMul();
    while (IsOp("+") || IsOp("-")) {
      const QString op = cur_.text;
      Advance();
      // The result so far becomes the left operand: 10 - 3 - 2 is (10 - 3) - 2 = 5.
      a = Binary(op, std::move(a), ParseMul());
    }
    return a;
  }
  NodePtr ParseMul() {
    NodePtr a = ParseUnary();
    while (IsOp("*") || IsOp("/") || IsWord("mod") || IsWord("div")) {
      // Lower case, because EvaluateNode compares with div and mod exactly.
      const QString op = cur_.text.toLower();
      Advance();
      a = Binary(op, std::move(a), ParseUnary());
    }
    return a;
  }
  NodePtr ParseUnary() {
    DepthGuard guard(this);
    if (IsOp("-") || IsOp("+")) {
      const QString op = cur_.text;
      Advance();
      NodePtr n = Make(TRptExprNode::Kind::Unary, op);
      n->args.push_back(ParseUnary());
      return n;
    }
    return ParsePrimary();
  }
  // Expects cur_ on the point. The node keeps the data set in name and the column in field.
  NodePtr ParseFieldAfterDot(const QString& dataSet) {
    Advance();  // '.'
    if (cur_.type != Token::Type::Quoted && cur_.type != Token::Type::Ident) Fail(u"缺少字段名"_s);
    NodePtr n = Make(TRptExprNode::Kind::Field, dataSet);
    n->field = cur_.text;
    Advance();
    return n;
  }
  NodePtr ParsePrimary() {
    switch (cur_.type) {
      case Token::Type::Number: {
        const auto d = Decimal::Parse(cur_.text);
        if (!d) Fail(u"数字超出范围"_s);
        NodePtr n = Make(TRptExprNode::Kind::Literal, QString());
        n->literal = QVariant::fromValue(*d);
        Advance();
        return n;
      }
      case Token::Type::String: {
        NodePtr n = Make(TRptExprNode::Kind::Literal, QString());
        n->literal = cur_.text;
        Advance();
        return n;
      }
      case Token::Type::Quoted: {
        // "数据集"."字段" is accepted as well.
        const QString ds = cur_.text;
        Advance();
        if (!IsOp(".")) Fail(u"数据集名称后缺少“.”"_s);
        return ParseFieldAfterDot(ds);
      }
      case Token::Type::Ident: {
        const QString name = cur_.text;
        Advance();
        if (name.compare(u"true", Qt::CaseInsensitive) == 0 || name.compare(u"false", Qt::CaseInsensitive) == 0) {
          NodePtr n = Make(TRptExprNode::Kind::Literal, QString());
          n->literal = name.compare(u"true", Qt::CaseInsensitive) == 0;
          return n;
        }
        if (IsOp(".")) return ParseFieldAfterDot(name);
        if (IsOp("(")) {
          Advance();
          NodePtr n = Make(TRptExprNode::Kind::Call, name);
          if (!IsOp(")")) {
            for (;;) {
              n->args.push_back(ParseOr());
              if (IsOp(",")) {
                Advance();
                continue;
              }
              break;
            }
          }
          Expect(")");
          return n;
        }
        return Make(TRptExprNode::Kind::Variable, name);
      }
      case Token::Type::Op:
        if (IsOp("(")) {
          Advance();
          NodePtr n = ParseOr();
          Expect(")");
          return n;
        }
        // Here < stands where an operand is due, so it cannot be a comparison. The content is read
        // with ParsePrimary because ParseOr would take the closing > as an operator.
        if (IsOp("<")) {
          // <数据集."字段"> or <Page#>
          DepthGuard guard(this);
          Advance();
          NodePtr n = ParsePrimary();
          if (n->kind != TRptExprNode::Kind::Field && n->kind != TRptExprNode::Kind::Variable)
            Fail(u"< > 中缺少字段或变量"_s);
          Expect(">");
          return n;
        }
        Fail(u"不应出现“%1”"_s.arg(cur_.text));
      case Token::Type::End: Fail(u"表达式不完整"_s);
    }
    Fail(u"无法识别的内容"_s);
  }

  Lexer lex_;
  Token cur_;
  int depth_ = 0;
  int nodes_ = 0;
};

[[noreturn]] void RuntimeFail(const QString& what) { throw std::runtime_error(what.toStdString()); }

// Missing values and blank text count as 0 in arithmetic; other text that is no number is an error
// naming the operator.
Decimal NumberOf(const QVariant& v, const QString& op) {
  if (!v.isValid() || v.isNull()) return Decimal();
  if (const auto d = ReportValueToDecimal(v)) return *d;
  if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) return Decimal();
  RuntimeFail(u"“%1”不是数字（运算符 %2）"_s.arg(ReportValueToText(v), op));
}

bool IsText(const QVariant& v) { return v.typeId() == QMetaType::QString; }

// Tries numbers, dates, booleans, then text. One Decimal side is enough for a numeric comparison
// if the other reads as a number or is invalid, which counts as 0; otherwise the pair falls
// through, so 5 against abc is compared as text.
int Compare(const QVariant& a, const QVariant& b) {
  const QVariant x = NormalizeReportValue(a), y = NormalizeReportValue(b);
  const bool xn = x.metaType() == QMetaType::fromType<Decimal>(), yn = y.metaType() == QMetaType::fromType<Decimal>();
  if (xn || yn) {
    const auto dx = ReportValueToDecimal(x), dy = ReportValueToDecimal(y);
    if ((dx || !x.isValid()) && (dy || !y.isValid())) {
      const Decimal l = dx.value_or(Decimal()), r = dy.value_or(Decimal());
      return l < r ? -1 : (l > r ? 1 : 0);
    }
  }
  if (ReportValueIsDate(x) && ReportValueIsDate(y)) {
    const QDateTime l = x.toDateTime(), r = y.toDateTime();
    return l < r ? -1 : (l > r ? 1 : 0);
  }
  if (x.typeId() == QMetaType::Bool && y.typeId() == QMetaType::Bool) return int(x.toBool()) - int(y.toBool());
  return ReportValueToText(x).compare(ReportValueToText(y));
}

}  // namespace

namespace {
// These names must match the ones EvaluateNode hands to Aggregate, or nested calls slip past
// CheckAggregates.
bool IsAggregateCall(const TRptExprNode* n) {
  return n->kind == TRptExprNode::Kind::Call &&
         (n->name.compare(u"SUM"_s, Qt::CaseInsensitive) == 0 || n->name.compare(u"COUNT"_s, Qt::CaseInsensitive) == 0);
}
// An aggregate inside an aggregate costs rows to the power of its depth: refused.
void CheckAggregates(const TRptExprNode* n, bool inAggregate) {
  const bool aggregate = IsAggregateCall(n);
  if (aggregate && inAggregate)
    throw std::runtime_error("an aggregate (SUM, COUNT) cannot stand inside another aggregate");
  // The flag goes down through other nodes, so SUM(IIF(a, COUNT(b), 0)) is refused, while SUM(a) +
  // SUM(b) is allowed.
  for (const auto& a : n->args) CheckAggregates(a.get(), inAggregate || aggregate);
}
}  // namespace

TRptExpr TRptExpr::Parse(const QString& text, QString* error) {
  TRptExpr e;
  try {
    Parser p(text);
    e.root_ = p.ParseAll();
    if (e.root_) CheckAggregates(e.root_.get(), false);
  } catch (const std::exception& ex) {
    if (error) *error = QString::fromUtf8(ex.what());
    // CheckAggregates throws after root_ is set, so the tree has to be dropped here.
    e.root_.reset();
  }
  return e;
}

QVariant TRptExpr::Evaluate(IRptExprContext& ctx) const {
  if (!root_) return {};
  return EvaluateNode(root_.get(), ctx);
}

QVariant TRptExpr::EvaluateNode(const TRptExprNode* n, IRptExprContext& ctx) {
  using K = TRptExprNode::Kind;
  switch (n->kind) {
    case K::Literal: return n->literal;
    case K::Field: return ctx.FieldValue(n->name, n->field);
    case K::Variable: {
      bool found = false;
      QVariant v = ctx.Variable(n->name, &found);
      // An unknown variable evaluates to 0 rather than raising an error.
      return found ? v : QVariant::fromValue(Decimal());
    }
    case K::Unary: {
      const QVariant v = EvaluateNode(n->args[0].get(), ctx);
      if (n->name == u"not") return !ReportValueToBool(v);
      const Decimal d = NumberOf(v, n->name);
      return QVariant::fromValue(n->name == u"-" ? -d : d);
    }
    case K::Binary: {
      const QString& op = n->name;
      if (op == u"and") {
        // The right side is skipped when the left decides, so x <> 0 and 10 / x > 1 does not
        // divide by zero.
        if (!ReportValueToBool(EvaluateNode(n->args[0].get(), ctx))) return false;
        return ReportValueToBool(EvaluateNode(n->args[1].get(), ctx));
      }
      if (op == u"or") {
        if (ReportValueToBool(EvaluateNode(n->args[0].get(), ctx))) return true;
        return ReportValueToBool(EvaluateNode(n->args[1].get(), ctx));
      }
      const QVariant a = EvaluateNode(n->args[0].get(), ctx);
      const QVariant b = EvaluateNode(n->args[1].get(), ctx);
      if (op == u"=") return Compare(a, b) == 0;
      if (op == u"<>") return Compare(a, b) != 0;
      if (op == u"<") return Compare(a, b) < 0;
      if (op == u">") return Compare(a, b) > 0;
      if (op == u"<=") return Compare(a, b) <= 0;
      if (op == u">=") return Compare(a, b) >= 0;
      if (op == u"+" && (IsText(a) || IsText(b))) {
        // Text joins when either side is text, unless both sides read as numbers.
        const auto da = ReportValueToDecimal(a), db = ReportValueToDecimal(b);
        // Two texts always join: '5' + '3' gives 53. With one text that reads as a number, '5' + 3
        // goes on to the addition and gives 8.
        if (!(da && db && !(IsText(a) && IsText(b)))) return ReportValueToText(a) + ReportValueToText(b);
      }
      const Decimal x = NumberOf(a, op), y = NumberOf(b, op);
      try {
        if (op == u"+") return QVariant::fromValue(x + y);
        if (op == u"-") return QVariant::fromValue(x - y);
        if (op == u"*") return QVariant::fromValue(x * y);
        if (op == u"/") {
          if (y.IsZero()) RuntimeFail(u"除数为零"_s);
          return QVariant::fromValue(x / y);
        }
        if (op == u"div" || op == u"mod") {
          // Both sides lose their fraction first: 7.9 div 2.5 is 7 / 2 = 3, and mod gives 1. A
          // divisor such as 0.4 becomes 0, hence the zero test on r. The sign of mod follows the
          // left side: -7 mod 2 is -1.
          const int64_t l = x.ToInt(RoundMode::TowardZero), r = y.ToInt(RoundMode::TowardZero);
          if (r == 0) RuntimeFail(u"除数为零"_s);
          return QVariant::fromValue(Decimal::FromInt(op == u"div" ? l / r : l % r));
        }
      } catch (const DecimalOverflow&) {
        RuntimeFail(u"数字超出范围"_s);
      }
      RuntimeFail(u"未知的运算符 "_s + op);
    }
    case K::Call: {
      const QString lname = n->name.toLower();
      if (lname == u"iif") {
        if (n->args.size() != 3) RuntimeFail(u"IIF 需要三个参数"_s);
        // Only the chosen branch is evaluated, so IIF(n = 0, 0, 10 / n) works for n = 0.
        return ReportValueToBool(EvaluateNode(n->args[0].get(), ctx)) ? EvaluateNode(n->args[1].get(), ctx)
                                                                      : EvaluateNode(n->args[2].get(), ctx);
      }
      if (lname == u"sum" || lname == u"count") {
        const TRptExprNode* arg = nullptr;
        QString band;
        size_t next = 0;
        if (lname == u"sum") {
          if (n->args.empty()) RuntimeFail(u"SUM 需要一个表达式"_s);
          arg = n->args[0].get();
          next = 1;
        }
        if (n->args.size() > next) {
          const TRptExprNode* b = n->args[next].get();
          // The name itself is the band, not the value of a variable: SUM(x, Detail) passes
          // Detail. Without this argument band stays empty.
          if (b->kind == K::Variable) band = b->name;
          else if (b->kind == K::Literal) band = b->literal.toString();
          else RuntimeFail(u"%1 的区域参数必须是区域名称"_s.arg(n->name.toUpper()));
        }
        return ctx.Aggregate(lname, arg, band);
      }
      QVariantList args;
      for (const auto& a : n->args) args.append(EvaluateNode(a.get(), ctx));
      return ctx.CallFunction(n->name, args);
    }
  }
  return {};
}

TRptTextExpr TRptTextExpr::Parse(const QString& text, QString* error) {
  TRptTextExpr t;
  QString literal;
  int i = 0;
  const int n = static_cast<int>(text.size());
  while (i < n) {
    const QChar c = text[i];
    if (c != u'[') {
      literal += c;
      ++i;
      continue;
    }
    // Find the matching ']' outside quotes.
    int depth = 0, j = i;
    QChar quote;
    for (; j < n; ++j) {
      const QChar d = text[j];
      if (!quote.isNull()) {
        if (d == quote) quote = QChar();
        continue;
      }
      if (d == u'\'' || d == u'"') quote = d;
      else if (d == u'[') ++depth;
      else if (d == u']' && --depth == 0) break;
    }
    if (j >= n) {
      if (error) *error = u"'[' without ']'"_s;
      return {};
    }
    if (!literal.isEmpty()) {
      Segment s;
      s.literal = literal;
      t.segments_.push_back(std::move(s));
      literal.clear();
    }
    QString err;
    Segment s;
    s.isExpr = true;
    // For 第[Page#]页, i = 1 and j = 7, so 5 characters from index 2 are parsed.
    s.expr = TRptExpr::Parse(text.mid(i + 1, j - i - 1), &err);
    if (s.expr.IsEmpty()) {
      QString shown = text.mid(i + 1, j - i - 1);
      if (shown.size() > 80) shown = shown.left(80) + u"..."_s;
      if (error) *error = u"[%1]: %2"_s.arg(shown, err.isEmpty() ? u"empty expression"_s : err);
      return {};
    }
    t.segments_.push_back(std::move(s));
    i = j + 1;
  }
  if (!literal.isEmpty()) {
    Segment s;
    s.literal = literal;
    t.segments_.push_back(std::move(s));
  }
  return t;
}

bool TRptTextExpr::HasExpressions() const {
  for (const auto& s : segments_) {
    if (s.isExpr) return true;
  }
  return false;
}

// Appends to names without clearing it, so one list can gather several expressions. Names that
// differ only in case are listed once, in the first spelling met. A null node adds nothing.
void CollectFieldDataSets(const TRptExprNode* node, QStringList& names) {
  if (!node) return;
  if (node->kind == TRptExprNode::Kind::Field && !names.contains(node->name, Qt::CaseInsensitive))
    names.append(node->name);
  for (const auto& a : node->args) CollectFieldDataSets(a.get(), names);
}
