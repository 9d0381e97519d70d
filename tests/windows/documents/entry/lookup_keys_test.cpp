// The goods lookup frame under a grid cell, driven by keys and the mouse: Down and Up move its list,
// Enter takes the current row, a double click on a row takes that row.

#include "core/dataset/clientdataset.h"
#include "entryfixture.h"
#include "support/waits.h"
#include "widgets/foundation/frashishitishi.h"
#include "widgets/grid/datagrid.h"

#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

class LookupKeys : public EntryFixture {
 protected:
  std::unique_ptr<TFrmCangKuDanJuXinXiBase> w;

  void SetUp() override {
    EntryFixture::SetUp();
    if (HasFatalFailure()) return;
    Exec(u"insert into spzl (id, spmc, xhgg, dw) values ('SP3', '螺母', 'M8', '只')"_s);
    Xtsz.QiYonShiShiTiShi = true;
  }
  // Types "螺" into the goods cell of `row` of a new stock-in document: two goods match.
  bool OpenLookup(int row) {
    if (!w) w = Open<TFrmCangKuDanJuXinXiBase>(u"TFrmSangPinRuKuDanXinXi"_s, XsMode::Add);
    if (!w) return false;
    TMyStringGrid2* g = w->StrGrd1;
    g->setFocus();
    g->FocusCell(g->ColOfCaption(u"商品名称"_s), row);
    g->SetEditorMode(true);
    if (!g->InplaceEditor()) return false;
    QInputMethodEvent commit;
    commit.setCommitString(u"螺"_s);
    QApplication::sendEvent(g->InplaceEditor()->Edit(), &commit);
    return QTest::qWaitFor([this] { return w->SpSsTs->isVisible(); }, waits::kTimeoutMs) &&
           w->SpSsTs->Cds1->RecordCount() == 2;
  }
  QString RowName(int r) const {
    return w->SpSsTs->Cds1->ValueAt(r, w->SpSsTs->Cds1->FieldByName(u"spmc"_s).Index()).toString();
  }
};

TEST_F(LookupKeys, KeysAndDoubleClickTakeTheRowTheOperatorMeant) {
  struct Case {
    const char* name;
    std::vector<Qt::Key> keys;  // pressed in the cell's editor
    int doubleClickRow;  // -1: Enter takes the current row
    int takenRow;  // the lookup row whose goods land in the cell
  };
  const Case cases[] = {
      {"Enter takes the first row", {}, -1, 0},
      {"Down then Enter takes the second", {Qt::Key_Down}, -1, 1},
      {"Down, Up, Enter takes the first", {Qt::Key_Down, Qt::Key_Up}, -1, 0},
      {"a double click takes the clicked row", {}, 1, 1},
  };
  int row = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!OpenLookup(row)) {
      ADD_FAILURE() << "the lookup did not open with two goods";
      continue;
    }
    const QString expected = RowName(c.takenRow);
    TMyStringGrid2* g = w->StrGrd1;
    for (Qt::Key k : c.keys) QTest::keyClick(g->InplaceEditor()->Edit(), k);
    if (c.doubleClickRow >= 0) {
      QTableView* v = w->SpSsTs->DbGrd1->View();
      int col = 0;
      for (int l : w->SpSsTs->DbGrd1->DisplayOrder())
        if (!v->isColumnHidden(l)) {
          col = l;
          break;
        }
      const QPoint p = v->visualRect(v->model()->index(c.doubleClickRow, col)).center();
      // As the window system delivers it: a click, then the second press as a double click.
      QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p);
      QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, p);
    } else {
      QTest::keyClick(g->InplaceEditor()->Edit(), Qt::Key_Return);
    }
    EXPECT_SOON(!w->SpSsTs->isVisible());
    EXPECT_EQ(g->GetCellValue(u"商品名称"_s, row), expected);
    ++row;
  }
}

}  // namespace
