/*
 * Checks and scans the workbook stream of an .xls file, and wraps such a stream in a compound file
 * again. ScanWorkbookFile takes the stream out of its container and hands BIFF8 to
 * ScanWorkbookStream, while a BIFF5 stream gets the structural check alone. ScanWorkbookStream
 * runs that check first, then reads the workbook globals, then walks the sheets for formula,
 * boolean and error results. The globals must come before the sheets, because they decide which
 * numbers are dates. Records are views into the caller's bytes, which must outlive them.
 */
#include "core/xls/workbookstream.h"

#include "core/fileio/safefile.h"
#include "core/xls/biffrecords.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// 1 GiB. Reader keeps sizes and offsets in int, which this limit leaves well within range.
constexpr gsf_off_t kMaxStreamSize = gsf_off_t{1} << 30;

// A view of one record, owning nothing. For a record at offset 100 with a body of 8 bytes, data
// points at offset 104 and next is 112.
struct Record {
  uint16_t type = 0;
  const uint8_t* data = nullptr;
  int size = 0;
  int next = 0;  // offset of the following record
};

class Reader {
 public:
  explicit Reader(const QByteArray& stream)
      : p_(reinterpret_cast<const uint8_t*>(stream.constData())), size_(static_cast<int>(stream.size())) {}

  // Gives nothing when the header or the body would pass the end, so callers see truncation and a
  // normal end alike. The sums are 64-bit because pos may be close to the int limit.
  std::optional<Record> At(int pos) const {
    if (pos < 0 || int64_t{pos} + 4 > size_) return std::nullopt;
    Record r;
    r.type = static_cast<uint16_t>(p_[pos] | p_[pos + 1] << 8);
    r.size = p_[pos + 2] | p_[pos + 3] << 8;
    if (int64_t{pos} + 4 + r.size > size_) return std::nullopt;
    r.data = p_ + pos + 4;
    r.next = pos + 4 + r.size;
    return r;
  }

 private:
  const uint8_t* p_;
  int size_;
};

// Little-endian, put together byte by byte, so p may be unaligned. The caller must already have
// checked that the bytes exist.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) { return U16(p) | static_cast<uint32_t>(U16(p + 2)) << 16; }

// Characters of an XLUnicodeString body spread over a record and its CONTINUE records; each
// continuation starts with its own width flag.
class Segments {
 public:
  void Add(const uint8_t* data, int size) { parts_.push_back({data, size}); }
  // Reads `count` characters starting at byte `offset` of the first part, `wide` being the flag
  // that applies there.
  QString Chars(int offset, int count, bool wide) const {
    QString out;
    size_t part = 0;
    int at = offset;
    while (count > 0 && part < parts_.size()) {
      const auto& [data, size] = parts_[part];
      const int step = wide ? 2 : 1;
      // A wide character needs both its bytes in the same part; an odd byte left at the end is
      // passed over.
      while (count > 0 && at + step <= size) {
        out.append(QChar(wide ? U16(data + at) : data[at]));
        at += step;
        --count;
      }
      if (count == 0) break;
      // When the parts run out, the text read so far is returned, shorter than `count`.
      if (++part >= parts_.size()) break;
      if (parts_[part].second < 1) break;
      // The width can change in mid-text: it may start with one byte per character and go on with
      // two. The flag takes byte 0, so characters resume at byte 1.
      wide = parts_[part].first[0] & 0x01;
      at = 1;
    }
    return out;
  }

 private:
  std::vector<std::pair<const uint8_t*, int>> parts_;
};

QString ErrorName(uint8_t code) {
  switch (code) {
    case 0x00: return u"#NULL!"_s;
    case 0x07: return u"#DIV/0!"_s;
    case 0x0F: return u"#VALUE!"_s;
    case 0x17: return u"#REF!"_s;
    case 0x1D: return u"#NAME?"_s;
    case 0x24: return u"#NUM!"_s;
    case 0x2A: return u"#N/A"_s;
    default: return u"#ERR!"_s;
  }
}

// Applies to ids the file doesn't define itself. 14 to 22 and 45 to 47 are the common date and
// time formats; 27 to 36 and 50 to 58 belong to East Asian locales.
bool IsBuiltInDateFormat(int id) {
  return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// A format code shows a date or time when, outside quoted text, escapes and [colour] parts,
// it holds y, m, d, h or s.
bool IsDateFormatCode(const QString& code) {
  bool quoted = false;
  for (qsizetype i = 0; i < code.size(); ++i) {
    const QChar c = code[i];
    if (quoted) {
      if (c == u'"') quoted = false;
      continue;
    }
    if (c == u'"') {
      quoted = true;
    } else if (c == u'\\' || c == u'_' || c == u'*') {
      // The next character is a literal, a padding width or a fill character, so the d in \d does
      // not count as a day.
      ++i;
    } else if (c == u'[') {
      const qsizetype end = code.indexOf(u']', i);
      if (end < 0) return false;
      const QString inner = code.mid(i + 1, end - i - 1).toLower();
      // The bracket must hold one letter repeated: [hh] is elapsed hours, while [Magenta] starts
      // with m but has only one m in seven letters and is skipped as a colour.
      if (!inner.isEmpty() && (inner[0] == u'h' || inner[0] == u'm' || inner[0] == u's') &&
          inner.count(inner[0]) == inner.size())
        return true;  // elapsed time
      i = end;
    } else if (c == u';') {
      break;  // the first section decides
    } else {
      const QChar l = c.toLower();
      if (l == u'y' || l == u'm' || l == u'd' || l == u'h' || l == u's') return true;
    }
  }
  return false;
}

// 3.0 becomes a date, 0.25 a time and 3.25 a date with time. The whole-number test comes first, so
// 0 counts as a date, not a time. A serial that gives no valid date stays a number.
XlsValue DateValue(double serial, bool date1904) {
  const QDateTime dt = XlsDateTimeFromSerial(serial, date1904);
  if (!dt.isValid()) return XlsValue::Of(XlsValueType::Number, serial);
  XlsValue v = XlsValue::Of(XlsValueType::DateTime, serial);
  v.dateTime = dt;
  if (serial == std::floor(serial)) v.type = XlsValueType::Date;
  else if (serial < 1) v.type = XlsValueType::Time;
  return v;
}

// Walks the shared-string table (SST body and its CONTINUE bodies) and returns the most records
// one string's characters touch; stops at malformed data and sets `malformed`.
int SharedStringRecords(const std::vector<std::pair<const uint8_t*, int>>& parts, bool* malformed,
                        bool* emptyString = nullptr) {
  auto bad = [&] { *malformed = true; };
  if (parts.empty() || parts[0].second < 8) {
    bad();
    return 0;
  }
  // The first four bytes count the uses in cells, the next four the distinct strings; only the
  // second number says how many entries follow.
  const uint32_t count = U32(parts[0].first + 4);
  size_t seg = 0;
  int off = 8;
  int most = 0;
  // Moves over formatting and extension data, which runs on at byte 0 of the next part. Only split
  // characters have a width flag there.
  auto skip = [&](int64_t n) {
    while (n > 0 && seg < parts.size()) {
      const int avail = parts[seg].second - off;
      if (n <= avail) {
        off += static_cast<int>(n);
        return true;
      }
      n -= avail;
      ++seg;
      off = 0;
    }
    return n == 0;
  };
  for (uint32_t i = 0; i < count; ++i) {
    // The previous string ended exactly at the end of its part, so this one starts at byte 0 of
    // the next, with no width flag before it.
    if (seg < parts.size() && off >= parts[seg].second) {
      ++seg;
      off = 0;
    }
    // The character count and flags, 3 bytes, must lie together in one part.
    if (seg >= parts.size() || off + 3 > parts[seg].second) {
      bad();
      break;
    }
    const uint8_t* p = parts[seg].first;
    const size_t firstSeg = seg;
    int chars = U16(p + off);
    if (chars == 0 && emptyString) *emptyString = true;
    const uint8_t flags = p[off + 2];
    off += 3;
    int runs = 0;
    uint32_t ext = 0;
    if (flags & 0x08) {
      if (off + 2 > parts[seg].second) {
        bad();
        break;
      }
      runs = U16(p + off);
      off += 2;
    }
    if (flags & 0x04) {
      if (off + 4 > parts[seg].second) {
        bad();
        break;
      }
      ext = U32(p + off);
      off += 4;
    }
    bool wide = flags & 0x01;
    while (chars > 0) {
      const int width = wide ? 2 : 1;
      // Only whole characters are taken: with 5 wide characters to go and 7 bytes left, 3 are
      // taken here and 2 from the next part.
      const int take = std::min(chars, (parts[seg].second - off) / width);
      off += take * width;
      chars -= take;
      if (chars == 0) break;
      if (++seg >= parts.size() || parts[seg].second < 1) {
        bad();
        return std::max(most, static_cast<int>(seg - firstSeg));
      }
      wide = parts[seg].first[0] & 0x01;
      off = 1;
    }
    // Counted before the trailing data is skipped, so only characters matter: a string within one
    // part gives 1, one split once gives 2.
    most = std::max(most, static_cast<int>(seg - firstSeg) + 1);
    // Each formatting run takes 4 bytes. The sum is 64-bit because ext alone can fill 32 bits.
    if (!skip(int64_t{runs} * 4 + ext)) {
      bad();
      break;
    }
  }
  return most;
}

// Record-by-record checks of a whole stream against the lengths and counts FreeXL trusts.
class StreamChecker {
 public:
  explicit StreamChecker(const QByteArray& stream)
      : p_(reinterpret_cast<const uint8_t*>(stream.constData())), size_(stream.size()) {}

  // Returns an empty text when the stream passes, otherwise a message about the first problem met.
  // Each body is known to lie inside the stream before Record looks at it.
  QString Run() {
    if (size_ < 12 || U16(p_) != biff::kBof) return u"数据流不以BOF记录开始"_s;
    const int firstLen = U16(p_ + 2);
    const uint16_t version = U16(p_ + 4);
    if (firstLen < 8 || 4 + firstLen > size_ || (version != 0x0600 && version != 0x0500)) return u"BOF记录无效"_s;
    b8_ = version == 0x0600;
    const int maxBody = b8_ ? 8224 : 2080;
    for (int64_t pos = 0; pos < size_;) {
      // Zero padding passes: four zero bytes read as a record of type 0 and length 0, which Record
      // accepts, and up to three zeros left over end the walk here.
      if (size_ - pos < 4) {
        if (std::any_of(p_ + pos, p_ + size_, [](uint8_t b) { return b != 0; })) return u"数据流末尾有残缺的记录头"_s;
        break;
      }
      const uint16_t type = U16(p_ + pos);
      const int len = U16(p_ + pos + 2);
      if (len > maxBody)
        return u"第%1字节处的记录（0x%2）长度%3超过上限%4"_s.arg(pos)
            .arg(type, 4, 16, QChar(u'0'))
            .arg(len)
            .arg(maxBody);
      if (pos + 4 + len > size_)
        return u"第%1字节处的记录（0x%2）长度%3超出数据流"_s.arg(pos).arg(type, 4, 16, QChar(u'0')).arg(len);
      // The string table is complete only when something other than CONTINUE arrives, so it is
      // judged here, before that record is handled. A non-empty sst_ means the table is still
      // being gathered.
      if (type != biff::kContinue && !sst_.empty()) {
        if (QString why = EndSst(); !why.isEmpty()) return why;
      }
      QString why = Record(pos, type, p_ + pos + 4, len);
      // After FILEPASS the closing checks are skipped too, since encrypted bodies can't be judged;
      // `why` is empty then.
      if (stop_) return why;
      if (!why.isEmpty()) return u"第%1字节处的记录（0x%2）："_s.arg(pos).arg(type, 4, 16, QChar(u'0')) + why;
      pos += 4 + len;
    }
    if (!sst_.empty()) {
      if (QString why = EndSst(); !why.isEmpty()) return why;
    }
    // The stream may end without an EOF record, so a sheet still open gets its check here.
    if (inSheet_) {
      if (QString why = EndSheet(); !why.isEmpty()) return why;
    }
    // Has to wait until the walk is done, since sheet entries come before the BOF records they
    // point to.
    for (uint32_t at : sheetOffsets_)
      if (!bofAt_.count(at)) return u"工作表位置%1不是BOF记录"_s.arg(at);
    return {};
  }

 private:
  // Whether an XLUnicodeString (BIFF8) or byte string (BIFF5) of `chars` characters starting at
  // `at` (BIFF8: at its option byte) lies within the record.
  bool TextFits(int at, int chars, const uint8_t* d, int len) const {
    if (!b8_) return at + chars <= len;
    if (at + 1 > len) return false;
    // The option byte counts as well: 10 wide characters at offset 7 need a record of 7 + 1 + 20 =
    // 28 bytes.
    return at + 1 + chars * ((d[at] & 0x01) ? 2 : 1) <= len;
  }

  QString Cell(int64_t row, int64_t col) {
    if (col >= 256) return u"列号%1超出范围"_s.arg(col);
    // Cells in a nested substream are checked for range but don't add to the extent of the sheet
    // around them.
    if (inSheet_ && depth_ == 1) {
      maxRow_ = std::max(maxRow_, row);
      maxCol_ = std::max(maxCol_, col);
      ++records_;
    }
    return {};
  }

  QString Record(int64_t pos, uint16_t type, const uint8_t* d, int len) {
    auto tooShort = [&] { return u"长度%1不足"_s.arg(len); };
    switch (type) {
      case biff::kBof:
        if (len < 8) return tooShort();
        bofAt_.insert(static_cast<uint32_t>(std::min<int64_t>(pos, UINT32_MAX)));
        // Only an outermost BOF resets the sheet's figures; a nested one leaves them as they are.
        // Type 0x0010 is a worksheet, so the globals and chart sheets are not measured.
        if (++depth_ == 1) {
          inSheet_ = U16(d + 2) == 0x0010;
          dimSeen_ = false;
          maxRow_ = maxCol_ = -1;
          records_ = 0;
        }
        return {};
      case biff::kEof:
        if (depth_ == 1 && inSheet_) {
          if (QString why = EndSheet(); !why.isEmpty()) return why;
          inSheet_ = false;
        }
        // A stray EOF leaves the depth at 0, so the next BOF still counts as outermost.
        depth_ = std::max(0, depth_ - 1);
        return {};
      case biff::kFilePass:
        stop_ = true;  // the rest is encrypted
        return {};
      case biff::kSst:
        if (!b8_) return {};
        if (haveSst_) return u"第二个共享字符串表"_s;
        haveSst_ = true;
        if (len < 8) return u"共享字符串表已损坏"_s;
        sstCount_ = U32(d + 4);
        sst_.emplace_back(d, len);
        return {};
      case biff::kContinue:
        if (!sst_.empty()) sst_.emplace_back(d, len);
        return {};
      case biff::kBoundSheet:
        if (len < (b8_ ? 8 : 7) || !TextFits(7, d[6], d, len)) return u"工作表名称超出记录"_s;
        sheetOffsets_.push_back(U32(d));
        return {};
      case biff::kFormat:
        if (b8_ ? (len < 5 || !TextFits(4, U16(d + 2), d, len)) : (len < 3 || !TextFits(3, d[2], d, len)))
          return u"数字格式文本超出记录"_s;
        return {};
      case biff::kXf: return len < (b8_ ? 20 : 16) ? tooShort() : QString();
      case biff::kDimensions: {
        if (len < (b8_ ? 14 : 10)) return tooShort();
        // Row bounds take 4 bytes in BIFF8 and 2 in BIFF5. The upper bounds are one past the last
        // row and column, which is why 65536 and 256 themselves are allowed.
        const int64_t rMic = b8_ ? U32(d) : U16(d), rMac = b8_ ? U32(d + 4) : U16(d + 2);
        const int at = b8_ ? 8 : 4;
        const int64_t cMic = U16(d + at), cMac = U16(d + at + 2);
        if (rMac > 65536 || cMac > 256 || rMic > rMac || cMic > cMac)
          return u"工作表范围无效（%1行，%2列）"_s.arg(rMac).arg(cMac);
        if (inSheet_ && depth_ == 1) {
          dimSeen_ = true;
          dimRows_ = rMac;
          dimCols_ = cMac;
        }
        return {};
      }
      case biff::kRow:
        if (len < 16) return tooShort();
        if (inSheet_ && depth_ == 1) {
          maxRow_ = std::max<int64_t>(maxRow_, U16(d));
          // The field is one past the last column, so 5 stands for index 4; the cap keeps the
          // index at 255 or less. A row without cells still raises maxRow_.
          if (U16(d + 4) > 0) maxCol_ = std::max<int64_t>(maxCol_, std::min<int>(U16(d + 4), 256) - 1);
          ++records_;
        }
        return {};
      case biff::kLabel:
      case biff::kRString:
        if (len < (b8_ ? 9 : 8) || !TextFits(8, U16(d + 6), d, len)) return u"单元格文本超出记录"_s;
        return Cell(U16(d), U16(d + 2));
      case biff::kLabelSst:
        if (len < 10) return tooShort();
        // The table must come earlier in the stream than the cells that use it.
        if (!haveSst_ || U32(d + 6) >= sstCount_)
          return u"共享字符串索引%1超出共享字符串表（%2个）"_s.arg(U32(d + 6)).arg(sstCount_);
        return Cell(U16(d), U16(d + 2));
      case biff::kNumber: return len < 14 ? tooShort() : Cell(U16(d), U16(d + 2));
      case biff::kRk: return len < 10 ? tooShort() : Cell(U16(d), U16(d + 2));
      case biff::kBlank: return len < 6 ? tooShort() : Cell(U16(d), U16(d + 2));
      case biff::kBoolErr: return len < 8 ? tooShort() : Cell(U16(d), U16(d + 2));
      case biff::kFormula: return len < 20 ? tooShort() : Cell(U16(d), U16(d + 2));
      case biff::kMulRk:
      case biff::kMulBlank: {
        // One item is a 2-byte format index, plus a 4-byte number in MULRK. Row, first column and
        // last column add 6 bytes, so a MULRK for columns 2 to 4 has 6 + 3 * 6 = 24 bytes.
        const int item = type == biff::kMulRk ? 6 : 2;
        if (len < 6 + item || (len - 6) % item != 0) return tooShort();
        const int first = U16(d + 2), last = U16(d + len - 2);
        if (last < first || last - first + 1 != (len - 6) / item)
          return u"列%1到%2与记录长度不符"_s.arg(first).arg(last);
        // The last column is the highest, so checking it covers the run. The whole run adds one to
        // records_.
        return Cell(U16(d), last);
      }
      default: return {};
    }
  }

  QString EndSst() {
    bool malformed = false, empty = false;
    const int records = SharedStringRecords(sst_, &malformed, &empty);
    // Emptied on every outcome, so that later CONTINUE records are not taken for table data.
    sst_.clear();
    if (malformed) return u"共享字符串表已损坏"_s;
    if (records > 2) return u"共享字符串跨越%1个记录"_s.arg(records);
    if (empty) return u"共享字符串表含有空文本"_s;
    return {};
  }

  // FreeXL allocates the declared area of a sheet: past a budget, the cells must reach it.
  QString EndSheet() {
    if (!dimSeen_) return {};
    const int64_t declared = dimRows_ * dimCols_;
    if (declared <= kXlsUnbackedCellBudget) return {};
    // Each record can back up to 4096 declared cells: past the budget, an area of 8,192,000 cells
    // needs at least 2000 records, besides reaching the last row and column.
    if (dimRows_ > maxRow_ + 1 || dimCols_ > maxCol_ + 1 || records_ * 4096 < declared)
      return u"工作表声明%1行%2列，单元格记录只到%3行%4列（%5个）"_s.arg(dimRows_)
          .arg(dimCols_)
          .arg(maxRow_ + 1)
          .arg(maxCol_ + 1)
          .arg(records_);
    return {};
  }

  const uint8_t* p_;
  int64_t size_;
  bool b8_ = true;
  bool stop_ = false;
  int depth_ = 0;
  bool inSheet_ = false;
  bool dimSeen_ = false;
  int64_t dimRows_ = 0, dimCols_ = 0;
  // -1 means nothing seen yet, so that adding 1 gives an extent of 0.
  int64_t maxRow_ = -1, maxCol_ = -1, records_ = 0;
  bool haveSst_ = false;
  uint32_t sstCount_ = 0;
  std::vector<std::pair<const uint8_t*, int>> sst_;
  std::vector<uint32_t> sheetOffsets_;
  std::set<uint32_t> bofAt_;
};

}  // namespace

QString WorkbookStreamDamage(const QByteArray& stream) { return StreamChecker(stream).Run(); }

// Matches the exact name, case included, and gives null if there is none. The pointer goes into
// `sheets` and lasts only until that list changes.
const XlsStreamScan::Sheet* XlsStreamScan::FindSheet(const QString& name) const {
  for (const auto& s : sheets)
    if (s.name == name) return &s;
  return nullptr;
}

XlsStreamScan ScanWorkbookStream(const QByteArray& stream) {
  XlsStreamScan scan;
  Reader reader(stream);
  auto bof = reader.At(0);
  if (!bof || bof->type != biff::kBof || bof->size < 4 || U16(bof->data) != 0x0600) return scan;
  scan.hasWorkbook = true;
  // Damage is noted but does not stop the scan, so the reads below check record sizes for
  // themselves.
  scan.damage = WorkbookStreamDamage(stream);

  std::map<int, QString> formats;
  std::vector<uint16_t> xfFormats;
  std::vector<uint32_t> sheetOffsets;
  for (int pos = bof->next;;) {
    auto r = reader.At(pos);
    if (!r || r->type == biff::kEof) break;
    pos = r->next;
    switch (r->type) {
      case biff::kFilePass: scan.encrypted = true; return scan;
      case biff::kSst: {
        std::vector<std::pair<const uint8_t*, int>> parts{{r->data, r->size}};
        // Looks ahead without moving pos; the outer loop meets the same CONTINUE records again and
        // ignores them.
        for (auto c = reader.At(r->next); c && c->type == biff::kContinue; c = reader.At(c->next))
          parts.emplace_back(c->data, c->size);
        scan.sharedStringRecords = SharedStringRecords(parts, &scan.sharedStringsMalformed);
        break;
      }
      case biff::kDateMode:
        if (r->size >= 2) scan.date1904 = U16(r->data) == 1;
        break;
      case biff::kFormat:
        if (r->size >= 5) {
          Segments s;
          s.Add(r->data, r->size);
          // Keyed by format id. The id is at byte 0, the character count at 2, the width flag at 4
          // and the text at 5.
          formats[U16(r->data)] = s.Chars(5, U16(r->data + 2), r->data[4] & 0x01);
        }
        break;
      case biff::kXf:
        // Kept in file order, because a cell refers to its XF by position.
        if (r->size >= 4) xfFormats.push_back(U16(r->data + 2));
        break;
      case biff::kBoundSheet:
        if (r->size >= 8) {
          XlsStreamScan::Sheet sheet;
          sheet.kind = r->data[5];
          Segments s;
          s.Add(r->data, r->size);
          sheet.name = s.Chars(8, r->data[6], r->data[7] & 0x01);
          scan.sheets.push_back(std::move(sheet));
          // Runs parallel to scan.sheets, so the two lists must grow together: the sheet pass uses
          // one index for both.
          sheetOffsets.push_back(U32(r->data));
        }
        break;
      default: break;
    }
  }

  auto isDateXf = [&](int xf) {
    if (xf < 0 || xf >= static_cast<int>(xfFormats.size())) return false;
    const int id = xfFormats[xf];
    auto f = formats.find(id);
    // A format the file defines wins over the built-in meaning of the same id.
    if (f != formats.end()) return IsDateFormatCode(f->second);
    return IsBuiltInDateFormat(id);
  };

  // A well-formed workbook visits every record of its sheets once; a crafted one whose sheet entries
  // overlap would make this pass quadratic, so the visits are capped at what the stream can hold.
  qint64 visitsLeft = stream.size() / 4 + 1024;
  for (size_t i = 0; i < scan.sheets.size() && visitsLeft > 0; ++i) {
    auto& sheet = scan.sheets[i];
    // The clamp keeps a huge offset from turning negative in the cast; At then finds nothing there
    // and the sheet is skipped.
    auto first = reader.At(static_cast<int>(std::min<uint32_t>(sheetOffsets[i], INT32_MAX)));
    if (!first || first->type != biff::kBof) continue;
    int depth = 1;
    // Key of the latest formula cell whose text is still to come in a STRING record.
    std::optional<uint32_t> pendingString;
    for (int pos = first->next; depth > 0 && visitsLeft-- > 0;) {
      auto r = reader.At(pos);
      if (!r) break;
      pos = r->next;
      if (r->type == biff::kBof) {
        ++depth;
        continue;
      }
      if (r->type == biff::kEof) {
        --depth;
        continue;
      }
      if (depth != 1) continue;
      if (r->type == biff::kFormula && r->size >= 20) {
        // Row in the high half, column in the low: row 2, column 3 gives 0x00020003.
        const uint32_t key = static_cast<uint32_t>(U16(r->data)) << 16 | U16(r->data + 2);
        const int xf = U16(r->data + 4);
        const uint8_t* res = r->data + 6;
        pendingString.reset();
        // 0xFFFF in the top two of the eight result bytes marks a result that is no number: byte 0
        // then tells the kind and byte 2 holds the boolean or error code.
        if (U16(res + 6) == 0xFFFF) {
          switch (res[0]) {
            case 0:
              pendingString = key;
              // Stored at once, so the cell is an empty text even if no STRING record follows.
              sheet.cells[key] = XlsValue::OfText(QString());
              break;
            case 1: sheet.cells[key] = XlsValue::Of(XlsValueType::Boolean, res[2] ? 1 : 0); break;
            case 2: {
              XlsValue v;
              v.type = XlsValueType::Error;
              v.text = ErrorName(res[2]);
              sheet.cells[key] = v;
              break;
            }
            case 3: sheet.cells[key] = XlsValue::OfText(QString()); break;
            default: sheet.cells[key] = XlsValue{}; break;
          }
        } else {
          double d;
          std::memcpy(&d, res, 8);
          if (!std::isfinite(d)) sheet.cells[key] = XlsValue{};
          else if (isDateXf(xf)) sheet.cells[key] = DateValue(d, scan.date1904);
          else sheet.cells[key] = XlsValue::Of(XlsValueType::Number, d);
        }
      } else if (r->type == biff::kBoolErr && r->size >= 8) {
        const uint32_t key = static_cast<uint32_t>(U16(r->data)) << 16 | U16(r->data + 2);
        // Byte 7 tells whether byte 6 is an error code or a boolean.
        if (r->data[7]) {
          XlsValue v;
          v.type = XlsValueType::Error;
          v.text = ErrorName(r->data[6]);
          sheet.cells[key] = v;
        } else {
          sheet.cells[key] = XlsValue::Of(XlsValueType::Boolean, r->data[6] ? 1 : 0);
        }
        pendingString.reset();
      } else if (r->type == biff::kString && pendingString) {
        if (r->size >= 3) {
          Segments s;
          s.Add(r->data, r->size);
          // All continuations are gathered before decoding, since the text may be split at any
          // character.
          for (int at = r->next;;) {
            auto c = reader.At(at);
            if (!c || c->type != biff::kContinue) break;
            s.Add(c->data, c->size);
            at = c->next;
          }
          sheet.cells[*pendingString] = XlsValue::OfText(s.Chars(3, U16(r->data), r->data[2] & 0x01));
        }
        pendingString.reset();
      } else if (r->type != biff::kShrFmla && r->type != 0x0221 /* ARRAY */ && r->type != 0x0236 /* TABLE */ &&
                 r->type != biff::kContinue) {
        // Shared formula, array, table and CONTINUE records may stand between a formula and its
        // text. Anything else ends the wait, so that a later STRING is not given to the wrong
        // cell.
        pendingString.reset();
      }
    }
  }
  return scan;
}

namespace {

// libgsf reports damaged compound files as GLib criticals on stderr; the caller already gets a
// clear error, so they are dropped.
void QuietMsoleCriticals() {
  // The static's initialiser runs once per process, so repeated scans don't pile up handlers.
  static const bool installed = [] {
    g_log_set_handler(
        "libgsf:msole", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
        [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    return true;
  }();
  (void)installed;
}

}  // namespace

// compoundFile stays false when the file can't be opened or is no compound file. streamOut is
// written only after the whole stream has been read.
XlsStreamScan ScanWorkbookFile(const QString& fileName, QByteArray* streamOut) {
  XlsStreamScan scan;
  gsf_init();
  QuietMsoleCriticals();
  GError* err = nullptr;
  const QByteArray path = QFile::encodeName(fileName);
  GsfInput* input = gsf_input_stdio_new(path.constData(), &err);
  if (!input) {
    if (err) g_error_free(err);
    return scan;
  }
  GsfInfile* ole = gsf_infile_msole_new(input, &err);
  // The container holds its own reference to the input, so ours is dropped here whether or not it
  // opened.
  g_object_unref(input);
  if (!ole) {
    if (err) g_error_free(err);
    return scan;
  }
  scan.compoundFile = true;
  bool biff5 = false;
  // The BIFF8 names are tried first, so a file holding both streams is read as BIFF8.
  GsfInput* wb = gsf_infile_child_by_name(ole, "Workbook");
  if (!wb) wb = gsf_infile_child_by_name(ole, "WORKBOOK");
  if (!wb) {
    wb = gsf_infile_child_by_name(ole, "Book");
    if (!wb) wb = gsf_infile_child_by_name(ole, "BOOK");
    biff5 = wb != nullptr;
  }
  if (wb) {
    const gsf_off_t size = gsf_input_size(wb);
    if (size > 0 && size <= kMaxStreamSize) {
      QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
      if (gsf_input_read(wb, static_cast<size_t>(size), reinterpret_cast<guint8*>(bytes.data()))) {
        if (biff5) {
          scan.biff5 = true;
          scan.damage = WorkbookStreamDamage(bytes);
          // The version sits at byte 4, after the BOF header. A mismatch is reported only if the
          // check found nothing else.
          if (bytes.size() >= 6 && U16(reinterpret_cast<const uint8_t*>(bytes.constData()) + 4) != 0x0500 &&
              scan.damage.isEmpty())
            scan.damage = u"BIFF版本与数据流名称不符"_s;
        } else {
          scan = ScanWorkbookStream(bytes);
        }
        // Set again because the BIFF8 branch replaced the whole scan.
        scan.compoundFile = true;
        if (streamOut) *streamOut = std::move(bytes);
      }
    }
    g_object_unref(wb);
  }
  g_object_unref(ole);
  return scan;
}

// Builds the container in memory with one stream in it; an empty result means that some step
// failed.
QByteArray CompoundFileBytes(const char* streamName, const QByteArray& stream) {
  gsf_init();
  GsfOutput* memory = gsf_output_memory_new();
  GsfOutfile* ole = gsf_outfile_msole_new(memory);
  GsfOutput* child = gsf_outfile_new_child(ole, streamName, FALSE);
  bool ok = child && gsf_output_write(child, static_cast<size_t>(stream.size()),
                                      reinterpret_cast<const guint8*>(stream.constData()));
  if (child) {
    // The close comes first in the condition, so the child is closed even after a failed write.
    ok = gsf_output_close(child) && ok;
    g_object_unref(child);
  }
  // Closing completes the container, so the bytes may be fetched only afterwards.
  ok = gsf_output_close(GSF_OUTPUT(ole)) && ok;
  g_object_unref(ole);
  QByteArray file;
  if (ok) {
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory));
    // Copies the bytes, since the buffer belongs to `memory` and goes with it.
    file = QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(gsf_output_size(memory)));
  }
  g_object_unref(memory);  // closed with the compound file
  return file;
}

bool WriteWorkbookCompound(const QString& fileName, const char* streamName, QByteArray stream) {
  // Compound files keep streams under 4096 bytes in a separate mini stream; padding avoids that. A
  // stream of 100 bytes gets 3996 zeros, which StreamChecker reads as empty records. `stream` is a
  // copy, so the caller's bytes keep their length.
  if (stream.size() < 4096) stream.append(4096 - stream.size(), '\0');
  const QByteArray file = CompoundFileBytes(streamName, stream);
  // If the container can't be built, nothing is written to fileName.
  return !file.isEmpty() && SafeWriteFile(fileName, file, nullptr);
}
