#pragma once
// A pass of our own over the "Workbook" stream of a BIFF8 file: whether it is encrypted, its
// date system, its sheets, and the cells FreeXL cannot type: the stored results of formula cells
// (which it leaves empty), booleans and error values (which it reads as integers).

#include "core/xls/xlsvalue.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

struct XlsStreamScan {
  bool compoundFile = false;  // the file is a compound document
  bool hasWorkbook = false;  // ... holding a BIFF8 "Workbook" stream
  bool biff5 = false;  // ... or a BIFF5 "Book" stream (structural checks only)
  bool encrypted = false;  // FILEPASS: the records after it are encrypted
  bool date1904 = false;
  // The most records one shared string spreads over. FreeXL misreads (and past 64 KiB overruns
  // its buffer on) a string that continues into a third record.
  int sharedStringRecords = 0;
  // The shared-string table ends before its strings do (FreeXL then reads past it).
  bool sharedStringsMalformed = false;
  // Why the stream cannot be handed to FreeXL, which trusts the lengths and counts it reads: a
  // record running past the stream or over the BIFF maximum, a text longer than its record, a
  // shared-string index past the table, declared sheet dimensions its cells do not back. Empty
  // when the stream passed.
  QString damage;
  struct Sheet {
    QString name;
    uint8_t kind = 0;  // 0 worksheet, 2 chart, 6 macro sheet
    // Formula, boolean and error cells by (row << 16 | col).
    std::map<uint32_t, XlsValue> cells;
  };
  std::vector<Sheet> sheets;

  const Sheet* FindSheet(const QString& name) const;
};

// Reads the workbook stream of `fileName` through libgsf ("Workbook", BIFF8, or "Book", BIFF5) and
// scans it; the stream itself goes to `stream` when given.
XlsStreamScan ScanWorkbookFile(const QString& fileName, QByteArray* stream = nullptr);
// Scans a workbook stream already in memory. Truncated or malformed records end the scan of
// their part; nothing is read past the data.
XlsStreamScan ScanWorkbookStream(const QByteArray& stream);
// A compound file holding `stream` as its only stream; empty when libgsf fails.
QByteArray CompoundFileBytes(const char* streamName, const QByteArray& stream);
// Writes `stream` as the only stream of a new compound file (for FreeXL, which then never sees the
// original file's own compound structure). Streams under 4096 bytes are padded with zeros.
bool WriteWorkbookCompound(const QString& fileName, const char* streamName, QByteArray stream);
// The structural checks alone (`damage` above) of a BIFF8 or BIFF5 stream.
QString WorkbookStreamDamage(const QByteArray& stream);

// Most cells a sheet may declare beyond what its records reach (FreeXL allocates the declared area).
inline constexpr int64_t kXlsUnbackedCellBudget = int64_t{1} << 20;
