// The default templates: each prepares against its own window's datasets without a warning and
// renders to PDF; the shipped store holds exactly the bytes the builder makes.

#include "printfixture.h"

#include "core/foundation/routines.h"
#include "core/report/reportengine.h"
#include "core/report/reportexport.h"
#include "widgets/report/reportpreview.h"
#include "windows/reports/defaulttemplates.h"
#include "windows/reports/footersums.h"
#include "windows/reports/frmdayinbase.h"

#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Values at the edges of ordinary use, by column: row 0 the largest negative figures, the longest
// document number and names, ticked boxes; row 1 the largest positive figures, boxes unticked; row 2
// zeros; row 3 a return (negative amount and quantity).
enum class EdgeKind { Amount, Quantity, Integer, Number, Name, Text, YesNo, Date, DateTime };

// The column type decides first, and only text columns go on to the caption tests. Decimal columns
// split by field name: the listed names, in any letter case, are quantities and the others are
// amounts.
EdgeKind EdgeKindOf(const TColInfo_zv& c) {
  switch (c.Sjlx) {
    case sjlxXs: {
      static const QStringList qty = {u"SL"_s, u"BDS"_s, u"ZSL"_s, u"QCS"_s, u"RKS"_s, u"CKS"_s, u"JCS"_s, u"KCS"_s};
      return qty.contains(c.DbZdm.toUpper()) ? EdgeKind::Quantity : EdgeKind::Amount;
    }
    case sjlxZs: return EdgeKind::Integer;
    case sjlxRq: return EdgeKind::Date;
    case sjlxRqsj: return EdgeKind::DateTime;
    case sjlxLj: return EdgeKind::YesNo;
    case sjlxWb: break;
  }
  // Tested before the names, so a caption holding both 编号 and 名称 counts as a number.
  if (c.DbZdm.toUpper() == u"DJBH" || c.CxXsm.contains(u"编号") || c.CxXsm.endsWith(u"单号") ||
      c.CxXsm.contains(u"号码"))
    return EdgeKind::Number;
  // A caption that merely ends in 单位 names a party and gets the long name, while the bare caption
  // 单位 falls through to the short text.
  if (c.CxXsm.contains(u"名称") || c.CxXsm.contains(u"地址") || c.CxXsm.contains(u"备注") ||
      (c.CxXsm.endsWith(u"单位") && c.CxXsm != u"单位"))
    return EdgeKind::Name;
  return EdgeKind::Text;
}

const QString kLongNumber = u"XSD-2024030001234567"_s;  // 20 characters
const QString kLongName = u"上海东方贸易有限公司浦东新区分公司第一营业部华东大区物流中心"_s;  // 30
const QString kText = u"上海东方贸易有限公司"_s;

// Both passes ask EdgeKindOf about the same column, which keeps each value in step with the field
// type declared for it. Figures repeat after four rows, but the dates do not: row 3 is already 31
// December, so a fifth row would have an invalid date.
DataPacket EdgePacket(TLbzdSetProcedure fill, int rows) {
  TCols_zv cols;
  fill(cols);
  DataPacket p;
  for (const TColInfo_zv& c : cols.ColInfos) {
    switch (EdgeKindOf(c)) {
      case EdgeKind::Amount:
      case EdgeKind::Quantity: p.AddField(c.DbZdm, FieldType::Decimal, 0, 4); break;
      case EdgeKind::Integer:
      case EdgeKind::YesNo: p.AddField(c.DbZdm, FieldType::Integer); break;
      case EdgeKind::Date: p.AddField(c.DbZdm, FieldType::Date); break;
      case EdgeKind::DateTime: p.AddField(c.DbZdm, FieldType::DateTime); break;
      default: p.AddField(c.DbZdm, FieldType::String, 100); break;
    }
  }
  static const char* const amounts[] = {"-9999999.99", "9999999.99", "0", "-23456.78"};
  static const char* const quantities[] = {"-999999.99", "999999.99", "0", "-2"};
  for (int r = 0; r < rows; ++r) {
    DataRow row;
    for (const TColInfo_zv& c : cols.ColInfos) {
      switch (EdgeKindOf(c)) {
        case EdgeKind::Amount: row << QVariant::fromValue(*Decimal::Parse(QString::fromLatin1(amounts[r % 4]))); break;
        case EdgeKind::Quantity:
          row << QVariant::fromValue(*Decimal::Parse(QString::fromLatin1(quantities[r % 4])));
          break;
        // Gives 9999, 9998, 0 and 9996 for rows 0 to 3, so row 1 holds no zero.
        case EdgeKind::Integer: row << QVariant::fromValue<qint64>(r == 2 ? 0 : 9999 - r); break;
        case EdgeKind::YesNo: row << QVariant::fromValue<qint64>(r == 0 ? 1 : 0); break;
        case EdgeKind::Date: row << QDate(2024, 12, 28 + r); break;
        case EdgeKind::DateTime: row << QDateTime(QDate(2024, 12, 28 + r), QTime(23, 59, 58)); break;
        case EdgeKind::Number: row << kLongNumber; break;
        case EdgeKind::Name: row << kLongName; break;
        case EdgeKind::Text: row << kText; break;
      }
    }
    p.rows.append(row);
  }
  return p;
}

// A figure as the template prints it with `decimals` places.
QString Figure(const QVariant& v, int decimals) {
  // A negative number of places is treated as none. Halves move away from zero, so -2.5 without
  // decimals becomes -3.
  return v.value<Decimal>().ToString(std::max(decimals, 0), RoundMode::HalfAwayFromZero);
}

// Every printed line of a text measured against its own cell: as wide as the cell's inside, as
// many lines as its height holds.
void ExpectInsideItsCell(const TRptPrimitive& prim, const std::string& where) {
  // An empty text still splits into one empty line, so its cell must be at least one line high.
  const QStringList lines = prim.PrintedText().split(u'\n');
  const double inside = prim.rect.width() - 2 * kRptTextPadding;
  for (const QString& line : lines)
    EXPECT_LE(RptMeasureTextWidth(line, prim.font), inside + 0.01)
        << where << ": \"" << line.toStdString() << "\" wider than its cell of " << prim.rect.width() << " mm";
  // The height of a single line, measured in a width that one letter cannot fill. Three printed
  // lines need three times this height, less the small allowance.
  const double lineH = RptMeasureTextHeight(u"x"_s, prim.font, 1000, false);
  EXPECT_LE(lines.size() * lineH, prim.rect.height() + 0.05)
      << where << ": " << lines.size() << " lines of \"" << prim.text.toStdString() << "\" in " << prim.rect.height()
      << " mm";
}

class DefaultTemplates : public PrintFixture {
 protected:
  // Shows a print window of `def` on its default template with sample rows; the window prepared.
  std::unique_ptr<TFrmDaYinBase> Open(const TPrintWindowDef& def, const DataPacket* zb = nullptr,
                                      const DataPacket* rows = nullptr) {
    // The template is built afresh from the definition and handed to the window as a file, so the
    // tests that use Open check the builder and not the stored rows.
    const QString file = root.File(def.Type() + u".fr3"_s);
    QString err;
    EXPECT_TRUE(MakeDefaultTemplate(def).SaveToFile(file, &err)) << err.toStdString();
    std::unique_ptr<TFrmDaYinBase> w;
    // zb has two meanings: for a document it is the single master row, for a report it is all the
    // printed rows. The rows argument is read only for a document with a detail table.
    if (def.Kind == TPrintKind::DanJu) {
      auto* d = new TFrmDanJuDaYin(def);
      d->CdsZb->SetData(zb ? *zb : SamplePacket(def.ZbzdSetPro, 1));
      d->CdsZb->Open();
      if (def.HasConBiao) {
        d->CdsCb->SetData(rows ? *rows : SamplePacket(def.CbzdSetPro, 3));
        d->CdsCb->Open();
      }
      w.reset(d);
    } else {
      auto* r = new TFrmBaoBiaoDaYin(def);
      r->Cds1->SetData(zb ? *zb : SamplePacket(def.ZbzdSetPro, 4));
      r->Cds1->Open();
      r->CdsTonJiTiaoJian->SetData(SampleTiaoJian(*def.TiaoJian));
      r->CdsTonJiTiaoJian->Open();
      w.reset(r);
    }
    // Datasets and template fields are filled before show, since callers read the engine's
    // document as soon as this returns.
    w->MuBanLeiXin = def.Type();
    w->MuBanMin = u"K"_s;
    w->MuBanFile = file;
    w->show();
    return w;
  }
};

TEST_F(DefaultTemplates, EveryWindowPreparesItsDefaultWithoutWarningAndRendersToPdf) {
  // Pins the number of windows, so a definition dropped from the list cannot make the loop pass by
  // checking less.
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
    // A missing file has size 0 here, so this also fails when the export reports success without
    // writing.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_TRUE(ui.Texts(u"info"_s).isEmpty()) << ui.LastText().toStdString();
    w->close();
  }
}

TEST_F(DefaultTemplates, EverythingPrintsInsideThePageAndBlankRowsFollowTheDetails) {
  for (const TPrintWindowDef& def : PrintWindowDefs()) {
    auto w = Open(def);
    // Only the right edge is checked. On a page 210 wide, a primitive may reach 200.1 at most.
    for (const TRptDocPage& p : w->Engine().Document().pages)
      for (const TRptPrimitive& prim : p.primitives)
        EXPECT_LE(prim.rect.right(), p.width - 9.9) << def.Class().toStdString() << " " << prim.text.toStdString();
    w->close();
  }
  // 3 detail rows and the minimum 10: 3 detail rows, then 7 framed blank rows numbered 4..10.
  auto w = Open(*FindPrintWindowDef(u"TFrmXiaoSouDanDaYin"_s));
  QStringList blankNumbers;
  int detailRows = 0;
  for (const TRptDocPage& p : w->Engine().Document().pages) {
    for (const TRptBandInstance& b : p.bands) {
      if (b.dataSet == u"从表") ++detailRows;
    }
    // Empty cells of a blank row are skipped, which leaves just its number. Any other text in such
    // a row would upset the exact comparison below.
    for (const TRptPrimitive& prim : p.primitives)
      if (prim.dataSet == u"空行" && !prim.text.isEmpty()) blankNumbers << prim.text;
  }
  EXPECT_EQ(detailRows, 3);
  EXPECT_EQ(blankNumbers, (QStringList{u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s}));
}

TEST_F(DefaultTemplates, EdgeValuesPrintWholeWithTheirSignsInsideTheirCells) {
  for (const TPrintWindowDef& def : PrintWindowDefs()) {
    SCOPED_TRACE(def.Class().toStdString());
    const bool danJu = def.Kind == TPrintKind::DanJu;
    // Null for a document without a detail table. The row packet is then empty and the row checks
    // further down are skipped.
    const TLbzdSetProcedure rowFill = danJu ? (def.HasConBiao ? def.CbzdSetPro : nullptr) : def.ZbzdSetPro;
    const DataPacket zb = EdgePacket(def.ZbzdSetPro, danJu ? 1 : 4);
    const DataPacket rows = rowFill ? EdgePacket(rowFill, 4) : DataPacket();
    auto w = Open(def, &zb, danJu ? &rows : nullptr);
    const TRptDocument& doc = w->Engine().Document();
    ASSERT_TRUE(doc.warnings.isEmpty()) << doc.warnings.join(u"\n"_s).toStdString();
    const QString rowSet = danJu ? u"从表"_s : u"主表"_s;
    QString title;  // the document's master fields
    // Keyed by row index, so the texts of a row come together whichever page or band position they
    // were printed in.
    QMap<int, QStringList> printedRows;
    QStringList summary;
    for (const TRptDocPage& p : doc.pages) {
      for (const TRptPrimitive& prim : p.primitives) {
        if (prim.kind != TRptPrimKind::Text) continue;
        const std::string where = prim.objectName.toStdString() + " in " + prim.bandName.toStdString();
        ExpectInsideItsCell(prim, where);
        EXPECT_FALSE(prim.PrintedText().contains(u'#')) << where << ": " << prim.text.toStdString();
        EXPECT_FALSE(prim.PrintedText().contains(u'…')) << where << ": " << prim.text.toStdString();
        // The line break closes each title text, so the searches below match a value up to its
        // end: 1.5 is not accepted where 1.50 was printed. A value wrapped onto a second line
        // would not match either.
        if (prim.bandType == TRptBandType::ReportTitle) title += prim.PrintedText() + u'\n';
        // Wrapping is allowed in the rows, so line breaks are taken out of a copy before
        // comparing. Texts with a negative row index belong to no data row and are left out.
        if (prim.dataSet == rowSet && prim.row >= 0) printedRows[prim.row] << QString(prim.PrintedText()).remove(u'\n');
        if (prim.bandType == TRptBandType::Summary) summary << prim.PrintedText();
      }
    }
    // The master row of a document: every figure whole in its field.
    TCols_zv zbCols;
    def.ZbzdSetPro(zbCols);
    if (danJu) {
      for (int f = 0; f < zb.FieldCount(); ++f) {
        const TColInfo_zv& c = zbCols.ColInfos[static_cast<size_t>(f)];
        // Columns marked lxsBiYin are not looked for, here or in the row and footer checks below.
        if (c.XSFS == lxsBiYin) continue;
        if (c.Sjlx == sjlxXs) {
          EXPECT_TRUE(title.contains(c.CxXsm + u"："_s + Figure(zb.rows[0][f], c.XSWS) + u'\n'))
              << c.CxXsm.toStdString() << " in " << title.toStdString();
        }
        if (EdgeKindOf(c) == EdgeKind::Name) {
          EXPECT_TRUE(title.contains(c.CxXsm + u"："_s + kLongName + u'\n')) << c.CxXsm.toStdString();
        }
        // A document has only master row 0, where EdgePacket sets every yes/no column to 1, so
        // each visible box must show a tick.
        if (c.Sjlx == sjlxLj) {
          EXPECT_TRUE(title.contains(c.CxXsm + u"：√\n"_s)) << c.CxXsm.toStdString();
        }
      }
    }
    if (!rowFill) continue;
    // Every row: each figure, number and name whole, boxes as ticks.
    TCols_zv cols;
    rowFill(cols);
    // Blank filler rows carry another dataset name and do not count here.
    ASSERT_EQ(printedRows.size(), 4);
    for (int r = 0; r < 4; ++r) {
      const QStringList& printed = printedRows[r];
      int ticks = 0;
      for (int f = 0; f < rows.FieldCount(); ++f) {
        const TColInfo_zv& c = cols.ColInfos[static_cast<size_t>(f)];
        if (c.XSFS == lxsBiYin) continue;
        const QVariant& v = rows.rows[r][f];
        switch (EdgeKindOf(c)) {
          case EdgeKind::Amount:
          case EdgeKind::Quantity:
            // The list is searched for a whole cell, not a part of one, so the quantity -2 is not
            // found inside -23456.78.
            EXPECT_TRUE(printed.contains(Figure(v, c.XSWS)))
                << c.CxXsm.toStdString() << " row " << r << ": " << Figure(v, c.XSWS).toStdString();
            break;
          case EdgeKind::Number:
          case EdgeKind::Name:
          case EdgeKind::Text:
            EXPECT_TRUE(printed.contains(v.toString())) << c.CxXsm.toStdString() << " row " << r;
            break;
          // The stored values are 1 or 0, so their sum is the number of ticks the row must show:
          // one for each visible box in row 0, none in the others.
          case EdgeKind::YesNo: ticks += v.toInt(); break;
          // Integers and dates are not compared with their values; they only go through the cell
          // checks above.
          default: break;
        }
      }
      EXPECT_EQ(printed.count(u"√"_s), ticks) << "row " << r;
      // Row 1 has no zero figure: a "0" there is an unticked box printed as its stored value.
      if (r == 1) {
        EXPECT_FALSE(printed.contains(u"0"_s) || printed.contains(u"1"_s)) << "a yes/no box as 0/1";
      }
    }
    // A report's summary: exactly its window's footer sums, each the sum of the printed rows.
    if (danJu) continue;
    const QStringList sums = ReportFooterSums(def.Type());
    // A window without footer sums must print no text at all in a summary band.
    if (sums.isEmpty()) {
      EXPECT_TRUE(summary.isEmpty()) << summary.join(u" "_s).toStdString();
      continue;
    }
    QStringList expected;
    // Walks the columns in their own order, and the final comparison respects order, so the
    // printed sums must follow the columns too.
    for (int f = 0; f < rows.FieldCount(); ++f) {
      const TColInfo_zv& c = cols.ColInfos[static_cast<size_t>(f)];
      if (c.XSFS == lxsBiYin || !sums.contains(c.DbZdm, Qt::CaseInsensitive)) continue;
      Decimal total;
      // The two extreme figures cancel out, which leaves the return row: amounts total -23456.78
      // and quantities -2.
      for (int r = 0; r < 4; ++r) total += rows.rows[r][f].value<Decimal>();
      expected << Figure(QVariant::fromValue(total), c.XSWS);
    }
    QStringList figures = summary;
    // Works on a copy, because the label removed here is still looked for in summary afterwards.
    figures.removeIf([](const QString& t) { return t.isEmpty() || t == u"合计"; });
    EXPECT_EQ(figures, expected);
    EXPECT_TRUE(summary.contains(u"合计"_s));
  }
}

TEST_F(DefaultTemplates, ShippedStoreHoldsOneDefaultPerTypeWithTheBuildersBytes) {
  for (const TDefaultTemplateRow& r : DefaultTemplateRows()) {
    const DataPacket p = Templates(r.mblx);
    // Fatal, since the checks below read row 0 and need it to exist. Value 3 is mb, the fourth
    // column selected by Templates.
    ASSERT_EQ(p.RowCount(), 1) << r.mblx.toStdString();
    EXPECT_EQ(p.rows[0].value(0).toString(), r.bh);
    EXPECT_EQ(p.rows[0].value(1).toString(), u"默认样式"_s);
    // Compared as a plain condition, so a mismatch reports the type and does not dump the template
    // bytes.
    EXPECT_TRUE(p.rows[0].value(3).toByteArray() == r.mb) << r.mblx.toStdString();
    // The staged file beside the template store, for account sets made before.
    EXPECT_TRUE(ReadFileBytes(root.File(u"defzt/"_s + r.fileName)) == r.mb) << r.fileName.toStdString();
  }
  // Built twice, the same bytes (the build is reproducible).
  const auto again = DefaultTemplateRows();
  // Compares the first template of two separate builds, not the whole list.
  EXPECT_TRUE(again.front().mb == DefaultTemplateRows().front().mb);
}

TEST_F(DefaultTemplates, SalesOutPdfShowsItsTextsAndTheAmountInCapitals) {
  // Must be set before the window opens, because the name is expected in the document prepared
  // there.
  Xtsz.GonSiMin = u"示例商贸公司"_s;
  const TPrintWindowDef& def = *FindPrintWindowDef(u"TFrmXiaoSouDanDaYin"_s);
  DataPacket zb = SamplePacket(def.ZbzdSetPro, 1);
  // Replaces the sample amount 1.5 so that both the figure 1234.50 and its wording in capitals can
  // be looked for.
  zb.rows.Set(0, zb.FieldIndex(u"DJJE"_s), QVariant::fromValue(*Decimal::Parse(u"1234.5"_s)));
  auto w = Open(def, &zb);
  QString err;
  const QString pdf = root.File(u"xsd.pdf"_s);
  ASSERT_TRUE(ExportRptDocument(w->Engine().Document(), TRptExportFormat::Pdf, pdf, &err)) << err.toStdString();
  QProcess p;
  // Needs the pdftotext program on the search path; the dash sends the text to standard output. If
  // the program cannot start, the wait below returns false and the test stops.
  p.start(u"pdftotext"_s, {pdf, u"-"_s});
  ASSERT_TRUE(p.waitForFinished(30000));
  // Extraction may put spaces and line breaks between pieces of text, so they are removed and the
  // expected strings are written without them.
  const QString text = QString::fromUtf8(p.readAllStandardOutput()).remove(u' ').remove(u'\n');
  for (const QString& expected : {u"示例商贸公司"_s, u"销售出库单"_s, u"商品名称"_s, u"商品名称1"_s, u"1234.50"_s,
                                  MoneyToDaXie(*Decimal::Parse(u"1234.5"_s)), u"第1页共1页"_s})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
  // Puts the settings back to a default-constructed value, so the company name does not carry
  // over.
  Xtsz = TXtszInfo();
}

}  // namespace
