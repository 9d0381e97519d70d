/*
 * Checks the template model: its defaults, its saved form, band order, paper sizes, font
 * substitution and the refusal of bad input. Most checks start from the shared sample document,
 * and saved bytes serve as the measure of equality, so they rely on saving being repeatable.
 * Loading is tested both ways: a good template must come back whole, while a bad one must give an
 * error text.
 */
#include "report_fixture.h"

#include "lib/report/reportexpr.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QFontDatabase>
#include <gtest/gtest.h>

TEST(RptTemplate, NewTemplateIsA4PortraitWithTenMillimetreMargins) {
  TRptTemplate t;
  EXPECT_EQ(t.Page().paper, u"A4"_qs);
  EXPECT_EQ(t.Page().PageWidth(), 210);
  EXPECT_EQ(t.Page().PageHeight(), 297);
  EXPECT_EQ(t.Page().orientation, TRptOrientation::Portrait);
  EXPECT_EQ(t.Page().marginLeft, 10);
  EXPECT_EQ(t.Page().marginTop, 10);
  EXPECT_EQ(t.Page().marginRight, 10);
  EXPECT_EQ(t.Page().marginBottom, 10);
  EXPECT_EQ(TRptFont().family, u"WenQuanYi Micro Hei"_qs);
}

TEST(RptTemplate, SaveLoadSaveGivesTheSameBytesAndModel) {
  TRptTemplate t = MakeDocumentTemplate();
  // Fractional sizes and margins show that numbers are not rounded to whole units on the way
  // through the file.
  t.Page().SetCustomSize(241, 139.7);
  t.Page().orientation = TRptOrientation::Landscape;
  t.Page().marginLeft = 5.5;
  TRptBand& band = *t.FindBand(u"Summary1"_qs);
  band.SetVisibleExpr(u"COUNT(DetailData1) > 0"_qs);
  auto line = std::make_unique<TRptLine>();
  line->SetName(u"Line1"_qs);
  line->SetGeometry(0, 1, 190, 0);
  line->SetLineWidth(0.3);
  band.Add(std::move(line));
  auto rect = std::make_unique<TRptRect>();
  rect->SetName(u"Rect1"_qs);
  rect->SetFill(QColor(249, 249, 249));
  band.Add(std::move(rect));
  // The picture is encoded in memory, so the test needs no image file. It is later compared as PNG
  // bytes, not as pixels.
  QImage img(4, 3, QImage::Format_RGB32);
  img.fill(Qt::red);
  QByteArray png;
  QBuffer buf(&png);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  auto pic = std::make_unique<TRptPicture>();
  pic->SetName(u"Logo"_qs);
  pic->SetImageData(png);
  band.Add(std::move(pic));
  auto* text = static_cast<TRptText*>(t.FindObject(u"Title"_qs));
  // The font is changed in a local copy and set back as a whole; the same copy later serves as the
  // expected value.
  TRptFont f = text->Font();
  f.family = u"Arial"_qs;
  f.size = 14.5;
  f.bold = true;
  f.color = QColor(200, 0, 0);
  text->SetFont(f);
  // Markup characters, both kinds of quote, a double space and a line break are what an XML round
  // trip loses first if escaping or whitespace handling is wrong.
  text->SetText(u"<&>\"'  两个空格\n第二行"_qs);
  text->SetFrame({true, false, true, true, 0.5, Qt::blue});

  // Equal bytes alone would not reveal a property that is never written, since both saves would
  // lack it. The checks of single values below cover that.
  const QByteArray first = t.SaveToBytes();
  TRptTemplate loaded;
  QString error;
  ASSERT_TRUE(loaded.LoadFromBytes(first, &error)) << error.toStdString();
  EXPECT_EQ(loaded.SaveToBytes(), first);
  EXPECT_EQ(loaded.Page(), t.Page());
  ASSERT_EQ(loaded.BandCount(), t.BandCount());
  auto* lt = static_cast<TRptText*>(loaded.FindObject(u"Title"_qs));
  EXPECT_EQ(lt->Text(), text->Text());
  EXPECT_EQ(lt->Font(), f);
  EXPECT_EQ(lt->Frame(), text->Frame());
  EXPECT_EQ(static_cast<TRptPicture*>(loaded.FindObject(u"Logo"_qs))->ImageData(), png);
  EXPECT_EQ(loaded.FindObject(u"Rect1"_qs)->Fill(), QColor(249, 249, 249));
  EXPECT_EQ(loaded.FindBand(u"Summary1"_qs)->VisibleExpr(), u"COUNT(DetailData1) > 0"_qs);
  EXPECT_EQ(static_cast<TRptText*>(loaded.FindObject(u"DetAmount"_qs))->Format(), u"#,##0.00"_qs);

  // A copy is deep: editing it leaves the original alone.
  TRptTemplate copy = loaded;
  static_cast<TRptText*>(copy.FindObject(u"Title"_qs))->SetText(u"x"_qs);
  EXPECT_EQ(loaded.SaveToBytes(), first);
}

// The file must hold exactly what SaveToBytes gives, so the reloaded template is compared with the
// raw bytes on disk.
TEST(RptTemplate, FileRoundTripsThroughDisk) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"temp.fr3"_qs);
  const TRptTemplate t = MakeDocumentTemplate();
  QString error;
  ASSERT_TRUE(t.SaveToFile(path, &error)) << error.toStdString();
  TRptTemplate loaded;
  ASSERT_TRUE(loaded.LoadFromFile(path, &error)) << error.toStdString();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(loaded.SaveToBytes(), f.readAll());
}

TEST(RptTemplate, InvalidFilesAreRefusedWithAReason) {
  const QByteArray good = MakeDocumentTemplate().SaveToBytes();
  // Each damaged variant is a copy of the good bytes with one attribute replaced, so one cause at
  // a time leads to the refusal. The patterns must match the saved spelling exactly: a replace
  // that finds nothing leaves a valid template, which would then load.
  QByteArray badType = good;
  badType.replace("type=\"Summary\"", "type=\"Nonsense\"");
  QByteArray badNumber = good;
  badNumber.replace("height=\"10\"", "height=\"ten\"");
  QByteArray hugePaper = good;
  hugePaper.replace("height=\"297\"", "height=\"20000\"");
  ASSERT_NE(hugePaper, good);
  QByteArray future = good;
  future.replace("version=\"1\"", "version=\"99\"");
  // The binary case passes its length of 7 explicitly, because its first byte is zero and a length
  // taken from the C string would be 0.
  struct Case {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"binary", QByteArray::fromRawData("\x00\x01\x02PK\x03\x04", 7)},
      {"truncated", good.left(good.size() / 2)},
      {"foreign xml", "<?xml version=\"1.0\"?><html><body/></html>"},
      {"old engine file", "<?xml version=\"1.0\"?><TfrxReport Version=\"4.0\"><TfrxReportPage/></TfrxReport>"},
      {"unknown band type", badType},
      {"bad number", badNumber},
      {"paper of 20 m", hugePaper},
      {"newer version", future},
      {"no page", "<?xml version=\"1.0\"?><ReportTemplate version=\"1\"/>"},
  };
  for (const auto& c : cases) {
    // The target starts with a full set of bands, so a count of 0 afterwards shows that a failed
    // load empties it instead of keeping the old content.
    TRptTemplate t = MakeDocumentTemplate();
    QString error;
    EXPECT_FALSE(t.LoadFromBytes(c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.isEmpty()) << c.what;
    EXPECT_EQ(t.BandCount(), 0) << c.what;
  }
  TRptTemplate t;
  QString error;
  EXPECT_FALSE(t.LoadFromFile(u"/nonexistent/temp.fr3"_qs, &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(RptTemplate, BandsCanBeReordered) {
  TRptTemplate t = MakeDocumentTemplate();
  // The sample has 8 bands, so last is 7. Moving band 0 there shifts the others down by one index,
  // and the page header becomes band 0; the reverse move must restore the identical bytes.
  const int last = t.BandCount() - 1;
  t.MoveBand(0, last);
  EXPECT_EQ(t.Band(last).Name(), u"ReportTitle1"_qs);
  EXPECT_EQ(t.Band(last).ObjectCount(), 1);
  EXPECT_EQ(t.Band(0).Name(), u"PageHeader1"_qs);
  t.MoveBand(last, 0);
  EXPECT_EQ(t.SaveToBytes(), MakeDocumentTemplate().SaveToBytes());
}

TEST(RptTemplate, PaperNamesSetTheirSizes) {
  TRptPageSetup p;
  // The lookup ignores case here and stores the canonical name, so a5 becomes A5.
  ASSERT_TRUE(p.SetPaper(u"a5"_qs));
  EXPECT_EQ(p.paper, u"A5"_qs);
  EXPECT_EQ(p.paperWidth, 148);
  EXPECT_EQ(p.paperHeight, 210);
  // Changing the orientation is enough to turn the page: A5 is 148 by 210, and PageWidth then
  // reports 210 without another SetPaper.
  p.orientation = TRptOrientation::Landscape;
  EXPECT_EQ(p.PageWidth(), 210);
  EXPECT_FALSE(p.SetPaper(u"Z9"_qs));
}

TEST(RptTemplate, FontNamesMapToInstalledFaces) {
  // The lists are in order of preference. A substitute face comes first and the default face last,
  // as the fallback; a name without a substitute gives the default face alone.
  EXPECT_EQ(RptFontFamilies(QString()), QStringList{u"WenQuanYi Micro Hei"_qs});
  EXPECT_EQ(RptFontFamilies(u"宋体"_qs), (QStringList{u"Noto Serif CJK SC"_qs, u"WenQuanYi Micro Hei"_qs}));
  EXPECT_EQ(RptFontFamilies(u"楷体"_qs).first(), u"Noto Serif CJK SC"_qs);
  EXPECT_EQ(RptFontFamilies(u"黑体"_qs), QStringList{u"WenQuanYi Micro Hei"_qs});
  EXPECT_EQ(RptFontFamilies(u"隶书"_qs), QStringList{u"WenQuanYi Micro Hei"_qs});
  // The serif face is really there, and a Song text is drawn in it, not in the default face.
  EXPECT_TRUE(QFontDatabase::families().contains(u"Noto Serif CJK SC"_qs));
  EXPECT_EQ(RptFontFamilies(u"Arial"_qs), (QStringList{u"Liberation Sans"_qs, u"WenQuanYi Micro Hei"_qs}));
  EXPECT_EQ(RptFontFamilies(u"tahoma"_qs).first(), u"Liberation Sans"_qs);
}

namespace {

// Aggregates may stand side by side, even inside IIF, but not within the argument of another
// aggregate. The length cap is inclusive: kMaxTextLength characters load, one more does not.
TEST(RptTemplate, NestedAggregatesAndOversizedTextsAreRefusedOnLoad) {
  const struct {
    const char* what;
    QString text;
    bool loads;
  } cases[] = {
      {"nested SUM", u"[SUM(SUM(SUM(<主表.\"数量\">)))]"_qs, false},
      {"COUNT in SUM", u"[SUM(COUNT())]"_qs, false},
      {"aggregates side by side", u"[SUM(1) + COUNT()] [IIF(COUNT() > 0, SUM(2), 0)]"_qs, true},
      {"text at the cap", QString(TRptText::kMaxTextLength, u'x'), true},
      {"text over the cap", QString(TRptText::kMaxTextLength + 1, u'x'), false},
  };
  for (const auto& c : cases) {
    TRptTemplate t;
    // Building and saving accept the bad text; the refusal is expected from the load, which is
    // where templates from outside come in.
    AddText(t.AddBand(TRptBandType::ReportTitle, u"T"_qs, 10), u"Memo1"_qs, c.text, 0, 190);
    TRptTemplate loaded;
    QString error;
    EXPECT_EQ(loaded.LoadFromBytes(t.SaveToBytes(), &error), c.loads) << c.what;
    EXPECT_EQ(error.isEmpty(), c.loads) << c.what;
    // The message has to name the object, since a template may hold many texts and the user must
    // find the one at fault.
    if (!c.loads) {
      EXPECT_TRUE(error.contains(u"Memo1"_qs)) << c.what << ": " << error.toStdString();
    }
  }
  QString error;
  // The parser enforces the nesting rule by itself as well: it returns an empty expression and
  // explains why.
  EXPECT_TRUE(TRptExpr::Parse(u"SUM(SUM(1))"_qs, &error).IsEmpty());
  EXPECT_TRUE(error.contains(u"aggregate"_qs)) << error.toStdString();
}

}  // namespace
