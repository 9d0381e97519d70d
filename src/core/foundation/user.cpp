/*
 * Answers rights queries from the operator's '0'/'1' string and packs the four texts into a list
 * and back, by position.
 */
#include "core/foundation/user.h"

#include <QStringList>

bool TUser::GetQuanXian(int position) const {
  if (position <= 0 || position >= 116) return false;
  if (position == 2) return true;
  return QuanXian.size() >= position && QuanXian[position - 1] == u'1';
}

QVariant TUser::ToOle() const { return QStringList{ID, Name, Pass, QuanXian}; }

void TUser::FromOle(const QVariant& packed) {
  const QStringList l = packed.toStringList();
  // A position the list lacks gives an empty text.
  ID = l.value(0);
  Name = l.value(1);
  Pass = l.value(2);
  QuanXian = l.value(3);
}
