/*
 * Builds an .xls workbook in memory and saves it as BIFF8 records inside a compound file. The
 * setters turn values into cells kept in a map ordered by row and column, while styles and texts
 * are pooled in the workbook and cells hold only their indices. Saving refuses a workbook without
 * sheets or with a cell outside the grid, then collects fonts, formats and colours, writes the
 * workbook-wide records and appends the sheets. That order matters, because records refer to one
 * another by position and sheet offsets are patched in once known.
 */
#include "core/xls/xlswriter.h"

#include "core/fileio/safefile.h"
#include "core/xls/biffrecords.h"
#include "core/xls/workbookstream.h"

#include <QDir>
#include <QFileInfo>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Largest body one BIFF8 record may carry. The shared strings are split at this size and the page
// break list is cut to it; Emit itself does not check it.
constexpr int kMaxRecordBody = 8224;
constexpr int kDefaultCellXf = 15;  // the 16th XF: default cell format
// An XF is addressed by its position among the XF records: 0 to 14 are style XFs, 15 is the
// default cell XF, and workbook style s becomes 16 + s.
constexpr int kFirstOwnXf = 16;
// Lower format numbers are reserved for built-in formats, so custom codes are numbered from here.
constexpr int kFirstOwnFormat = 164;
constexpr uint16_t kDefaultRowHeight = 0x00FF;
const char16_t kFontName[] = u"宋体";
constexpr uint16_t kFontHeight = 220;  // twips: 11 pt

// Growing little-endian buffer of one record body.
class Body {
 public:
  void U8(uint8_t v) { b_.append(static_cast<char>(v)); }
  void U16(uint16_t v) {
    U8(v & 0xFF);
    U8(v >> 8);
  }
  void U32(uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  // Copies the IEEE 754 bits unchanged and writes the low half first.
  void F64(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    U32(static_cast<uint32_t>(bits));
    U32(static_cast<uint32_t>(bits >> 32));
  }
  void Zeros(int n) { b_.append(n, '\0'); }
  void Utf16(const QString& s) {
    for (QChar c : s) U16(c.unicode());
  }
  // Length-prefixed UTF-16 text: 1-byte length (sheet and font names) or 2-byte length.
  void ShortText(const QString& s) {
    // The length has one byte, so callers must keep the text within 255 UTF-16 units; FontOf and
    // ValidSheetName shorten their names for this.
    U8(static_cast<uint8_t>(s.size()));
    // Flag byte: 1 means the characters follow as 16-bit units.
    U8(0x01);
    Utf16(s);
  }
  void Text(const QString& s) {
    U16(static_cast<uint16_t>(s.size()));
    U8(0x01);
    Utf16(s);
  }
  const QByteArray& Bytes() const { return b_; }
  int Size() const { return static_cast<int>(b_.size()); }

 private:
  QByteArray b_;
};

// Overwrites bytes already in the buffer, for sizes and offsets that are known only after later
// data has been written.
void Put16(QByteArray& out, int at, uint16_t v) {
  out[at] = static_cast<char>(v & 0xFF);
  out[at + 1] = static_cast<char>(v >> 8);
}
void Put32(QByteArray& out, int at, uint32_t v) {
  Put16(out, at, v & 0xFFFF);
  Put16(out, at + 2, v >> 16);
}

// Writes the 4-byte header, type then body size, and the body. The size field has 16 bits and
// nothing is split here, so a body that may outgrow one record needs its own splitting, as in
// WriteSst.
void Emit(QByteArray& out, uint16_t type, const Body& body) {
  Body head;
  head.U16(type);
  head.U16(static_cast<uint16_t>(body.Size()));
  out += head.Bytes();
  out += body.Bytes();
}
void Emit(QByteArray& out, uint16_t type) { Emit(out, type, Body{}); }
void Emit16(QByteArray& out, uint16_t type, uint16_t value) {
  Body b;
  b.U16(value);
  Emit(out, type, b);
}

// The kind is 0x0005 for the workbook globals and 0x0010 for a worksheet; each such block is
// closed by an EOF record.
void EmitBof(QByteArray& out, uint16_t kind) {
  Body b;
  b.U16(0x0600);  // BIFF8
  b.U16(kind);
  b.U16(0x0DBB);  // build
  b.U16(0x07CC);  // year
  b.U32(0x00000000);
  b.U32(0x00000006);
  Emit(out, biff::kBof, b);
}

// The default BIFF8 palette, indices 8..63.
constexpr uint32_t kDefaultPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
// Colour slots count from 0 but file indices from 8, so this is slot 0, which Add does not
// overwrite.
constexpr int kBlackIndex = 8;

// The palette with the colours a workbook uses: a colour already there keeps its index, others
// take the places from the end (black at 8 is kept for frame lines); beyond 55 new colours the
// nearest one is used.
class Palette {
 public:
  Palette() { std::copy(std::begin(kDefaultPalette), std::end(kDefaultPalette), colors_); }
  void Add(int32_t rgb) {
    // Negative means no colour. Slots are filled from 55 down to 1, and once next_ reaches 0
    // further colours are left to the nearest match in Index.
    if (rgb < 0 || Find(static_cast<uint32_t>(rgb)) >= 0 || next_ <= 0) return;
    colors_[next_--] = static_cast<uint32_t>(rgb);
    changed_ = true;
  }
  // Palette index (8..63) of the colour.
  int Index(int32_t rgb) const {
    // Expects a real colour; WriteFont and WriteXf deal with negative values before calling. All
    // colours must have been added by then, since a later Add may replace a slot whose index was
    // already written.
    const int exact = Find(static_cast<uint32_t>(rgb));
    if (exact >= 0) return exact + 8;
    int best = 0;
    // Nearest means the smallest sum of squared red, green and blue differences. On a tie the
    // lower slot wins because the comparison is strict.
    int64_t bestDistance = INT64_MAX;
    for (int i = 0; i < 56; ++i) {
      const int64_t dr = int64_t((rgb >> 16) & 0xFF) - int64_t((colors_[i] >> 16) & 0xFF);
      const int64_t dg = int64_t((rgb >> 8) & 0xFF) - int64_t((colors_[i] >> 8) & 0xFF);
      const int64_t db = int64_t(rgb & 0xFF) - int64_t(colors_[i] & 0xFF);
      const int64_t d = dr * dr + dg * dg + db * db;
      if (d < bestDistance) {
        bestDistance = d;
        best = i;
      }
    }
    return best + 8;
  }
  bool Changed() const { return changed_; }
  uint32_t At(int i) const { return colors_[i]; }

 private:
  int Find(uint32_t rgb) const {
    for (int i = 0; i < 56; ++i)
      if (colors_[i] == rgb) return i;
    return -1;
  }
  uint32_t colors_[56];
  int next_ = 55;  // slot taken by the next new colour
  bool changed_ = false;
};

// The part of a cell style that goes into a FONT record. Styles that differ only in borders, fill
// or number format compare equal here and share one font.
struct FontKey {
  QString name;
  uint16_t height = kFontHeight;  // twips
  bool bold = false;
  bool italic = false;
  int32_t color = kXlsNoColor;
  friend bool operator==(const FontKey&, const FontKey&) = default;
};

FontKey FontOf(const XlsCellStyle& style) {
  FontKey k;
  k.name = style.fontName.isEmpty() ? QString::fromUtf16(kFontName) : style.fontName.left(255);
  // Twips are twentieths of a point: 10.5 pt becomes 210. The clamp keeps the result within 20 to
  // 8180, and a size of 0 or less leaves the default height.
  if (style.fontSize > 0) k.height = static_cast<uint16_t>(std::lround(std::clamp(style.fontSize, 1.0, 409.0) * 20));
  k.bold = style.bold;
  k.italic = style.italic;
  k.color = style.fontColor;
  return k;
}

// RK form of a value in ten-thousandths, when it has one without loss.
bool RkFromRaw(int64_t raw, uint32_t* rk) {
  // An RK value has 30 signed bits for the number. Bit 1 marks an integer and bit 0 a division by
  // 100, so the limits are -2^29 and 2^29 - 1.
  constexpr int64_t kMin = -(int64_t{1} << 29), kMax = (int64_t{1} << 29) - 1;
  if (raw % Decimal::kUnit == 0) {
    const int64_t whole = raw / Decimal::kUnit;
    if (whole >= kMin && whole <= kMax) {
      *rk = (static_cast<uint32_t>(whole) << 2) | 0x02;
      return true;
    }
  }
  if (raw % 100 == 0) {
    // Example: 12.34 has raw 123400, which is not whole but gives 1234 hundredths, stored as 1234
    // * 4 + 3 = 4939. A value such as 0.1234 has no RK form and is written as a double.
    const int64_t cents = raw / 100;
    if (cents >= kMin && cents <= kMax) {
      *rk = (static_cast<uint32_t>(cents) << 2) | 0x03;
      return true;
    }
  }
  return false;
}

bool RkFromDouble(double v, uint32_t* rk) {
  constexpr double kMin = -(1 << 29), kMax = (1 << 29) - 1;
  // Negative zero is excluded because the integer form would lose its sign. The range test also
  // comes before the cast to int32_t, which would be undefined for larger values.
  if (std::isfinite(v) && v == std::floor(v) && v >= kMin && v <= kMax && !(v == 0 && std::signbit(v))) {
    *rk = (static_cast<uint32_t>(static_cast<int32_t>(v)) << 2) | 0x02;
    return true;
  }
  return false;
}

// Replaces characters that a sheet name may not contain, falls back to "Sheet" plus the number for
// a blank name, shortens the result and makes it unique among the sheets so far. "A/B" becomes
// "A_B", and a second one "A_B(2)".
QString ValidSheetName(const QString& wanted, int number, const std::vector<std::unique_ptr<XlsSheet>>& sheets) {
  QString name = wanted;
  for (QChar& c : name) {
    if (u"[]:*?/\\"_s.contains(c) || c.unicode() < 0x20) c = u'_';
  }
  if (name.startsWith(u'\'')) name[0] = u'_';
  if (name.endsWith(u'\'')) name[name.size() - 1] = u'_';
  if (name.trimmed().isEmpty()) name = u"Sheet%1"_s.arg(number);
  name.truncate(kXlsMaxSheetNameLength);
  auto taken = [&](const QString& n) {
    // Names are compared without letter case because Excel treats "Data" and "data" as the same
    // sheet.
    return std::any_of(sheets.begin(), sheets.end(),
                       [&](const auto& s) { return s->Name().compare(n, Qt::CaseInsensitive) == 0; });
  };
  QString candidate = name;
  for (int k = 2; taken(candidate); ++k) {
    const QString suffix = u"(%1)"_s.arg(k);
    // The base is cut by the suffix length so the numbered name still fits the limit.
    candidate = name.left(kXlsMaxSheetNameLength - suffix.size()) + suffix;
  }
  return candidate;
}

}  // namespace

QString XlsDecimalFormat(int places) {
  if (places <= 0) return u"0"_s;
  return u"0."_s + QString(places, u'0');
}

// Matches the spreadsheet's serials from 1900-03-01, which gives 61. Earlier dates come out one
// too high because of its phantom 1900-02-29, so SetDate and SetDateTime store those as text.
double XlsSerialFromDate(QDate date) { return static_cast<double>(QDate(1899, 12, 30).daysTo(date)); }

double XlsSerialFromDateTime(const QDateTime& dateTime) {
  // The time is a fraction of a day: noon adds 0.5.
  return XlsSerialFromDate(dateTime.date()) + dateTime.time().msecsSinceStartOfDay() / 86400000.0;
}

// ---------------------------------------------------------------------------------------------
// Sheet

bool XlsSheet::Put(int row, int col, Cell cell, const XlsCellStyle& style) {
  if (row < 0 || row >= kXlsMaxRows || col < 0 || col >= kXlsMaxCols) {
    // The flag is not cleared again, so one cell outside the grid makes Save refuse the workbook
    // even if the caller ignores the false returned here.
    overflow_ = true;
    return false;
  }
  cell.style = book_->StyleIndex(style);
  // Row in the upper bits and column in the low 8 make the map iterate row by row, then by column;
  // WriteRows relies on this. Writing the same position again replaces the cell.
  cells_[static_cast<uint32_t>(row) << 8 | static_cast<uint32_t>(col)] = cell;
  return true;
}

bool XlsSheet::SetText(int row, int col, const QString& text, const XlsCellStyle& style) {
  Cell c;
  c.kind = Kind::Text;
  QString t = text.left(kXlsMaxTextLength);
  // The cut may fall inside a surrogate pair; the lone first half is dropped.
  if (t.size() == kXlsMaxTextLength && t.back().isHighSurrogate()) t.chop(1);
  // A zero-length shared string is valid BIFF8, but FreeXL then returns no workbook at all; Excel
  // itself stores an empty text as a blank cell.
  if (t.isEmpty()) return SetBlank(row, col, style);
  c.text = book_->StringIndex(t);
  return Put(row, col, c, style);
}

bool XlsSheet::SetNumber(int row, int col, double value, const XlsCellStyle& style) {
  if (!std::isfinite(value)) return SetBlank(row, col, style);
  Cell c;
  c.kind = Kind::Number;
  c.number = value;
  return Put(row, col, c, style);
}

bool XlsSheet::SetDecimal(int row, int col, Decimal value, const XlsCellStyle& style) {
  Cell c;
  c.kind = Kind::Decimal;
  // The exact ten-thousandths decide whether the compact RK form fits. The double is the fallback
  // when it does not.
  c.raw = value.raw();
  c.number = value.ToDouble();
  return Put(row, col, c, style);
}

bool XlsSheet::SetDecimal(int row, int col, Decimal value, int places) {
  XlsCellStyle style;
  // A negative count of places leaves the number format unset; 2 gives "0.00".
  if (places >= 0) style.numberFormat = XlsDecimalFormat(places);
  return SetDecimal(row, col, value, style);
}

bool XlsSheet::SetInteger(int row, int col, int64_t value, const XlsCellStyle& style) {
  // 2^53 itself already goes to text, because from there on neighbouring integers can share one
  // double.
  constexpr int64_t kExact = int64_t{1} << 53;
  if (value > -kExact && value < kExact) return SetNumber(row, col, static_cast<double>(value), style);
  // Beyond a double's exact range the digits matter more than the type (account numbers).
  return SetText(row, col, QString::number(value), style);
}

bool XlsSheet::SetDate(int row, int col, QDate date, const XlsCellStyle& style) {
  if (!date.isValid()) return SetBlank(row, col, style);
  if (date < QDate(1900, 3, 1)) return SetText(row, col, date.toString(u"yyyy-MM-dd"_s), style);
  XlsCellStyle s = style;
  // A cell stores only a number; the format is what makes it show as a date. A format chosen by
  // the caller is kept.
  if (s.numberFormat.isEmpty()) s.numberFormat = QString::fromLatin1(kXlsDateFormat);
  return SetNumber(row, col, XlsSerialFromDate(date), s);
}

bool XlsSheet::SetDateTime(int row, int col, const QDateTime& dateTime, const XlsCellStyle& style) {
  if (!dateTime.isValid()) return SetBlank(row, col, style);
  if (dateTime.date() < QDate(1900, 3, 1)) return SetText(row, col, dateTime.toString(u"yyyy-MM-dd HH:mm:ss"_s), style);
  XlsCellStyle s = style;
  if (s.numberFormat.isEmpty()) s.numberFormat = QString::fromLatin1(kXlsDateTimeFormat);
  return SetNumber(row, col, XlsSerialFromDateTime(dateTime), s);
}

bool XlsSheet::SetBoolean(int row, int col, bool value, const XlsCellStyle& style) {
  Cell c;
  c.kind = Kind::Boolean;
  c.number = value ? 1 : 0;
  return Put(row, col, c, style);
}

bool XlsSheet::SetValue(int row, int col, const QVariant& value, const XlsCellStyle& style) {
  if (!value.isValid() || value.isNull()) {
    // A null without any style adds no cell, so it does not widen the used range. The result still
    // reports whether the position is valid, but overflow_ stays unset.
    if (style == XlsCellStyle{}) return row >= 0 && row < kXlsMaxRows && col >= 0 && col < kXlsMaxCols;
    return SetBlank(row, col, style);
  }
  // Decimal is a custom type whose id is assigned at run time, so it cannot be a case label and is
  // tested first.
  if (value.metaType() == QMetaType::fromType<Decimal>()) return SetDecimal(row, col, value.value<Decimal>(), style);
  switch (value.metaType().id()) {
    case QMetaType::Bool: return SetBoolean(row, col, value.toBool(), style);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong: return SetInteger(row, col, value.toLongLong(), style);
    case QMetaType::ULong:
    case QMetaType::ULongLong:
      // Values above INT64_MAX would turn negative in toLongLong, so their digits are kept as
      // text.
      if (value.toULongLong() > static_cast<qulonglong>(INT64_MAX)) return SetText(row, col, value.toString(), style);
      return SetInteger(row, col, value.toLongLong(), style);
    case QMetaType::Double:
    case QMetaType::Float: return SetNumber(row, col, value.toDouble(), style);
    case QMetaType::QDate: return SetDate(row, col, value.toDate(), style);
    case QMetaType::QDateTime: return SetDateTime(row, col, value.toDateTime(), style);
    default: return SetText(row, col, value.toString(), style);
  }
}

bool XlsSheet::SetBlank(int row, int col, const XlsCellStyle& style) { return Put(row, col, Cell{}, style); }

void XlsSheet::SetColumnWidth(int col, double characters) {
  if (col < 0 || col >= kXlsMaxCols) return;
  // Widths are stored in 1/256 of a character: 10.5 becomes 2688. The largest result, 65280, still
  // fits 16 bits.
  const double units = std::clamp(characters, 0.0, 255.0) * 256.0;
  colWidths_[col] = static_cast<uint16_t>(std::lround(units));
}

void XlsSheet::SetRowHeight(int row, double points) {
  if (row < 0 || row >= kXlsMaxRows) return;
  // Heights are stored in twips: 15 points become 300.
  const double twips = std::clamp(points, 0.0, 409.0) * 20.0;
  rowHeights_[row] = static_cast<uint16_t>(std::lround(twips));
}

void XlsSheet::AddPageBreak(int row) {
  // Row 0 is refused because a break lies above its row and nothing precedes the first one.
  if (row > 0 && row < kXlsMaxRows) pageBreaks_.insert(row);
}

bool XlsSheet::MergeCells(int firstRow, int firstCol, int lastRow, int lastCol) {
  if (firstRow < 0 || firstCol < 0 || lastRow >= kXlsMaxRows || lastCol >= kXlsMaxCols || firstRow > lastRow ||
      firstCol > lastCol)
    return false;
  // A single cell needs no merge record, so this succeeds without storing anything.
  if (firstRow == lastRow && firstCol == lastCol) return true;
  merges_.push_back({firstRow, firstCol, lastRow, lastCol});
  return true;
}

// The keys sort by row first, so the last one holds the highest row. Blank styled cells count too.
int XlsSheet::RowCount() const { return cells_.empty() ? 0 : static_cast<int>(cells_.rbegin()->first >> 8) + 1; }

int XlsSheet::ColumnCount() const {
  int last = -1;
  // The order by row says nothing about the widest column, so every cell is visited.
  for (const auto& [key, cell] : cells_) last = std::max(last, static_cast<int>(key & 0xFF));
  return last + 1;
}

// ---------------------------------------------------------------------------------------------
// Workbook

XlsWorkbook::XlsWorkbook() { styles_.push_back(XlsCellStyle{}); }
XlsWorkbook::~XlsWorkbook() = default;

XlsSheet& XlsWorkbook::AddSheet(const QString& name) {
  auto sheet = std::unique_ptr<XlsSheet>(new XlsSheet(ValidSheetName(name, SheetCount() + 1, sheets_)));
  // The sheet keeps a plain pointer to its workbook and uses it on every write, so it must not
  // outlive the workbook.
  sheet->book_ = this;
  sheets_.push_back(std::move(sheet));
  // The vector holds pointers, so this reference stays valid when more sheets are added.
  return *sheets_.back();
}

int XlsWorkbook::StyleIndex(const XlsCellStyle& style) {
  // Linear search over the distinct styles, run for every cell written. The index must stay
  // stable, since cells store it and it fixes their XF number; new styles therefore go only at the
  // end.
  for (size_t i = 0; i < styles_.size(); ++i)
    if (styles_[i] == style) return static_cast<int>(i);
  styles_.push_back(style);
  return static_cast<int>(styles_.size()) - 1;
}

int XlsWorkbook::StringIndex(const QString& text) {
  // Equal texts share one entry, so each is written once however many cells use it. The index is
  // the text's position in the SST record.
  auto it = stringIndex_.find(text);
  if (it != stringIndex_.end()) return it->second;
  strings_.push_back(text);
  const int index = static_cast<int>(strings_.size()) - 1;
  stringIndex_.emplace(text, index);
  return index;
}

// Serialises a workbook into BIFF8 records.
class XlsBiffWriter {
 public:
  explicit XlsBiffWriter(const XlsWorkbook& book) : book_(book) {}

  QByteArray Build() {
    // Must run first: fonts, formats and colours are numbered here, and WriteGlobals looks those
    // numbers up.
    CollectFormats();
    QByteArray out;
    std::vector<int> boundSheetAt;
    WriteGlobals(out, &boundSheetAt);
    for (size_t i = 0; i < book_.sheets_.size(); ++i) {
      // BOUNDSHEET holds the stream offset of the sheet's BOF.
      Put32(out, boundSheetAt[i] + 4, static_cast<uint32_t>(out.size()));
      WriteSheet(out, *book_.sheets_[i], i == 0);
    }
    // Streams under 4096 bytes go to the compound file's mini stream, which some readers reject.
    if (out.size() < 4096) out.append(4096 - out.size(), '\0');
    return out;
  }

 private:
  void CollectFormats() {
    // Has to be entry 0, because FontIndex maps entry 0 to font 0 and WriteGlobals repeats it for
    // the first four records.
    fonts_.push_back(FontOf(XlsCellStyle{}));  // font 0: the default
    for (const auto& style : book_.styles_) {
      palette_.Add(style.fontColor);
      palette_.Add(style.fillColor);
      const FontKey font = FontOf(style);
      if (std::find(fonts_.begin(), fonts_.end(), font) == fonts_.end()) fonts_.push_back(font);
    }
    for (const auto& style : book_.styles_) {
      // An empty code stands for the General format, number 0, and needs no record.
      if (style.numberFormat.isEmpty()) continue;
      if (std::find(formats_.begin(), formats_.end(), style.numberFormat) == formats_.end())
        formats_.push_back(style.numberFormat);
    }
  }
  // Font records 0..3 are the default font; index 4 does not exist; ours follow from 5.
  int FontIndex(const XlsCellStyle& style) const {
    const auto it = std::find(fonts_.begin(), fonts_.end(), FontOf(style));
    const int k = static_cast<int>(it - fonts_.begin());
    // Entry 1 is the fifth FONT record but is addressed as 5, because BIFF skips index 4.
    return k == 0 ? 0 : 4 + k;
  }
  int FormatIndex(const QString& code) const {
    if (code.isEmpty()) return 0;
    auto it = std::find(formats_.begin(), formats_.end(), code);
    // Expects a code gathered by CollectFormats; the record for entry i carries the same number,
    // 164 + i.
    return kFirstOwnFormat + static_cast<int>(it - formats_.begin());
  }

  void WriteGlobals(QByteArray& out, std::vector<int>* boundSheetAt) {
    EmitBof(out, 0x0005);
    Emit16(out, biff::kInterfaceHdr, 0x04B0);
    Emit16(out, biff::kMms, 0);
    Emit(out, biff::kInterfaceEnd);
    {
      Body b;
      const QString user = u"ledger"_s;
      b.Text(user);
      // The record body is fixed at 112 bytes: 3 for length and flag, 12 for the six characters,
      // and 97 zeros.
      b.Zeros(112 - 3 - 2 * user.size());
      Emit(out, biff::kWriteAccess, b);
    }
    Emit16(out, biff::kCodePage, 0x04B0);
    Emit16(out, biff::kDsf, 0);
    {
      Body b;
      for (size_t i = 0; i < book_.sheets_.size(); ++i) b.U16(static_cast<uint16_t>(i + 1));
      Emit(out, biff::kTabId, b);
    }
    Emit16(out, biff::kFnGroupCount, 0x000E);
    Emit16(out, biff::kWindowProtect, 0);
    Emit16(out, biff::kProtect, 0);
    Emit16(out, biff::kPassword, 0);
    Emit16(out, biff::kProt4Rev, 0);
    Emit16(out, biff::kProt4RevPass, 0);
    {
      Body b;
      b.U16(0x0168);
      b.U16(0x001E);
      b.U16(0x3A5C);
      b.U16(0x23BE);
      b.U16(0x0038);
      b.U16(0);  // active sheet
      b.U16(0);  // first visible tab
      b.U16(1);  // selected tabs
      b.U16(0x0258);
      Emit(out, biff::kWindow1, b);
    }
    Emit16(out, biff::kBackup, 0);
    Emit16(out, biff::kHideObj, 0);
    Emit16(out, biff::kDateMode, 0);  // 1900 date system
    Emit16(out, biff::kPrecision, 1);
    Emit16(out, biff::kRefreshAll, 0);
    Emit16(out, biff::kBookBool, 0);
    // FONT records are numbered by order alone. These four fill indices 0 to 3 so that the next
    // one gets 5.
    for (int i = 0; i < 4; ++i) WriteFont(out, fonts_[0]);
    for (size_t i = 1; i < fonts_.size(); ++i) WriteFont(out, fonts_[i]);
    for (size_t i = 0; i < formats_.size(); ++i) {
      Body b;
      b.U16(static_cast<uint16_t>(kFirstOwnFormat + i));
      b.Text(formats_[i]);
      Emit(out, biff::kFormat, b);
    }
    // Fifteen style XFs, then the default cell XF, then one per workbook style. Any record added
    // or removed here shifts the format of every cell.
    for (int i = 0; i < kDefaultCellXf; ++i) WriteXf(out, true, 0, 0, XlsCellStyle{});
    WriteXf(out, false, 0, 0, XlsCellStyle{});
    for (const auto& style : book_.styles_)
      WriteXf(out, false, FontIndex(style), FormatIndex(style.numberFormat), style);
    {
      Body b;
      b.U16(0x8000);  // built-in style on XF 0
      b.U8(0);  // Normal
      b.U8(0xFF);
      Emit(out, biff::kStyle, b);
    }
    // Without this record readers use the default palette, so it is written only when a colour was
    // replaced.
    if (palette_.Changed()) {
      Body b;
      b.U16(56);
      for (int i = 0; i < 56; ++i) {
        const uint32_t c = palette_.At(i);
        b.U8((c >> 16) & 0xFF);
        b.U8((c >> 8) & 0xFF);
        b.U8(c & 0xFF);
        b.U8(0);
      }
      Emit(out, biff::kPalette, b);
    }
    Emit16(out, biff::kUsesElfs, 0);
    for (const auto& sheet : book_.sheets_) {
      // Noted before the record is written, so that Build can patch the offset once the sheet's
      // position is known.
      boundSheetAt->push_back(static_cast<int>(out.size()));
      Body b;
      b.U32(0);  // patched with the sheet's offset
      b.U8(0);  // visible
      b.U8(0);  // worksheet
      b.ShortText(sheet->Name());
      Emit(out, biff::kBoundSheet, b);
    }
    {
      Body b;
      b.U16(86);
      b.U16(86);
      Emit(out, biff::kCountry, b);
    }
    WriteSst(out);
    Emit(out, biff::kEof);
  }

  void WriteFont(QByteArray& out, const FontKey& font) {
    Body b;
    b.U16(font.height);
    b.U16(static_cast<uint16_t>((font.bold ? 0x0001 : 0) | (font.italic ? 0x0002 : 0)));  // older readers look here
    // 0x7FFF is the automatic colour, used when the style sets none.
    b.U16(font.color < 0 ? 0x7FFF : static_cast<uint16_t>(palette_.Index(font.color)));
    b.U16(font.bold ? 700 : 400);  // weight
    b.U16(0);
    b.U8(0);
    b.U8(0);
    b.U8(0x86);  // GB2312 character set
    b.U8(0);
    b.ShortText(font.name);
    Emit(out, biff::kFont, b);
  }

  void WriteXf(QByteArray& out, bool styleXf, int font, int format, const XlsCellStyle& style) {
    Body b;
    b.U16(static_cast<uint16_t>(font));
    b.U16(static_cast<uint16_t>(format));
    b.U16(styleXf ? 0xFFF5 : 0x0001);
    // Horizontal alignment sits in the low bits, wrapping in bit 3 and vertical alignment from bit
    // 4. Values 2 and 1 with wrapping give 0x1A.
    b.U8(static_cast<uint8_t>(static_cast<int>(style.align) | (style.wrap ? 0x08 : 0) |
                              static_cast<int>(style.valign) << 4));
    b.U8(0);
    b.U8(0);
    b.U8(styleXf ? 0x00 : 0xF8);
    // Thin lines (style 1) in black on the sides asked for.
    const uint8_t sides = style.borders;
    // Four bits per side in the order left, right, top, bottom; a full frame gives 0x1111.
    b.U16(static_cast<uint16_t>(((sides & kXlsBorderLeft) ? 0x0001 : 0) | ((sides & kXlsBorderRight) ? 0x0010 : 0) |
                                ((sides & kXlsBorderTop) ? 0x0100 : 0) | ((sides & kXlsBorderBottom) ? 0x1000 : 0)));
    // Line colours take 7 bits each, left then right: both in black give 8 + 8 * 128 = 1032.
    b.U16(static_cast<uint16_t>(((sides & kXlsBorderLeft) ? kBlackIndex : 0) |
                                ((sides & kXlsBorderRight) ? kBlackIndex << 7 : 0)));
    const bool fill = style.fillColor >= 0;
    // Top and bottom colours are packed the same way. Bits 26 and up hold the fill pattern, where
    // 1 is solid.
    b.U32(static_cast<uint32_t>(((sides & kXlsBorderTop) ? kBlackIndex : 0) |
                                ((sides & kXlsBorderBottom) ? kBlackIndex << 7 : 0) | (fill ? 1u << 26 : 0)));
    // A solid fill shows its foreground colour, so the cell's colour goes into the low 7 bits and
    // the automatic background, 0x41, above them. Without a fill both are automatic: 0x40 + 0x41 *
    // 128 = 0x20C0.
    b.U16(static_cast<uint16_t>(fill ? (palette_.Index(style.fillColor) | 0x41 << 7) : 0x20C0));
    Emit(out, biff::kXf, b);
  }

  // Shared strings, split into CONTINUE records; EXTSST indexes every `step`-th string.
  void WriteSst(QByteArray& out) {
    const auto& strings = book_.strings_;
    // The record starts with two counts: cells that refer to a text, and distinct texts. Ten cells
    // with the same text count as 10 and 1.
    int refs = 0;
    for (const auto& sheet : book_.sheets_)
      for (const auto& [key, cell] : sheet->cells_)
        if (cell.kind == XlsSheet::Kind::Text) ++refs;

    int recStart = static_cast<int>(out.size());
    auto beginRecord = [&](uint16_t type) {
      recStart = static_cast<int>(out.size());
      Body h;
      h.U16(type);
      // Placeholder for the body size, filled in by endRecord. Each beginRecord needs its
      // endRecord before the next begins, since recStart tracks only one open record.
      h.U16(0);
      out += h.Bytes();
    };
    auto endRecord = [&]() { Put16(out, recStart + 2, static_cast<uint16_t>(out.size() - recStart - 4)); };
    auto room = [&]() { return kMaxRecordBody - static_cast<int>(out.size() - recStart - 4); };
    auto u16 = [&](uint16_t v) {
      out.append(static_cast<char>(v & 0xFF));
      out.append(static_cast<char>(v >> 8));
    };

    // Growing the step keeps the index at 128 entries or fewer, which fits one record: 2000 texts
    // give 2000 / 128 + 1 = 16 and so 125 entries.
    const int step = std::max<int>(8, static_cast<int>(strings.size()) / 128 + 1);
    struct Bucket {
      uint32_t streamPos;
      uint16_t recordOffset;
    };
    std::vector<Bucket> buckets;

    beginRecord(biff::kSst);
    Body counts;
    counts.U32(static_cast<uint32_t>(refs));
    counts.U32(static_cast<uint32_t>(strings.size()));
    out += counts.Bytes();
    for (size_t i = 0; i < strings.size(); ++i) {
      const QString& s = strings[i];
      // The 3-byte header and the first character (a surrogate pair counts whole) stay together,
      // and no text runs on into a third record (FreeXL misreads those): such a text starts a
      // record of its own.
      const int firstChar = s.isEmpty() ? 0 : (s.size() > 1 && s[0].isHighSurrogate() ? 4 : 2);
      const int bytes = 3 + 2 * static_cast<int>(s.size());
      // A text may use the room left here plus one further record, less that record's flag byte.
      // The 2 extra bytes allow for an odd byte or a surrogate pair that has to move to the next
      // record.
      if (room() < 3 + firstChar || (bytes + 2 > room() + kMaxRecordBody - 1 && room() < kMaxRecordBody)) {
        endRecord();
        beginRecord(biff::kContinue);
      }
      // Taken after any record change, so both positions point at the text's own header. The first
      // counts from the start of the stream, which requires that out holds the stream from its
      // first byte; the second counts from the record header.
      if (i % step == 0)
        buckets.push_back({static_cast<uint32_t>(out.size()), static_cast<uint16_t>(out.size() - recStart)});
      u16(static_cast<uint16_t>(s.size()));
      out.append('\x01');
      qsizetype done = 0;
      while (done < s.size()) {
        // Only whole characters are written. With 147 bytes left, a text of 100 characters puts 73
        // here and the other 27 in the next record.
        qsizetype n = std::min<qsizetype>(room() / 2, s.size() - done);
        // A surrogate pair is not split across records.
        if (n > 0 && done + n < s.size() && s[done + n - 1].isHighSurrogate()) --n;
        // No whole character fits any more. The fresh record has 8223 bytes after its flag, so the
        // next pass makes progress.
        if (n == 0) {
          endRecord();
          beginRecord(biff::kContinue);
          out.append('\x01');  // the continued part repeats the character-width flag
          continue;
        }
        for (qsizetype k = 0; k < n; ++k) u16(s[done + k].unicode());
        done += n;
      }
    }
    endRecord();

    Body ext;
    ext.U16(static_cast<uint16_t>(step));
    for (const auto& bucket : buckets) {
      ext.U32(bucket.streamPos);
      ext.U16(bucket.recordOffset);
      ext.U16(0);
    }
    Emit(out, biff::kExtSst, ext);
  }

  void WriteSheet(QByteArray& out, const XlsSheet& sheet, bool first) {
    EmitBof(out, 0x0010);
    Emit16(out, biff::kCalcMode, 1);
    Emit16(out, biff::kCalcCount, 100);
    Emit16(out, biff::kRefMode, 1);
    Emit16(out, biff::kIteration, 0);
    {
      Body b;
      b.F64(0.001);
      Emit(out, biff::kDelta, b);
    }
    Emit16(out, biff::kSaveRecalc, 1);
    Emit16(out, biff::kPrintHeaders, 0);
    Emit16(out, biff::kPrintGridlines, 0);
    Emit16(out, biff::kGridSet, 1);
    {
      Body b;
      b.Zeros(8);
      Emit(out, biff::kGuts, b);
    }
    {
      Body b;
      b.U16(0);
      b.U16(kDefaultRowHeight);
      Emit(out, biff::kDefaultRowHeight, b);
    }
    Emit16(out, biff::kWsBool, 0x04C1);
    if (!sheet.pageBreaks_.empty()) {
      Body b;
      // Each entry takes 6 bytes after the 2-byte count, so one record holds (8224 - 2) / 6 = 1370
      // breaks. Later ones are left out.
      const int count = std::min<int>(static_cast<int>(sheet.pageBreaks_.size()), (kMaxRecordBody - 2) / 6);
      b.U16(static_cast<uint16_t>(count));
      int n = 0;
      for (int row : sheet.pageBreaks_) {
        if (n++ == count) break;
        b.U16(static_cast<uint16_t>(row));
        b.U16(0);
        b.U16(0x00FF);
      }
      Emit(out, biff::kHorizontalPageBreaks, b);
    }
    Emit16(out, biff::kDefColWidth, 8);
    for (const auto& [col, width] : sheet.colWidths_) {
      Body b;
      // First and last column of the range are the same: one record for each column with a width.
      b.U16(static_cast<uint16_t>(col));
      b.U16(static_cast<uint16_t>(col));
      b.U16(width);
      b.U16(kDefaultCellXf);
      b.U16(0x0002);  // width set by the user
      b.U16(0);
      Emit(out, biff::kColInfo, b);
    }
    // The used range covers rows kept only for their height (a report's trailing empty lines).
    int rows = sheet.RowCount();
    if (!sheet.rowHeights_.empty()) rows = std::max(rows, sheet.rowHeights_.rbegin()->first + 1);
    const int cols = sheet.ColumnCount();
    {
      Body b;
      b.U32(0);
      // The end values are exclusive, one past the last used row and column, so an empty sheet
      // gives 0 and 0.
      b.U32(static_cast<uint32_t>(rows));
      b.U16(0);
      b.U16(static_cast<uint16_t>(cols));
      b.U16(0);
      Emit(out, biff::kDimensions, b);
    }
    WriteRows(out, sheet);
    {
      Body b;
      // The additional 0x0600 bits mark the first sheet as selected and shown, in step with active
      // sheet 0 in WINDOW1.
      b.U16(first ? 0x06B6 : 0x00B6);
      b.U16(0);
      b.U16(0);
      b.U16(0x0040);
      b.U16(0);
      b.U16(0);
      b.U16(0);
      b.U32(0);
      Emit(out, biff::kWindow2, b);
    }
    // A record takes at most 1026 ranges, so 2000 merges become one record of 1026 and one of 974.
    for (size_t at = 0; at < sheet.merges_.size(); at += 1026) {
      const size_t n = std::min<size_t>(1026, sheet.merges_.size() - at);
      Body b;
      b.U16(static_cast<uint16_t>(n));
      for (size_t k = at; k < at + n; ++k) {
        const auto& m = sheet.merges_[k];
        b.U16(static_cast<uint16_t>(m.r1));
        b.U16(static_cast<uint16_t>(m.r2));
        b.U16(static_cast<uint16_t>(m.c1));
        b.U16(static_cast<uint16_t>(m.c2));
      }
      Emit(out, biff::kMergedCells, b);
    }
    Emit(out, biff::kEof);
  }

  // Rows in blocks of 32: the ROW records of the block, then its cells.
  void WriteRows(QByteArray& out, const XlsSheet& sheet) {
    // Joins rows that have cells with rows that have only a height; the set sorts them and removes
    // duplicates.
    std::set<int> rowSet;
    for (const auto& [key, cell] : sheet.cells_) rowSet.insert(static_cast<int>(key >> 8));
    for (const auto& [row, h] : sheet.rowHeights_) rowSet.insert(row);
    std::vector<int> rows(rowSet.begin(), rowSet.end());
    // Advances through all blocks without restarting, so each cell is written once, after the ROW
    // record of its row.
    auto cellIt = sheet.cells_.begin();
    for (size_t blockStart = 0; blockStart < rows.size(); blockStart += 32) {
      const size_t blockEnd = std::min(rows.size(), blockStart + 32);
      for (size_t i = blockStart; i < blockEnd; ++i) {
        const int row = rows[i];
        // The two bounds enclose the row's cells. Cells in columns 2 and 4 of row 5 have keys 1282
        // and 1284, giving a first column of 2 and an exclusive end of 5.
        auto first = sheet.cells_.lower_bound(static_cast<uint32_t>(row) << 8);
        auto last = sheet.cells_.lower_bound(static_cast<uint32_t>(row + 1) << 8);
        const int colMic = first == last ? 0 : static_cast<int>(first->first & 0xFF);
        const int colMac = first == last ? 0 : static_cast<int>(std::prev(last)->first & 0xFF) + 1;
        auto height = sheet.rowHeights_.find(row);
        Body b;
        b.U16(static_cast<uint16_t>(row));
        b.U16(static_cast<uint16_t>(colMic));
        b.U16(static_cast<uint16_t>(colMac));
        b.U16(height == sheet.rowHeights_.end() ? kDefaultRowHeight : height->second);
        b.U16(0);
        b.U16(0);
        // The additional 0x0040 marks a height set explicitly, so that readers keep it instead of
        // fitting the row to its text.
        b.U16(height == sheet.rowHeights_.end() ? 0x0100 : 0x0140);
        b.U16(kDefaultCellXf);
        Emit(out, biff::kRow, b);
      }
      // The block ends where the next block's first row begins. Blocks count rows that are
      // present, not row numbers: with rows 0 to 39 the first block ends before key 32 * 256 =
      // 8192.
      const uint32_t endKey = blockEnd < rows.size() ? static_cast<uint32_t>(rows[blockEnd]) << 8 : UINT32_MAX;
      for (; cellIt != sheet.cells_.end() && cellIt->first < endKey; ++cellIt)
        WriteCell(out, cellIt->first, cellIt->second);
    }
  }

  void WriteCell(QByteArray& out, uint32_t key, const XlsSheet::Cell& cell) {
    Body b;
    // Row, column and XF index open every cell record; what follows depends on the kind.
    b.U16(static_cast<uint16_t>(key >> 8));
    b.U16(static_cast<uint16_t>(key & 0xFF));
    b.U16(static_cast<uint16_t>(kFirstOwnXf + cell.style));
    uint32_t rk = 0;
    switch (cell.kind) {
      case XlsSheet::Kind::Blank: Emit(out, biff::kBlank, b); break;
      case XlsSheet::Kind::Boolean:
        b.U8(cell.number != 0 ? 1 : 0);
        b.U8(0);  // a truth value, not an error
        Emit(out, biff::kBoolErr, b);
        break;
      case XlsSheet::Kind::Text:
        b.U32(static_cast<uint32_t>(cell.text));
        Emit(out, biff::kLabelSst, b);
        break;
      case XlsSheet::Kind::Decimal:
      case XlsSheet::Kind::Number:
        // RK takes 4 bytes instead of 8. A Decimal is tested on its exact raw value, so 12.34
        // qualifies; a plain double qualifies only as a whole number.
        if (cell.kind == XlsSheet::Kind::Decimal ? RkFromRaw(cell.raw, &rk) : RkFromDouble(cell.number, &rk)) {
          b.U32(rk);
          Emit(out, biff::kRk, b);
        } else {
          b.F64(cell.number);
          Emit(out, biff::kNumber, b);
        }
        break;
    }
  }

  const XlsWorkbook& book_;
  std::vector<QString> formats_;
  std::vector<FontKey> fonts_;
  Palette palette_;
};

QByteArray XlsWorkbook::WorkbookStream() const { return XlsBiffWriter(*this).Build(); }

bool XlsWorkbook::Save(const QString& fileName, QString* error) const {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  // These checks come before anything is built, so a refused workbook leaves the target file
  // untouched.
  if (sheets_.empty()) return fail(u"工作簿没有工作表"_s);
  for (const auto& sheet : sheets_)
    if (sheet->overflow_)
      return fail(
          u"工作表“%1”超出了xls文件的行列范围（%2行，%3列）"_s.arg(sheet->Name()).arg(kXlsMaxRows).arg(kXlsMaxCols));
  const QByteArray stream = WorkbookStream();

  const QByteArray file = CompoundFileBytes("Workbook", stream);
  // An empty result is taken as failure to build the container and is reported before any writing.
  if (file.isEmpty()) return fail(u"生成xls文件内容失败"_s);

  QString why;
  if (!SafeWriteFile(fileName, file, &why)) return fail(why);
  return true;
}
