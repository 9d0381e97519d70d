#pragma once
// The online update without windows: its settings and addresses, the archive format (8-byte
// little-endian length N, then a zlib stream inflating to exactly N bytes) and the replacement of
// the program file.

#include <QString>
#include <QUrl>
#include <cstdint>

class QIODevice;

// The version number built into the program.
constexpr int64_t kAppVer = 201203120946;

// Program ini, section "Update": "Server" (base address, https only), "CaCertFile" (an extra
// trusted certificate in PEM form, optional), "TimeoutMs" (per request without progress).
struct TUpdateSettings {
  QString Server;
  QString CaCertFile;
  int TimeoutMs = 30000;
};
TUpdateSettings ReadUpdateSettings(const QString& iniFile);
// Server + path; an invalid URL when the server is not an https address.
QUrl UpdateConfigUrl(const TUpdateSettings& s);
QUrl UpdateFileUrl(const TUpdateSettings& s);

// Inflates the archive in `source` into `target`. False with the reason in `error` when the header
// is short, the stream is damaged or does not end, or its length differs from the header's.
bool UnzipStream(QIODevice& source, QIODevice& target, QString* error = nullptr);
// The same from one file into a new file (replaced only when complete, made executable).
bool UnzipFile(const QString& sourceFile, const QString& targetFile, QString* error = nullptr);
// Keeps programFile as asideFile and moves newFile over programFile in one rename. 0 on success; 1
// when the program could not be kept aside; 2 when the new file could not be put in place (the old
// program then stays, and asideFile is removed).
int ReplaceProgramFile(const QString& newFile, const QString& programFile, const QString& asideFile);
