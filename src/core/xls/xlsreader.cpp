#include "core/xls/xlsreader.h"

#include "core/xls/workbookstream.h"

#include <freexl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

struct XlsReader::Scan {
  XlsStreamScan data;
  // The checked workbook stream in a compound file of our own: what FreeXL opens.
  std::unique_ptr<QTemporaryFile> copy;
};

namespace {

constexpr int kMaxRows = 65536;
constexpr int kMaxCols = 256;

QString FreeXlErrorName(int rc) {
  switch (rc) {
    case FREEXL_INSUFFICIENT_MEMORY: return u"内存不足"_s;
    case FREEXL_INVALID_CFBF_HEADER: return u"不是复合文档（CFBF头无效）"_s;
    case FREEXL_CFBF_READ_ERROR: return u"读取错误（文件被截断？）"_s;
    case FREEXL_CFBF_SEEK_ERROR: return u"定位错误（文件被截断？）"_s;
    case FREEXL_CFBF_INVALID_SIGNATURE: return u"复合文档签名无效"_s;
    case FREEXL_CFBF_INVALID_SECTOR_SIZE: return u"复合文档扇区大小无效"_s;
    case FREEXL_CFBF_EMPTY_FAT_CHAIN: return u"复合文档FAT链为空"_s;
    case FREEXL_CFBF_ILLEGAL_FAT_ENTRY: return u"复合文档FAT项无效"_s;
    case FREEXL_BIFF_INVALID_BOF: return u"BIFF记录BOF无效"_s;
    case FREEXL_BIFF_INVALID_SST: return u"共享字符串表无效"_s;
    case FREEXL_BIFF_ILLEGAL_SST_INDEX: return u"共享字符串索引无效"_s;
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return u"没有工作簿数据流"_s;
    case FREEXL_INVALID_CHARACTER: return u"字符集转换失败"_s;
    case FREEXL_UNSUPPORTED_CHARSET: return u"不支持的字符集"_s;
    case FREEXL_INVALID_MINI_STREAM: return u"复合文档小数据流无效"_s;
    case FREEXL_CFBF_ILLEGAL_MINI_FAT_ENTRY: return u"复合文档小FAT项无效"_s;
    case FREEXL_CRAFTED_FILE: return u"文件结构严重损坏"_s;
    default: return u"错误码 %1"_s.arg(rc);
  }
}

XlsValue DateCell(XlsValueType type, const char* text) {
  const QString t = QString::fromUtf8(text ? text : "");
  QDateTime dt;
  if (type == XlsValueType::Date) dt = QDateTime(QDate::fromString(t, u"yyyy-MM-dd"_s), QTime(0, 0));
  else if (type == XlsValueType::DateTime) dt = QDateTime::fromString(t, u"yyyy-MM-dd HH:mm:ss"_s);
  else dt = QDateTime(QDate(1899, 12, 30), QTime::fromString(t, u"HH:mm:ss"_s));
  if (!dt.isValid()) return XlsValue{};
  XlsValue v = XlsValue::Of(type,
                            QDate(1899, 12, 30).daysTo(dt.date()) + dt.time().msecsSinceStartOfDay() / 86400000.0);
  v.dateTime = dt;
  return v;
}

}  // namespace

XlsReader::XlsReader() = default;
XlsReader::~XlsReader() { Close(); }

void XlsReader::Close() {
  if (handle_) freexl_close(handle_);
  handle_ = nullptr;
  sheetNames_.clear();
  current_ = -1;
  rows_ = cols_ = 0;
  fields_.clear();
  scan_.reset();
  extraCells_ = nullptr;
}

bool XlsReader::Fail(XlsReadError error, const QString& detail) {
  Close();
  error_ = error;
  errorText_ = fileName_ + u"："_s + detail;
  return false;
}

bool XlsReader::Open(const QString& fileName) {
  Close();
  error_ = XlsReadError::None;
  errorText_.clear();
  fileName_ = fileName;
  const QFileInfo info(fileName);
  if (fileName.isEmpty() || !info.exists()) return Fail(XlsReadError::FileNotFound, u"文件不存在"_s);
  if (!info.isFile()) return Fail(XlsReadError::Invalid, u"不是文件"_s);
  if (!info.isReadable()) return Fail(XlsReadError::Invalid, u"文件不可读"_s);

  scan_ = std::make_unique<Scan>();
  QByteArray stream;
  scan_->data = ScanWorkbookFile(fileName, &stream);
  const XlsStreamScan& scan = scan_->data;
  const QString invalid = u"不是有效的xls文件："_s;
  if (!scan.compoundFile) return Fail(XlsReadError::Invalid, invalid + FreeXlErrorName(FREEXL_INVALID_CFBF_HEADER));
  if (!scan.hasWorkbook && !scan.biff5)
    return Fail(XlsReadError::Invalid, invalid + FreeXlErrorName(FREEXL_BIFF_WORKBOOK_NOT_FOUND));
  if (scan.encrypted) return Fail(XlsReadError::PasswordProtected, u"文件已加密"_s);
  // FreeXL misreads such a string, or reads past its buffer: refuse the file rather than crash.
  if (scan.sharedStringRecords > 2) return Fail(XlsReadError::Invalid, u"含有超长文本（单元格超过8000字），无法读取"_s);
  if (scan.sharedStringsMalformed) return Fail(XlsReadError::Invalid, u"共享字符串表已损坏"_s);
  // FreeXL trusts the lengths and counts in the records: a file they do not fit is refused before it.
  if (!scan.damage.isEmpty()) return Fail(XlsReadError::Invalid, invalid + scan.damage);

  scan_->copy = std::make_unique<QTemporaryFile>(QDir::temp().filePath(u"ledger-xls-XXXXXX.xls"_s));
  if (!scan_->copy->open()) return Fail(XlsReadError::Invalid, u"无法创建临时文件："_s + scan_->copy->errorString());
  scan_->copy->close();
  if (!WriteWorkbookCompound(scan_->copy->fileName(), scan.biff5 ? "Book" : "Workbook", std::move(stream)))
    return Fail(XlsReadError::Invalid, u"无法写入临时文件"_s);
  const QByteArray path = QFile::encodeName(scan_->copy->fileName());
  const void* h = nullptr;
  const int rc = freexl_open(path.constData(), &h);
  if (rc != FREEXL_OK || !h) {
    if (h) freexl_close(h);
    return Fail(XlsReadError::Invalid, invalid + FreeXlErrorName(rc));
  }
  handle_ = h;
  unsigned int value = 0;
  if (freexl_get_info(handle_, FREEXL_BIFF_PASSWORD, &value) == FREEXL_OK && value == FREEXL_BIFF_OBFUSCATED)
    return Fail(XlsReadError::PasswordProtected, u"文件已加密"_s);
  unsigned int count = 0;
  if (const int rcCount = freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count); rcCount != FREEXL_OK)
    return Fail(XlsReadError::Invalid, u"无法读取工作表数："_s + FreeXlErrorName(rcCount));
  for (unsigned int i = 0; i < count && i < 0xFFFF; ++i) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle_, static_cast<unsigned short>(i), &name) != FREEXL_OK)
      return Fail(XlsReadError::Invalid, u"无法读取工作表名称"_s);
    sheetNames_ << QString::fromUtf8(name ? name : "");
  }
  if (!sheetNames_.isEmpty() && !SelectSheet(0)) return Fail(XlsReadError::Invalid, u"无法读取第一个工作表"_s);
  return true;
}

bool XlsReader::SelectSheet(const QString& name) {
  int index = sheetNames_.indexOf(name);
  if (index < 0) {
    for (int i = 0; i < sheetNames_.size() && index < 0; ++i)
      if (sheetNames_[i].compare(name, Qt::CaseInsensitive) == 0) index = i;
  }
  return index >= 0 && SelectSheet(index);
}

bool XlsReader::SelectSheet(int index) {
  if (!handle_ || index < 0 || index >= sheetNames_.size()) return false;
  unsigned int rows = 0;
  unsigned short cols = 0;
  current_ = -1;
  rows_ = cols_ = 0;
  fields_.clear();
  extraCells_ = nullptr;
  if (freexl_select_active_worksheet(handle_, static_cast<unsigned short>(index)) != FREEXL_OK ||
      freexl_worksheet_dimensions(handle_, &rows, &cols) != FREEXL_OK)
    return false;  // no sheet is selected now
  current_ = index;
  if (scan_) {
    if (const auto* sheet = scan_->data.FindSheet(sheetNames_[index])) extraCells_ = &sheet->cells;
  }
  // The grid ends at the last row and column that hold a value (declared dimensions often
  // include formatted blank cells).
  int lastRow = -1, lastCol = -1;
  rows_ = static_cast<int>(std::min<unsigned int>(rows, kMaxRows));
  cols_ = std::min<int>(cols, kMaxCols);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c)
      if (!Cell(r, c).IsEmpty()) {
        lastRow = r;
        lastCol = std::max(lastCol, c);
      }
  if (extraCells_) {
    for (const auto& [key, value] : *extraCells_) {
      if (value.IsEmpty()) continue;
      const int r = static_cast<int>(key >> 16), c = static_cast<int>(key & 0xFFFF);
      if (r < kMaxRows && c < kMaxCols) {
        lastRow = std::max(lastRow, r);
        lastCol = std::max(lastCol, c);
      }
    }
  }
  rows_ = lastRow + 1;
  cols_ = lastCol + 1;

  fields_.clear();
  if (rows_ > 0) {
    for (int c = 0; c < cols_; ++c) {
      QString name = Cell(0, c).AsText().trimmed();
      if (name.isEmpty()) name = u"F%1"_s.arg(c + 1);
      auto taken = [&](const QString& n) { return fields_.contains(n, Qt::CaseInsensitive); };
      QString unique = name;
      for (int k = 2; taken(unique); ++k) unique = name + u"_%1"_s.arg(k);
      fields_ << unique;
    }
  }
  return true;
}

XlsValue XlsReader::RawCell(int row, int col) const {
  FreeXL_CellValue v;
  if (freexl_get_cell_value(handle_, static_cast<unsigned int>(row), static_cast<unsigned short>(col), &v) != FREEXL_OK)
    return XlsValue{};
  switch (v.type) {
    case FREEXL_CELL_INT: return XlsValue::Of(XlsValueType::Integer, v.value.int_value);
    case FREEXL_CELL_DOUBLE: return XlsValue::Of(XlsValueType::Number, v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return XlsValue::OfText(QString::fromUtf8(v.value.text_value ? v.value.text_value : ""));
    case FREEXL_CELL_DATE: return DateCell(XlsValueType::Date, v.value.text_value);
    case FREEXL_CELL_DATETIME: return DateCell(XlsValueType::DateTime, v.value.text_value);
    case FREEXL_CELL_TIME: return DateCell(XlsValueType::Time, v.value.text_value);
    default: return XlsValue{};
  }
}

XlsValue XlsReader::Cell(int row, int col) const {
  if (!handle_ || current_ < 0 || row < 0 || col < 0 || row >= rows_ || col >= cols_) return XlsValue{};
  if (extraCells_) {
    auto it = extraCells_->find(static_cast<uint32_t>(row) << 16 | static_cast<uint32_t>(col));
    if (it != extraCells_->end()) return it->second;
  }
  return RawCell(row, col);
}

int XlsReader::FieldIndex(const QString& name) const {
  for (int i = 0; i < fields_.size(); ++i)
    if (fields_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

XlsValue XlsReader::Value(int dataRow, const QString& field) const {
  const int index = FieldIndex(field);
  return index < 0 ? XlsValue{} : Value(dataRow, index);
}
