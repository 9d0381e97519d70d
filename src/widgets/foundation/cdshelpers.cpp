/*
 * Carries a column set's formats and sort state over to a client dataset, matching fields to
 * columns by name.
 */
#include "widgets/foundation/cdshelpers.h"

#include "core/dataset/clientdataset.h"

using namespace Qt::StringLiterals;

void FormatCds(const TCols_zv& cols, ClientDataSet& cds) {
  for (int i = 0; i < cds.FieldCount(); ++i) {
    Field& f = cds.Fields(i);
    const int k = cols.IndexOfDbZdm(f.FieldName());
    // Fields without a column keep the format they have.
    if (k < 0) continue;
    const TColInfo_zv& c = cols.ColInfos[k];
    switch (c.Sjlx) {
      // XSWS 2 gives "0.00". Zero or a negative value gives "0.".
      case sjlxXs: f.DisplayFormat = u"0."_s + QString(std::max(0, c.XSWS), u'0'); break;
      case sjlxRq: f.DisplayFormat = u"yyyy-mm-dd"_s; break;
      case sjlxRqsj: f.DisplayFormat = u"yyyy-mm-dd hh:nn:ss"_s; break;
      default: break;
    }
  }
}

bool SetCdsSortIndex(ClientDataSet& cds, const TCols_zv& cols) {
  const QString name = QString::fromUtf16(kSortIndexName);
  // Deselects the index before it is deleted, and leaves none active if there is no sort field.
  cds.SetIndexName(QString());
  try {
    cds.DeleteIndex(name);
  } catch (const DataSetError&) {
    // no such index yet
  }
  QString fields, desc;
  if (cols.SortType == MuiltFieldSort) {
    QStringList f, d;
    for (int i = 0; i < cols.SortFields.size(); ++i) {
      if (cols.SortFields[i].trimmed().isEmpty()) continue;
      f << cols.SortFields[i];
      if (i < cols.SortValues.size() && IsDescValue(cols.SortValues[i])) d << cols.SortFields[i];
    }
    fields = f.join(u';');
    desc = d.join(u';');
  } else {
    fields = cols.SortField.trimmed();
    // A single field sorts descending unless its value reads as ascending. In the list above, a
    // field without a value stays ascending.
    if (!IsAscValue(cols.SortValue)) desc = fields;
  }
  if (fields.isEmpty()) return true;
  try {
    cds.AddIndex(name, fields, desc);
    cds.SetIndexName(name);
  } catch (const DataSetError&) {
    return false;
  }
  return true;
}
