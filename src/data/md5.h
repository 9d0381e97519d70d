#pragma once
// MD5 digests as lower-case hex: passwords are digested over their bytes in the Windows Chinese code
// page, so that the digests stored by existing books still match.

#include <QByteArray>
#include <QString>

// The text in code page 936 (GBK); a character the code page lacks becomes '?', as Windows does.
QByteArray ToGbkBytes(const QString& text);
QString StrToMd5Hex(const QString& text);
// Digest of a file's bytes; empty when the file cannot be read.
QString FileToMd5Hex(const QString& fileName);

// Operator passwords (ygzl.mm). New and changed ones are stored as the administrator's are (salted
// PBKDF2, "pbkdf2-sha256$..."); a stored MD5 digest of older books (empty: the empty password) is
// still verified, and `legacy` tells the caller to replace it.
QString OperatorPasswordDigest(const QString& password);
bool VerifyOperatorPassword(const QString& stored, const QString& typed, bool* legacy = nullptr);
