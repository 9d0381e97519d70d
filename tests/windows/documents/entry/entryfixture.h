#pragma once
// An account set with goods and an employee, the entry windows registered, and helpers to open a
// document window as its list does and drive it.

#include "core/dataset/clientdataset.h"
#include "support/mdfixture.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/mystringgrid2.h"
#include "windows/documents/cangkudanju.h"
#include "windows/documents/entryforms.h"
#include "windows/documents/sangpingrid.h"
#include "windows/masterdata/jibenziliaoguanli.h"
#include "windows/masterdata/masterdataforms.h"

#include <QApplication>
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;

class EntryFixture : public MdFixture {
 protected:
  void SetUp() override {
    MdFixture::SetUp();
    RegisterMasterDataForms();
    RegisterEntryForms();
    Exec(u"insert into spzl (id, spmc, xhgg, dw) values ('SP1', '扳手', '8寸', '把')"_s);
    Exec(u"insert into spzl (id, spmc, xhgg, dw) values ('SP2', '螺丝', 'M6', '个')"_s);
  }

  // Created by class name, configured as a list opens it, shown and loaded.
  template <typename T = TFrmDanJuXinXiBase>
  std::unique_ptr<T> Open(const QString& cls, int mode, const QString& lsh = {}, const QString& djbh = {}) {
    TFormArgs a;
    a.DanJuXianShiFangShi = mode;
    a.fLSH = lsh;
    a.fDjbh = djbh;
    a.fIsShowModal = true;
    a.CmdFormHwnd = 77;
    std::unique_ptr<T> w(qobject_cast<T*>(FormRegistry::Create(cls, a)));
    EXPECT_TRUE(w) << cls.toStdString();
    if (!w) return w;
    w->ChuShiZhi();
    w->resize(1000, 600);
    ShowAndLoad(*w);
    QApplication::processEvents();
    return w;
  }

  // Types into a grid cell as an operator: select the cell, type (Chinese as an input-method commit),
  // commit with the editor.
  static void TypeCell(TMyStringGrid2* g, int col, int row, const QString& text) {
    g->setFocus();
    g->FocusCell(col, row);
    g->SetEditorMode(true);
    QWidget* ed = QApplication::focusWidget();
    if (g->InplaceEditor()) {
      ed = g->InplaceEditor()->Edit();
      g->InplaceEditor()->Edit()->selectAll();
    }
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 128;
    if (ascii && !text.isEmpty()) {
      QTest::keyClicks(ed, text);
    } else {
      if (auto* le = qobject_cast<QLineEdit*>(ed)) le->clear();
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(ed, &commit);
    }
    g->CommitEditor();
  }
  static void TypeRow(TMyStringGrid2* g, int row, const QString& spmc, const QString& xhgg, const QString& dw,
                      const QString& sl, const QString& slCaption = u"数量"_s) {
    TypeCell(g, g->ColOfCaption(u"商品名称"_s), row, spmc);
    TypeCell(g, g->ColOfCaption(u"型号规格"_s), row, xhgg);
    TypeCell(g, g->ColOfCaption(u"单位"_s), row, dw);
    TypeCell(g, g->ColOfCaption(slCaption), row, sl);
  }
  // Answers a master-data list in pick mode with the record whose `field` is `value`.
  void PickWith(const QString& field, const QString& value) {
    AnswerModals([field, value](QDialog* d) {
      auto* list = qobject_cast<TFrmJiBenZiLiaoGuanLiBase*>(d);
      ASSERT_NE(list, nullptr);
      ASSERT_TRUE(list->Cds1->Locate(field, value));
      list->SelectRecord();
    });
  }
  // Shown infos and questions since the last Clear, as one list.
  QStringList Infos() const { return ui.Texts(u"info"_s); }
};
