// The record pick dialogs over the receivable and payable views: restriction, paging, find,
// selection handed back in row order, and viewing a document.

#include "core/foundation/inifile.h"
#include "listfixture.h"
#include "windows/documents/jiluxuanze.h"

#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Each test stores documents through the fixture, audits the ones the picker should offer, then
// opens a picker restricted to one partner and checks its SQL, its counts or the rows it hands
// back. The picker loads when it is opened, so settings and documents must be in place first; a
// document stored later needs a new picker.
class Pickers : public ListFixture {
 protected:
  // An audited sales document of the partner with its amount.
  QString Audited(const QString& wldwid, const QString& djje, int djlx = 4) {
    // One detail line with quantity 1 uses the amount as both price and line total, so header and
    // detail agree.
    const QString lsh = AddDoc(TradeSql(u"xsdzb"_s, djlx, wldwid, u"2024-3-5"_s, djje),
                               {u"insert into xsdcb(lsh, xh, spid, sl, dj, je) values (||L|S|H||, 1, 'G1', 1, "_s +
                                djje + u", "_s + djje + u")"_s});
    QString err;
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not compile
    // in a function returning QString.
    EXPECT_TRUE(dm->dmDjsh(TDjQx::Of(QxPos::XiaoSouDan).DjShQx, err, lsh, u"xsdzb"_s,
                           Notice(Cmd::RecordModified, u"xsdzbst"_s), 1, {}))
        << err.toStdString();
    return lsh;
  }
  // The restriction is set before ChuShiZhi and the window is shown before the load. Calling
  // tmr1Timer directly runs the load at once, so callers can check Loaded() without waiting on the
  // event loop.
  std::unique_ptr<TFrmYinSouDanJuXuanZe> OpenPicker(const QString& partner) {
    auto w = std::make_unique<TFrmYinSouDanJuXuanZe>();
    w->XianZhiTiaoJian = TFrmJiLuXuanZeBase::PartnerRestriction(partner);
    w->fIsShowModal = true;
    w->ChuShiZhi();
    w->show();
    w->tmr1Timer();
    return w;
  }
};

TEST_F(Pickers, RestrictionPagesAndStatus) {
  // 101 rows at 50 a page give pages of 50, 50 and 1, the smallest count that needs a third page.
  for (int i = 0; i < 101; ++i) Audited(u"P2"_s, u"5"_s);
  Audited(u"P1"_s, u"7"_s);
  AddXsd(u"P2"_s);  // not audited: never offered
  auto w = OpenPicker(u"O'Neil商行"_s);
  ASSERT_TRUE(w->Loaded());
  EXPECT_EQ(w->XianZhiTiaoJian, u"ysh = 1 and yjye <> 0 and wldw = 'O''Neil商行'"_s);
  EXPECT_EQ(w->fSqlTiaoJian, u" where ysh = 1 and yjye <> 0 and wldw = 'O''Neil商行'"_s);
  // Drops the six letters of "select" so the paging clause can be placed between the keyword and
  // the column list.
  const QString sel = w->Zbzd.GetSql().mid(6);
  EXPECT_EQ(w->PageSql(1),
            u"select first 50 skip 0"_s + sel + u" from YSDJZBST "_s + w->fSqlTiaoJian + u" order by DJBH DESC"_s);
  // Later pages use a row range at the end instead: page 3 starts at (3 - 1) * 50 + 1 = 101 and
  // ends at 3 * 50 = 150.
  EXPECT_EQ(w->PageSql(3),
            u"select"_s + sel + u" from YSDJZBST "_s + w->fSqlTiaoJian + u" order by DJBH DESC rows 101 to 150"_s);
  EXPECT_EQ(w->CountSql(), u"select count(*) as jls from YSDJZBST "_s + w->fSqlTiaoJian);
  EXPECT_EQ(w->fRecordCount, 101);
  EXPECT_EQ(w->RichEdit1->toPlainText(), u"共101条. 50条/页.共3页第1页.当前页：50条"_s);
  w->LastPage();
  EXPECT_EQ(w->CdsZb->RecordCount(), 1);
}

TEST_F(Pickers, NoRowsFindAndSelection) {
  // Opened before any document exists, so confirming, paging forward and double-clicking all meet
  // an empty grid; none may select a record or close the window.
  auto empty = OpenPicker(u"甲公司"_s);
  ASSERT_TRUE(empty->Loaded());
  EXPECT_EQ(empty->RichEdit1->toPlainText(), u"共0条. 50条/页.共0页第1页.当前页：0条"_s);
  empty->Confirm();
  EXPECT_EQ(ui.LastText(), u"没有可供选择的记录！"_s);
  EXPECT_FALSE(empty->HasSelected);
  empty->NextPage();
  EXPECT_EQ(ui.LastText(), u"当前已是最后一页!"_s);
  empty->DbGrdEhZb->CellDoubleClicked(0, 0);
  EXPECT_FALSE(empty->HasSelected);
  EXPECT_TRUE(empty->isVisible());

  const QString a = Audited(u"P1"_s, u"10"_s), b = Audited(u"P1"_s, u"20"_s), c = Audited(u"P1"_s, u"30"_s);
  Audited(u"P1"_s, u"8"_s, 5);  // a sales return of the same partner
  auto w = OpenPicker(u"甲公司"_s);
  ASSERT_EQ(w->fRecordCount, 4);
  // Find with a bad number, then with a quote: searched for literally, the restriction kept.
  w->cbb1->setCurrentIndex(w->cbb1->findText(u"单据金额"_s));
  w->Edt1->setText(u"10 or 1=1"_s);
  w->DoFind();
  EXPECT_EQ(ui.LastText(), u"请输入正确的“数字”"_s);
  // A rejected number leaves the find inactive, so the list is still the unfiltered one.
  EXPECT_FALSE(w->FIsFindEr());
  w->cbb1->setCurrentIndex(w->cbb1->findText(u"备注"_s));
  w->Edt1->setText(u"x' or ''='"_s);
  w->DoFind();
  // Every quote in the typed text is doubled, so x' or ''=' stays inside the LIKE literal and
  // matches no remark.
  EXPECT_EQ(w->fSqlTiaoJian, u" where  BZ like '%x'' or ''''=''%' escape '\\' and "_s + w->XianZhiTiaoJian);
  EXPECT_EQ(w->fRecordCount, 0);
  EXPECT_TRUE(w->FIsFindEr());
  w->CloseFind();
  EXPECT_EQ(w->fRecordCount, 4);
  EXPECT_FALSE(w->FIsFindEr());
  w->cbb1->setCurrentIndex(w->cbb1->findText(u"单据金额"_s));
  w->cbb2->setCurrentText(u">"_s);
  w->Edt1->setText(u"9"_s);
  w->DoFind();
  // Of 10, 20, 30 and -8, three exceed 9.
  EXPECT_EQ(w->fRecordCount, 3);  // the return shows -8

  // Two of three rows, marked bottom-up, come back in row order.
  const int rc = w->RowValues(0).isEmpty() ? -1 : 0;
  ASSERT_EQ(rc, 0);
  // Looks rows up by LSH because their position depends on the sort order; -1 means the document
  // is not in the loaded page.
  auto rowOf = [&](const QString& lsh) {
    for (int r = 0; r < w->CdsZb->RecordCount(); ++r)
      if (w->RowValues(r).value(u"LSH"_s).toString() == lsh) return r;
    return -1;
  };
  auto* sel = w->DbGrdEhZb->View()->selectionModel();
  sel->clearSelection();
  // Select without Clear lets the second call add to the first, and Rows widens the single cell to
  // its whole row.
  const auto flags = QItemSelectionModel::Select | QItemSelectionModel::Rows;
  sel->select(w->DbGrdEhZb->View()->model()->index(rowOf(a), 0), flags);
  sel->select(w->DbGrdEhZb->View()->model()->index(rowOf(c), 0), flags);
  w->Confirm();
  EXPECT_TRUE(w->HasSelected);
  const QList<QVariantMap> rows = w->SelectedRecords();
  ASSERT_EQ(rows.size(), 2);
  // The default order is djbh descending: c before a.
  EXPECT_EQ(rows[0].value(u"LSH"_s).toString(), c);
  EXPECT_EQ(rows[1].value(u"LSH"_s).toString(), a);
  EXPECT_EQ(rows[0].value(u"DJJE"_s).value<Decimal>(), D("30"));
  EXPECT_EQ(rows[1].value(u"YJYE"_s).value<Decimal>(), D("10"));
  Q_UNUSED(b)
}

TEST_F(Pickers, SettingsFromTheProgramAndViewKeepsTheStartMode) {
  // Both settings are written before the picker opens: a negative page size must fall back to 50
  // and an unknown column name to the first entry.
  IniWriteString(u"fRecordInAPage"_s, u"YsdjXzSName"_s, u"-5"_s, AppInfo.IniFile);
  IniWriteString(u"Cbb1Text"_s, u"YsdjXzSName"_s, u"无此列"_s, AppInfo.IniFile);
  const QString a = Audited(u"P1"_s, u"10"_s);
  auto w = OpenPicker(u"甲公司"_s);
  EXPECT_EQ(w->fRecordInAPage, 50);
  EXPECT_EQ(w->cbb1->currentIndex(), 0);
  // An empty optional stands for a cancelled input; only the prompt is checked here.
  ui.inputAnswers = {std::nullopt};
  w->ChangePageSize();
  EXPECT_EQ(ui.Texts(u"input"_s).last(), u"请输入每页欲显示记录数。建议取值1000以内，以免造成数据载入速度过慢！"_s);
  RegisterFakeEntry(u"TFrmXiaoSouDanXinXi"_s);
  RegisterFakeEntry(u"TFrmXiaoSouTuiHuoDanXinXi"_s);
  IniWriteBool(u"IsShowModal"_s, u"XsdXxSname"_s, false, ZtInfo.IniFile);
  AnswerModals([&](QDialog*) {
    // The entry window changes its start mode; viewing from the picker puts it back.
    IniWriteBool(u"IsShowModal"_s, u"XsdXxSname"_s, true, ZtInfo.IniFile);
  });
  // CurrentValue and ViewDocument both work on the current row, so one is set first.
  w->DbGrdEhZb->SetCurrentRow(0);
  const QString first = w->CurrentValue(u"lsh"_s).toString();
  w->ViewDocument();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].ClassName, u"TFrmXiaoSouDanXinXi"_s);
  EXPECT_EQ(opened[0].Mode, XsMode::View);
  EXPECT_EQ(opened[0].Lsh, first);
  // The default is true, so this passes only if false is really stored again after the callback
  // wrote true.
  EXPECT_FALSE(IniReadBool(u"IsShowModal"_s, u"XsdXxSname"_s, ZtInfo.IniFile, true));
  w->close();
  EXPECT_TRUE(QFileInfo::exists(AppInfo.SetPath + u"YsdjXzSName_db1.db"_s));
  EXPECT_EQ(first, a);
}

// Same flow over purchases: one audited document of 12 must be the only row offered to its
// partner.
TEST_F(Pickers, PayablePickerOffersPurchasesOfThePartner) {
  const QString cg = AddDoc(TradeSql(u"cgdzb"_s, 1, u"P1"_s, u"2024-3-5"_s, u"12"_s),
                            {u"insert into cgdcb(lsh, xh, spid, sl, dj, je) values (||L|S|H||, 1, 'G1', 1, 12, 12)"_s},
                            u"cgdzbst"_s);
  QString err;
  ASSERT_TRUE(dm->dmDjsh(TDjQx::Of(QxPos::CaiGouRuKuDan).DjShQx, err, cg, u"cgdzb"_s,
                         Notice(Cmd::RecordModified, u"cgdzbst"_s), 1, {}));
  TFrmYinFuDanJuXuanZe w;
  w.XianZhiTiaoJian = TFrmJiLuXuanZeBase::PartnerRestriction(u"甲公司"_s);
  w.ChuShiZhi();
  w.show();
  w.tmr1Timer();
  EXPECT_EQ(w.windowTitle(), u"应付单据选择(采购单/退货单)"_s);
  ASSERT_EQ(w.fRecordCount, 1);
  EXPECT_EQ(w.CurrentValue(u"lsh"_s).toString(), cg);
}

}  // namespace
