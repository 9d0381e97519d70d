#pragma once
// Reads .xls workbooks (BIFF5/BIFF8) through FreeXL, with the stored results of formula cells
// from a pass of our own. A sheet can be read as a grid of cells or as a table whose first row
// holds the field names.
//
//   XlsReader reader;
//   if (!reader.Open(fileName)) { reader.Error() tells missing / password / invalid;
//                                 reader.ErrorText() is the detail for the log }
//   reader.SheetNames(); reader.SelectSheet(name);
//   reader.FieldNames(); reader.DataRowCount();
//   reader.Value(row, "单价").AsDecimal();     // row counts from 0 below the header

#include "core/xls/xlsvalue.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

enum class XlsReadError { None, FileNotFound, PasswordProtected, Invalid };

class XlsReader {
 public:
  XlsReader();
  ~XlsReader();
  XlsReader(const XlsReader&) = delete;
  XlsReader& operator=(const XlsReader&) = delete;

  // Opens the workbook and selects its first sheet. False with Error() and ErrorText() set.
  bool Open(const QString& fileName);
  void Close();
  bool IsOpen() const { return handle_ != nullptr; }
  XlsReadError Error() const { return error_; }
  // Detail for the log: the file and what failed.
  QString ErrorText() const { return errorText_; }

  QStringList SheetNames() const { return sheetNames_; }
  bool SelectSheet(int index);
  // Exact name first, then regardless of letter case.
  bool SelectSheet(const QString& name);
  int CurrentSheet() const { return current_; }

  // The selected sheet as a grid: rows and columns up to the last that holds a value.
  int RowCount() const { return rows_; }
  int ColumnCount() const { return cols_; }
  // Empty outside the grid; a cell type FreeXL does not know reads as empty.
  XlsValue Cell(int row, int col) const;

  // The selected sheet as a table: the first row gives the field names (a blank one becomes
  // "F" + column number, 1-based; a repeated one gets "_2", "_3"... regardless of letter case).
  QStringList FieldNames() const { return fields_; }
  // Rows after the first (0 for a sheet without a header row).
  int DataRowCount() const { return rows_ > 0 ? rows_ - 1 : 0; }
  int FieldIndex(const QString& name) const;  // letter case ignored; -1 when missing
  XlsValue Value(int dataRow, int field) const { return dataRow < 0 ? XlsValue{} : Cell(dataRow + 1, field); }
  XlsValue Value(int dataRow, const QString& field) const;

 private:
  bool Fail(XlsReadError error, const QString& detail);
  XlsValue RawCell(int row, int col) const;

  const void* handle_ = nullptr;
  XlsReadError error_ = XlsReadError::None;
  QString errorText_;
  QString fileName_;
  QStringList sheetNames_;
  int current_ = -1;
  int rows_ = 0;
  int cols_ = 0;
  QStringList fields_;
  struct Scan;
  std::unique_ptr<Scan> scan_;
  const std::map<uint32_t, XlsValue>* extraCells_ = nullptr;
};
