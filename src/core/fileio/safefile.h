#pragma once
// Writing files so that a reader sees the old content or the new, never a part: the bytes go to a
// temporary file beside the target, are flushed to disk and renamed over the target. On any failure
// the old file stays as it was and the temporary file is removed.

#include "core/fileio/tempname.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

// Writes `bytes` as the whole content of `path`. False, with the reason in `error`, when anything
// failed; the old file is then untouched.
bool SafeWriteFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Moves `temp`, a finished file written by someone else in the target's folder, over `target` after
// flushing it to disk. On failure the target is untouched and `temp` is left for the caller.
bool ReplaceFile(const QString& temp, const QString& target, QString* error = nullptr);

// A device writing the new content of a file in pieces. Nothing reaches the target before Commit();
// a writer destroyed or cancelled before that removes its temporary file. A failed write makes
// Commit() fail. A symbolic link as target is followed, so the link stays.
class SafeFileWriter : public QIODevice {
 public:
  explicit SafeFileWriter(const QString& path);
  ~SafeFileWriter() override;
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  // Creates the temporary file; false (with errorString()) when it cannot be made.
  bool Open();
  // Flushes, syncs and renames over the target. False, with errorString(), when any step or any
  // earlier write failed; the target is then untouched.
  bool Commit();
  void Cancel();

  const QString& Target() const { return target_; }
  QString TempName() const { return temp_.fileName(); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  void Fail(const QString& why);

  QString target_;
  QFile temp_;
  bool failed_ = false;
};
