#pragma once
// The rules the document lists and the reports share for their conditions: the date presets, the
// relation of a typed text, and the date literal of statements.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace TiaoJian {

// The fifteen presets in the order of the preset boxes.
QStringList DatePresetNames();
// Range of a preset for the day `today`; weeks start on Sunday. nullopt for an unknown name.
struct DateRange {
  QDate Q;
  QDate Z;
};
std::optional<DateRange> DatePresetRange(const QString& preset, const QDate& today);

// A date as statements write it, the quoted literal 'yyyy-m-d'.
QString SqlDate(const QDate& date);

// The relations of the relation boxes.
QStringList GuanXiNames();
// A relation and a typed text as an operator and its operand: the text trimmed and quoted through
// QuotedStr; 等于 "=", 不等于 "<>", 包含 "like" and 不包含 "not like" with "'%x%' escape '\'" (the text
// matched literally, LikeContains). nullopt for any other relation.
struct GuanXi {
  QString Op;
  QString Operand;
};
std::optional<GuanXi> GuanXiOf(const QString& relation, const QString& text);
// The comparison as the reports write it: "='x'", "<>'x'", " like '%x%' escape '\'", " not like …".
std::optional<QString> GuanXiText(const QString& relation, const QString& text);

}  // namespace TiaoJian
