#pragma once
// Writes BIFF8 .xls workbooks (the format Excel 97-2003 reads): one or more sheets of text,
// numbers, dates and date-times, with number formats, bold cells, alignment, column widths,
// merged ranges and page breaks. The file replaces its target only when it is complete.
//
//   XlsWorkbook book;
//   XlsSheet& sheet = book.AddSheet("商品资料");
//   sheet.SetText(0, 0, "单价", XlsCellStyle::Bold());
//   sheet.SetDecimal(1, 0, price, 2);           // shown with two decimals
//   sheet.SetDate(1, 1, date);                  // a date cell, "yyyy-mm-dd"
//   sheet.SetValue(1, 2, variant);              // by the value's type
//   sheet.SetColumnWidth(0, 12);
//   sheet.AddPageBreak(50);                     // a report's page starts at row 50
//   if (!book.Save(fileName, &error)) ...
//
// Rows without cells stay in the sheet as empty rows; an empty row after the last cell needs
// SetRowHeight (or a styled SetBlank) to be kept.

#include "core/foundation/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

// BIFF8 limits.
inline constexpr int kXlsMaxRows = 65536;
inline constexpr int kXlsMaxCols = 256;
// Longer texts are cut. Excel takes 32767 characters, but FreeXL misreads a text that runs over
// more than two records of the string table, which is all a record and the next one can hold.
inline constexpr int kXlsMaxTextLength = 8000;
inline constexpr int kXlsMaxSheetNameLength = 31;

enum class XlsAlign : uint8_t { General = 0, Left = 1, Center = 2, Right = 3 };
enum class XlsVAlign : uint8_t { Top = 0, Center = 1, Bottom = 2 };
// Thin frame lines, combined as flags.
enum XlsBorder : uint8_t {
  kXlsBorderNone = 0,
  kXlsBorderLeft = 1,
  kXlsBorderRight = 2,
  kXlsBorderTop = 4,
  kXlsBorderBottom = 8,
  kXlsBorderAll = 15
};
// Colours are 0xRRGGBB; kXlsNoColor is the automatic colour (text) or no fill (background).
inline constexpr int32_t kXlsNoColor = -1;

// Look of a cell. `numberFormat` is an Excel format code ("0.00", "yyyy-mm-dd"); empty is General.
// An empty font name and a zero size give the workbook's default font (宋体, 11 pt).
struct XlsCellStyle {
  QString numberFormat;
  bool bold = false;
  XlsAlign align = XlsAlign::General;
  bool wrap = false;
  bool italic = false;
  QString fontName;
  double fontSize = 0;  // points
  int32_t fontColor = kXlsNoColor;
  int32_t fillColor = kXlsNoColor;
  XlsVAlign valign = XlsVAlign::Bottom;
  uint8_t borders = kXlsBorderNone;  // XlsBorder flags
  static XlsCellStyle Format(const QString& code) {
    XlsCellStyle s;
    s.numberFormat = code;
    return s;
  }
  static XlsCellStyle Bold(XlsAlign align = XlsAlign::General) {
    XlsCellStyle s;
    s.bold = true;
    s.align = align;
    return s;
  }
  friend bool operator==(const XlsCellStyle&, const XlsCellStyle&) = default;
};

// Format codes for the common cases.
QString XlsDecimalFormat(int places);  // 0 -> "0", 2 -> "0.00"
inline const char* const kXlsDateFormat = "yyyy-mm-dd";
inline const char* const kXlsDateTimeFormat = "yyyy-mm-dd hh:mm:ss";

class XlsSheet {
 public:
  const QString& Name() const { return name_; }

  // Rows and columns count from 0. A cell written twice keeps the last value. Cells outside
  // the BIFF8 grid are refused (false) and the workbook will not save. An empty text is written
  // as an empty cell with the style.
  bool SetText(int row, int col, const QString& text, const XlsCellStyle& style = {});
  bool SetNumber(int row, int col, double value, const XlsCellStyle& style = {});
  bool SetDecimal(int row, int col, Decimal value, const XlsCellStyle& style = {});
  // `places` >= 0 shows exactly that many decimals; the stored value is not rounded.
  bool SetDecimal(int row, int col, Decimal value, int places);
  bool SetInteger(int row, int col, int64_t value, const XlsCellStyle& style = {});
  // Dates are serial numbers with a date format ("yyyy-mm-dd" unless the style names one).
  // Dates before 1900-03-01 have no unambiguous serial and are written as text.
  bool SetDate(int row, int col, QDate date, const XlsCellStyle& style = {});
  bool SetDateTime(int row, int col, const QDateTime& dateTime, const XlsCellStyle& style = {});
  bool SetBoolean(int row, int col, bool value, const XlsCellStyle& style = {});
  // By the value's type: QString text, integers, double, Decimal, QDate, QDateTime, bool; a null
  // or invalid value leaves the cell empty (with the style, when it has one). Other types are
  // written as their text.
  bool SetValue(int row, int col, const QVariant& value, const XlsCellStyle& style = {});
  // An empty cell that still carries a style (borders of a report row, a bold blank).
  bool SetBlank(int row, int col, const XlsCellStyle& style);

  // Width in characters of the default font (Excel's own unit: 1/256 character).
  void SetColumnWidth(int col, double characters);
  // Height in points; rows not set get the default height.
  void SetRowHeight(int row, double points);
  // A manual page break above `row` (row > 0).
  void AddPageBreak(int row);
  // Merged range, inclusive corners.
  bool MergeCells(int firstRow, int firstCol, int lastRow, int lastCol);

  // Last used row and column + 1 (0 when empty).
  int RowCount() const;
  int ColumnCount() const;

 private:
  friend class XlsWorkbook;
  friend class XlsBiffWriter;
  explicit XlsSheet(QString name) : name_(std::move(name)) {}

  enum class Kind : uint8_t { Blank, Text, Number, Decimal, Boolean };
  struct Cell {
    Kind kind = Kind::Blank;
    int style = 0;  // index into the workbook's style list
    double number = 0;
    int64_t raw = 0;  // Decimal: ten-thousandths, kept exact for the RK form
    int text = -1;  // index into the workbook's string list
  };
  struct Range {
    int r1, c1, r2, c2;
  };

  bool Put(int row, int col, Cell cell, const XlsCellStyle& style);

  class XlsWorkbook* book_ = nullptr;
  QString name_;
  std::map<uint32_t, Cell> cells_;  // key row << 8 | col: row-major order
  std::map<int, uint16_t> colWidths_;
  std::map<int, uint16_t> rowHeights_;  // twips
  std::set<int> pageBreaks_;
  std::vector<Range> merges_;
  bool overflow_ = false;
};

class XlsWorkbook {
 public:
  XlsWorkbook();
  ~XlsWorkbook();
  XlsWorkbook(const XlsWorkbook&) = delete;
  XlsWorkbook& operator=(const XlsWorkbook&) = delete;

  // Adds a sheet. The name is made valid for Excel: characters []:*?/\ become "_", at most 31
  // characters, unique regardless of letter case; an empty name becomes "Sheet" + number.
  XlsSheet& AddSheet(const QString& name);
  int SheetCount() const { return static_cast<int>(sheets_.size()); }
  XlsSheet& Sheet(int index) { return *sheets_.at(index); }

  // Builds the workbook stream (the BIFF8 records) in memory.
  QByteArray WorkbookStream() const;
  // Writes the compound document to `fileName` through a temporary file in the same folder.
  // False with a reason in `error` when the file could not be written; the target is then unchanged.
  bool Save(const QString& fileName, QString* error = nullptr) const;

 private:
  friend class XlsSheet;
  friend class XlsBiffWriter;
  int StyleIndex(const XlsCellStyle& style);
  int StringIndex(const QString& text);

  std::vector<std::unique_ptr<XlsSheet>> sheets_;
  std::vector<XlsCellStyle> styles_;  // 0 is the default style
  std::vector<QString> strings_;
  std::map<QString, int> stringIndex_;
};

// Serial number of a date-time in the 1900 date system (days since 1899-12-30, time as fraction).
double XlsSerialFromDateTime(const QDateTime& dateTime);
double XlsSerialFromDate(QDate date);
