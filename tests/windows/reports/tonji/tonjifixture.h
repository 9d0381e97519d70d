/*
 * Fills a fresh account set and offers shortcuts for tests that read it through report windows.
 * SetUp upgrades the schema, inserts categories, partners, staff and goods directly, and then
 * saves the documents that refer to them. Trade, Settle and Stock each build the insert statements
 * for a head table and its rows and pass them to Save, which records the resulting key in lsh.
 * Settle reads keys back from lsh, so a document has to be saved before the receipt or payment
 * that settles it.
 */
#pragma once
// One account set with about 25 documents of every type over January to March 2024, saved through
// the data module and audited with a fixed clock, and helpers to drive the report windows.

#include "data/quanxian.h"
#include "data/sql/schemasql.h"
#include "support/mdfixture.h"
#include "widgets/foundation/formregistry.h"
#include "windows/masterdata/masterdataforms.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "widgets/grid/datagrid.h"
#include "windows/reports/tonjibase.h"

using namespace Qt::StringLiterals;

// Numbers are kept as text and go into the SQL as written, so 1.5 never passes through a binary
// floating-point value.
struct DocLine {
  const char* spid;
  const char* qty;
  const char* price;  // sales and purchases; assembly rows: "1" in, "2" out
};

class TonJiFixture : public MdFixture {
 protected:
  // Keys of the documents by their name in the fixture.
  QMap<QString, QString> lsh;

  void SetUp() override {
    MdFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be tested
    // here before dm and clock are used.
    if (HasFatalFailure()) return;
    // Set before any document is saved. R4 and R5 are dated 20 and 21 March, after this day.
    clock.Set(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    RegisterMasterDataForms();
    // The start-up upgrade: the purchase figures of the goods, YYLLBB and SPJCBB.
    for (const TDbStructStep& step : SchemaSql::UpdateDbStructSteps()) {
      QString err;
      ASSERT_TRUE(dm->dmExcSql(step.Sqls, {}, kQxWuXu, TCommandInfo{}, err)) << err.toStdString();
    }
    // Order matters where rows refer to each other: K1 comes before its child K2, and categories
    // come before the partners and staff in them. P2's name contains a quote, and G2 has no model,
    // so both cases occur in the data.
    for (const char* sql : {
             "insert into wldwfl(lbbh, lbmc, flbh, cc) values ('K1', '华东', null, 1)",
             "insert into wldwfl(lbbh, lbmc, flbh, cc) values ('K2', '上海', 'K1', 2)",
             "insert into wldwfl(lbbh, lbmc, flbh, cc) values ('K3', '华南', null, 1)",
             "insert into ygfl(lbbh, lbmc, flbh, cc) values ('E1', '销售部', null, 1)",
             "insert into ygfl(lbbh, lbmc, flbh, cc) values ('E2', '采购部', null, 1)",
             "insert into wldwzl(id, dwmc, lbbh, iskh, isgys, qcys, qcyf) values ('P1', '甲公司', 'K1', 1, 1, 9, 9)",
             "insert into wldwzl(id, dwmc, lbbh, iskh, isgys) values ('P2', '乙''店', 'K2', 1, 1)",
             "insert into wldwzl(id, dwmc, lbbh, iskh, isgys) values ('P3', '丙公司', 'K3', 1, 1)",
             "insert into ygzl(id, ygxm, lbbh) values ('Y2', '张三', 'E1')",
             "insert into ygzl(id, ygxm, lbbh) values ('Y3', '李四', 'E2')",
             "insert into spzl(id, spmc, xhgg, dw, jj, qcs) values ('G1', '螺丝', 'M3', '个', 1.5, 7)",
             "insert into spzl(id, spmc, dw, jj) values ('G2', '螺母', '个', 1)",
             "insert into spzl(id, spmc, xhgg, dw, jj) values ('G3', '垫片', 'D5', '片', 4)",
         })
      Exec(QString::fromUtf8(sql));

    // Sales side: xsdzb (4 sales-out, 5 return, 6 other income).
    Trade(u"S1"_s, 4, "2024-1-10", u"P1"_s, u"Y2"_s, {{"G1", "10", "5"}}, "50");
    // The head amount is passed by hand and not summed from the rows, so it has to agree with
    // them: 20 × 5 + 2 × 10 = 120.
    Trade(u"S2"_s, 4, "2024-2-5", u"P1"_s, u"Y2"_s, {{"G1", "20", "5"}, {"G3", "2", "10"}}, "120");
    Trade(u"S3"_s, 5, "2024-2-12", u"P1"_s, u"Y2"_s, {{"G1", "2", "5"}}, "10");
    // Without rows only the head is written, so the amount 30 exists nowhere else.
    Trade(u"S4"_s, 6, "2024-2-20", u"P2"_s, u"Y3"_s, {}, "30");
    Trade(u"S5"_s, 4, "2024-2-25", u"P2"_s, u"Y3"_s, {{"G2", "5", "4"}}, "20");
    // The final false leaves it unaudited; a total that included it would be 5 too high.
    Trade(u"S6"_s, 4, "2024-2-26", u"P1"_s, u"Y2"_s, {{"G1", "1", "5"}}, "5", false);
    Trade(u"S7"_s, 4, "2024-3-10", u"P2"_s, u"Y2"_s, {{"G1", "4", "6"}}, "24");
    // Purchase side: cgdzb (1 purchase-in, 2 return, 3 other expense).
    Trade(u"C1"_s, 1, "2024-1-5", u"P1"_s, u"Y2"_s, {{"G1", "100", "2"}}, "200");
    Trade(u"C2"_s, 1, "2024-2-3", u"P2"_s, u"Y3"_s, {{"G2", "50", "1.5"}}, "75");
    Trade(u"C3"_s, 2, "2024-2-15", u"P1"_s, u"Y2"_s, {{"G1", "10", "2"}}, "20");
    Trade(u"C4"_s, 3, "2024-2-18", u"P2"_s, u"Y3"_s, {}, "15");
    Trade(u"C5"_s, 1, "2024-3-2", u"P1"_s, u"Y2"_s, {{"G1", "50", "3"}}, "150");
    // Unaudited, and at 100 each far above the other G1 prices of 2 and 3, so including it would
    // visibly shift both totals and average cost.
    Trade(u"C6"_s, 1, "2024-2-27", u"P1"_s, u"Y2"_s, {{"G1", "10", "100"}}, "1000", false);
    // Receipts and payments; R2 is a discounted partial settlement, R3 the refund of the return.
    Settle(u"R1"_s, true, "2024-2-10", u"P1"_s, u"Y2"_s, "50", "50", {{u"S1"_s, "50"}});
    // 58 is paid and 60 is settled, a discount of 2; S2 amounts to 120, so 60 stays open.
    Settle(u"R2"_s, true, "2024-2-28", u"P1"_s, u"Y2"_s, "58", "60", {{u"S2"_s, "60"}});
    // The return S3 is stored with a positive 10 and gets its negative sign only in the
    // settlement.
    Settle(u"R3"_s, true, "2024-3-5", u"P1"_s, u"Y2"_s, "-10", "-10", {{u"S3"_s, "-10"}});
    Settle(u"R4"_s, true, "2024-3-20", u"P2"_s, u"Y3"_s, "30", "30", {{u"S4"_s, "30"}});
    Settle(u"R5"_s, true, "2024-3-21", u"P2"_s, u"Y3"_s, "20", "20", {{u"S5"_s, "20"}}, false);
    Settle(u"F1"_s, false, "2024-2-10", u"P1"_s, u"Y2"_s, "200", "200", {{u"C1"_s, "200"}});
    // Settles 50 of the 75 of C2, leaving 25 open.
    Settle(u"F2"_s, false, "2024-3-12", u"P2"_s, u"Y3"_s, "50", "50", {{u"C2"_s, "50"}});
    // Warehouse: stock-in, stock-out, a stocktaking loss, an assembly, an unaudited stock-in.
    Stock(u"W1"_s, u"sprkd"_s, "2024-2-8", {{"G2", "10", ""}});
    Stock(u"W2"_s, u"spckd"_s, "2024-2-9", {{"G1", "3", ""}});
    Stock(u"W3"_s, u"ckpdd"_s, "2024-2-28", {{"G1", "-2", ""}});
    Stock(u"W4"_s, u"spczd"_s, "2024-2-29", {{"G3", "1", "1"}, {"G1", "4", "2"}});
    Stock(u"W5"_s, u"sprkd"_s, "2024-3-1", {{"G2", "5", ""}}, false);
  }

  void TearDown() override {
    FormRegistry::Unregister(u"TFrmWangLaiDanWeiGuanLi"_s);
    MdFixture::TearDown();
  }

  // Saves a document through the data module and audits it.
  void Save(const QString& name, const QString& stName, const QString& table, const QStringList& sqls, bool audit) {
    // Gives each document its own, later time on the test clock. The lrsj column does not follow
    // it, as the inserts use the database's current_timestamp.
    clock.AdvanceMs(1000);
    QString err, key;
    // A failure here leaves only Save, so SetUp goes on with the next document; the test body is
    // then skipped because a fatal failure was recorded.
    ASSERT_TRUE(dm->dmDjbcA(sqls, {}, kQxWuXu, Notice(Cmd::RecordAdded, stName), stName, err, key))
        << err.toStdString();
    // Stored before the audit, so unaudited documents can be looked up as well.
    lsh[name] = key;
    if (!audit) return;
    ASSERT_TRUE(dm->dmDjsh(kQxWuXu, err, key, table, Notice(Cmd::RecordModified, stName), 1, {}))
        << name.toStdString() << " " << err.toStdString();
  }

  void Trade(const QString& name, int djlx, const char* ywrq, const QString& wldw, const QString& jsr,
             std::initializer_list<DocLine> lines, const char* djje, bool audit = true) {
    // Types 1 to 3 go to the purchase tables cgdzb and cgdcb, 4 to 6 to the sales tables xsdzb and
    // xsdcb.
    const bool sales = djlx >= 4;
    const QString t = sales ? u"xsd"_s : u"cgd"_s;
    // Indexed directly by djlx, which must be 1 to 6; the empty first entry only fills index 0.
    static const char16_t* const views[] = {u"",        u"cgdzbst",   u"cgthdzbst", u"zcdzbst",
                                            u"xsdzbst", u"xsthdzbst", u"srdzbst"};
    // The key is not known while this text is built. Head and rows therefore carry the same
    // ||L|S|H|| placeholder, and Save receives the real key from dmDjbcA.
    QStringList sqls{u"insert into "_s + t +
                     u"zb(lsh, djbh, wldwid, jsrid, lryid, djje, yjje, ywrq, djlx, lrsj) values "
                     "(||L|S|H||, ||D|J|B|H||, "_s +
                     QuotedStr(wldw) + u", "_s + QuotedStr(jsr) + u", '1', "_s + QString::fromLatin1(djje) +
                     u", 0, '"_s + QString::fromLatin1(ywrq) + u"', "_s + QString::number(djlx) +
                     u", current_timestamp)"_s};
    int xh = 0;
    for (const DocLine& l : lines) {
      // Computed in decimal: 50 × 1.5 gives exactly 75 for C2.
      const Decimal je = D(l.qty).Mul(D(l.price), RoundMode::HalfEven);
      sqls << u"insert into "_s + t + u"cb(lsh, xh, spid, sl, dj, je) values (||L|S|H||, "_s + QString::number(++xh) +
                  u", '"_s + QString::fromLatin1(l.spid) + u"', "_s + QString::fromLatin1(l.qty) + u", "_s +
                  QString::fromLatin1(l.price) + u", "_s + je.ToString() + u")"_s;
    }
    Save(name, QString::fromUtf16(views[djlx]), t + u"zb"_s, sqls, audit);
  }

  void Settle(const QString& name, bool receipt, const char* ywrq, const QString& wldw, const QString& jsr,
              const char* paid, const char* dzje, std::initializer_list<std::pair<QString, const char*>> rows,
              bool audit = true) {
    // The prefix selects both tables: sk gives skdzb and skdcb, fk gives fkdzb and fkdcb. The
    // column for the paid amount changes with it, while dzje is common to both.
    const QString k = receipt ? u"sk"_s : u"fk"_s;
    QStringList sqls{u"insert into "_s + k + u"dzb(lsh, djbh, wldwid, jsrid, lryid, "_s +
                     (receipt ? u"ssje"_s : u"sfje"_s) + u", dzje, ywrq, lrsj) values (||L|S|H||, ||D|J|B|H||, "_s +
                     QuotedStr(wldw) + u", "_s + QuotedStr(jsr) + u", '1', "_s + QString::fromLatin1(paid) + u", "_s +
                     QString::fromLatin1(dzje) + u", '"_s + QString::fromLatin1(ywrq) + u"', current_timestamp)"_s};
    int xh = 0;
    // QMap::value returns an empty string for an unknown name instead of failing, so each name
    // must already have been saved.
    for (const auto& [doc, amount] : rows)
      sqls << u"insert into "_s + k + u"dcb(lsh, xh, "_s + (receipt ? u"xsdlsh, skje"_s : u"cgdlsh, fkje"_s) +
                  u") values (||L|S|H||, "_s + QString::number(++xh) + u", "_s + QuotedStr(lsh.value(doc)) + u", "_s +
                  QString::fromLatin1(amount) + u")"_s;
    Save(name, k + u"dzbst"_s, k + u"dzb"_s, sqls, audit);
  }

  void Stock(const QString& name, const QString& kind, const char* ywrq, std::initializer_list<DocLine> lines,
             bool audit = true) {
    // kind is the table prefix itself: sprkd writes sprkdzb and sprkdcb. No partner is stored, and
    // both staff columns are fixed to '1'.
    QStringList sqls{u"insert into "_s + kind +
                     u"zb(lsh, djbh, jsrid, lryid, ywrq, lrsj) values (||L|S|H||, "
                     "||D|J|B|H||, '1', '1', '"_s +
                     QString::fromLatin1(ywrq) + u"', current_timestamp)"_s};
    // Only spczd rows have the lx column, filled from price. The other kinds ignore price, so
    // their rows can leave it empty.
    const bool assembly = kind == u"spczd";
    // The stocktaking table keeps its quantity in sysl, where W3 stores its loss as -2.
    const QString qty = kind == u"ckpdd" ? u"sysl"_s : u"sl"_s;
    int xh = 0;
    for (const DocLine& l : lines)
      sqls << u"insert into "_s + kind + u"cb(lsh, xh, spid, "_s + qty + (assembly ? u", lx"_s : QString()) +
                  u") values (||L|S|H||, "_s + QString::number(++xh) + u", '"_s + QString::fromLatin1(l.spid) +
                  u"', "_s + QString::fromLatin1(l.qty) +
                  (assembly ? u", "_s + QString::fromLatin1(l.price) : QString()) + u")"_s;
    Save(name, kind + u"zbst"_s, kind + u"zb"_s, sqls, audit);
  }

  // Chinese text arrives as an input-method commit.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    // Cleared first because a commit inserts at the cursor and would otherwise add to the old
    // text.
    edit->clear();
    QInputMethodEvent ev;
    ev.setCommitString(text);
    // sendEvent delivers before it returns, so the event can live on the stack and the text is in
    // place when Type ends.
    QCoreApplication::sendEvent(edit, &ev);
  }
  // Goes through real mouse events, so a disabled button does not react, unlike a direct call of
  // its slot.
  static void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

  // The grid's rows as texts of the given fields.
  static QList<QStringList> Rows(const DataGrid* g, const QStringList& fields) {
    QList<QStringList> rows;
    // Keeps the grid's own row order, so comparisons also check sorting; an empty grid gives an
    // empty list.
    for (int r = 0; r < g->RowCount(); ++r) {
      QStringList row;
      for (const QString& f : fields) row << g->CellText(r, g->IndexOfField(f));
      rows << row;
    }
    return rows;
  }
  static QString Footer(const DataGrid* g, const QString& field) { return g->FooterText(g->IndexOfField(field)); }
};
