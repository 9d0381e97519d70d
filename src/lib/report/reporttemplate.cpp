/*
 * Saves report templates as XML and loads them again, and holds the paper, font and band-name
 * tables that go with them. Saving builds the whole XML in memory and then hands it to the file
 * writer. Loading clears the target, parses into a separate template and moves that into place
 * only when no error was recorded, so a failed load leaves an empty template, not the previous one
 * or half of the new one. The attribute helpers, the expression check and the element loops share
 * one error string in which the first message wins.
 */
#include "lib/report/reporttemplate.h"

#include "lib/fileio/safefile.h"
#include "lib/report/reportexpr.h"

#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

struct BandTypeName {
  TRptBandType type;
  const char* name;
};
// Serves both directions, saving and loading. A band type without an entry here would be saved
// with an empty type attribute, and loading would then refuse the file as having an unknown band
// type.
constexpr BandTypeName kBandTypes[] = {
    {TRptBandType::ReportTitle, "ReportTitle"}, {TRptBandType::PageHeader, "PageHeader"},
    {TRptBandType::ColumnHeader, "ColumnHeader"}, {TRptBandType::MasterData, "MasterData"},
    {TRptBandType::DetailData, "DetailData"},   {TRptBandType::GroupHeader, "GroupHeader"},
    {TRptBandType::GroupFooter, "GroupFooter"}, {TRptBandType::Summary, "Summary"},
    {TRptBandType::PageFooter, "PageFooter"},
};

const char* const kRootElement = "ReportTemplate";

// Writes the fewest digits that read back to the same double, so 0.1 is stored as "0.1" and
// repeated saving does not drift. QString::number ignores the user's locale, so the decimal sign
// is a point on every machine.
QString Num(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }
QString Bool(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
// An invalid QColor stands for "no colour" and is written as "none", which Attrs::Color turns back
// into an invalid one. Opaque colours take the form #rrggbb; others put alpha first, so red at
// alpha 128 becomes #80ff0000.
QString Color(const QColor& c) {
  if (!c.isValid()) return QStringLiteral("none");
  return c.alpha() == 255 ? c.name(QColor::HexRgb) : c.name(QColor::HexArgb);
}
// A frame with left and bottom lines gives "lb". No lines give an empty string, which is not the
// same as a missing attribute: Attrs::Frame reads empty as "no sides" and missing as "keep the
// default sides".
QString Sides(const TRptFrame& f) {
  QString s;
  if (f.left) s += u'l';
  if (f.top) s += u't';
  if (f.right) s += u'r';
  if (f.bottom) s += u'b';
  return s;
}
// The value that falls to the default branch here and in the two functions below is also the one
// the loader assumes for a missing or unknown word, so the two sides must be changed together.
QString HAlignName(TRptHAlign a) {
  switch (a) {
    case TRptHAlign::Center: return QStringLiteral("center");
    case TRptHAlign::Right: return QStringLiteral("right");
    default: return QStringLiteral("left");
  }
}
QString VAlignName(TRptVAlign a) {
  switch (a) {
    case TRptVAlign::Top: return QStringLiteral("top");
    case TRptVAlign::Bottom: return QStringLiteral("bottom");
    default: return QStringLiteral("center");
  }
}
QString FormatKindName(TRptFormatKind k) {
  switch (k) {
    case TRptFormatKind::Number: return QStringLiteral("number");
    case TRptFormatKind::DateTime: return QStringLiteral("datetime");
    default: return QStringLiteral("none");
  }
}

// Call it directly after writeStartElement and before any writeCharacters, since the XML writer
// accepts attributes only while the start tag is open. ReadCommon is its counterpart: an attribute
// added here is lost on loading unless it is read there as well.
void WriteCommon(QXmlStreamWriter& w, const TRptObject& o) {
  w.writeAttribute(u"name"_qs, o.Name());
  w.writeAttribute(u"left"_qs, Num(o.Left()));
  w.writeAttribute(u"top"_qs, Num(o.Top()));
  w.writeAttribute(u"width"_qs, Num(o.Width()));
  w.writeAttribute(u"height"_qs, Num(o.Height()));
  w.writeAttribute(u"visible"_qs, o.VisibleExpr());
  w.writeAttribute(u"frame"_qs, Sides(o.Frame()));
  w.writeAttribute(u"frameWidth"_qs, Num(o.Frame().width));
  w.writeAttribute(u"frameColor"_qs, Color(o.Frame().color));
  w.writeAttribute(u"fill"_qs, Color(o.Fill()));
}

// Reading: attributes of the current element with checked conversions.
class Attrs {
 public:
  // The attributes are copied, so they stay usable after the reader has moved on to the element's
  // text. The reader itself is held by reference and serves only for line numbers. The error
  // pointer must not be null, because Bad reads through it.
  Attrs(const QXmlStreamReader& r, QString* error) : a_(r.attributes()), r_(r), error_(error) {}
  // The default applies only when the attribute is missing; one that is present but empty gives an
  // empty string.
  QString Str(const char* name, const QString& def = {}) const {
    const QString n = QLatin1String(name);
    return a_.hasAttribute(n) ? a_.value(n).toString() : def;
  }
  double Num(const char* name, double def) {
    const QString n = QLatin1String(name);
    if (!a_.hasAttribute(n)) return def;
    bool ok = false;
    const double v = a_.value(n).toDouble(&ok);
    // A number that parses but lies outside ±100000, such as 200000, is still returned; the
    // recorded error is what makes the load fail and discards it. Text that is no number,
    // including an empty attribute, records the error and gives the default.
    if (!ok || !std::isfinite(v) || v < -100000 || v > 100000) Bad(name);
    return ok ? v : def;
  }
  bool Bool(const char* name, bool def) {
    const QString v = Str(name);
    // Empty counts as missing here and in Color, unlike in Num. Otherwise only "0" and "1" are
    // accepted, so "true" is an error.
    if (v.isEmpty()) return def;
    if (v != u"0" && v != u"1") Bad(name);
    return v == u"1";
  }
  QColor Color(const char* name, const QColor& def) {
    const QString v = Str(name);
    if (v.isEmpty()) return def;
    if (v == u"none") return QColor();
    const QColor c = QColor::fromString(v);
    if (!c.isValid()) Bad(name);
    return c;
  }
  TRptFrame Frame(const TRptFrame& def) {
    TRptFrame f = def;
    // "?" cannot come from Sides, so it marks a missing attribute and leaves the default sides
    // untouched.
    const QString sides = Str("frame", QStringLiteral("?"));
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
    // Keeps the first problem only, since later ones are often its consequence and would hide the
    // line to look at.
    if (error_->isEmpty())
      *error_ = QStringLiteral("第 %1 行：属性 %2 的值无效").arg(r_.lineNumber()).arg(QLatin1String(name));
  }

 private:
  QXmlStreamAttributes a_;
  const QXmlStreamReader& r_;
  QString* error_;
};

void ReadCommon(Attrs& a, TRptObject& o) {
  o.SetName(a.Str("name"));
  o.SetGeometry(a.Num("left", 0), a.Num("top", 0), a.Num("width", 20), a.Num("height", 5));
  o.SetVisibleExpr(a.Str("visible"));
  // The object's own frame, as its constructor left it, supplies the defaults for whatever frame
  // attributes are missing.
  o.SetFrame(a.Frame(o.Frame()));
  o.SetFill(a.Color("fill", QColor()));
}

}  // namespace

QString RptBandTypeName(TRptBandType type) {
  for (const auto& b : kBandTypes) {
    if (b.type == type) return QLatin1String(b.name);
  }
  // A type without a table entry gives a null string.
  return {};
}

// The match is exact and case-sensitive. On false *type is left unwritten, so callers must not
// read it then.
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

QString RptDefaultFontFamily() { return QStringLiteral("WenQuanYi Micro Hei"); }

// Returns families in order of preference, and every result ends with the default family, which
// supplies glyphs the first one lacks. " Arial " gives Liberation Sans and then the default; a
// plain Latin name that is in no table, such as "Georgia", is kept and followed by the default.
QStringList RptFontFamilies(const QString& family) {
  static const QStringList kLatin = {u"arial"_qs, u"tahoma"_qs, u"helvetica"_qs, u"verdana"_qs, u"ms sans serif"_qs,
                                     u"liberation sans"_qs};
  const QString f = family.trimmed();
  if (f.isEmpty() || f.compare(RptDefaultFontFamily(), Qt::CaseInsensitive) == 0) return {RptDefaultFontFamily()};
  if (kLatin.contains(f.toLower())) return {u"Liberation Sans"_qs, RptDefaultFontFamily()};
  if (f.compare(u"Times New Roman", Qt::CaseInsensitive) == 0) return {u"Liberation Serif"_qs, RptDefaultFontFamily()};
  if (f.compare(u"Courier New", Qt::CaseInsensitive) == 0) return {u"Liberation Mono"_qs, RptDefaultFontFamily()};
  // The Chinese faces templates name: Song and Kai styles in the installed serif CJK face, Hei
  // styles in the default (sans) face; any other Chinese name in the default face.
  static const QStringList kSerif = {u"宋体"_qs, u"新宋体"_qs, u"仿宋"_qs, u"仿宋_gb2312"_qs, u"楷体"_qs,
                                     u"楷体_gb2312"_qs, u"simsun"_qs, u"nsimsun"_qs, u"fangsong"_qs, u"kaiti"_qs};
  static const QStringList kSans = {u"黑体"_qs, u"微软雅黑"_qs, u"simhei"_qs, u"microsoft yahei"_qs};
  if (kSerif.contains(f.toLower())) return {u"Noto Serif CJK SC"_qs, RptDefaultFontFamily()};
  if (kSans.contains(f.toLower())) return {RptDefaultFontFamily()};
  // Must come after the two Chinese tables: run earlier, it would send the serif names written in
  // Chinese to the default face as well.
  for (const QChar c : f) {
    if (c.unicode() > 127) return {RptDefaultFontFamily()};
  }
  return {f, RptDefaultFontFamily()};
}

// Clones each object, so the copy shares none with the source. The fields are listed by hand; one
// added to the class has to be added here too, or copies silently lose it.
TRptBand::TRptBand(const TRptBand& other)
    : type_(other.type_), name_(other.name_), height_(other.height_), dataSet_(other.dataSet_),
      condition_(other.condition_), visible_(other.visible_) {
  for (const auto& o : other.objects_) objects_.push_back(o->Clone());
}

TRptBand& TRptBand::operator=(const TRptBand& other) {
  if (this != &other) {
    // The copy is finished before this band is touched, so an exception while cloning leaves it as
    // it was. The next line needs a move assignment operator in the class: without one it would
    // call this operator again without end.
    TRptBand copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// Sizes are in millimetres with the short side as width, and the orientation is not touched. "a4"
// matches and is stored as "A4", 210 by 297. An unknown name returns false and changes nothing.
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

// The reference points into bands_ and ends with Clear at the latest. Names are not checked for
// duplicates; the lookups below return the first match.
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

// Searches the bands in order and ignores case, so with equal names in two bands the object in the
// earlier band is found. The pointer belongs to the band.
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

QByteArray TRptTemplate::SaveToBytes() const {
  QByteArray out;
  QXmlStreamWriter w(&out);
  // The writer puts line breaks and indents between elements, not inside text. That matters
  // because the loader takes the body of a Text element untrimmed, so added spaces would become
  // part of the report text.
  w.setAutoFormatting(true);
  w.setAutoFormattingIndent(1);
  w.writeStartDocument();
  w.writeStartElement(QLatin1String(kRootElement));
  w.writeAttribute(u"version"_qs, QString::number(kFormatVersion));
  w.writeAttribute(u"name"_qs, name_);
  w.writeStartElement(u"Page"_qs);
  w.writeAttribute(u"paper"_qs, page_.paper);
  w.writeAttribute(u"width"_qs, Num(page_.paperWidth));
  w.writeAttribute(u"height"_qs, Num(page_.paperHeight));
  w.writeAttribute(u"orientation"_qs, page_.orientation == TRptOrientation::Portrait ? u"portrait"_qs : u"landscape"_qs);
  w.writeAttribute(u"marginLeft"_qs, Num(page_.marginLeft));
  w.writeAttribute(u"marginTop"_qs, Num(page_.marginTop));
  w.writeAttribute(u"marginRight"_qs, Num(page_.marginRight));
  w.writeAttribute(u"marginBottom"_qs, Num(page_.marginBottom));
  w.writeEndElement();
  for (const TRptBand& b : bands_) {
    w.writeStartElement(u"Band"_qs);
    // The order of the Band elements is the order of bands_, and loading appends them in the same
    // order, so the sequence of bands survives a round trip.
    w.writeAttribute(u"type"_qs, RptBandTypeName(b.Type()));
    w.writeAttribute(u"name"_qs, b.Name());
    w.writeAttribute(u"height"_qs, Num(b.Height()));
    w.writeAttribute(u"dataset"_qs, b.DataSet());
    w.writeAttribute(u"condition"_qs, b.Condition());
    w.writeAttribute(u"visible"_qs, b.VisibleExpr());
    for (int i = 0; i < b.ObjectCount(); ++i) {
      const TRptObject* o = b.Object(i);
      switch (o->Kind()) {
        case TRptObjectKind::Text: {
          const auto* t = static_cast<const TRptText*>(o);
          w.writeStartElement(u"Text"_qs);
          WriteCommon(w, *t);
          const TRptFont& f = t->Font();
          w.writeAttribute(u"font"_qs, f.family);
          w.writeAttribute(u"size"_qs, Num(f.size));
          w.writeAttribute(u"bold"_qs, Bool(f.bold));
          w.writeAttribute(u"italic"_qs, Bool(f.italic));
          w.writeAttribute(u"underline"_qs, Bool(f.underline));
          w.writeAttribute(u"color"_qs, Color(f.color));
          w.writeAttribute(u"halign"_qs, HAlignName(t->HAlign()));
          w.writeAttribute(u"valign"_qs, VAlignName(t->VAlign()));
          w.writeAttribute(u"wrap"_qs, Bool(t->WordWrap()));
          w.writeAttribute(u"stretch"_qs, Bool(t->Stretch()));
          w.writeAttribute(u"formatKind"_qs, FormatKindName(t->FormatKind()));
          w.writeAttribute(u"format"_qs, t->Format());
          // The text is the element's body, not an attribute, so its line breaks survive; XML
          // parsers turn a line break inside an attribute value into a space. All attributes have
          // to be written before this call.
          w.writeCharacters(t->Text());
          w.writeEndElement();
          break;
        }
        case TRptObjectKind::Line: {
          const auto* l = static_cast<const TRptLine*>(o);
          w.writeStartElement(u"Line"_qs);
          WriteCommon(w, *l);
          w.writeAttribute(u"lineWidth"_qs, Num(l->LineWidth()));
          w.writeAttribute(u"color"_qs, Color(l->Color()));
          w.writeEndElement();
          break;
        }
        case TRptObjectKind::Rect:
          w.writeStartElement(u"Rect"_qs);
          WriteCommon(w, *o);
          w.writeEndElement();
          break;
        case TRptObjectKind::Picture: {
          const auto* p = static_cast<const TRptPicture*>(o);
          w.writeStartElement(u"Picture"_qs);
          WriteCommon(w, *p);
          w.writeAttribute(u"keepAspect"_qs, Bool(p->KeepAspect()));
          // Base64 output is pure ASCII, so going through Latin-1 loses nothing.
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

bool TRptTemplate::LoadFromBytes(const QByteArray& bytes, QString* error) {
  // Runs before anything is checked, so the old contents are gone even when the bytes turn out to
  // be unreadable.
  Clear();
  QString err;
  TRptTemplate t;
  QXmlStreamReader r(bytes);
  // Like Attrs::Bad, it keeps the first message. A non-empty err also ends both element loops.
  auto fail = [&](const QString& what) {
    if (err.isEmpty()) err = what;
  };
  if (!r.readNextStartElement() || r.name() != QLatin1String(kRootElement)) {
    fail(r.hasError() ? QStringLiteral("不是打印模板文件（%1）").arg(r.errorString()) : QStringLiteral("不是打印模板文件"));
  } else {
    Attrs root(r, &err);
    bool ok = false;
    const int version = root.Str("version").toInt(&ok);
    // Files from version 1 up to the current one are read by the same code, with defaults standing
    // in for missing attributes. A newer file is refused, since parts of it might not be
    // understood. A missing version fails toInt and gets the first message.
    if (!ok || version < 1) fail(QStringLiteral("模板文件没有有效的版本号"));
    else if (version > kFormatVersion) fail(QStringLiteral("模板文件的版本 %1 比本程序新").arg(version));
    t.name_ = root.Str("name");
    bool sawPage = false;
    while (err.isEmpty() && r.readNextStartElement()) {
      if (r.name() == u"Page") {
        Attrs a(r, &err);
        TRptPageSetup& p = t.page_;
        // Defaults come from the page setup as it stands, so a second Page element overrides only
        // the attributes it names.
        p.paper = a.Str("paper", p.paper);
        p.paperWidth = a.Num("width", p.paperWidth);
        p.paperHeight = a.Num("height", p.paperHeight);
        const QString o = a.Str("orientation", u"portrait"_qs);
        if (o != u"portrait" && o != u"landscape") a.Bad("orientation");
        p.orientation = o == u"landscape" ? TRptOrientation::Landscape : TRptOrientation::Portrait;
        p.marginLeft = a.Num("marginLeft", p.marginLeft);
        p.marginTop = a.Num("marginTop", p.marginTop);
        p.marginRight = a.Num("marginRight", p.marginRight);
        p.marginBottom = a.Num("marginBottom", p.marginBottom);
        // Checked once both sizes are known; a size absent from the file has its default tested in
        // the same way.
        if (p.paperWidth <= 0 || p.paperHeight <= 0 || p.paperWidth > TRptPageSetup::kMaxPaperMm ||
            p.paperHeight > TRptPageSetup::kMaxPaperMm)
          fail(QStringLiteral("纸张大小无效"));
        sawPage = true;
        // Moves the reader to the end tag. Without it the next readNextStartElement would meet
        // </Page>, return false and end the loop before any band was read.
        r.skipCurrentElement();
      } else if (r.name() == u"Band") {
        Attrs a(r, &err);
        TRptBandType type;
        // On failure type holds no value, so the loop is left before AddBand could use it.
        if (!RptBandTypeFromName(a.Str("type"), &type)) {
          fail(QStringLiteral("第 %1 行：未知的区域类型 %2").arg(r.lineNumber()).arg(a.Str("type")));
          break;
        }
        // The reference goes into t's band list; the band is filled completely before the next
        // AddBand can run.
        TRptBand& band = t.AddBand(type, a.Str("name"), a.Num("height", 6));
        band.SetDataSet(a.Str("dataset"));
        band.SetCondition(a.Str("condition"));
        band.SetVisibleExpr(a.Str("visible"));
        // Ends at </Band>, which leaves the outer loop ready for the next sibling. For that to
        // work each branch has to consume its element up to the end tag, by readElementText or by
        // skipCurrentElement.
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
            // An unknown word for halign, valign or formatKind quietly falls back to left, center
            // or none, whereas a wrong page orientation is an error.
            const QString h = oa.Str("halign", u"left"_qs);
            obj->SetHAlign(h == u"center" ? TRptHAlign::Center : h == u"right" ? TRptHAlign::Right : TRptHAlign::Left);
            const QString v = oa.Str("valign", u"center"_qs);
            obj->SetVAlign(v == u"top" ? TRptVAlign::Top : v == u"bottom" ? TRptVAlign::Bottom : TRptVAlign::Center);
            obj->SetWordWrap(oa.Bool("wrap", true));
            obj->SetStretch(oa.Bool("stretch", false));
            const QString fk = oa.Str("formatKind", u"none"_qs);
            obj->SetDisplayFormat(fk == u"number" ? TRptFormatKind::Number
                                  : fk == u"datetime" ? TRptFormatKind::DateTime : TRptFormatKind::None,
                                  oa.Str("format"));
            // Also moves the reader to </Text>. A child element inside puts the reader into its
            // error state, which ends both loops and fails the load.
            const QString text = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            if (text.size() > TRptText::kMaxTextLength) {
              fail(QStringLiteral("文字对象“%1”的内容超过 %2 个字符").arg(obj->Name()).arg(TRptText::kMaxTextLength));
              break;
            }
            QString exprErr;
            // Only the message matters here; the parsed result is dropped. Nested aggregates stop
            // the load, while other expression errors are let through with the text unchanged. The
            // test relies on the parser's English wording, so rewording that message would switch
            // it off.
            TRptTextExpr::Parse(text, &exprErr);
            if (exprErr.contains(u"inside another aggregate"_qs)) {
              fail(QStringLiteral("文字对象“%1”的表达式中汇总函数套用汇总函数：%2").arg(obj->Name(), exprErr));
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
            // Trimming allows white space around the data, but decoding is strict, so a line break
            // in the middle is an error. An empty body decodes to empty image data and is
            // accepted.
            const QString data = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
            const auto decoded = QByteArray::fromBase64Encoding(data.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded) fail(QStringLiteral("图片 %1 的数据无效").arg(obj->Name()));
            obj->SetImageData(*decoded);
            band.Add(std::move(obj));
          } else {
            fail(QStringLiteral("第 %1 行：未知的对象 %2").arg(r.lineNumber()).arg(kind));
          }
        }
      } else {
        fail(QStringLiteral("第 %1 行：未知的元素 %2").arg(r.lineNumber()).arg(r.name().toString()));
      }
    }
    // A template without bands loads, but one without a Page element does not.
    if (err.isEmpty() && !sawPage) fail(QStringLiteral("模板文件没有页面设置"));
  }
  if (err.isEmpty()) {
    // Read to the end so that a truncated file is caught.
    while (!r.atEnd()) r.readNext();
    // Catches what the loops cannot see, such as a missing end tag or content after the root
    // element.
    if (r.hasError()) err = QStringLiteral("第 %1 行：%2").arg(r.lineNumber()).arg(r.errorString());
  }
  // error may be null. It is written only on failure, so callers should go by the return value.
  if (!err.isEmpty()) {
    if (error) *error = err;
    return false;
  }
  *this = std::move(t);
  return true;
}

bool TRptTemplate::LoadFromFile(const QString& path, QString* error) {
  // Makes a file that cannot be opened end the same way as one that cannot be parsed: with an
  // empty template.
  Clear();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("无法打开模板文件 %1：%2").arg(path, f.errorString());
    return false;
  }
  return LoadFromBytes(f.readAll(), error);
}

bool TRptTemplate::SaveToFile(const QString& path, QString* error) const {
  QString why;
  // The XML is complete in memory before the file is touched, and the reason reported in why goes
  // into the message.
  if (!SafeWriteFile(path, SaveToBytes(), &why)) {
    if (error) *error = QStringLiteral("无法保存模板文件 %1：%2").arg(path, why);
    return false;
  }
  return true;
}
