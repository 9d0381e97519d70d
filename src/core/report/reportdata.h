#pragma once
// Named datasets that a report reads: an abstract row source plus the field aliases ("FIELD=标题")
// through which templates address the fields.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

// What the engine reads from a dataset. Values are QVariant; money arrives as `Decimal`.
class IReportDataSource {
 public:
  virtual ~IReportDataSource() = default;
  virtual QStringList FieldNames() const = 0;
  virtual int RowCount() const = 0;
  virtual QVariant Value(int row, int field) const = 0;
};

// Rows held in memory: tests, the "空行" rows, small condition rows.
class TMemoryDataSource : public IReportDataSource {
 public:
  explicit TMemoryDataSource(QStringList fields = {}) : fields_(std::move(fields)) {}
  QStringList FieldNames() const override { return fields_; }
  int RowCount() const override { return static_cast<int>(rows_.size()); }
  QVariant Value(int row, int field) const override;

  void SetFields(const QStringList& fields) { fields_ = fields; }
  void AppendRow(QVariantList values) { rows_.push_back(std::move(values)); }
  void Clear() { rows_.clear(); }

 private:
  QStringList fields_;
  std::vector<QVariantList> rows_;
};

// One named dataset: its source, its aliases, and lookup of a field by alias or by field name
// (both without regard to case).
class TReportDataSet {
 public:
  TReportDataSet(QString name, std::shared_ptr<const IReportDataSource> source);

  const QString& Name() const { return name_; }
  const IReportDataSource& Source() const { return *source_; }
  int RowCount() const { return source_->RowCount(); }
  QVariant Value(int row, int field) const { return source_->Value(row, field); }

  // Adds "FIELD=标题"; an entry without "=" aliases the field by its own name.
  void AddAlias(const QString& entry);
  void SetAliases(const QStringList& entries);
  QStringList Aliases() const { return aliases_; }
  // Index of the field named or aliased `name`; -1 when there is none.
  int FieldIndex(const QString& name) const;

 private:
  void Reindex() const;

  QString name_;
  std::shared_ptr<const IReportDataSource> source_;
  QStringList aliases_;
  mutable QHash<QString, int> index_;
  mutable bool indexed_ = false;
};

// The datasets handed to one report, by name (case-insensitive).
class TReportDataSets {
 public:
  TReportDataSet& Add(const QString& name, std::shared_ptr<const IReportDataSource> source);
  bool Remove(const QString& name);
  TReportDataSet* Find(const QString& name);
  const TReportDataSet* Find(const QString& name) const;
  QStringList Names() const;

 private:
  std::vector<std::unique_ptr<TReportDataSet>> sets_;
};
