// Services of the print-template store dymb.mdb.

#include "core/foundation/clock.h"
#include "core/foundation/globals.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "data/dmutil.h"

using namespace Qt::StringLiterals;

using namespace dmutil;

namespace {

// Month, day and year are not zero-padded but the time is, e.g. 2024-3-5 09:07:02. The callers put
// this text into the statement and hand the same text back as Xgsj.
QString MbTime() { return Clock().Now().toString(u"yyyy-M-d HH:mm:ss"_s); }

// The template bytes of a one-row packet with the blob field mb.
bool PacketBytes(const DataPacket& p, QByteArray& bytes, QString& ErrText) {
  // A negative index means the packet has no field mb. Together with the row count this check must
  // come before rows[0] is read, since an empty packet has no first row.
  const int f = p.FieldIndex(u"mb"_s);
  if (f < 0 || p.RowCount() != 1) {
    ErrText = u"模板数据不完整"_s;
    return false;
  }
  bytes = p.rows[0].value(f).toByteArray();
  return true;
}

}  // namespace

// Exposes the rights check by itself, so that a caller can test position Pos for the current user
// without touching the store.
bool TDm1::dmQxJc(int Pos, QString& ErrText) { return CheckQuanXian(ErrText, CurrentUser.ToOle(), Pos); }

// Adds a template under the number the caller supplies: Bh is read here and not changed. Xgsj is
// assigned after the commit, so on a false return it keeps its former value.
bool TDm1::dmMbJr(const QString& Mblx, const QString& Mbm, QString& Xgsj, QString& Bh, QString& ErrText, int Pos,
                  const DataPacket& Packet) {
  if (!CheckQuanXian(ErrText, CurrentUser.ToOle(), Pos)) return false;
  QByteArray bytes;
  if (!PacketBytes(Packet, bytes, ErrText)) return false;
  // Taken once, so that the stored xgsj and the value returned to the caller cannot differ by a
  // second.
  const QString time = MbTime();
  try {
    fb::Transaction tr(SqlConXiangGuanSeZhi);
    // The template is binary and goes in as the bound value mbb; the text columns are written into
    // the statement as quoted literals.
    tr.Execute(u"insert into dymb(bh, xgsj, mblx, mbm, mb) values ("_s + QuotedStr(Bh) + u',' + QuotedStr(time) + u',' +
                   QuotedStr(Mblx) + u',' + QuotedStr(Mbm) + u", :mbb)"_s,
               QVariantMap{{u"mbb"_s, bytes}});
    tr.Commit();
  } catch (const std::exception& e) {
    ErrText = ErrorText(e);
    return false;
  }
  Xgsj = time;
  return true;
}

// Replaces the content and change time of template Bh; its name and type stay as they are.
bool TDm1::dmMbXg(const QString& Bh, const DataPacket& Packet, QString& Xgsj, QString& ErrText, int Pos) {
  if (!CheckQuanXian(ErrText, CurrentUser.ToOle(), Pos)) return false;
  QByteArray bytes;
  if (!PacketBytes(Packet, bytes, ErrText)) return false;
  const QString time = MbTime();
  try {
    fb::Transaction tr(SqlConXiangGuanSeZhi);
    const int64_t n = tr.Execute(
        u"update dymb set mb = :mbb, xgsj = "_s + QuotedStr(time) + u" where bh = "_s + QuotedStr(Bh),
        QVariantMap{{u"mbb"_s, bytes}});
    // The update must hit exactly one row. A count of 0 (unknown Bh) or 2 returns before Commit is
    // reached, with the same message.
    if (n != 1) {
      ErrText = u"打印模板不存在！"_s;
      return false;
    }
    tr.Commit();
  } catch (const std::exception& e) {
    ErrText = ErrorText(e);
    return false;
  }
  Xgsj = time;
  return true;
}

// Renames a template without touching xgsj, so the change time tells of content changes and not of
// renames.
bool TDm1::dmMbGm(const QString& Bh, const QString& Mbm, QString& ErrText, int Pos) {
  if (!CheckQuanXian(ErrText, CurrentUser.ToOle(), Pos)) return false;
  try {
    fb::Transaction tr(SqlConXiangGuanSeZhi);
    const int64_t n = tr.Execute(u"update dymb set mbm = "_s + QuotedStr(Mbm) + u" where bh = "_s + QuotedStr(Bh));
    if (n != 1) {
      ErrText = u"打印模板不存在！"_s;
      return false;
    }
    tr.Commit();
  } catch (const std::exception& e) {
    ErrText = ErrorText(e);
    return false;
  }
  return true;
}

bool TDm1::dmMbSc(const QString& Bh, QString& ErrText, int Pos) {
  if (!CheckQuanXian(ErrText, CurrentUser.ToOle(), Pos)) return false;
  try {
    fb::Transaction tr(SqlConXiangGuanSeZhi);
    const int64_t n = tr.Execute(u"delete from dymb where bh = "_s + QuotedStr(Bh));
    // As in the updates, Commit is reached only when exactly one row was affected.
    if (n != 1) {
      ErrText = u"打印模板不存在！"_s;
      return false;
    }
    tr.Commit();
  } catch (const std::exception& e) {
    ErrText = ErrorText(e);
    return false;
  }
  return true;
}

// Fetches number and name without the template bytes, which keeps the list light. No right is
// checked here, and a type without templates still returns true.
bool TDm1::dmMbLb(const QString& Mblx, DataPacket& Result, QString& ErrText) {
  try {
    Result = SqlConXiangGuanSeZhi.QueryInOwnTransaction(u"select bh, mbm from dymb where mblx = "_s + QuotedStr(Mblx) +
                                                        u" order by mbm asc"_s);
  } catch (const std::exception& e) {
    ErrText = ErrorText(e);
    return false;
  }
  return true;
}

// Reads the whole row, mb included. An unknown Bh is no error: the query succeeds and the result
// is true, so the caller has to look at the row count.
bool TDm1::dmMbDq(const QString& Bh, DataPacket& Result, QString& ErrText) {
  try {
    Result = SqlConXiangGuanSeZhi.QueryInOwnTransaction(u"select * from dymb where bh = "_s + QuotedStr(Bh));
  } catch (const std::exception& e) {
    ErrText = ErrorText(e);
    return false;
  }
  return true;
}
