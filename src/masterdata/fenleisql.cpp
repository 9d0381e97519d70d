/*
 * Adds one category row to the table the caller names and hands its new key back through key; a
 * single dmExcSql call carries the insert, a select of that same row and the CategoryAdded
 * command.
 */
#include "masterdata/fenleisql.h"

#include "data/dm1.h"
#include "foundation/core/records.h"
#include "foundation/core/routines.h"

bool InsertCategory(const QString& flTb, const QString& name, const QString& parentKey, int depth, int pos,
                    int formHandle, QString& key, QString& err) {
  key = NewLsh();
  // An empty parent key is stored as SQL null, not as an empty string.
  const QString sql = u"insert into "_qs + flTb + u" (lbbh, lbmc, flbh, cc) values ("_qs + QuotedStr(key) + u", "_qs +
                      QuotedStr(name) + u", "_qs + (parentKey.isEmpty() ? u"null"_qs : QuotedStr(parentKey)) +
                      u", "_qs + QString::number(depth) + u")"_qs;
  TCommandInfo cmd;
  cmd.MessageID = Cmd::CategoryAdded;
  cmd.Par1 = parentKey;
  cmd.Par2 = flTb;
  cmd.CtrlFormHandle = formHandle;
  return Dm1->dmExcSql({sql}, {u"select lbbh, lbmc, flbh, cc from "_qs + flTb + u" where lbbh = "_qs + QuotedStr(key)},
                       pos, cmd, err);
}
