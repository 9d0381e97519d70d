// Print windows: datasets and aliases, report functions, blank rows and their stored minimum,
// printing with and without printers, exports, and the designer writing back to the store.

#include "printfixture.h"

#include "core/foundation/inifile.h"
#include "data/quanxian.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/report/designer.h"
#include "widgets/report/reportpreview.h"
#include "windows/reports/defaulttemplates.h"
#include "windows/reports/frmdanjumubanxuanze.h"
#include "windows/reports/frmdayinbase.h"
#include "windows/reports/printapi.h"

#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

// Builds print windows from their definitions with sample rows and checks what the report engine
// prepares, prints, exports and writes back. Document() fills the datasets, sets the template key
// and file and returns the window unshown; show() then prepares the document, which Texts() and
// BlankRows() read from the engine's pages. Printers, dialogs, operator messages and the clock are
// the fixture's fakes, so answers and modal handlers are queued before the call that uses them.
// The blank-row minimum lives in the ini file and outlasts a window.
class PrintWindows : public PrintFixture {
 protected:
  std::unique_ptr<TFrmDanJuDaYin> Document(const QString& cls, int detailRows, const QByteArray& tpl,
                                           const QString& key = u"K1"_s) {
    // The result is dereferenced unchecked, so the class name must be one that has a definition.
    const TPrintWindowDef& def = *FindPrintWindowDef(cls);
    auto w = std::make_unique<TFrmDanJuDaYin>(def);
    w->CdsZb->SetData(SamplePacket(def.ZbzdSetPro, 1));
    w->CdsZb->Open();
    // Income documents, for example, have no detail table, and their detail dataset is left
    // unfilled.
    if (def.HasConBiao) {
      w->CdsCb->SetData(SamplePacket(def.CbzdSetPro, detailRows));
      w->CdsCb->Open();
    }
    w->MuBanMin = key;
    // Each call writes the same t.fr3, so a second Document() in a test replaces the file an
    // earlier window points to.
    w->MuBanFile = WriteFile(u"t.fr3"_s, tpl);
    return w;
  }
  // Texts of the prepared document, in printing order.
  static QStringList Texts(TFrmDaYinBase& w) {
    QStringList out;
    for (const TRptDocPage& p : w.Engine().Document().pages)
      for (const TRptPrimitive& prim : p.primitives)
        if (prim.kind == TRptPrimKind::Text) out << prim.text;
    return out;
  }
  // The blank rows' numbers as printed.
  static QStringList BlankRows(TFrmDanJuDaYin& w) {
    QStringList out;
    for (const TRptDocPage& p : w.Engine().Document().pages)
      for (const TRptPrimitive& prim : p.primitives)
        if (prim.dataSet == u"空行") out << prim.text;
    return out;
  }
  // The ini section is the window's class name without its leading T.
  QString Section() const { return u"FrmXiaoSouDanDaYin"_s; }
};

TEST_F(PrintWindows, BlankRowsFillUpToTheStoredMinimumOfTheTemplate) {
  struct Case {
    int details;
    int stored;  // 0: nothing stored
    QStringList blanks;
  };
  // The band runs on the blank-row dataset and prints the row number, giving one text for each
  // blank row.
  const QByteArray tpl = TextTemplate(u"[空行.\"序号\"]"_s, u"空行"_s);
  // Blank rows continue the detail numbering up to the minimum. With 3 details and a minimum of 10
  // they are 4 to 10; with 10 or 12 details there are none. A stored -5 is raised to 1, so no
  // details give a single blank row.
  for (const Case& c : std::vector<Case>{
           {3, 0, {u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s}},
           {12, 0, {}},
           {10, 0, {}},
           {2, 4, {u"3"_s, u"4"_s}},
           {0, -5, {u"1"_s}},  // held at 1
       }) {
    // The key is template type, template key and "MinNum" joined together. All cases share it and
    // closing a window writes it again, so a case with 0 puts the starting value 10 back instead
    // of relying on an absent entry.
    if (c.stored) IniWriteInteger(u"XsdMbK1MinNum"_s, Section(), c.stored, ZtInfo.IniFile);
    else IniWriteInteger(u"XsdMbK1MinNum"_s, Section(), 10, ZtInfo.IniFile);
    auto w = Document(u"TFrmXiaoSouDanDaYin"_s, c.details, tpl);
    w->show();
    EXPECT_EQ(BlankRows(*w), c.blanks) << c.details << " " << c.stored;
    w->close();
  }
  // 99 stored is held at 50; the box's value goes back under the template's own key on closing.
  IniWriteInteger(u"XsdMbK1MinNum"_s, Section(), 99, ZtInfo.IniFile);
  auto w = Document(u"TFrmXiaoSouDanDaYin"_s, 0, tpl);
  w->show();
  EXPECT_EQ(w->SEdtedt1->value(), 50);
  // With no details, every row of the minimum is blank, so their number equals the value in the
  // box.
  EXPECT_EQ(BlankRows(*w).size(), 50);
  w->SEdtedt1->setValue(6);
  // The new value reaches the document when the report is shown again.
  w->ChongXianBaoBiao();
  EXPECT_EQ(BlankRows(*w).size(), 6);
  w->close();
  EXPECT_EQ(IniReadInteger(u"XsdMbK1MinNum"_s, Section(), ZtInfo.IniFile, 0), 6);
  // Another template of the type starts at 10.
  auto other = Document(u"TFrmXiaoSouDanDaYin"_s, 0, tpl, u"K2"_s);
  other->show();
  // K2 has its own ini entry, so the 6 just saved for K1 does not reach it.
  EXPECT_EQ(other->SEdtedt1->value(), 10);
}

TEST_F(PrintWindows, DatasetsCarryTheVisibleColumnsCaptionsAsAliases) {
  // The system settings dataset takes the company name and the operator from these two globals.
  CurrentUser.Name = u"默认员工"_s;
  Xtsz.GonSiMin = u"示例公司"_s;
  auto w = Document(u"TFrmXiaoSouDanDaYin"_s, 1,
                    TextTemplate(u"[系统设置.\"公司名称\"]|[系统设置.\"当前操作员\"]|[主表.\"单据编号\"]"_s));
  const TReportDataSet* cb = w->Engine().DataSets().Find(u"从表"_s);
  ASSERT_NE(cb, nullptr);
  // An alias has the form FIELD=caption; the caption is the name templates use to address the
  // column.
  EXPECT_TRUE(cb->Aliases().contains(u"SPMC=商品名称"_s));
  EXPECT_TRUE(cb->Aliases().contains(u"JE=金额"_s));
  // Always-hidden columns have no alias.
  EXPECT_FALSE(cb->Aliases().join(u","_s.at(0)).contains(u"SPID"_s));
  EXPECT_FALSE(cb->Aliases().join(u","_s.at(0)).contains(u"lsh="_s, Qt::CaseInsensitive));
  w->show();
  ASSERT_FALSE(Texts(*w).isEmpty());
  // Sample texts are the column's caption followed by the row number, hence "单据编号1" for the first
  // row.
  EXPECT_EQ(Texts(*w).front(), u"示例公司|默认员工|单据编号1"_s);
  Xtsz = TXtszInfo();

  // A report window: its rows and the condition row by their titles.
  const TPrintWindowDef& def = *FindPrintWindowDef(u"TFrmYinYeLiLunTonJiDaYin"_s);
  // Report windows differ from documents: their rows sit in Cds1, reached as "主表", and the
  // conditions in a dataset of their own, reached as "统计条件".
  TFrmBaoBiaoDaYin r(def);
  r.Cds1->SetData(SamplePacket(def.ZbzdSetPro, 2));
  r.Cds1->Open();
  r.CdsTonJiTiaoJian->SetData(SampleTiaoJian(*def.TiaoJian));
  r.CdsTonJiTiaoJian->Open();
  r.MuBanFile = WriteFile(u"r.fr3"_s, TextTemplate(u"[统计条件.\"起日\"]~[主表.\"收支金额\"]"_s, u"主表"_s));
  r.show();
  // The band runs once for each main row, so the single condition row's date repeats beside 1.5
  // and 2.5.
  EXPECT_EQ(Texts(r), (QStringList{u"2024-03-01~1.5"_s, u"2024-03-01~2.5"_s}));
  EXPECT_TRUE(r.Engine().Document().warnings.isEmpty());
}

TEST_F(PrintWindows, ReportFunctionsMatchInAnyCaseAndUnknownOnesGiveZero) {
  auto w = Document(
      u"TFrmXiaoSouDanDaYin"_s, 3,
      TextTemplate(u"[F数字转大写金额(12.5)]|[f单个整数转中文数(7)]|[F细项记录数()]|[f最少打印行()]|[fNoSuch(1)]"_s));
  w->show();
  ASSERT_FALSE(Texts(*w).isEmpty());
  // The five results are joined by bars: the two conversions, then 3 detail rows, the minimum of
  // 10 and 0 for the unknown function. The odd upper and lower case in the template must make no
  // difference.
  EXPECT_EQ(Texts(*w).front(), MoneyToDaXie(*Decimal::Parse(u"12.5"_s)) + u'|' + DigitToDaXie(7) + u"|3|10|0"_s);
  for (const TRptFunction& f : w->Engine().Functions().Functions()) EXPECT_EQ(f.category, u"Quorlen函数"_s);

  // Income documents: no details, only the two general functions, no "从表" for the designer.
  auto income = Document(u"TFrmSouRuDanDaYin"_s, 0, TextTemplate(u"[f细项记录数()]"_s));
  // The functions about detail rows and the minimum are not registered for a window without
  // details, which leaves two.
  EXPECT_EQ(income->Engine().Functions().Functions().size(), 2u);
  EXPECT_EQ(income->Engine().DataSets().Find(u"从表"_s), nullptr);
  EXPECT_EQ(income->Engine().DataSets().Find(u"空行"_s), nullptr);
  // The window is never shown, so isVisible() would be false for any child. isVisibleTo() tells
  // whether the box would appear along with its window.
  EXPECT_FALSE(income->SEdtedt1->isVisibleTo(income.get()));
}

TEST_F(PrintWindows, TemplateThatDoesNotLoadGivesTheNoticeAndAnEmptyPreview) {
  auto w = Document(u"TFrmXiaoSouDanDaYin"_s, 1, QByteArray("not a template"));
  w->show();
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList{u"载入模板文件失败！请重试。错误号：200909051434"_s});
  EXPECT_EQ(w->Preview()->PageCount(), 0);
  ui.Clear();
  // Direct printing has to report failure instead of sending an empty job, even though the window
  // had already given its notice.
  EXPECT_FALSE(w->ZhiJieDaYin());
  EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(PrintWindows, PrintButtonUsesTheDialogAndDirectPrintTheChosenPrinter) {
  const TRptPrintJob* job = nullptr;
  // "打印": the dialog preset to the current printer; the window closes after printing.
  printers.SetCurrentPrinterIndex(1);
  auto w = Document(u"TFrmXiaoSouDanDaYin"_s, 1,
                    MakeDefaultTemplate(*FindPrintWindowDef(u"TFrmXiaoSouDanDaYin"_s)).SaveToBytes());
  w->show();
  // No dialog answer is queued, and the fake dialog then accepts its preset printer.
  w->DaYin();
  EXPECT_EQ(printers.dialogsShown, 1);
  ASSERT_EQ(printers.jobs.size(), 1u);
  // The pointer refers into the job list and is used before another job is added, as growth could
  // move the elements.
  job = &printers.jobs[0].job;
  EXPECT_EQ(job->printerName, u"打印机乙"_s);
  EXPECT_TRUE(w->HasPrinted);
  EXPECT_FALSE(w->isVisible());
  // A cancelled dialog prints nothing and keeps the window.
  auto again = Document(u"TFrmXiaoSouDanDaYin"_s, 1, TextTemplate(u"x"_s));
  again->show();
  // An empty optional stands for the operator cancelling the dialog.
  printers.dialogAnswers.push_back(std::nullopt);
  again->DaYin();
  EXPECT_EQ(printers.jobs.size(), 1u);
  EXPECT_FALSE(again->HasPrinted);
  EXPECT_TRUE(again->isVisible());
  // Direct print: no dialog, the current printer.
  auto direct = Document(u"TFrmXiaoSouDanDaYin"_s, 2, TextTemplate(u"x"_s));
  // This window was never shown, so direct printing has to prepare the document by itself.
  EXPECT_TRUE(direct->ZhiJieDaYin());
  // Still 2, from the accepted and the cancelled dialog; direct printing added none.
  EXPECT_EQ(printers.dialogsShown, 2);
  ASSERT_EQ(printers.jobs.size(), 2u);
  EXPECT_EQ(printers.jobs[1].job.printerName, u"打印机乙"_s);
  EXPECT_TRUE(ui.Texts(u"info"_s).isEmpty()) << ui.LastText().toStdString();
}

TEST_F(PrintWindows, WithoutPrintersPreviewAndExportWorkAndOnlyPrintSaysSo) {
  // Removed before the window is built, so loading, preview and export all run without a printer.
  printers.printers.clear();
  auto w = Document(u"TFrmXiaoSouDanDaYin"_s, 2,
                    MakeDefaultTemplate(*FindPrintWindowDef(u"TFrmXiaoSouDanDaYin"_s)).SaveToBytes());
  w->show();
  EXPECT_GE(w->Preview()->PageCount(), 1);
  // The export menu: the PDF entry kept but hidden.
  QStringList shown;
  for (QAction* a : w->ExportMenu()->actions())
    if (a->isVisible()) shown << a->text();
  EXPECT_EQ(shown, (QStringList{u"保存Xls格式(需要安装Excel)"_s, u"保存XML格式(无需安装Excel)"_s, u"保存JPG图像格式"_s,
                                u"保存HTML网页格式"_s, u"保存RTF富文本格式"_s}));
  const QString html = root.File(u"out.html"_s);
  ui.fileAnswers.push_back(html);
  // The argument picks the export format: 4 writes HTML here, and 5 is used for RTF in the next
  // test.
  w->DaoChu(4);
  EXPECT_TRUE(QFile::exists(html));
  // Checked before DaYin(), so the one message expected afterwards can only come from printing.
  EXPECT_TRUE(ui.Texts(u"info"_s).isEmpty()) << ui.LastText().toStdString();
  w->DaYin();
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList{u"您电脑中没有安装打印机！"_s});
  EXPECT_FALSE(w->ZhiJieDaYin());
  EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(PrintWindows, FailedExportSaysWhyAndKeepsTheOldFile) {
  auto w = Document(u"TFrmXiaoSouDanDaYin"_s, 1, TextTemplate(u"x"_s));
  w->show();
  // The folder does not exist, so the file cannot be created.
  ui.fileAnswers.push_back(root.File(u"no/such/folder/out.rtf"_s));
  w->DaoChu(5);
  ASSERT_EQ(ui.Texts(u"info"_s).size(), 1u);
  EXPECT_TRUE(ui.Texts(u"info"_s)[0].startsWith(u"导出文件失败！"_s));
  // The message must be longer than its fixed opening, which means a reason follows it.
  EXPECT_GT(ui.Texts(u"info"_s)[0].size(), QString(u"导出文件失败！"_s).size());
  // Cancelling the file dialog is no failure.
  ui.Clear();
  // No file answer is left, so the dialog counts as cancelled.
  w->DaoChu(5);
  EXPECT_TRUE(ui.Texts(u"info"_s).isEmpty());
}

TEST_F(PrintWindows, DesignerWritesBackOnlyAChangedTemplate) {
  const DataPacket before = Templates(u"XsdMb"_s);
  ASSERT_EQ(before.RowCount(), 1);
  const QString bh = before.rows[0].value(0).toString();
  // The window gets the stored template's own key and bytes, so that saving in the designer has a
  // real row to update.
  auto w = Document(u"TFrmXiaoSouDanDaYin"_s, 1, TemplateBytes(bh), bh);
  w->show();
  // Closed without a change: no write.
  modal.push_back([](QDialog* d) { return d->reject(), int(QDialog::Rejected); });
  w->SheJiMuBan();
  EXPECT_EQ(modalShown, 1);
  DataPacket now = Templates(u"XsdMb"_s);
  EXPECT_EQ(now.rows[0].value(2), before.rows[0].value(2));
  EXPECT_TRUE(now.rows[0].value(3).toByteArray() == before.rows[0].value(3).toByteArray());
  // A change saved in the designer goes to the store, byte for byte, and the report is shown again.
  modal.push_back([](QDialog* d) {
    auto* designer = dynamic_cast<TRptDesigner*>(d);
    // EXPECT and an explicit return are used because ASSERT macros return nothing and would not
    // compile in a lambda that returns int.
    EXPECT_NE(designer, nullptr);
    if (!designer) return int(QDialog::Rejected);
    designer->Select({{}, 0});
    designer->InsertExpression(u"新加的文字"_s);
    // Save() has to succeed before the dialog is accepted, since the edited template travels
    // through the file.
    EXPECT_TRUE(designer->Save());
    return int(QDialog::Accepted);
  });
  w->SheJiMuBan();
  const QByteArray file = ReadFileBytes(w->MuBanFile);
  // Three results are needed: the store equals the saved file, it differs from the bytes before,
  // and the window shows the new text without being reopened.
  EXPECT_TRUE(TemplateBytes(bh) == file);
  EXPECT_FALSE(TemplateBytes(bh) == before.rows[0].value(3).toByteArray());
  EXPECT_TRUE(Texts(*w).contains(u"新加的文字"_s));
  EXPECT_TRUE(ui.Texts(u"info"_s).isEmpty()) << ui.LastText().toStdString();
}

TEST_F(PrintWindows, DesignerNeedsTheTemplateRight) {
  Revoke(8);
  auto w = Document(u"TFrmXiaoSouDanDaYin"_s, 1, TextTemplate(u"x"_s));
  w->show();
  w->SheJiMuBan();
  // The designer has its own refusal text, different from the one the chooser's actions give for
  // the same right.
  EXPECT_EQ(ui.Texts(u"info"_s), QStringList{QxRefusalDesign(8)});
  EXPECT_EQ(modalShown, 0);
}

TEST_F(PrintWindows, TemplateStoreKeepsLargeBinaryTemplatesByteForByte) {
  QByteArray big(100 * 1024, '\0');
  // The multiplier is odd, so every run of 256 bytes holds each byte value once, zero included: 0,
  // 239, 222 and so on. The largest product is about 811 million and fits an int.
  for (int i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 7919) % 256);
  DataPacket packet;
  packet.AddField(u"mb"_s, FieldType::Blob);
  packet.rows.append(DataRow{big});
  QString bh = u"20240305101112345"_s, xgsj, err;
  // The caller supplies the key, while xgsj is filled in by the call from the clock.
  ASSERT_TRUE(dm->dmMbJr(u"XsdMb"_s, u"大模板"_s, xgsj, bh, err, QxPos::DaYinMuBan, packet)) << err.toStdString();
  // Month and day come without leading zeros, unlike in the key.
  EXPECT_EQ(xgsj, u"2024-3-5 10:11:12"_s);
  EXPECT_TRUE(TemplateBytes(bh) == big);
  // Byte 5 was 171, so this is a real change. With the three zeros appended, a store that stopped
  // at a zero byte or trimmed the end would return something shorter.
  big[5] = '\0';
  big.append(QByteArray(3, '\0'));
  packet.rows.Set(0, 0, big);
  ASSERT_TRUE(dm->dmMbXg(bh, packet, xgsj, err, QxPos::DaYinMuBan)) << err.toStdString();
  EXPECT_TRUE(TemplateBytes(bh) == big);
  DataPacket read;
  ASSERT_TRUE(dm->dmMbDq(bh, read, err));
  EXPECT_TRUE(read.rows[0].value(read.FieldIndex(u"mb"_s)).toByteArray() == big);
  // A key that is not stored is no success.
  EXPECT_FALSE(dm->dmMbXg(u"nosuchkey"_s, packet, xgsj, err, QxPos::DaYinMuBan));
}

TEST_F(PrintWindows, EntryPointsRunChooserAndWindowByClassName) {
  // The entry points create their windows by class name, which works only for registered classes.
  RegisterPrintForms();
  const TPrintWindowDef& def = *FindPrintWindowDef(u"TFrmYinYeLiLunTonJiDaYin"_s);
  // Chooser: the default template, preview; then the window shown with the rows sorted.
  TFrmBaoBiaoDaYinBase* seen = nullptr;
  QStringList texts, warnings;
  QString title;
  // Handlers are taken in the order they are queued, one for each modal dialog: first the chooser,
  // then the print window.
  modal.push_back([](QDialog* d) {
    auto* c = dynamic_cast<TfrmDanJuMuBanXuanZe*>(d);
    EXPECT_NE(c, nullptr);
    if (!c) return 0;
    // The handler runs in place of showing the dialog, so the list is loaded explicitly before a
    // choice is made.
    c->LoadOnce();
    c->DaYinOrYuLan(MbXzYl);
    return c->result();
  });
  modal.push_back([&](QDialog* d) {
    // Texts, title and warnings are copied inside the handler. Afterwards the pointer is only
    // compared with null, because the window may be gone by then.
    seen = dynamic_cast<TFrmBaoBiaoDaYinBase*>(d);
    if (seen) {
      d->show();
      for (const TRptDocPage& p : seen->Engine().Document().pages)
        for (const TRptPrimitive& prim : p.primitives)
          if (prim.dataSet == u"主表" && prim.text.contains(u"收支类型"_s)) texts << prim.text;
      title = seen->windowTitle();
      warnings = seen->Engine().Document().warnings;
    }
    // Ends the print window's modal run; PrintBaoBiao still returns the chooser's result, not this
    // handler's 0.
    d->reject();
    return 0;
  });
  // The column set is filled from the definition first and the sort put on top, in both the single
  // fields and the lists.
  TCols_zv sort;
  def.ZbzdSetPro(sort);
  sort.SortField = u"SZLX"_s;
  sort.SortValue = u"DESC"_s;
  sort.SortFields = {u"SZLX"_s};
  sort.SortValues = {u"DESC"_s};
  const QString rows = SamplePacket(def.ZbzdSetPro, 3).ToXml();
  EXPECT_EQ(PrintBaoBiao(nullptr, def.Class(), def.Type(), rows, SampleTiaoJian(*def.TiaoJian).ToXml(), &sort), MbXzYl);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(title, u"营业利润统计打印"_s);
  // The sample rows arrive as 1, 2, 3, so the descending order shows that the sort was applied
  // before printing.
  EXPECT_EQ(texts, (QStringList{u"收支类型3"_s, u"收支类型2"_s, u"收支类型1"_s}));
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u"\n"_s).toStdString();

  // Documents through the seam: chooser "打印", then a direct print on the chosen printer.
  modal.push_back([](QDialog* d) {
    auto* c = dynamic_cast<TfrmDanJuMuBanXuanZe*>(d);
    if (!c) return 0;
    c->LoadOnce();
    // Index 0 is "打印机甲", the printer the job must name below.
    c->Cbb1->setCurrentIndex(0);
    c->DaYinOrYuLan(MbXzDy);
    return c->result();
  });
  const TPrintWindowDef& xsd = *FindPrintWindowDef(u"TFrmXiaoSouDanDaYin"_s);
  const TMuBanXuanZe mb = ChooseDanJuMuBan(nullptr, u"XsdMb"_s);
  ASSERT_EQ(mb.JieGuo, MbXzDy);
  // No modal handler is queued for this call: after "打印" in the chooser the document goes straight
  // to the printer, with neither window nor print dialog.
  EXPECT_TRUE(RunDanJuDaYin(nullptr, xsd.Class(), u"XsdMb"_s, mb, SamplePacket(xsd.ZbzdSetPro, 1).ToXml(),
                            SamplePacket(xsd.CbzdSetPro, 2).ToXml()));
  ASSERT_EQ(printers.jobs.size(), 1u);
  EXPECT_EQ(printers.jobs[0].job.printerName, u"打印机甲"_s);
  EXPECT_EQ(printers.dialogsShown, 0);
  // Covers every definition, so a new print window that is not registered fails here.
  for (const TPrintWindowDef& d : PrintWindowDefs()) EXPECT_TRUE(FormRegistry::IsRegistered(d.Class()));
}

}  // namespace
