/*
 * Holds the datasets of a report and resolves field names to positions. The collection finds a set
 * by name without regard to case; the set turns a field name or alias into an index, which its row
 * source takes to give the value. That index is built on the first lookup and again after a change
 * of the aliases.
 */
#include "core/report/reportdata.h"

QVariant TMemoryDataSource::Value(int row, int field) const {
  if (row < 0 || row >= RowCount()) return {};
  const QVariantList& r = rows_[static_cast<size_t>(row)];
  if (field < 0 || field >= r.size()) return {};
  return r[field];
}

TReportDataSet::TReportDataSet(QString name, std::shared_ptr<const IReportDataSource> source)
    : name_(std::move(name)), source_(std::move(source)) {
  // Source(), RowCount() and Value() dereference source_ unchecked, so a null source is replaced
  // by one without rows.
  if (!source_) source_ = std::make_shared<TMemoryDataSource>();
}

void TReportDataSet::AddAlias(const QString& entry) {
  aliases_.append(entry);
  indexed_ = false;
}

void TReportDataSet::SetAliases(const QStringList& entries) {
  aliases_ = entries;
  indexed_ = false;
}

void TReportDataSet::Reindex() const {
  index_.clear();
  const QStringList fields = source_->FieldNames();
  for (int i = 0; i < fields.size(); ++i) index_.insert(fields[i].toLower(), i);
  // Aliases take precedence over field names of the same spelling.
  QHash<QString, int> byAlias;
  // Aliases resolve against field names only, since byAlias is merged later: with "AMT=金额" both
  // "amt" and "金额" give the index of AMT. An entry for an unknown field is skipped.
  for (const QString& entry : aliases_) {
    const int eq = static_cast<int>(entry.indexOf(u'='));
    const QString field = (eq < 0 ? entry : entry.left(eq)).trimmed().toLower();
    const QString alias = (eq < 0 ? entry : entry.mid(eq + 1)).trimmed().toLower();
    const auto it = index_.constFind(field);
    if (it != index_.constEnd() && !alias.isEmpty()) byAlias.insert(alias, it.value());
  }
  for (auto it = byAlias.constBegin(); it != byAlias.constEnd(); ++it) index_.insert(it.key(), it.value());
  indexed_ = true;
}

int TReportDataSet::FieldIndex(const QString& name) const {
  if (!indexed_) Reindex();
  return index_.value(name.trimmed().toLower(), -1);
}

TReportDataSet& TReportDataSets::Add(const QString& name, std::shared_ptr<const IReportDataSource> source) {
  // Destroys a set of the same name, and pointers to it dangle; the other sets keep their
  // addresses, as the vector holds them through unique_ptr.
  Remove(name);
  sets_.push_back(std::make_unique<TReportDataSet>(name, std::move(source)));
  return *sets_.back();
}

bool TReportDataSets::Remove(const QString& name) {
  for (auto it = sets_.begin(); it != sets_.end(); ++it) {
    if ((*it)->Name().compare(name, Qt::CaseInsensitive) == 0) {
      sets_.erase(it);
      return true;
    }
  }
  return false;
}

TReportDataSet* TReportDataSets::Find(const QString& name) {
  for (auto& s : sets_) {
    if (s->Name().compare(name, Qt::CaseInsensitive) == 0) return s.get();
  }
  return nullptr;
}

const TReportDataSet* TReportDataSets::Find(const QString& name) const {
  return const_cast<TReportDataSets*>(this)->Find(name);
}

QStringList TReportDataSets::Names() const {
  QStringList names;
  for (const auto& s : sets_) names.append(s->Name());
  return names;
}
