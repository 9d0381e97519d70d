// The default templates: each prepares against its own window's datasets without a warning and
// renders to PDF; the shipped store holds exactly the bytes the builder makes.

#include "printfixture.h"

#include "foundation/core/routines.h"
#include "lib/report/reportexport.h"
#include "lib/report/reportpreview.h"
#include "reports/defaulttemplates.h"
#include "reports/frmdayinbase.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

// Open writes the default template to a file, creates the window class that fits the kind, fills
// and opens its datasets, and only then shows it. After that the engine's document can be read
// directly.
class DefaultTemplates : public PrintFixture {
 protected:
  // Shows a print window of `def` on its default template with sample rows; the window prepared.
  std::unique_ptr<TFrmDaYinBase> Open(const TPrintWindowDef& def, const DataPacket* zb = nullptr) {
    const QString file = root.File(def.Type() + u".fr3"_s);
    QString err;
    EXPECT_TRUE(MakeDefaultTemplate(def).SaveToFile(file, &err)) << err.toStdString();
    std::unique_ptr<TFrmDaYinBase> w;
    // Document windows get one header row, or the caller's zb, and three detail rows if they have
    // a detail table. Report windows get four rows and a sample of their conditions, and ignore
    // zb.
    if (def.Kind == TPrintKind::DanJu) {
      auto* d = new TFrmDanJuDaYin(def);
      d->CdsZb->SetData(zb ? *zb : SamplePacket(def.ZbzdSetPro, 1));
      d->CdsZb->Open();
      if (def.HasConBiao) {
        d->CdsCb->SetData(SamplePacket(def.CbzdSetPro, 3));
        d->CdsCb->Open();
      }
      w.reset(d);
    } else {
      auto* r = new TFrmBaoBiaoDaYin(def);
      r->Cds1->SetData(SamplePacket(def.ZbzdSetPro, 4));
      r->Cds1->Open();
      r->CdsTonJiTiaoJian->SetData(SampleTiaoJian(*def.TiaoJian));
      r->CdsTonJiTiaoJian->Open();
      w.reset(r);
    }
    // Type, name and file of the template are set before show(), because the window prepares its
    // report from them when it opens.
    w->MuBanLeiXin = def.Type();
    w->MuBanMin = u"K"_s;
    w->MuBanFile = file;
    w->show();
    return w;
  }
};

TEST_F(DefaultTemplates, EveryWindowPreparesItsDefaultWithoutWarningAndRendersToPdf) {
  // Pins the number of windows, so an empty or shortened list cannot pass the loop below
  // unnoticed. Adding a window means raising this number.
  ASSERT_EQ(PrintWindowDefs().size(), 38u);
  for (const TPrintWindowDef& def : PrintWindowDefs()) {
    SCOPED_TRACE(def.Class().toStdString());
    auto w = Open(def);
    const TRptDocument& doc = w->Engine().Document();
    EXPECT_TRUE(doc.warnings.isEmpty()) << doc.warnings.join(u"\n"_s).toStdString();
    EXPECT_GE(w->Preview()->PageCount(), 1);
    QString err;
    const QString pdf = root.File(def.Type() + u".pdf"_s);
    EXPECT_TRUE(ExportRptDocument(doc, TRptExportFormat::Pdf, pdf, &err)) << err.toStdString();
    // A rough lower bound that catches an empty or broken file; the exact size does not matter.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_TRUE(ui.Texts(u"info"_s).isEmpty()) << ui.LastText().toStdString();
    w->close();
  }
}

TEST_F(DefaultTemplates, EverythingPrintsInsideThePageAndBlankRowsFollowTheDetails) {
  for (const TPrintWindowDef& def : PrintWindowDefs()) {
    auto w = Open(def);
    // At least 9.9 must stay free at the right: on a page 210 wide, a right edge may reach 200.1.
    for (const TRptDocPage& p : w->Engine().Document().pages)
      for (const TRptPrimitive& prim : p.primitives)
        EXPECT_LE(prim.rect.right(), p.width - 9.9) << def.Class().toStdString() << " " << prim.text.toStdString();
    w->close();
  }
  // 3 detail rows and the minimum 10: 3 detail rows, then 7 framed blank rows numbered 4..10.
  auto w = Open(*FindPrintWindowDef(u"TFrmXiaoSouDanDaYin"_s));
  // Details are counted by band instance, blank rows by their printed text. A blank row also
  // prints empty cells, which are skipped, so each row adds only its number.
  QStringList blankNumbers;
  int detailRows = 0;
  for (const TRptDocPage& p : w->Engine().Document().pages) {
    for (const TRptBandInstance& b : p.bands) {
      if (b.dataSet == u"从表") ++detailRows;
    }
    for (const TRptPrimitive& prim : p.primitives)
      if (prim.dataSet == u"空行" && !prim.text.isEmpty()) blankNumbers << prim.text;
  }
  EXPECT_EQ(detailRows, 3);
  EXPECT_EQ(blankNumbers, (QStringList{u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s}));
}

TEST_F(DefaultTemplates, ShippedStoreHoldsOneDefaultPerTypeWithTheBuildersBytes) {
  for (const TDefaultTemplateRow& r : DefaultTemplateRows()) {
    const DataPacket p = Templates(r.mblx);
    // Asserted, not just expected, because the lines below index rows[0].
    ASSERT_EQ(p.RowCount(), 1) << r.mblx.toStdString();
    EXPECT_EQ(p.rows[0].value(0).toString(), r.bh);
    EXPECT_EQ(p.rows[0].value(1).toString(), u"默认样式"_s);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole templates; the type
    // name in the message tells which one differs.
    EXPECT_TRUE(p.rows[0].value(3).toByteArray() == r.mb) << r.mblx.toStdString();
    // The staged file beside the template store, for account sets made before.
    EXPECT_TRUE(ReadFileBytes(root.File(u"defzt/"_s + r.fileName)) == r.mb) << r.fileName.toStdString();
  }
  // Built twice, the same bytes (the build is reproducible).
  const auto again = DefaultTemplateRows();
  EXPECT_TRUE(again.front().mb == DefaultTemplateRows().front().mb);
}

TEST_F(DefaultTemplates, SalesOutPdfShowsItsTextsAndTheAmountInCapitals) {
  // Must be set before Open, since the report is prepared while the window is shown.
  Xtsz.GonSiMin = u"示例商贸公司"_s;
  const TPrintWindowDef& def = *FindPrintWindowDef(u"TFrmXiaoSouDanDaYin"_s);
  DataPacket zb = SamplePacket(def.ZbzdSetPro, 1);
  // Replaces the sample amount with a known one, so the text can be checked both as 1234.50 and in
  // capitals.
  zb.rows[0][zb.FieldIndex(u"DJJE"_s)] = QVariant::fromValue(*Decimal::Parse(u"1234.5"_s));
  auto w = Open(def, &zb);
  QString err;
  const QString pdf = root.File(u"xsd.pdf"_s);
  ASSERT_TRUE(ExportRptDocument(w->Engine().Document(), TRptExportFormat::Pdf, pdf, &err)) << err.toStdString();
  QProcess p;
  // Needs the pdftotext program on the path; the dash sends the text to standard output.
  p.start(u"pdftotext"_s, {pdf, u"-"_s});
  // Fails if the program cannot start or takes longer than 30 seconds.
  ASSERT_TRUE(p.waitForFinished(30000));
  // Spaces and line breaks depend on how the extractor sees the layout, so they are removed. The
  // expected strings are therefore written without them, as in 第1页共1页.
  const QString text = QString::fromUtf8(p.readAllStandardOutput()).remove(u' ').remove(u'\n');
  for (const QString& expected : {u"示例商贸公司"_s, u"销售出库单"_s, u"商品名称"_s, u"商品名称1"_s, u"1234.50"_s,
                                  MoneyToDaXie(*Decimal::Parse(u"1234.5"_s)), u"第1页共1页"_s})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
  Xtsz = TXtszInfo();
}

}  // namespace
