#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

// The logged-in operator.
class TUser {
 public:
  QString ID;
  QString Name;
  QString Pass;  // MD5 digest, lower-case hex
  QString QuanXian;  // '0'/'1' per rights position, position p = character p counted from 1

  // Position 2 is always granted; 0 and positions from 116 on never.
  bool GetQuanXian(int position) const;
  // ID, Name, Pass, QuanXian as a list of four texts.
  QVariant ToOle() const;
  void FromOle(const QVariant& packed);
};
