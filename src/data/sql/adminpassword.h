#pragma once
// The administrator password of the account-set list (ZTGLMM.mm), stored as a salted digest
// "pbkdf2-sha256$iterations$salt$hash" (salt and hash in base64). A stored value without that
// prefix is a plain password from an older list and is compared as it stands.

#include <QString>

// The default password, a build setting; the template list holds its digest.
QString DefaultAdminPassword();
// A new digest of `password` with a fresh random salt.
QString AdminPasswordDigest(const QString& password);
// Whether `typed` (exactly as typed) matches `stored`. `wasPlain` (optional) tells whether `stored`
// was a plain password, which the caller may then replace by a digest. A malformed digest matches
// nothing.
bool VerifyAdminPassword(const QString& stored, const QString& typed, bool* wasPlain = nullptr);
// Whether `stored` still holds the default password (the chooser names it in its prompt only then).
bool IsDefaultAdminPassword(const QString& stored);
