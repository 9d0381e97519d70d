#pragma once
// Helpers of the workbook tests: the independent reader (xlrd under Debian's python) and fixtures.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The workbook as xlrd sees it (see xlrd_dump.py); an empty object when xlrd failed, with its
// message in `error`.
QJsonObject XlrdDump(const QString& fileName, QString* error = nullptr);
QString FixturePath(const QString& name);
// The "Workbook" stream of a compound file ("" when there is none).
QByteArray ReadWorkbookStream(const QString& fileName);
// A compound file holding one stream of the given name.
bool WriteCompoundFile(const QString& fileName, const char* streamName, const QByteArray& stream);
