/*
 * Checks the template model away from printing: its defaults, its saved form, the refusal of bad
 * input, band order, paper sizes and font mapping. Most tests start from the fixture template,
 * whose saved bytes serve as the reference, which works because saving the same model gives the
 * same bytes each time. Tests of bad input damage those bytes or put a forbidden text into a
 * template and then try to load it.
 */
#include "report_fixture.h"

#include "core/report/reportexpr.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

TEST(RptTemplate, NewTemplateIsA4PortraitWithTenMillimetreMargins) {
  TRptTemplate t;
  EXPECT_EQ(t.Page().paper, u"A4"_s);
  EXPECT_EQ(t.Page().PageWidth(), 210);
  EXPECT_EQ(t.Page().PageHeight(), 297);
  EXPECT_EQ(t.Page().orientation, TRptOrientation::Portrait);
  EXPECT_EQ(t.Page().marginLeft, 10);
  EXPECT_EQ(t.Page().marginTop, 10);
  EXPECT_EQ(t.Page().marginRight, 10);
  EXPECT_EQ(t.Page().marginBottom, 10);
  EXPECT_EQ(TRptFont().family, u"WenQuanYi Micro Hei"_s);
}

// Fills the template with values that are easily lost on the way to a file, then requires the
// reloaded model to save to identical bytes. Single properties are compared as well, since a value
// dropped while saving would be missing from both byte arrays and go unnoticed.
TEST(RptTemplate, SaveLoadSaveGivesTheSameBytesAndModel) {
  TRptTemplate t = MakeDocumentTemplate();
  // Fractional sizes, here and in the margin, line width and font size below, show that numbers
  // survive being written as text and read again.
  t.Page().SetCustomSize(241, 139.7);
  t.Page().orientation = TRptOrientation::Landscape;
  t.Page().marginLeft = 5.5;
  TRptBand& band = *t.FindBand(u"Summary1"_s);
  band.SetVisibleExpr(u"COUNT(DetailData1) > 0"_s);
  auto line = std::make_unique<TRptLine>();
  line->SetName(u"Line1"_s);
  line->SetGeometry(0, 1, 190, 0);
  line->SetLineWidth(0.3);
  band.Add(std::move(line));
  auto rect = std::make_unique<TRptRect>();
  rect->SetName(u"Rect1"_s);
  rect->SetFill(QColor(249, 249, 249));
  band.Add(std::move(rect));
  QImage img(4, 3, QImage::Format_RGB32);
  img.fill(Qt::red);
  // Encodes a real PNG in memory, so the picture holds arbitrary binary bytes that have to come
  // back unchanged.
  QByteArray png;
  QBuffer buf(&png);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  auto pic = std::make_unique<TRptPicture>();
  pic->SetName(u"Logo"_s);
  pic->SetImageData(png);
  band.Add(std::move(pic));
  // The cast is unchecked and relies on the fixture creating Title as a TRptText.
  auto* text = static_cast<TRptText*>(t.FindObject(u"Title"_s));
  TRptFont f = text->Font();
  f.family = u"Arial"_s;
  f.size = 14.5;
  f.bold = true;
  f.color = QColor(200, 0, 0);
  text->SetFont(f);
  // Markup characters, both kinds of quotes, two spaces in a row and a line break all have to be
  // escaped or kept for the text to return intact.
  text->SetText(u"<&>\"'  两个空格\n第二行"_s);
  // One side is switched off, so a frame that comes back with all sides alike is noticed.
  text->SetFrame({true, false, true, true, 0.5, Qt::blue});

  const QByteArray first = t.SaveToBytes();
  TRptTemplate loaded;
  QString error;
  ASSERT_TRUE(loaded.LoadFromBytes(first, &error)) << error.toStdString();
  EXPECT_EQ(loaded.SaveToBytes(), first);
  EXPECT_EQ(loaded.Page(), t.Page());
  ASSERT_EQ(loaded.BandCount(), t.BandCount());
  auto* lt = static_cast<TRptText*>(loaded.FindObject(u"Title"_s));
  EXPECT_EQ(lt->Text(), text->Text());
  EXPECT_EQ(lt->Font(), f);
  EXPECT_EQ(lt->Frame(), text->Frame());
  EXPECT_EQ(static_cast<TRptPicture*>(loaded.FindObject(u"Logo"_s))->ImageData(), png);
  EXPECT_EQ(loaded.FindObject(u"Rect1"_s)->Fill(), QColor(249, 249, 249));
  EXPECT_EQ(loaded.FindBand(u"Summary1"_s)->VisibleExpr(), u"COUNT(DetailData1) > 0"_s);
  EXPECT_EQ(static_cast<TRptText*>(loaded.FindObject(u"DetAmount"_s))->Format(), u"#,##0.00"_s);

  // A copy is deep: editing it leaves the original alone.
  TRptTemplate copy = loaded;
  static_cast<TRptText*>(copy.FindObject(u"Title"_s))->SetText(u"x"_s);
  EXPECT_EQ(loaded.SaveToBytes(), first);
}

// The file on disk must hold exactly the bytes that SaveToBytes gives for the loaded template, so
// both ways of saving share one format.
TEST(RptTemplate, FileRoundTripsThroughDisk) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"temp.fr3"_s);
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
  QByteArray badType = good;
  // The damaged variants are made by replacing text in a good file. If the saved spelling changes,
  // a replacement finds nothing, the bytes stay valid and the case fails because it loads.
  badType.replace("type=\"Summary\"", "type=\"Nonsense\"");
  QByteArray badNumber = good;
  // Replaces every height of 10, which the page header, summary and page footer bands have.
  badNumber.replace("height=\"10\"", "height=\"ten\"");
  QByteArray hugePaper = good;
  hugePaper.replace("height=\"297\"", "height=\"20000\"");
  ASSERT_NE(hugePaper, good);
  QByteArray future = good;
  future.replace("version=\"1\"", "version=\"99\"");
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
    // Starts from a filled template on purpose: after a failed load it must have no bands, neither
    // its former ones nor part of the broken file.
    TRptTemplate t = MakeDocumentTemplate();
    QString error;
    EXPECT_FALSE(t.LoadFromBytes(c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.isEmpty()) << c.what;
    EXPECT_EQ(t.BandCount(), 0) << c.what;
  }
  TRptTemplate t;
  QString error;
  EXPECT_FALSE(t.LoadFromFile(u"/nonexistent/temp.fr3"_s, &error));
  EXPECT_FALSE(error.isEmpty());
}

// The moved band takes its objects along and the bands between close up, so the page header
// becomes the first. Moving it back must give the same bytes as a template that was never changed.
TEST(RptTemplate, BandsCanBeReordered) {
  TRptTemplate t = MakeDocumentTemplate();
  const int last = t.BandCount() - 1;
  t.MoveBand(0, last);
  EXPECT_EQ(t.Band(last).Name(), u"ReportTitle1"_s);
  EXPECT_EQ(t.Band(last).ObjectCount(), 1);
  EXPECT_EQ(t.Band(0).Name(), u"PageHeader1"_s);
  t.MoveBand(last, 0);
  EXPECT_EQ(t.SaveToBytes(), MakeDocumentTemplate().SaveToBytes());
}

TEST(RptTemplate, PaperNamesSetTheirSizes) {
  TRptPageSetup p;
  // Names are matched without regard to case and stored in their standard spelling.
  ASSERT_TRUE(p.SetPaper(u"a5"_s));
  EXPECT_EQ(p.paper, u"A5"_s);
  EXPECT_EQ(p.paperWidth, 148);
  EXPECT_EQ(p.paperHeight, 210);
  p.orientation = TRptOrientation::Landscape;
  // Landscape swaps the sides in PageWidth, while paperWidth keeps the upright 148 mm.
  EXPECT_EQ(p.PageWidth(), 210);
  EXPECT_FALSE(p.SetPaper(u"Z9"_s));
}

// A requested font name becomes a list of families to try in order. The lists compared in full end
// with the default Chinese face, so characters missing from a Latin or serif face can still be
// drawn. The serif family has to be installed on the machine that runs this test.
TEST(RptTemplate, FontNamesMapToInstalledFaces) {
  EXPECT_EQ(RptFontFamilies(QString()), QStringList{u"WenQuanYi Micro Hei"_s});
  EXPECT_EQ(RptFontFamilies(u"宋体"_s), (QStringList{u"Noto Serif CJK SC"_s, u"WenQuanYi Micro Hei"_s}));
  EXPECT_EQ(RptFontFamilies(u"楷体"_s).first(), u"Noto Serif CJK SC"_s);
  EXPECT_EQ(RptFontFamilies(u"黑体"_s), QStringList{u"WenQuanYi Micro Hei"_s});
  EXPECT_EQ(RptFontFamilies(u"隶书"_s), QStringList{u"WenQuanYi Micro Hei"_s});
  // The serif face is really there, and a Song text is drawn in it, not in the default face.
  EXPECT_TRUE(QFontDatabase::families().contains(u"Noto Serif CJK SC"_s));
  EXPECT_EQ(RptFontFamilies(u"Arial"_s), (QStringList{u"Liberation Sans"_s, u"WenQuanYi Micro Hei"_s}));
  EXPECT_EQ(RptFontFamilies(u"tahoma"_s).first(), u"Liberation Sans"_s);
}

namespace {

// The forbidden texts can be set and saved; it is loading that refuses them. An aggregate may
// stand beside another or inside an ordinary function such as IIF, but not within another
// aggregate.
TEST(RptTemplate, NestedAggregatesAndOversizedTextsAreRefusedOnLoad) {
  const struct {
    const char* what;
    QString text;
    bool loads;
  } cases[] = {
      {"nested SUM", u"[SUM(SUM(SUM(<主表.\"数量\">)))]"_s, false},
      {"COUNT in SUM", u"[SUM(COUNT())]"_s, false},
      {"aggregates side by side", u"[SUM(1) + COUNT()] [IIF(COUNT() > 0, SUM(2), 0)]"_s, true},
      {"text at the cap", QString(TRptText::kMaxTextLength, u'x'), true},
      {"text over the cap", QString(TRptText::kMaxTextLength + 1, u'x'), false},
  };
  for (const auto& c : cases) {
    TRptTemplate t;
    AddText(t.AddBand(TRptBandType::ReportTitle, u"T"_s, 10), u"Memo1"_s, c.text, 0, 190);
    TRptTemplate loaded;
    QString error;
    EXPECT_EQ(loaded.LoadFromBytes(t.SaveToBytes(), &error), c.loads) << c.what;
    EXPECT_EQ(error.isEmpty(), c.loads) << c.what;
    if (!c.loads) {
      // The message has to name the object, so that a user can find the text at fault in a large
      // template.
      EXPECT_TRUE(error.contains(u"Memo1"_s)) << c.what << ": " << error.toStdString();
    }
  }
  QString error;
  // The parser enforces the nesting rule by itself, returning an empty expression and a reason.
  EXPECT_TRUE(TRptExpr::Parse(u"SUM(SUM(1))"_s, &error).IsEmpty());
  EXPECT_TRUE(error.contains(u"aggregate"_s)) << error.toStdString();
}

}  // namespace
