/*
 * Turns a filter text into a tree of nodes that answers yes or no for a packet row. Lex splits the
 * text into tokens; Parser reads them by recursive descent, resolving field names to column
 * indexes and converting literals to field types. Matching then works on the tree alone, without
 * the text or the field definitions. The tree therefore fits only rows whose columns have the
 * order and types of the list it was built with. Syntax errors and unknown fields raise
 * DataPacketError while the expression is built.
 */
#include "core/dataset/filterexpr.h"

#include "core/dataset/valuetext.h"
#include "core/foundation/routines.h"

#include <QRegularExpression>
#include <vector>

using namespace Qt::StringLiterals;

namespace filterexpr {

// Eval has two outcomes, with no "unknown" as in SQL: an ordinary comparison that meets NULL is
// simply false, and the nodes above it combine that false like any other.
class Node {
 public:
  virtual ~Node() = default;
  virtual bool Eval(const PacketRow& row) const = 0;
};

namespace {

[[noreturn]] void Fail(const QString& why) { throw DataPacketError(u"过滤条件错误："_s + why); }

enum class Tok { End, Ident, String, Number, LParen, RParen, Op };
struct Token {
  Tok kind = Tok::End;
  QString text;
};

// The result ends with an End token even for blank text, which is what lets Parser peek without a
// bounds test. Keywords such as "and" or "is" come out as Ident and are told apart by the parser.
std::vector<Token> Lex(const QString& s) {
  std::vector<Token> out;
  const int n = static_cast<int>(s.size());
  int i = 0;
  while (i < n) {
    const QChar c = s[i];
    if (c.isSpace()) {
      ++i;
      continue;
    }
    if (c == u'(') {
      out.push_back({Tok::LParen, u"("_s});
      ++i;
      continue;
    }
    if (c == u')') {
      out.push_back({Tok::RParen, u")"_s});
      ++i;
      continue;
    }
    if (c == u'\'') {
      QString text;
      qsizetype at = i;
      if (!TakeQuotedStr(s, &at, &text)) Fail(u"引号不配对"_s);
      i = static_cast<int>(at);
      out.push_back({Tok::String, text});
      continue;
    }
    // Brackets allow field names that a bare word cannot hold, such as [unit price]; the text
    // between them is taken as it stands.
    if (c == u'[') {
      const qsizetype end = s.indexOf(u']', i + 1);
      if (end < 0) Fail(u"方括号不配对"_s);
      out.push_back({Tok::Ident, s.mid(i + 1, end - i - 1)});
      i = static_cast<int>(end) + 1;
      continue;
    }
    if (c == u'<' || c == u'>' || c == u'=' || c == u'!') {
      QString op(c);
      // Takes the longer operator where it can, so "a<=5" yields <= rather than < and a stray =. A
      // double == also passes here and is refused later by ParseComparison.
      if (i + 1 < n && (s[i + 1] == u'=' || (c == u'<' && s[i + 1] == u'>'))) op += s[i + 1];
      if (op == u"!") Fail(u"未知运算符 !"_s);
      if (op == u"!=") op = u"<>"_s;
      out.push_back({Tok::Op, op});
      // Still right after != was rewritten, as both spellings are two characters long.
      i += static_cast<int>(op.size());
      continue;
    }
    // There is no arithmetic, so a minus before a digit or point belongs to the number: "a>-5"
    // gives a, > and -5. Only the characters are gathered here; Decimal::Parse judges them in
    // ParseOperand.
    if (c.isDigit() || ((c == u'-' || c == u'.') && i + 1 < n && (s[i + 1].isDigit() || s[i + 1] == u'.'))) {
      int k = i + 1;
      while (k < n && (s[k].isDigit() || s[k] == u'.')) ++k;
      out.push_back({Tok::Number, s.mid(i, k - i)});
      i = k;
      continue;
    }
    if (c.isLetter() || c == u'_') {
      int k = i + 1;
      while (k < n && (s[k].isLetterOrNumber() || s[k] == u'_')) ++k;
      out.push_back({Tok::Ident, s.mid(i, k - i)});
      i = k;
      continue;
    }
    Fail(u"无法识别的字符 "_s + c);
  }
  out.push_back({Tok::End, QString()});
  return out;
}

// A field index takes precedence over the literal. For the word null neither is set, so the
// literal stays an invalid QVariant.
struct Operand {
  int field = -1;  // >= 0: a field of the row
  QVariant literal;
  bool isNullLiteral = false;
};

enum class CmpOp { Eq, Ne, Lt, Le, Gt, Ge, Like, NotLike, IsNull, IsNotNull };

class AndNode : public Node {
 public:
  AndNode(std::unique_ptr<Node> a, std::unique_ptr<Node> b) : a_(std::move(a)), b_(std::move(b)) {}
  bool Eval(const PacketRow& r) const override { return a_->Eval(r) && b_->Eval(r); }

 private:
  std::unique_ptr<Node> a_, b_;
};

class OrNode : public Node {
 public:
  OrNode(std::unique_ptr<Node> a, std::unique_ptr<Node> b) : a_(std::move(a)), b_(std::move(b)) {}
  bool Eval(const PacketRow& r) const override { return a_->Eval(r) || b_->Eval(r); }

 private:
  std::unique_ptr<Node> a_, b_;
};

// Plain inversion, which matters for NULL: where qty is NULL, "qty = 5" is false and so "not qty =
// 5" is true, while "qty <> 5" is false.
class NotNode : public Node {
 public:
  explicit NotNode(std::unique_ptr<Node> a) : a_(std::move(a)) {}
  bool Eval(const PacketRow& r) const override { return !a_->Eval(r); }

 private:
  std::unique_ptr<Node> a_;
};

class CmpNode : public Node {
 public:
  CmpNode(Operand l, CmpOp op, Operand r, FieldType type, bool ci)
      : l_(std::move(l)), r_(std::move(r)), op_(op), type_(type), ci_(ci) {
    // The pattern is compiled once here instead of for each row. 'a%b_' becomes a.*b. and is
    // anchored, so it has to cover the whole text; other characters are escaped to stand for
    // themselves. DotMatchesEverything lets % run across line breaks in memo text.
    if (op_ == CmpOp::Like || op_ == CmpOp::NotLike) {
      QString re;
      const QString pat = r_.literal.toString();
      for (QChar c : pat) {
        if (c == u'%') re += u".*"_s;
        else if (c == u'_') re += u'.';
        else re += QRegularExpression::escape(QString(c));
      }
      like_ = QRegularExpression(
          QRegularExpression::anchoredPattern(re),
          QRegularExpression::DotMatchesEverythingOption |
              (ci_ ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption));
    }
  }

  bool Eval(const PacketRow& row) const override {
    const QVariant a = Value(l_, row);
    // The NULL tests come first, because the steps below return false as soon as a value is NULL.
    if (op_ == CmpOp::IsNull) return !a.isValid();
    if (op_ == CmpOp::IsNotNull) return a.isValid();
    if (op_ == CmpOp::Like || op_ == CmpOp::NotLike) {
      // NULL satisfies neither like nor not like, which is why NotLike is an operator of its own
      // and not a NotNode around Like.
      if (!a.isValid()) return false;
      const bool m = like_.match(valuetext::PlainText(a)).hasMatch();
      return op_ == CmpOp::Like ? m : !m;
    }
    const QVariant b = Value(r_, row);
    if (!a.isValid() || !b.isValid()) return false;
    const int c = valuetext::Compare(type_, a, b, ci_);
    switch (op_) {
      case CmpOp::Eq: return c == 0;
      case CmpOp::Ne: return c != 0;
      case CmpOp::Lt: return c < 0;
      case CmpOp::Le: return c <= 0;
      case CmpOp::Gt: return c > 0;
      case CmpOp::Ge: return c >= 0;
      default: return false;
    }
  }

 private:
  static QVariant Value(const Operand& o, const PacketRow& row) { return o.field >= 0 ? row[o.field] : o.literal; }
  Operand l_, r_;
  CmpOp op_;
  FieldType type_;
  bool ci_;
  QRegularExpression like_;
};

class Parser {
 public:
  Parser(const QString& text, const QList<FieldDef>& fields, bool ci) : toks_(Lex(text)), fields_(fields), ci_(ci) {}

  std::unique_ptr<Node> Parse() {
    auto e = ParseOr();
    // ParseOr stops at the first token it cannot use, so "a = 1 b = 2" would otherwise be accepted
    // with its second half ignored.
    if (Peek().kind != Tok::End) Fail(u"多余的内容 "_s + Peek().text);
    return e;
  }

 private:
  const Token& Peek() const { return toks_[pos_]; }
  // Stays on the End token instead of stepping past it, which keeps pos_ valid for Peek however
  // often Take is called.
  Token Take() { return toks_[pos_ < toks_.size() - 1 ? pos_++ : pos_]; }
  bool IsWord(const char* w) const {
    return Peek().kind == Tok::Ident && Peek().text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
  }

  // Lowest precedence of the three levels: "a = 1 or b = 2 and c = 3" groups as a = 1 or (b = 2
  // and c = 3). Repeated operators group from the left.
  std::unique_ptr<Node> ParseOr() {
    auto left = ParseAnd();
    while (IsWord("or")) {
      Take();
      left = std::make_unique<OrNode>(std::move(left), ParseAnd());
    }
    return left;
  }
  std::unique_ptr<Node> ParseAnd() {
    auto left = ParseNot();
    while (IsWord("and")) {
      Take();
      left = std::make_unique<AndNode>(std::move(left), ParseNot());
    }
    return left;
  }
  // Binds tighter than and, so "not a = 1 and b = 2" negates only the first comparison.
  // Parentheses restart at ParseOr and serve to group conditions, not operands.
  std::unique_ptr<Node> ParseNot() {
    if (IsWord("not")) {
      Take();
      return std::make_unique<NotNode>(ParseNot());
    }
    if (Peek().kind == Tok::LParen) {
      Take();
      auto e = ParseOr();
      if (Take().kind != Tok::RParen) Fail(u"缺少右括号"_s);
      return e;
    }
    return ParseComparison();
  }

  Operand ParseOperand() {
    const Token t = Take();
    Operand o;
    switch (t.kind) {
      case Tok::String: o.literal = t.text; break;
      case Tok::Number: {
        const auto d = Decimal::Parse(t.text);
        if (!d) Fail(u"无效的数字 "_s + t.text);
        // Numbers start out as Decimal whatever the field is; Align converts them once the other
        // side is known.
        o.literal = QVariant::fromValue(*d);
        break;
      }
      case Tok::Ident: {
        if (t.text.compare(u"null", Qt::CaseInsensitive) == 0) {
          o.isNullLiteral = true;
          break;
        }
        if (t.text.compare(u"true", Qt::CaseInsensitive) == 0) {
          o.literal = true;
          break;
        }
        if (t.text.compare(u"false", Qt::CaseInsensitive) == 0) {
          o.literal = false;
          break;
        }
        for (int i = 0; i < fields_.size(); ++i)
          if (fields_[i].name.compare(t.text, Qt::CaseInsensitive) == 0) o.field = i;
        if (o.field < 0) Fail(u"字段不存在 "_s + t.text);
        break;
      }
      default: Fail(u"缺少比较的值"_s);
    }
    return o;
  }

  // Brings a literal to the type of the field it is compared with.
  void Align(const Operand& field, Operand& lit) {
    // Acts only on a field paired with a non-null literal, so the caller can try both directions
    // and at most one has an effect. For a Decimal field, '12.5' becomes a Decimal here, once,
    // instead of during each Eval. A literal that does not convert rejects the whole filter.
    if (field.field < 0 || lit.field >= 0 || lit.isNullLiteral) return;
    QVariant v;
    if (!valuetext::Convert(fields_[field.field].type, lit.literal, &v) || !v.isValid())
      Fail(u"值与字段类型不符："_s + valuetext::PlainText(lit.literal));
    lit.literal = v;
  }

  std::unique_ptr<Node> ParseComparison() {
    Operand left = ParseOperand();
    CmpOp op;
    if (IsWord("is")) {
      Take();
      bool neg = false;
      if (IsWord("not")) {
        Take();
        neg = true;
      }
      if (!IsWord("null")) Fail(u"is 后应为 null"_s);
      Take();
      return std::make_unique<CmpNode>(left, neg ? CmpOp::IsNotNull : CmpOp::IsNull, Operand{}, TypeOf(left), ci_);
    }
    bool notLike = false;
    // This is the not inside "name not like 'a%'"; a leading not has already been consumed by
    // ParseNot.
    if (IsWord("not")) {
      Take();
      notLike = true;
      if (!IsWord("like")) Fail(u"not 后应为 like"_s);
    }
    if (IsWord("like")) {
      Take();
      Operand pat = ParseOperand();
      // Only a quoted literal will do, since CmpNode builds its expression before it sees a row.
      // The left side may be of another type, because Eval matches against its plain text.
      if (pat.field >= 0 || pat.literal.typeId() != QMetaType::QString) Fail(u"like 后应为文字"_s);
      return std::make_unique<CmpNode>(left, notLike ? CmpOp::NotLike : CmpOp::Like, pat, TypeOf(left), ci_);
    }
    const Token t = Take();
    if (t.kind != Tok::Op) Fail(u"缺少比较运算符"_s);
    if (t.text == u"=") op = CmpOp::Eq;
    else if (t.text == u"<>") op = CmpOp::Ne;
    else if (t.text == u"<") op = CmpOp::Lt;
    else if (t.text == u"<=") op = CmpOp::Le;
    else if (t.text == u">") op = CmpOp::Gt;
    else if (t.text == u">=") op = CmpOp::Ge;
    else Fail(u"未知运算符 "_s + t.text);
    Operand right = ParseOperand();
    if (right.isNullLiteral || left.isNullLiteral) {
      // "x = null" and "x <> null" read as is null / is not null.
      Operand& f = left.isNullLiteral ? right : left;
      if (op != CmpOp::Eq && op != CmpOp::Ne) Fail(u"null 只能用 = 或 <> 比较"_s);
      return std::make_unique<CmpNode>(f, op == CmpOp::Eq ? CmpOp::IsNull : CmpOp::IsNotNull, Operand{}, TypeOf(f),
                                       ci_);
    }
    if (left.field < 0 && right.field < 0) Fail(u"比较中没有字段"_s);
    Align(left, right);
    Align(right, left);
    // With fields on both sides no conversion takes place, and the left field's type decides how
    // they are compared.
    return std::make_unique<CmpNode>(left, op, right, TypeOf(left.field >= 0 ? left : right), ci_);
  }

  FieldType TypeOf(const Operand& o) const { return o.field >= 0 ? fields_[o.field].type : FieldType::String; }

  std::vector<Token> toks_;
  size_t pos_ = 0;
  // Held by reference, so the list has to outlive the parser; the nodes keep only indexes and
  // types.
  const QList<FieldDef>& fields_;
  bool ci_;
};

}  // namespace

Expression::Expression(const QString& text, const QList<FieldDef>& fields, bool caseInsensitive) {
  // Blank text leaves root_ empty, which Matches treats as "no filter" and accepts every row.
  if (text.trimmed().isEmpty()) return;
  root_ = Parser(text, fields, caseInsensitive).Parse();
}

// Defaulted at this point, where Node is a complete type that can be deleted.
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;

bool Expression::Matches(const PacketRow& row) const { return !root_ || root_->Eval(row); }

}  // namespace filterexpr
