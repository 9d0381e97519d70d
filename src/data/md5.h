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
