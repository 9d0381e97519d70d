#pragma once
// A pass of our own over the "Workbook" stream of a BIFF8 file: whether it is encrypted, its
// date system, its sheets, and the cells FreeXL cannot type: the stored results of formula cells
// (which it leaves empty), booleans and error values (which it reads as integers).

#include "lib/xls/xlsvalue.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

struct XlsStreamScan {
  bool compoundFile = false;  // the file is a compound document
  bool hasWorkbook = false;   // ... holding a BIFF8 "Workbook" stream
  bool encrypted = false;     // FILEPASS: the records after it are encrypted
  bool date1904 = false;
  // The most records one shared string spreads over. FreeXL misreads (and past 64 KiB overruns
  // its buffer on) a string that continues into a third record.
  int sharedStringRecords = 0;
  // The shared-string table ends before its strings do (FreeXL then reads past it).
  bool sharedStringsMalformed = false;
  struct Sheet {
    QString name;
    uint8_t kind = 0;  // 0 worksheet, 2 chart, 6 macro sheet
    // Formula, boolean and error cells by (row << 16 | col).
    std::map<uint32_t, XlsValue> cells;
  };
  std::vector<Sheet> sheets;

  const Sheet* FindSheet(const QString& name) const;
};

// Reads the workbook stream of `fileName` through libgsf and scans it.
XlsStreamScan ScanWorkbookFile(const QString& fileName);
// Scans a workbook stream already in memory. Truncated or malformed records end the scan of
// their part; nothing is read past the data.
XlsStreamScan ScanWorkbookStream(const QByteArray& stream);
