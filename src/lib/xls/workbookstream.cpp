/*
 * Scans a BIFF8 workbook stream for the cached results of formula cells, for boolean and error
 * cells, and for the state of the shared-string table. The file entry point unpacks the stream
 * from its compound file with libgsf and passes the bytes to the stream scan. That scan first
 * walks the workbook globals to collect date mode, number formats and sheet offsets, then walks
 * each sheet, which needs all of these. Records point into the byte array and must not outlive it.
 * Damaged data mostly ends a walk early, so a result may be partial.
 */
#include "lib/xls/workbookstream.h"

#include "lib/xls/biffrecords.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-utils.h>

#include <QFile>
#include <cmath>
#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// ScanWorkbookFile does not read larger streams. Offsets in this code are int, and 1 GiB stays
// well within that.
constexpr gsf_off_t kMaxStreamSize = gsf_off_t{1} << 30;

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

  // A record is a 2-byte type, a 2-byte length and the body, all little-endian. One at offset 100
  // with length 20 has its body at 104 and its successor at 124. A body that would run past the
  // end gives nullopt, which callers treat as the end of the walk.
  std::optional<Record> At(int pos) const {
    if (pos < 0 || pos + 4 > size_) return std::nullopt;
    Record r;
    r.type = static_cast<uint16_t>(p_[pos] | p_[pos + 1] << 8);
    r.size = p_[pos + 2] | p_[pos + 3] << 8;
    if (pos + 4 + r.size > size_) return std::nullopt;
    r.data = p_ + pos + 4;
    r.next = pos + 4 + r.size;
    return r;
  }

 private:
  const uint8_t* p_;
  int size_;
};

// Built byte by byte, so the result depends neither on the alignment of p nor on the byte order of
// the machine. The caller must have checked that the bytes exist.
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
      // A wide character is not split between records: with one byte left the inner loop stops and
      // reading goes on in the next part. If the parts run out, the result is shorter than count.
      while (count > 0 && at + step <= size) {
        out.append(QChar(wide ? U16(data + at) : data[at]));
        at += step;
        --count;
      }
      if (count == 0) break;
      if (++part >= parts_.size()) break;
      if (parts_[part].second < 1) break;
      wide = parts_[part].first[0] & 0x01;
      // Byte 0 of a continuation is the width flag just read, so the characters start at 1. A
      // string may thus switch between one and two bytes per character midway.
      at = 1;
    }
    return out;
  }

 private:
  std::vector<std::pair<const uint8_t*, int>> parts_;
};

QString ErrorName(uint8_t code) {
  switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    default: return QStringLiteral("#ERR!");
  }
}

// These ids have a fixed meaning and may be used without a FORMAT record, so they need a list of
// their own.
bool IsBuiltInDateFormat(int id) {
  return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// A format code shows a date or time when, outside quoted text, escapes and [colour] parts,
// it holds y, m, d, h or s.
bool IsDateFormatCode(const QString& code) {
  bool quoted = false;
  // For example "yyyy-mm-dd" is a date at its first letter, "#,##0.00" is not, and in 0"days" the
  // letters are quoted and do not count.
  for (qsizetype i = 0; i < code.size(); ++i) {
    const QChar c = code[i];
    if (quoted) {
      if (c == u'"') quoted = false;
      continue;
    }
    if (c == u'"') {
      quoted = true;
    } else if (c == u'\\' || c == u'_' || c == u'*') {
      // The character after a backslash, _ or * is a literal, a width or a fill character, never a
      // date part.
      ++i;
    } else if (c == u'[') {
      const qsizetype end = code.indexOf(u']', i);
      if (end < 0) return false;
      const QString inner = code.mid(i + 1, end - i - 1).toLower();
      // Only a run of one repeated letter counts, as in [h] or [mm]. [Red] fails the test and is
      // skipped up to its bracket.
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

XlsValue DateValue(double serial, bool date1904) {
  const QDateTime dt = XlsDateTimeFromSerial(serial, date1904);
  // A serial that cannot be turned into a date stays a plain number, so the value is not lost.
  if (!dt.isValid()) return XlsValue::Of(XlsValueType::Number, serial);
  XlsValue v = XlsValue::Of(XlsValueType::DateTime, serial);
  v.dateTime = dt;
  // 45000 becomes a Date, 0.5 a Time, and 45000.5 keeps both parts as DateTime.
  if (serial == std::floor(serial)) v.type = XlsValueType::Date;
  else if (serial < 1) v.type = XlsValueType::Time;
  return v;
}

// Walks the shared-string table (SST body and its CONTINUE bodies) and returns the most records
// one string's characters touch; stops at malformed data and sets `malformed`.
int SharedStringRecords(const std::vector<std::pair<const uint8_t*, int>>& parts, bool* malformed) {
  auto bad = [&] { *malformed = true; };
  if (parts.empty() || parts[0].second < 8) {
    bad();
    return 0;
  }
  // The first 8 bytes are two counters; the second is the number of strings stored in the table,
  // so they begin at offset 8.
  const uint32_t count = U32(parts[0].first + 4);
  size_t seg = 0;
  int off = 8;
  int most = 0;
  // Steps over formatting runs and extended data, which continue in the next record without a
  // width flag, unlike characters. Returns false if the table ends first.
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
    // A string that begins exactly at a record boundary has its own header there and no width flag
    // in front, hence offset 0 and not 1.
    if (seg < parts.size() && off >= parts[seg].second) {
      ++seg;
      off = 0;
    }
    if (seg >= parts.size() || off + 3 > parts[seg].second) {
      bad();
      break;
    }
    const uint8_t* p = parts[seg].first;
    const size_t firstSeg = seg;
    int chars = U16(p + off);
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
      // With 10 wide characters to go and 7 bytes left, 3 are taken here, the odd byte is passed
      // over and 7 remain for the next record.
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
    // Characters that start in part 2 and end in part 4 touch 3 records. Runs and extended data
    // are left out, as they are skipped afterwards.
    most = std::max(most, static_cast<int>(seg - firstSeg) + 1);
    // Each formatting run takes 4 bytes. The sum is 64-bit because ext alone can fill 32 bits.
    if (!skip(int64_t{runs} * 4 + ext)) {
      bad();
      break;
    }
  }
  return most;
}

}  // namespace

// The match is exact and the first one wins. The pointer goes into sheets, so it lasts only as
// long as that list is unchanged.
const XlsStreamScan::Sheet* XlsStreamScan::FindSheet(const QString& name) const {
  for (const auto& s : sheets)
    if (s.name == name) return &s;
  return nullptr;
}

XlsStreamScan ScanWorkbookStream(const QByteArray& stream) {
  XlsStreamScan scan;
  Reader reader(stream);
  auto bof = reader.At(0);
  // 0x0600 is the BIFF8 version number; the record layouts used below hold for that version, so
  // anything else returns with hasWorkbook false.
  if (!bof || bof->type != biff::kBof || bof->size < 4 || U16(bof->data) != 0x0600) return scan;
  scan.hasWorkbook = true;

  std::map<int, QString> formats;
  std::vector<uint16_t> xfFormats;
  std::vector<uint32_t> sheetOffsets;
  for (int pos = bof->next;;) {
    auto r = reader.At(pos);
    if (!r || r->type == biff::kEof) break;
    pos = r->next;
    switch (r->type) {
      // Record bodies after this one are encrypted, so reading on would only collect noise.
      case biff::kFilePass:
        scan.encrypted = true;
        return scan;
      case biff::kSst: {
        std::vector<std::pair<const uint8_t*, int>> parts{{r->data, r->size}};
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
          // The layout is format id at 0, character count at 2, width flag at 4 and text from 5. A
          // later record with the same id replaces the earlier one.
          formats[U16(r->data)] = s.Chars(5, U16(r->data + 2), r->data[4] & 0x01);
        }
        break;
      case biff::kXf:
        // Cells refer to XF records by position, so the order of this list is the index that
        // isDateXf looks up.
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
          // Pushed together with the sheet, so both lists share one index. The value is the stream
          // offset of the sheet's BOF record.
          sheetOffsets.push_back(U32(r->data));
        }
        break;
      default:
        break;
    }
  }

  auto isDateXf = [&](int xf) {
    if (xf < 0 || xf >= static_cast<int>(xfFormats.size())) return false;
    const int id = xfFormats[xf];
    auto f = formats.find(id);
    // A FORMAT record in the file takes precedence over the built-in meaning of the same id.
    if (f != formats.end()) return IsDateFormatCode(f->second);
    return IsBuiltInDateFormat(id);
  };

  // A well-formed workbook visits every record of its sheets once; a crafted one whose sheet entries
  // overlap would make this pass quadratic, so the visits are capped at what the stream can hold.
  qint64 visitsLeft = stream.size() / 4 + 1024;
  for (size_t i = 0; i < scan.sheets.size() && visitsLeft > 0; ++i) {
    auto& sheet = scan.sheets[i];
    auto first = reader.At(static_cast<int>(std::min<uint32_t>(sheetOffsets[i], INT32_MAX)));
    if (!first || first->type != biff::kBof) continue;
    int depth = 1;
    std::optional<uint32_t> pendingString;
    for (int pos = first->next; depth > 0 && visitsLeft-- > 0;) {
      auto r = reader.At(pos);
      if (!r) break;
      pos = r->next;
      if (r->type == biff::kBof) {
        // A nested BOF opens an embedded substream, such as a chart. Its records are passed over
        // until its EOF brings depth back to 1.
        ++depth;
        continue;
      }
      if (r->type == biff::kEof) {
        --depth;
        continue;
      }
      if (depth != 1) continue;
      if (r->type == biff::kFormula && r->size >= 20) {
        // Row in the upper half and column in the lower, both zero-based: row 2, column 3 gives
        // 0x00020003.
        const uint32_t key = static_cast<uint32_t>(U16(r->data)) << 16 | U16(r->data + 2);
        const int xf = U16(r->data + 4);
        const uint8_t* res = r->data + 6;
        pendingString.reset();
        // 0xFFFF in the top two bytes marks a result that is not a number. No finite double has
        // these bits, so no numeric result is mistaken for one.
        if (U16(res + 6) == 0xFFFF) {
          switch (res[0]) {
            case 0:
              // The text itself comes in a later STRING record. The cell starts out as empty text
              // and stays so if that record never arrives.
              pendingString = key;
              sheet.cells[key] = XlsValue::OfText(QString());
              break;
            case 1:
              sheet.cells[key] = XlsValue::Of(XlsValueType::Boolean, res[2] ? 1 : 0);
              break;
            case 2: {
              XlsValue v;
              v.type = XlsValueType::Error;
              v.text = ErrorName(res[2]);
              sheet.cells[key] = v;
              break;
            }
            case 3:
              sheet.cells[key] = XlsValue::OfText(QString());
              break;
            default:
              sheet.cells[key] = XlsValue{};
              break;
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
        // Byte 7 tells which kind byte 6 is: an error code or a truth value.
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
  // The static makes this run once per process; each further call to g_log_set_handler would add
  // another handler.
  static const bool installed = [] {
    g_log_set_handler("libgsf:msole", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                      [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    return true;
  }();
  (void)installed;
}

}  // namespace

// The result shows how far the scan got: compoundFile is false if the file could not be opened as
// a compound file, and hasWorkbook stays false if no readable BIFF8 stream was found inside.
XlsStreamScan ScanWorkbookFile(const QString& fileName) {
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
  // The compound file object holds its own reference to the input, so ours is released here
  // whether or not opening succeeded.
  g_object_unref(input);
  if (!ole) {
    if (err) g_error_free(err);
    return scan;
  }
  scan.compoundFile = true;
  GsfInput* wb = gsf_infile_child_by_name(ole, "Workbook");
  if (!wb) wb = gsf_infile_child_by_name(ole, "WORKBOOK");
  if (wb) {
    const gsf_off_t size = gsf_input_size(wb);
    if (size > 0 && size <= kMaxStreamSize) {
      QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
      if (gsf_input_read(wb, static_cast<size_t>(size), reinterpret_cast<guint8*>(bytes.data()))) {
        scan = ScanWorkbookStream(bytes);
        // The assignment above replaced the whole result, including this flag, so it has to be set
        // again.
        scan.compoundFile = true;
      }
    }
    g_object_unref(wb);
  }
  g_object_unref(ole);
  return scan;
}
