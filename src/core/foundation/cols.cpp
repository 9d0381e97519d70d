/*
 * Turns a grid's column set into the head of a select statement and into ini-style layout text,
 * and reads that text back over the set. SaveToFile writes what LayoutText builds; SetFromFile
 * passes the file's content to SetFromText, which overlays widths, order, alignment and show and
 * fill state, then repairs the sort state. The set must hold its default columns before an
 * overlay, because only columns already in ColInfos are looked up and none are added. SortFields
 * and SortValues run in parallel by index, so code that changes one must keep the other in step.
 */
#include "core/foundation/cols.h"

#include "core/fileio/safefile.h"
#include "core/foundation/inifile.h"

#include <QFile>
#include <algorithm>

using namespace Qt::StringLiterals;

bool IsAscValue(const QString& value) { return value.compare(u"asc"_s, Qt::CaseInsensitive) == 0; }
bool IsDescValue(const QString& value) { return value.compare(u"desc"_s, Qt::CaseInsensitive) == 0; }
QString FlipSortValue(const QString& value) { return IsAscValue(value) ? u"desc"_s : u"asc"_s; }

namespace {
QString JoinedFields(const TColinfos_zv& cols, const QString& prefix) {
  QString out = u"select "_s;
  for (size_t i = 0; i < cols.size(); ++i) {
    if (i > 0) out += u',';
    out += prefix + cols[i].DbZdm;
  }
  return out;
}

int IndexOfText(const TStrArr_zv& list, const QString& text) {
  for (int i = 0; i < list.size(); ++i)
    if (list[i].compare(text, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// The list read the way IniReadStrArr reads it: the current list unless the key says otherwise.
TStrArr_zv ReadStrArr(const IniFile& ini, const QString& section, const QString& key, const TStrArr_zv& def) {
  const QString joined = def.join(u',');
  const QString value = ini.ReadString(section, key, joined).trimmed();
  // The joined list is also the default for the read, so an equal result means the key is absent
  // or unchanged; returning def then keeps its entries without a split.
  if (value == joined) return def;
  return SplitStr(value, u","_s);
}
}  // namespace

QString TCols_zv::GetSql() const {
  QString s = JoinedFields(ColInfos, QString());
  return ColInfos.empty() ? u"select"_s : s;
}

QString TCols_zv::GetSqlHadA() const {
  QString s = JoinedFields(ColInfos, u"a."_s);
  return ColInfos.empty() ? u"select"_s : s;
}

int TCols_zv::IndexOfDbZdm(const QString& name) const {
  for (int i = 0; i < ColCount(); ++i)
    if (ColInfos[i].DbZdm.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int TCols_zv::IndexOfCxXsm(const QString& caption) const {
  for (int i = 0; i < ColCount(); ++i)
    if (ColInfos[i].CxXsm.compare(caption, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool TCols_zv::SetSort(const QString& FdName) {
  if (SortType == MuiltFieldSort) {
    const int i = IndexOfText(SortFields, FdName);
    if (i < 0) return false;
    while (SortValues.size() < SortFields.size()) SortValues.append(QString());
    // A value padded in above is empty and so not ascending; its first flip gives "asc".
    SortValues[i] = FlipSortValue(SortValues[i]);
    return true;
  }
  if (SortField.compare(FdName, Qt::CaseInsensitive) != 0) {
    SortField = FdName;
    SortValue = u"asc"_s;
  } else {
    SortValue = FlipSortValue(SortValue);
  }
  return true;
}

void TCols_zv::SetSortByXh() {
  // Stability matters because default layouts give every column Xh 0: their listed order survives
  // until a layout supplies positions.
  std::stable_sort(ColInfos.begin(), ColInfos.end(),
                   [](const TColInfo_zv& a, const TColInfo_zv& b) { return a.Xh < b.Xh; });
}

void TCols_zv::CapWidths() {
  for (auto& c : ColInfos)
    if (c.Lk > kMaxColWidth) c.Lk = kMaxColWidth;
}

QString TCols_zv::LayoutText() const {
  QString out;
  auto line = [&out](const QString& s) { out += s + u"\r\n"_s; };
  for (const auto& c : ColInfos) {
    line(u'[' + c.DbZdm + u']');
    line(u"fLk="_s + QString::number(c.Lk));
    line(u"xh="_s + QString::number(c.Xh));
    line(u"fDqfs="_s + QString::number(c.Dqfs));
    line(u"fXianShiFangShi="_s + QString::number(c.XSFS));
    line(u"fTianXieFangShi="_s + QString::number(c.TXfs));
  }
  line(u"[ColSortConfig]"_s);
  line(u"LockedColCount="_s + QString::number(FSuoDinLieSu));
  line(u"LastSortField="_s + SortField);
  line(u"LastSortValue="_s + SortValue);
  line(u"LastSortType="_s + QString::number(SortType));
  QString fields, values;
  for (int i = 0; i < SortFields.size(); ++i) {
    // Each entry ends with a comma, so DJBH and DDH are stored as "DJBH,DDH,". On reading,
    // SetFromText keeps only entries that name a column.
    fields += SortFields[i] + u',';
    values += (i < SortValues.size() ? SortValues[i] : QString()) + u',';
  }
  line(u"SortFields="_s + fields);
  line(u"SortValues="_s + values);
  return out;
}

bool TCols_zv::SaveToFile(const QString& fileName) const { return SafeWriteFile(fileName, LayoutText().toUtf8()); }

void TCols_zv::SetFromFile(const QString& fileName) {
  if (!QFile::exists(fileName)) return;
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) return;
  SetFromText(QString::fromUtf8(f.readAll()));
}

void TCols_zv::SetFromText(const QString& text) {
  const IniFile ini = IniFile::FromText(text);
  for (auto& c : ColInfos) {
    const QString& sec = c.DbZdm;
    c.Lk = ini.ReadInteger(sec, u"fLk"_s, c.Lk);
    const int dqfs = ini.ReadInteger(sec, u"fDqfs"_s, c.Dqfs);
    // Only 0 to 2 may be cast to TAlignment; a stored 7 leaves the default alignment in place.
    if (dqfs >= taLeftJustify && dqfs <= taCenter) c.Dqfs = static_cast<TAlignment>(dqfs);
    c.Xh = ini.ReadInteger(sec, u"xh"_s, c.Xh);
    // A column whose default state is neither of these two, such as lxsBiYin, ignores the stored
    // value. For the others, anything but lxsXianShi reads as lxsYinCang.
    if (c.XSFS == lxsXianShi || c.XSFS == lxsYinCang) {
      const int v = ini.ReadInteger(sec, u"fXianShiFangShi"_s, c.XSFS);
      c.XSFS = v == lxsXianShi ? lxsXianShi : lxsYinCang;
    }
    if (c.TXfs == ltxTianXie || c.TXfs == ltxBuTian) {
      const int v = ini.ReadInteger(sec, u"fTianXieFangShi"_s, c.TXfs);
      c.TXfs = v == ltxBuTian ? ltxBuTian : ltxTianXie;
    }
  }
  // Must follow the loop that reads every xh and precede firstField, which is the front column in
  // the restored order.
  SetSortByXh();

  const QString sec = u"ColSortConfig"_s;
  const QString firstField = ColInfos.empty() ? QString() : ColInfos.front().DbZdm;
  FSuoDinLieSu = ini.ReadInteger(sec, u"LockedColCount"_s, 0);
  // An out-of-range count is dropped, not cut down: 12 locked columns in a set of 10 gives 0.
  if (FSuoDinLieSu > ColCount() || FSuoDinLieSu < 0) FSuoDinLieSu = 0;
  TStrArr_zv fields = ReadStrArr(ini, sec, u"SortFields"_s, SortFields);
  TStrArr_zv values = ReadStrArr(ini, sec, u"SortValues"_s, SortValues);
  SortField = ini.ReadString(sec, u"LastSortField"_s, firstField).trimmed();
  SortValue = ini.ReadString(sec, u"LastSortValue"_s, u"desc"_s).trimmed();
  const int type = ini.ReadInteger(sec, u"LastSortType"_s, SingleFieldSort);
  SortType = static_cast<TSortType>(std::clamp(type, 0, 255));

  if (IndexOfDbZdm(SortField) < 0) SortField = firstField;
  if (!IsAscValue(SortValue) && !IsDescValue(SortValue)) SortValue = u"desc"_s;

  TStrArr_zv keptFields, keptValues;
  for (int i = 0; i < fields.size(); ++i) {
    // Drops unknown and repeated fields together with their values. Fields DJBH, XX, djbh with
    // asc, desc, asc leave DJBH with asc when XX is no column.
    if (IndexOfDbZdm(fields[i]) < 0 || IndexOfText(keptFields, fields[i]) >= 0) continue;
    keptFields.append(fields[i]);
    keptValues.append(i < values.size() ? values[i] : QString());
  }
  // With nothing usable left, the front column becomes the sole sort field; its empty value turns
  // into "desc" below.
  if (keptFields.isEmpty()) {
    keptFields = TStrArr_zv{firstField};
    keptValues.clear();
  }
  while (keptValues.size() < keptFields.size()) keptValues.append(QString());
  for (auto& v : keptValues)
    if (!IsAscValue(v) && !IsDescValue(v)) v = u"desc"_s;
  SortFields = keptFields;
  SortValues = keptValues;
}
