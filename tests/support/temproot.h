#pragma once
// A program root in a temporary folder: data/, set/ and defzt/ copied from the staged root when present.

#include <QString>
#include <QTemporaryDir>

class TempRoot {
 public:
  // copyStaged: copy defzt/ and data/main.mdb from the build's staged root.
  explicit TempRoot(bool copyStaged = true);
  QString Path() const;  // absolute, with a trailing "/"
  QString File(const QString& relative) const { return Path() + relative; }
  bool IsValid() const { return dir_.isValid(); }

 private:
  QTemporaryDir dir_;
};

// Copies a folder tree; false on any failure.
bool CopyTree(const QString& from, const QString& to);
// Whole file as bytes ("" when missing).
QByteArray ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& bytes);
