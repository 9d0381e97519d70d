/*
 * Turns an administrator password into a text of four parts joined by '$' and checks typed text
 * against such a value. The iteration count and the salt travel inside the stored text, so
 * verification repeats the derivation with the stored figures, and a changed kIterations leaves
 * existing digests valid.
 */
#include "data/sql/adminpassword.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString kPrefix = u"pbkdf2-sha256"_s;
constexpr int kIterations = 60000;
// Bounds the count read from a stored text, so a damaged value cannot hold up a check with an
// enormous derivation.
constexpr int kMaxIterations = 10000000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

QByteArray Derive(const QString& password, const QByteArray& salt, int iterations) {
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                            kHashBytes);
}

bool ConstantTimeEqual(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  // Differences are gathered over the whole length instead of stopping at the first one, so the
  // time taken does not tell how many leading bytes agree.
  for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

QString DefaultAdminPassword() { return QStringLiteral(LEDGER_DEFAULT_ADMIN_PASSWORD); }

QString AdminPasswordDigest(const QString& password) {
  QByteArray salt(kSaltBytes, Qt::Uninitialized);
  QRandomGenerator* rng = QRandomGenerator::system();
  for (qsizetype i = 0; i < salt.size(); ++i) salt[i] = static_cast<char>(rng->bounded(256));
  const QByteArray hash = Derive(password, salt, kIterations);
  return kPrefix + u'$' + QString::number(kIterations) + u'$' + QString::fromLatin1(salt.toBase64()) + u'$' +
         QString::fromLatin1(hash.toBase64());
}

bool VerifyAdminPassword(const QString& stored, const QString& typed, bool* wasPlain) {
  if (!stored.startsWith(kPrefix + u'$')) {
    if (wasPlain) *wasPlain = true;
    return stored == typed;
  }
  if (wasPlain) *wasPlain = false;
  const QStringList parts = stored.split(u'$');
  // Base64 has no '$', so a well-formed digest gives exactly prefix, count, salt and hash.
  if (parts.size() != 4) return false;
  bool ok = false;
  const int iterations = parts[1].toInt(&ok);
  if (!ok || iterations < 1 || iterations > kMaxIterations) return false;
  // The default decoding skips bad characters; aborting makes a damaged part fail instead of
  // yielding other bytes.
  const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  const auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != kHashBytes) return false;
  return ConstantTimeEqual(Derive(typed, salt.decoded, iterations), hash.decoded);
}

bool IsDefaultAdminPassword(const QString& stored) { return VerifyAdminPassword(stored, DefaultAdminPassword()); }
