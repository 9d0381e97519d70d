/*
 * Digests texts and files and checks operator passwords. A text is first converted from UTF-8 to
 * code page 936 by a GbkConverter, and MD5 runs over those bytes; a file is digested as it is. New
 * operator passwords take the administrator digest instead, and the verification picks the method
 * from the prefix of the stored value.
 */
#include "data/md5.h"

#include "data/sql/adminpassword.h"

#include <QCryptographicHash>
#include <QFile>

#include <iconv.h>
#include <cerrno>

namespace {
// One iconv descriptor per conversion; glibc's are cheap enough for password-sized texts.
class GbkConverter {
 public:
  // iconv_open reports failure as (iconv_t)-1, so Valid() must be asked before Convert, and the
  // destructor must not close that value.
  GbkConverter() : cd_(iconv_open("CP936", "UTF-8")) {}
  ~GbkConverter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  GbkConverter(const GbkConverter&) = delete;
  GbkConverter& operator=(const GbkConverter&) = delete;
  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  QByteArray Convert(const QByteArray& utf8) {
    QByteArray out;
    out.reserve(utf8.size() * 2 + 4);
    char* in = const_cast<char*>(utf8.constData());
    size_t inLeft = static_cast<size_t>(utf8.size());
    char buf[256];
    while (inLeft > 0) {
      char* o = buf;
      size_t oLeft = sizeof buf;
      const size_t r = iconv(cd_, &in, &inLeft, &o, &oLeft);
      out.append(buf, static_cast<qsizetype>(sizeof buf - oLeft));
      if (r != static_cast<size_t>(-1)) break;
      // The 256-byte buffer was full. iconv has already moved in and inLeft forward, so the next
      // round continues where this one stopped.
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: replace one UTF-8 sequence by '?'.
      out.append('?');
      // Starts at 1, so even a stray byte is passed and the loop ends. Continuation bytes
      // (10xxxxxx) are skipped along: a four-byte emoji gives one '?', not four.
      size_t skip = 1;
      while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
      in += skip;
      inLeft -= skip;
      // Puts the descriptor back into its initial state before it goes on after the bad sequence.
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    char* o = buf;
    size_t oLeft = sizeof buf;
    iconv(cd_, nullptr, nullptr, &o, &oLeft);
    out.append(buf, static_cast<qsizetype>(sizeof buf - oLeft));
    return out;
  }

 private:
  iconv_t cd_;
};
}  // namespace

QByteArray ToGbkBytes(const QString& text) {
  GbkConverter conv;
  if (!conv.Valid()) return text.toLocal8Bit();
  return conv.Convert(text.toUtf8());
}

QString StrToMd5Hex(const QString& text) {
  return QString::fromLatin1(QCryptographicHash::hash(ToGbkBytes(text), QCryptographicHash::Md5).toHex());
}

QString FileToMd5Hex(const QString& fileName) {
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Md5);
  // A read error midway also gives the empty text, never the digest of a part of the file.
  if (!hash.addData(&f)) return {};
  return QString::fromLatin1(hash.result().toHex());
}

QString OperatorPasswordDigest(const QString& password) { return AdminPasswordDigest(password); }

bool VerifyOperatorPassword(const QString& stored, const QString& typed, bool* legacy) {
  if (stored.startsWith(u"pbkdf2-sha256$")) {
    if (legacy) *legacy = false;
    return VerifyAdminPassword(stored, typed);
  }
  // Set before the comparison, so it is true for a wrong password too; the caller must look at the
  // return value before replacing the digest.
  if (legacy) *legacy = true;
  const QString digest = stored.isEmpty() ? StrToMd5Hex(QString()) : stored;
  return digest == StrToMd5Hex(typed);
}
