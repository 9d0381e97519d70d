/*
 * Forms the update addresses, inflates an archive and exchanges the program file. Unpacking writes
 * through a file writer that is committed only once the stream has ended and its length matches
 * the header, so a broken archive does not become the target file. Most failures return false
 * through one helper with an optional reason, while the exchange reports by number.
 */
#include "data/update.h"

#include "core/fileio/safefile.h"
#include "core/foundation/inifile.h"

#include <unistd.h>
#include <zlib.h>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {
const QString kSection = u"Update"_s;
const QString kConfigPath = u"/Soft/uptatedfile/kvp/pc/vertxt.html"_s;
const QString kFilePath = u"/Soft/uptatedfile/kvp/pc/app.zip"_s;

QUrl OnServer(const TUpdateSettings& s, const QString& path) {
  QString base = s.Server.trimmed();
  while (base.endsWith(u'/')) base.chop(1);
  const QUrl url(base + path, QUrl::StrictMode);
  if (!url.isValid() || url.scheme().compare(u"https"_s, Qt::CaseInsensitive) != 0 || url.host().isEmpty())
    return QUrl();
  return url;
}

bool Fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}
}  // namespace

TUpdateSettings ReadUpdateSettings(const QString& iniFile) {
  const IniFile ini(iniFile);
  TUpdateSettings s;
  s.Server = ini.ReadString(kSection, u"Server"_s, QString());
  s.CaCertFile = ini.ReadString(kSection, u"CaCertFile"_s, QString());
  s.TimeoutMs = ini.ReadInteger(kSection, u"TimeoutMs"_s, s.TimeoutMs);
  // A missing entry keeps the default of the struct; this catches a zero or negative one.
  if (s.TimeoutMs <= 0) s.TimeoutMs = 30000;
  return s;
}

QUrl UpdateConfigUrl(const TUpdateSettings& s) { return OnServer(s, kConfigPath); }
QUrl UpdateFileUrl(const TUpdateSettings& s) { return OnServer(s, kFilePath); }

bool UnzipStream(QIODevice& source, QIODevice& target, QString* error) {
  const QByteArray header = source.read(8);
  if (header.size() != 8) return Fail(error, u"文件头不完整"_s);
  uint64_t n = 0;
  // Goes from the last byte to the first because the lowest byte comes first: 00 01 followed by
  // six zeros gives 256. Without the unsigned cast, a byte from 0x80 up would be sign-extended and
  // set the upper bits.
  for (int i = 7; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(header[i]);

  // Zeroed fields make zlib use its own allocation functions.
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return Fail(error, u"zlib 初始化失败"_s);
  uint64_t produced = 0;
  int rc = Z_OK;
  QByteArray out(64 * 1024, Qt::Uninitialized);
  while (rc != Z_STREAM_END) {
    QByteArray in = source.read(64 * 1024);
    // Running out of input leaves the loop with rc short of Z_STREAM_END, which is reported below
    // as incomplete.
    if (in.isEmpty()) break;
    z.next_in = reinterpret_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    // One input block may inflate to several output buffers, so it is drained before the next
    // read.
    while (z.avail_in > 0 && rc != Z_STREAM_END) {
      z.next_out = reinterpret_cast<Bytef*>(out.data());
      z.avail_out = static_cast<uInt>(out.size());
      rc = inflate(&z, Z_NO_FLUSH);
      if (rc != Z_OK && rc != Z_STREAM_END) {
        inflateEnd(&z);
        return Fail(error, u"压缩数据已损坏"_s);
      }
      const qint64 got = out.size() - z.avail_out;
      produced += static_cast<uint64_t>(got);
      // Checked before writing, so the target receives no more than the announced length however
      // far the data would expand.
      if (produced > n) {
        inflateEnd(&z);
        return Fail(error, u"解压长度超过文件头"_s);
      }
      if (got > 0 && target.write(out.constData(), got) != got) {
        inflateEnd(&z);
        return Fail(error, u"写入失败"_s);
      }
    }
  }
  inflateEnd(&z);
  if (rc != Z_STREAM_END) return Fail(error, u"压缩数据不完整"_s);
  if (produced != n) return Fail(error, u"解压长度与文件头不符"_s);
  return true;
}

bool UnzipFile(const QString& sourceFile, const QString& targetFile, QString* error) {
  QFile src(sourceFile);
  if (!src.open(QIODevice::ReadOnly)) return Fail(error, src.errorString());
  SafeFileWriter dst(targetFile);
  if (!dst.Open()) return Fail(error, dst.errorString());
  if (!UnzipStream(src, dst, error)) return false;
  if (!dst.Commit()) return Fail(error, dst.errorString());
  QFile::setPermissions(targetFile, QFile::permissions(targetFile) | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                        QFileDevice::ExeOther | QFileDevice::ReadOwner);
  return true;
}

int ReplaceProgramFile(const QString& newFile, const QString& programFile, const QString& asideFile) {
  // The old program is kept as asideFile, but stays in place until the new one replaces it in one
  // rename: at no moment is there no program file.
  QFile::remove(asideFile);
  // A hard link gives the old program a second name without copying; where linking fails, for
  // instance across file systems, a copy serves. Both refuse an existing target, hence the removal
  // first.
  const bool kept = ::link(QFile::encodeName(programFile).constData(), QFile::encodeName(asideFile).constData()) == 0 ||
                    QFile::copy(programFile, asideFile);
  if (!kept) return 1;
  if (!ReplaceFile(newFile, programFile)) {
    // The program still stands under its own name, so the second one is not needed.
    QFile::remove(asideFile);
    return 2;
  }
  return 0;
}
