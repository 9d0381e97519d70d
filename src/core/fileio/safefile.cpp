#include "core/fileio/safefile.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFileInfo>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

bool SetError(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

// The file a write to `path` lands in: the end of a symbolic link, else the path itself.
QString ResolvedTarget(const QString& path) {
  const QFileInfo fi(path);
  return fi.isSymLink() ? fi.symLinkTarget() : fi.absoluteFilePath();
}

bool SyncFile(const QString& path, QString* error) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return SetError(error, qt_error_string(errno));
  const bool ok = ::fsync(fd) == 0;
  const int err = errno;
  ::close(fd);
  return ok || SetError(error, qt_error_string(err));
}

// The rename is durable once the folder's entry is on disk; a failure here loses nothing written.
void SyncFolderOf(const QString& path) {
  const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool RenameOver(const QString& from, const QString& to, QString* error) {
  if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
    return SetError(error, qt_error_string(errno));
  SyncFolderOf(to);
  return true;
}

}  // namespace

bool SafeWriteFile(const QString& path, const QByteArray& bytes, QString* error) {
  SafeFileWriter w(path);
  if (!w.Open() || w.write(bytes) != bytes.size() || !w.Commit()) return SetError(error, w.errorString());
  return true;
}

bool ReplaceFile(const QString& temp, const QString& target, QString* error) {
  return SyncFile(temp, error) && RenameOver(temp, ResolvedTarget(target), error);
}

SafeFileWriter::SafeFileWriter(const QString& path) : target_(ResolvedTarget(path)) {}

SafeFileWriter::~SafeFileWriter() { Cancel(); }

bool SafeFileWriter::Open() {
  if (isOpen()) return true;
  failed_ = false;
  temp_.setFileName(ProgramTempName(target_));
  // NewOnly: a name taken between the check and the open is never written through.
  if (!temp_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    setErrorString(temp_.errorString());
    return false;
  }
  return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool SafeFileWriter::Commit() {
  if (!isOpen()) {
    setErrorString(u"file not open"_s);
    return false;
  }
  QString why;
  if (failed_) why = errorString();
  else if (!temp_.flush()) why = temp_.errorString();
  else if (::fsync(temp_.handle()) != 0) why = qt_error_string(errno);
  if (why.isEmpty() && QFileInfo::exists(target_)) temp_.setPermissions(QFile::permissions(target_));
  temp_.close();
  QIODevice::close();
  if (why.isEmpty()) RenameOver(temp_.fileName(), target_, &why);
  if (!why.isEmpty()) {
    QFile::remove(temp_.fileName());
    setErrorString(why);
    return false;
  }
  return true;
}

void SafeFileWriter::Cancel() {
  if (!isOpen()) return;
  temp_.close();
  QIODevice::close();
  QFile::remove(temp_.fileName());
}

void SafeFileWriter::Fail(const QString& why) {
  if (!failed_) setErrorString(why);
  failed_ = true;
}

qint64 SafeFileWriter::readData(char*, qint64) { return -1; }

qint64 SafeFileWriter::writeData(const char* data, qint64 size) {
  if (failed_) return -1;
  const qint64 n = temp_.write(data, size);
  if (n != size) Fail(temp_.errorString());
  return n;
}
