/*
 * Builds the insert for one category row and hands it to the data module in a single call,
 * together with the notice by which open category trees learn of the new row.
 */
#include "windows/masterdata/fenleisql.h"

#include "core/foundation/records.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"

using namespace Qt::StringLiterals;

bool InsertCategory(const QString& flTb, const QString& name, const QString& parentKey, int depth, int pos,
                    int formHandle, QString& key, QString& err) {
  // The key is made first because the insert, the select that re-reads the row and the caller's
  // tree node share it.
  key = NewLsh();
  const QString sql = u"insert into "_s + flTb + u" (lbbh, lbmc, flbh, cc) values ("_s + QuotedStr(key) + u", "_s +
                      QuotedStr(name) + u", "_s + (parentKey.isEmpty() ? u"null"_s : QuotedStr(parentKey)) + u", "_s +
                      QString::number(depth) + u")"_s;
  TCommandInfo cmd;
  cmd.MessageID = Cmd::CategoryAdded;
  cmd.Par1 = parentKey;
  cmd.Par2 = flTb;
  cmd.CtrlFormHandle = formHandle;
  return Dm1->dmExcSql({sql}, {u"select lbbh, lbmc, flbh, cc from "_s + flTb + u" where lbbh = "_s + QuotedStr(key)},
                       pos, cmd, err);
}
