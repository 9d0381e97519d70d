// "包含" and "不包含" in the filter blocks and the quick find of a document list: the operator's
// text is matched literally, so "%" and "_" find only the rows that hold them.

#include "listfixture.h"
#include "support/operatorinput.h"
#include "windows/documents/listforms.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace {

class ListLike : public ListFixture {
 protected:
  void SetUp() override {
    ListFixture::SetUp();
    if (HasFatalFailure()) return;
    const std::pair<const char16_t*, const char16_t*> partners[] = {
        {u"Q1", u"五折50%商行"}, {u"Q2", u"A_B商行"}, {u"Q3", u"AxB商行"}, {u"Q4", u"反斜\\杠行"}};
    for (const auto& [id, name] : partners) {
      Exec(u"insert into wldwzl(id, dwmc, iskh, isgys) values (%1, %2, 1, 1)"_s.arg(
          QuotedStr(QString::fromUtf16(id)), QuotedStr(QString::fromUtf16(name))));
      lsh[QString::fromUtf16(id)] = AddXsd(QString::fromUtf16(id));
    }
    AddXsd(u"P1"_s);  // 甲公司
  }
  // The partners of the rows the list shows.
  QStringList Shown(TFrmDanJuGuanLiBase& w) {
    QStringList out;
    for (const auto& [id, key] : lsh)
      if (RowOf(w, key) >= 0) out << id;
    return out;
  }
  std::map<QString, QString> lsh;
};

struct Case {
  const char16_t* relation;
  const char16_t* text;
  QStringList partners;  // of the Q rows shown
  int rows;  // all rows shown, 甲公司's included
};

const Case kCases[] = {
    {u"包含", u"%", {u"Q1"_s}, 1},
    {u"包含", u"_", {u"Q2"_s}, 1},
    {u"包含", u"A_B", {u"Q2"_s}, 1},
    {u"包含", u"\\", {u"Q4"_s}, 1},
    {u"包含", u"50%商", {u"Q1"_s}, 1},
    {u"不包含", u"%", {u"Q2"_s, u"Q3"_s, u"Q4"_s}, 4},
    {u"不包含", u"_", {u"Q1"_s, u"Q3"_s, u"Q4"_s}, 4},
};

TEST_F(ListLike, FilterBlockMatchesPercentUnderscoreAndBackslashLiterally) {
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  ASSERT_EQ(w->fRecordCount, 5);
  w->ChkWldw->setChecked(true);
  for (const Case& c : kCases) {
    const QString text = QString::fromUtf16(c.text);
    w->CbbWldwGx->setCurrentText(QString::fromUtf16(c.relation));
    op::Type(w->EdtWldw, text);
    op::Click(w->btnFilter);
    EXPECT_EQ(w->fRecordCount, c.rows) << w->fSqlTiaoJian.toStdString();
    EXPECT_EQ(Shown(*w), c.partners) << w->fSqlTiaoJian.toStdString();
  }
}

TEST_F(ListLike, QuickFindMatchesPercentAndUnderscoreLiterally) {
  auto w = Open<TFrmXiaoSouDanGuanLi>();
  w->cbb1->setCurrentIndex(w->cbb1->findText(u"往来单位"_s));
  ASSERT_GE(w->cbb1->currentIndex(), 0);
  for (const Case& c : kCases) {
    w->cbb2->setCurrentText(QString::fromUtf16(c.relation));
    op::Type(w->Edt1, QString::fromUtf16(c.text));
    op::Click(w->btnFind);
    EXPECT_EQ(w->fRecordCount, c.rows) << w->fSqlTiaoJian.toStdString();
    EXPECT_EQ(Shown(*w), c.partners) << w->fSqlTiaoJian.toStdString();
  }
}

}  // namespace
