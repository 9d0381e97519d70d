/*
 * Holds the report template's operations and its XML form. SaveToBytes writes the page, then each
 * band with its objects; LoadFromBytes reads the same elements into a separate template and takes
 * it over only when the whole input was accepted. The small name helpers and the Attrs reader
 * define the attribute values, so the writing and reading sides must change together. Band, object
 * and font lookups serve the code that uses a loaded template.
 */
#include "core/report/reporttemplate.h"

#include "core/fileio/safefile.h"
#include "core/report/reportexpr.h"

#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace {

struct BandTypeName {
  TRptBandType type;
  const char* name;
};
// Read in both directions, for saving and for loading. The names are stored in template files, so
// changing one makes existing files fail to load. A type without a row would be saved with an
// empty name, which loading rejects.
constexpr BandTypeName kBandTypes[] = {
    {TRptBandType::ReportTitle, "ReportTitle"},   {TRptBandType::PageHeader, "PageHeader"},
    {TRptBandType::ColumnHeader, "ColumnHeader"}, {TRptBandType::MasterData, "MasterData"},
    {TRptBandType::DetailData, "DetailData"},     {TRptBandType::GroupHeader, "GroupHeader"},
    {TRptBandType::GroupFooter, "GroupFooter"},   {TRptBandType::Summary, "Summary"},
    {TRptBandType::PageFooter, "PageFooter"},
};

const char* const kRootElement = "ReportTemplate";

// The shortest text that reads back as the same double, so repeated loading and saving does not
// shift positions: 0.1 is written as "0.1".
QString Num(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }
QString Bool(bool v) { return v ? u"1"_s : u"0"_s; }
// An invalid colour means "no colour" and needs its own word, since a missing attribute makes the
// reader use its default instead. Opaque colours take the form #rrggbb, others #aarrggbb, which
// keeps the alpha.
QString Color(const QColor& c) {
  if (!c.isValid()) return u"none"_s;
  return c.alpha() == 255 ? c.name(QColor::HexRgb) : c.name(QColor::HexArgb);
}
// One letter per drawn side: left and right alone give "lr", and a frame without sides gives an
// empty string.
QString Sides(const TRptFrame& f) {
  QString s;
  if (f.left) s += u'l';
  if (f.top) s += u't';
  if (f.right) s += u'r';
  if (f.bottom) s += u'b';
  return s;
}
QString HAlignName(TRptHAlign a) {
  switch (a) {
    case TRptHAlign::Center: return u"center"_s;
    case TRptHAlign::Right: return u"right"_s;
    default: return u"left"_s;
  }
}
QString VAlignName(TRptVAlign a) {
  switch (a) {
    case TRptVAlign::Top: return u"top"_s;
    case TRptVAlign::Bottom: return u"bottom"_s;
    default: return u"center"_s;
  }
}
QString FormatKindName(TRptFormatKind k) {
  switch (k) {
    case TRptFormatKind::Number: return u"number"_s;
    case TRptFormatKind::DateTime: return u"datetime"_s;
    default: return u"none"_s;
  }
}

// Counterpart of ReadCommon. It must run straight after writeStartElement, because attributes can
// no longer be added once characters or a child have been written.
void WriteCommon(QXmlStreamWriter& w, const TRptObject& o) {
  w.writeAttribute(u"name"_s, o.Name());
  w.writeAttribute(u"left"_s, Num(o.Left()));
  w.writeAttribute(u"top"_s, Num(o.Top()));
  w.writeAttribute(u"width"_s, Num(o.Width()));
  w.writeAttribute(u"height"_s, Num(o.Height()));
  w.writeAttribute(u"visible"_s, o.VisibleExpr());
  w.writeAttribute(u"frame"_s, Sides(o.Frame()));
  w.writeAttribute(u"frameWidth"_s, Num(o.Frame().width));
  w.writeAttribute(u"frameColor"_s, Color(o.Frame().color));
  w.writeAttribute(u"fill"_s, Color(o.Fill()));
}

// Reading: attributes of the current element with checked conversions.
class Attrs {
 public:
  // Copies the attributes of the element the reader stands on, so it must be built before the
  // reader moves on. The reader is kept for line numbers only. `error` must not be null and is
  // shared with the caller, which stops as soon as it is filled.
  Attrs(const QXmlStreamReader& r, QString* error) : a_(r.attributes()), r_(r), error_(error) {}
  QString Str(const char* name, const QString& def = {}) const {
    const QString n = QLatin1String(name);
    return a_.hasAttribute(n) ? a_.value(n).toString() : def;
  }
  double Num(const char* name, double def) {
    const QString n = QLatin1String(name);
    if (!a_.hasAttribute(n)) return def;
    bool ok = false;
    const double v = a_.value(n).toDouble(&ok);
    // A number out of range is still returned, but the recorded error makes the whole load fail,
    // so callers need not check each value. Infinity and NaN are refused the same way.
    if (!ok || !std::isfinite(v) || v < -100000 || v > 100000) Bad(name);
    return ok ? v : def;
  }
  bool Bool(const char* name, bool def) {
    const QString v = Str(name);
    // An empty attribute counts as a missing one here and in Color, whereas Num reports it as
    // invalid.
    if (v.isEmpty()) return def;
    if (v != u"0" && v != u"1") Bad(name);
    return v == u"1";
  }
  QColor Color(const char* name, const QColor& def) {
    const QString v = Str(name);
    if (v.isEmpty()) return def;
    // "none" overrides the default with an invalid colour; leaving the attribute out keeps the
    // default.
    if (v == u"none") return QColor();
    const QColor c = QColor::fromString(v);
    if (!c.isValid()) Bad(name);
    return c;
  }
  TRptFrame Frame(const TRptFrame& def) {
    TRptFrame f = def;
    // "?" stands for a missing attribute, because an empty value has a meaning of its own:
    // frame="" switches all four sides off, while no attribute keeps the sides of `def`.
    const QString sides = Str("frame", u"?"_s);
    if (sides != u"?") {
      f.left = sides.contains(u'l');
      f.top = sides.contains(u't');
      f.right = sides.contains(u'r');
      f.bottom = sides.contains(u'b');
    }
    f.width = Num("frameWidth", def.width);
    f.color = Color("frameColor", def.color);
    return f;
  }
  void Bad(const char* name) {
    // Only the first problem is kept, since later ones may merely follow from it.
    if (error_->isEmpty()) *error_ = u"第 %1 行：属性 %2 的值无效"_s.arg(r_.lineNumber()).arg(QLatin1String(name));
  }

 private:
  QXmlStreamAttributes a_;
  const QXmlStreamReader& r_;
  QString* error_;
};

// Fits every object kind. A missing size becomes 20 by 5, a missing frame keeps what the new
// object was constructed with, and a missing fill means none.
void ReadCommon(Attrs& a, TRptObject& o) {
  o.SetName(a.Str("name"));
  o.SetGeometry(a.Num("left", 0), a.Num("top", 0), a.Num("width", 20), a.Num("height", 5));
  o.SetVisibleExpr(a.Str("visible"));
  o.SetFrame(a.Frame(o.Frame()));
  o.SetFill(a.Color("fill", QColor()));
}

}  // namespace

QString RptBandTypeName(TRptBandType type) {
  for (const auto& b : kBandTypes) {
    if (b.type == type) return QLatin1String(b.name);
  }
  return {};
}

// Case matters here, unlike in FindBand. `*type` is left untouched when the name is unknown, so
// callers must test the result before using it.
bool RptBandTypeFromName(const QString& name, TRptBandType* type) {
  for (const auto& b : kBandTypes) {
    if (name == QLatin1String(b.name)) {
      *type = b.type;
      return true;
    }
  }
  return false;
}

bool IsRptDataBand(TRptBandType type) { return type == TRptBandType::MasterData || type == TRptBandType::DetailData; }

QString RptDefaultFontFamily() { return u"WenQuanYi Micro Hei"_s; }

// Gives families in order of preference, with the default face last so that characters absent from
// the first one can still be drawn. The lists hold lower-case names and are searched with the
// lowered name, so every entry added to them must be lower case.
QStringList RptFontFamilies(const QString& family) {
  static const QStringList kLatin = {u"arial"_s,   u"tahoma"_s,        u"helvetica"_s,
                                     u"verdana"_s, u"ms sans serif"_s, u"liberation sans"_s};
  const QString f = family.trimmed();
  // An empty name and the default face itself give a single entry, which avoids listing the same
  // family twice.
  if (f.isEmpty() || f.compare(RptDefaultFontFamily(), Qt::CaseInsensitive) == 0) return {RptDefaultFontFamily()};
  if (kLatin.contains(f.toLower())) return {u"Liberation Sans"_s, RptDefaultFontFamily()};
  if (f.compare(u"Times New Roman", Qt::CaseInsensitive) == 0) return {u"Liberation Serif"_s, RptDefaultFontFamily()};
  if (f.compare(u"Courier New", Qt::CaseInsensitive) == 0) return {u"Liberation Mono"_s, RptDefaultFontFamily()};
  // The Chinese faces templates name: Song and Kai styles in the installed serif CJK face, Hei
  // styles in the default (sans) face; any other Chinese name in the default face.
  static const QStringList kSerif = {u"宋体"_s,        u"新宋体"_s, u"仿宋"_s,    u"仿宋_gb2312"_s, u"楷体"_s,
                                     u"楷体_gb2312"_s, u"simsun"_s, u"nsimsun"_s, u"fangsong"_s,    u"kaiti"_s};
  static const QStringList kSans = {u"黑体"_s, u"微软雅黑"_s, u"simhei"_s, u"microsoft yahei"_s};
  if (kSerif.contains(f.toLower())) return {u"Noto Serif CJK SC"_s, RptDefaultFontFamily()};
  if (kSans.contains(f.toLower())) return {RptDefaultFontFamily()};
  for (const QChar c : f) {
    // Any character beyond ASCII marks a name that none of the lists knew, so only the default
    // face is offered. An unknown ASCII name is passed on and tried first.
    if (c.unicode() > 127) return {RptDefaultFontFamily()};
  }
  return {f, RptDefaultFontFamily()};
}

TRptBand::TRptBand(const TRptBand& other)
    : type_(other.type_),
      name_(other.name_),
      height_(other.height_),
      dataSet_(other.dataSet_),
      condition_(other.condition_),
      visible_(other.visible_) {
  // Objects are cloned one by one, so the copy owns its own set and editing it leaves the source
  // band alone.
  for (const auto& o : other.objects_) objects_.push_back(o->Clone());
}

TRptBand& TRptBand::operator=(const TRptBand& other) {
  if (this != &other) {
    // The copy is finished before anything here changes, so an exception while cloning leaves this
    // band as it was. The next statement relies on the move assignment; without one it would call
    // this operator again without end.
    TRptBand copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// Sets the sheet in portrait measures and leaves the orientation alone. The name is stored in the
// table's spelling, so "a4" gives paper "A4" with 210 by 297 mm. An unknown name changes nothing
// and returns false.
bool TRptPageSetup::SetPaper(const QString& name) {
  struct Paper {
    const char* name;
    double w, h;
  };
  static constexpr Paper kPapers[] = {
      {"A3", 297, 420}, {"A4", 210, 297}, {"A5", 148, 210}, {"B5", 182, 257}, {"Letter", 215.9, 279.4}};
  for (const auto& p : kPapers) {
    if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) {
      paper = QLatin1String(p.name);
      paperWidth = p.w;
      paperHeight = p.h;
      return true;
    }
  }
  return false;
}

TRptBand& TRptTemplate::AddBand(TRptBandType type, const QString& name, double height) {
  bands_.emplace_back(type, name);
  bands_.back().SetHeight(height);
  return bands_.back();
}

TRptBand* TRptTemplate::FindBand(const QString& name) {
  for (auto& b : bands_) {
    if (b.Name().compare(name, Qt::CaseInsensitive) == 0) return &b;
  }
  return nullptr;
}

// Searches the bands in order and returns the first match, so with duplicate names the object in
// the earliest band wins. The pointer belongs to the band.
TRptObject* TRptTemplate::FindObject(const QString& name) {
  for (auto& b : bands_) {
    for (int i = 0; i < b.ObjectCount(); ++i) {
      if (b.Object(i)->Name().compare(name, Qt::CaseInsensitive) == 0) return b.Object(i);
    }
  }
  return nullptr;
}

void TRptTemplate::Clear() {
  name_.clear();
  page_ = TRptPageSetup();
  bands_.clear();
}

// Writes every attribute, even those at their default, so a saved file does not depend on the
// defaults used when loading. Bands and objects keep their order.
QByteArray TRptTemplate::SaveToBytes() const {
  QByteArray out;
  QXmlStreamWriter w(&out);
  w.setAutoFormatting(true);
  w.setAutoFormattingIndent(1);
  w.writeStartDocument();
  w.writeStartElement(QLatin1String(kRootElement));
  w.writeAttribute(u"version"_s, QString::number(kFormatVersion));
  w.writeAttribute(u"name"_s, name_);
  w.writeStartElement(u"Page"_s);
  w.writeAttribute(u"paper"_s, page_.paper);
  w.writeAttribute(u"width"_s, Num(page_.paperWidth));
  w.writeAttribute(u"height"_s, Num(page_.paperHeight));
  w.writeAttribute(u"orientation"_s, page_.orientation == TRptOrientation::Portrait ? u"portrait"_s : u"landscape"_s);
  w.writeAttribute(u"marginLeft"_s, Num(page_.marginLeft));
  w.writeAttribute(u"marginTop"_s, Num(page_.marginTop));
  w.writeAttribute(u"marginRight"_s, Num(page_.marginRight));
  w.writeAttribute(u"marginBottom"_s, Num(page_.marginBottom));
  w.writeEndElement();
  for (const TRptBand& b : bands_) {
    w.writeStartElement(u"Band"_s);
    w.writeAttribute(u"type"_s, RptBandTypeName(b.Type()));
    w.writeAttribute(u"name"_s, b.Name());
    w.writeAttribute(u"height"_s, Num(b.Height()));
    w.writeAttribute(u"dataset"_s, b.DataSet());
    w.writeAttribute(u"condition"_s, b.Condition());
    w.writeAttribute(u"visible"_s, b.VisibleExpr());
    for (int i = 0; i < b.ObjectCount(); ++i) {
      const TRptObject* o = b.Object(i);
      // The kind decides which static_cast is valid, so each Kind() value must belong to exactly
      // the class cast to here. A new kind needs a case here and a branch in LoadFromBytes.
      switch (o->Kind()) {
        case TRptObjectKind::Text: {
          const auto* t = static_cast<const TRptText*>(o);
          w.writeStartElement(u"Text"_s);
          WriteCommon(w, *t);
          const TRptFont& f = t->Font();
          w.writeAttribute(u"font"_s, f.family);
          w.writeAttribute(u"size"_s, Num(f.size));
          w.writeAttribute(u"bold"_s, Bool(f.bold));
          w.writeAttribute(u"italic"_s, Bool(f.italic));
          w.writeAttribute(u"underline"_s, Bool(f.underline));
          w.writeAttribute(u"color"_s, Color(f.color));
          w.writeAttribute(u"halign"_s, HAlignName(t->HAlign()));
          w.writeAttribute(u"valign"_s, VAlignName(t->VAlign()));
          w.writeAttribute(u"wrap"_s, Bool(t->WordWrap()));
          w.writeAttribute(u"stretch"_s, Bool(t->Stretch()));
          w.writeAttribute(u"formatKind"_s, FormatKindName(t->FormatKind()));
          w.writeAttribute(u"format"_s, t->Format());
          w.writeCharacters(t->Text());
          w.writeEndElement();
          break;
        }
        case TRptObjectKind::Line: {
          const auto* l = static_cast<const TRptLine*>(o);
          w.writeStartElement(u"Line"_s);
          WriteCommon(w, *l);
          w.writeAttribute(u"lineWidth"_s, Num(l->LineWidth()));
          w.writeAttribute(u"color"_s, Color(l->Color()));
          w.writeEndElement();
          break;
        }
        case TRptObjectKind::Rect:
          w.writeStartElement(u"Rect"_s);
          WriteCommon(w, *o);
          w.writeEndElement();
          break;
        case TRptObjectKind::Picture: {
          const auto* p = static_cast<const TRptPicture*>(o);
          w.writeStartElement(u"Picture"_s);
          WriteCommon(w, *p);
          w.writeAttribute(u"keepAspect"_s, Bool(p->KeepAspect()));
          // Image bytes are stored as base64 because XML text cannot carry arbitrary binary data.
          w.writeCharacters(QString::fromLatin1(p->ImageData().toBase64()));
          w.writeEndElement();
          break;
        }
      }
    }
    w.writeEndElement();
  }
  w.writeEndElement();
  w.writeEndDocument();
  return out;
}

// The template is emptied first and filled only at the very end, so after a failure it is empty,
// never half loaded and never still holding the old content.
bool TRptTemplate::LoadFromBytes(const QByteArray& bytes, QString* error) {
  Clear();
  QString err;
  TRptTemplate t;
  QXmlStreamReader r(bytes);
  // Shares `err` with the Attrs objects. Whichever reports first sets the message, and the loops
  // below stop once it is no longer empty.
  auto fail = [&](const QString& what) {
    if (err.isEmpty()) err = what;
  };
  if (!r.readNextStartElement() || r.name() != QLatin1String(kRootElement)) {
    fail(r.hasError() ? u"不是打印模板文件（%1）"_s.arg(r.errorString()) : u"不是打印模板文件"_s);
  } else {
    Attrs root(r, &err);
    bool ok = false;
    const int version = root.Str("version").toInt(&ok);
    // A missing version fails too, as an empty string does not convert. Newer versions are refused
    // because they may hold elements this reader does not know.
    if (!ok || version < 1) fail(u"模板文件没有有效的版本号"_s);
    else if (version > kFormatVersion) fail(u"模板文件的版本 %1 比本程序新"_s.arg(version));
    t.name_ = root.Str("name");
    bool sawPage = false;
    // readNextStartElement returns false at the parent's end tag, so each branch has to consume
    // its element completely, by skipping it, reading its text or looping over its children. A
    // branch that left its end tag unread would make this loop end early.
    while (err.isEmpty() && r.readNextStartElement()) {
      if (r.name() == u"Page") {
        Attrs a(r, &err);
        TRptPageSetup& p = t.page_;
        p.paper = a.Str("paper", p.paper);
        p.paperWidth = a.Num("width", p.paperWidth);
        p.paperHeight = a.Num("height", p.paperHeight);
        const QString o = a.Str("orientation", u"portrait"_s);
        // An unknown orientation is an error, while unknown alignments further down quietly take
        // their default.
        if (o != u"portrait" && o != u"landscape") a.Bad("orientation");
        p.orientation = o == u"landscape" ? TRptOrientation::Landscape : TRptOrientation::Portrait;
        p.marginLeft = a.Num("marginLeft", p.marginLeft);
        p.marginTop = a.Num("marginTop", p.marginTop);
        p.marginRight = a.Num("marginRight", p.marginRight);
        p.marginBottom = a.Num("marginBottom", p.marginBottom);
        // The measures decide, not the paper name: it is not looked up, so a file may pair any
        // name with any size within these limits.
        if (p.paperWidth <= 0 || p.paperHeight <= 0 || p.paperWidth > TRptPageSetup::kMaxPaperMm ||
            p.paperHeight > TRptPageSetup::kMaxPaperMm)
          fail(u"纸张大小无效"_s);
        sawPage = true;
        r.skipCurrentElement();
      } else if (r.name() == u"Band") {
        Attrs a(r, &err);
        TRptBandType type;
        if (!RptBandTypeFromName(a.Str("type"), &type)) {
          fail(u"第 %1 行：未知的区域类型 %2"_s.arg(r.lineNumber()).arg(a.Str("type")));
          break;
        }
        // The reference is used only until the next band is added.
        TRptBand& band = t.AddBand(type, a.Str("name"), a.Num("height", 6));
        band.SetDataSet(a.Str("dataset"));
        band.SetCondition(a.Str("condition"));
        band.SetVisibleExpr(a.Str("visible"));
        while (err.isEmpty() && r.readNextStartElement()) {
          Attrs oa(r, &err);
          const auto kind = r.name().toString();
          if (kind == u"Text") {
            auto obj = std::make_unique<TRptText>();
            ReadCommon(oa, *obj);
            TRptFont f;
            f.family = oa.Str("font", f.family);
            f.size = oa.Num("size", f.size);
            f.bold = oa.Bool("bold", false);
            f.italic = oa.Bool("italic", false);
            f.underline = oa.Bool("underline", false);
            f.color = oa.Color("color", f.color);
            obj->SetFont(f);
            const QString h = oa.Str("halign", u"left"_s);
            // Unknown values fall to left, and for the vertical case below to centre, the same
            // defaults that HAlignName and VAlignName write.
            obj->SetHAlign(h == u"center" ? TRptHAlign::Center : h == u"right" ? TRptHAlign::Right : TRptHAlign::Left);
            const QString v = oa.Str("valign", u"center"_s);
            obj->SetVAlign(v == u"top" ? TRptVAlign::Top : v == u"bottom" ? TRptVAlign::Bottom : TRptVAlign::Center);
            obj->SetWordWrap(oa.Bool("wrap", true));
            obj->SetStretch(oa.Bool("stretch", false));
            const QString fk = oa.Str("formatKind", u"none"_s);
            obj->SetDisplayFormat(fk == u"number"     ? TRptFormatKind::Number
                                  : fk == u"datetime" ? TRptFormatKind::DateTime
                                                      : TRptFormatKind::None,
                                  oa.Str("format"));
            // The attributes must be read before this, since it moves the reader past the
            // element's end tag. A child element inside the text puts the reader into an error
            // state, which ends the loops and is reported after them.
            const QString text = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            if (text.size() > TRptText::kMaxTextLength) {
              fail(u"文字对象“%1”的内容超过 %2 个字符"_s.arg(obj->Name()).arg(TRptText::kMaxTextLength));
              break;
            }
            QString exprErr;
            // Parsed only to look for an aggregate within an aggregate, such as a SUM inside a
            // SUM; the result is dropped. Other expression errors do not stop the load. The test
            // matches the wording of the parser's message, so the two must change together.
            TRptTextExpr::Parse(text, &exprErr);
            if (exprErr.contains(u"inside another aggregate"_s)) {
              fail(u"文字对象“%1”的表达式中汇总函数套用汇总函数：%2"_s.arg(obj->Name(), exprErr));
              break;
            }
            obj->SetText(text);
            band.Add(std::move(obj));
          } else if (kind == u"Line") {
            auto obj = std::make_unique<TRptLine>();
            ReadCommon(oa, *obj);
            obj->SetLineWidth(oa.Num("lineWidth", 0.2));
            obj->SetColor(oa.Color("color", Qt::black));
            band.Add(std::move(obj));
            r.skipCurrentElement();
          } else if (kind == u"Rect") {
            auto obj = std::make_unique<TRptRect>();
            ReadCommon(oa, *obj);
            band.Add(std::move(obj));
            r.skipCurrentElement();
          } else if (kind == u"Picture") {
            auto obj = std::make_unique<TRptPicture>();
            ReadCommon(oa, *obj);
            obj->SetKeepAspect(oa.Bool("keepAspect", true));
            // White space around the data is removed because the strict decoding below rejects any
            // character outside the base64 alphabet.
            const QString data = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
            const auto decoded = QByteArray::fromBase64Encoding(data.toLatin1(),
                                                                QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded) fail(u"图片 %1 的数据无效"_s.arg(obj->Name()));
            obj->SetImageData(*decoded);
            band.Add(std::move(obj));
          } else {
            fail(u"第 %1 行：未知的对象 %2"_s.arg(r.lineNumber()).arg(kind));
          }
        }
      } else {
        fail(u"第 %1 行：未知的元素 %2"_s.arg(r.lineNumber()).arg(r.name().toString()));
      }
    }
    // The page element may stand before or after the bands, but it has to be there. If it occurs
    // twice, the later one overrides the attributes it names.
    if (err.isEmpty() && !sawPage) fail(u"模板文件没有页面设置"_s);
  }
  if (err.isEmpty()) {
    // Read to the end so that a truncated file is caught.
    while (!r.atEnd()) r.readNext();
    // Errors that the reader met inside the loops surface here as well, because those loops simply
    // end when it fails.
    if (r.hasError()) err = u"第 %1 行：%2"_s.arg(r.lineNumber()).arg(r.errorString());
  }
  if (!err.isEmpty()) {
    if (error) *error = err;
    return false;
  }
  *this = std::move(t);
  return true;
}

bool TRptTemplate::LoadFromFile(const QString& path, QString* error) {
  // Cleared before opening, so a file that cannot be opened leaves the template empty, just like
  // one that cannot be parsed.
  Clear();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = u"无法打开模板文件 %1：%2"_s.arg(path, f.errorString());
    return false;
  }
  return LoadFromBytes(f.readAll(), error);
}

bool TRptTemplate::SaveToFile(const QString& path, QString* error) const {
  QString why;
  if (!SafeWriteFile(path, SaveToBytes(), &why)) {
    if (error) *error = u"无法保存模板文件 %1：%2"_s.arg(path, why);
    return false;
  }
  return true;
}
