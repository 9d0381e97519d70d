// The window catalogue and the document-type table against the classes the libraries register: a row whose class nobody
// registers would stay a disabled menu item and start-page button for ever.

#include "widgets/foundation/formregistry.h"
#include "windows/doctypes/danjuleixin.h"
#include "windows/documents/danjuguanli.h"
#include "windows/documents/documentforms.h"
#include "windows/documents/frmdanjuxinxibase.h"
#include "windows/masterdata/masterdataforms.h"
#include "windows/reports/printtable.h"
#include "windows/reports/reportforms.h"
#include "windows/shell/frmzucuangkou.h"
#include "windows/shell/windowcatalogue.h"

#include <gtest/gtest.h>
#include <QSet>
#include <memory>

// Compares tables that are maintained separately, so that a change to one without the others fails
// here. The registration functions fill the form registry first; each test calls the ones it needs
// and so does not depend on the other having run. The document test then takes each document
// number, looks up its row, and follows the class, section and view names from there into the
// catalogue, the print table and freshly created windows.
TEST(WindowCatalogue, EveryWindowClassIsRegisteredByTheLibraries) {
  RegisterShellForms();
  RegisterMasterDataForms();
  RegisterDocumentForms();
  RegisterReportForms();
  for (const TCatalogueRow& r : WindowCatalogue()) {
    // A catalogue row may have no window class, and then there is nothing to look up in the
    // registry.
    if (!r.ClassName.isEmpty()) {
      EXPECT_TRUE(FormRegistry::IsRegistered(r.ClassName)) << r.ClassName.toStdString();
    }
  }
}

// Every document's row against the places that open its windows: the registry, the catalogue's
// entry, list and numbering rows, the print table, and the entry and list windows themselves,
// which take their constants from the row when initialised.
TEST(DocumentTypes, EveryRowMatchesItsWindowsCatalogueAndPrintTable) {
  RegisterDocumentForms();
  RegisterReportForms();
  const auto& rows = DanJuLeiXinTable();
  ASSERT_EQ(rows.size(), 12u);
  QSet<int> djlxSeen;
  // The loop walks the document numbers themselves, so they must be consecutive from QiTaSouRuDan
  // to FuKuanDan. Checking r.Document against d shows that the lookup returned the row belonging
  // to that number.
  for (int d = QxPos::QiTaSouRuDan; d <= QxPos::FuKuanDan; ++d) {
    const TDanJuLeiXin& r = DanJuLeiXinOf(d);
    const QString entry = TDanJuLeiXin::S(r.XinXiClass), list = TDanJuLeiXin::S(r.GuanLiClass);
    const QString section = TDanJuLeiXin::S(r.XinXiSname), view = TDanJuLeiXin::S(r.ZSt);
    SCOPED_TRACE(entry.toStdString());
    ASSERT_EQ(r.Document, d);
    // Rows with a Djlx of 0 are left out of the reverse lookup. The other values must be unique,
    // since a repeated one could lead back to only one of its rows.
    if (r.Djlx != 0) {
      EXPECT_FALSE(djlxSeen.contains(r.Djlx));
      djlxSeen.insert(r.Djlx);
      // Addresses are compared, so the lookup must return the row in the table itself and not an
      // equal copy.
      ASSERT_EQ(DanJuLeiXinOfDjlx(r.Djlx), &r);
      EXPECT_EQ(DanJuXinXiOfType(r.Djlx).Section, section);
    }
    for (const QString& cls : {entry, list, TDanJuLeiXin::S(r.DaYinClass)})
      EXPECT_TRUE(FormRegistry::IsRegistered(cls)) << cls.toStdString();

    // The catalogue rows are counted because the checks inside the loop do not run when no row
    // matches. Requiring exactly one finds both a missing row and a duplicate.
    int entries = 0, lists = 0, rules = 0;
    for (const TCatalogueRow& c : WindowCatalogue()) {
      if (c.ClassName == entry) {
        ++entries;
        EXPECT_EQ(c.Key, section);
        EXPECT_EQ(c.Pos, TDjQx::Of(d).DjTjQx);
      }
      if (c.ClassName == list) ++lists;
      if (c.Action == TMenuAction::BianHaoGuiZe && c.Key == view) ++rules;
    }
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(rules, 1);

    const TPrintWindowDef* p = FindPrintWindowDef(TDanJuLeiXin::S(r.DaYinClass));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Kind, TPrintKind::DanJu);
    EXPECT_EQ(p->Type(), TDanJuLeiXin::S(r.MuBanLeiXin));
    // The search by type must lead back to the same definition, so two print windows cannot share
    // a type without being noticed here.
    EXPECT_EQ(FindPrintWindowDefByType(p->Type()), p);
    EXPECT_EQ(p->ZbzdSetPro, r.ZbzdSetPro);
    EXPECT_EQ(p->HasConBiao, r.HasConBiao());

    std::unique_ptr<QWidget> e(FormRegistry::Create(entry));
    auto* x = qobject_cast<TFrmDanJuXinXiBase*>(e.get());
    ASSERT_TRUE(x);
    // The window is created but never shown, so its initialisation is called directly before its
    // constants are read. The unique_ptr deletes it at the end of each pass.
    x->ChuShiZhi();
    EXPECT_EQ(x->sName, section);
    EXPECT_EQ(x->windowTitle(), TDanJuLeiXin::S(r.XinXiCaption));
    EXPECT_EQ(x->zTbName, TDanJuLeiXin::S(r.ZTb));
    EXPECT_EQ(x->zStName, view);
    EXPECT_EQ(x->cStName, TDanJuLeiXin::S(r.CSt));
    EXPECT_EQ(x->DjDyQx, TDjQx::Of(d).DjDyQx);
    EXPECT_EQ(x->DanJuDaYinClass, TDanJuLeiXin::S(r.DaYinClass));
    EXPECT_EQ(x->DanJuMuBanName, p->Type());
    EXPECT_EQ(x->ZbzdSetPro, r.ZbzdSetPro);

    std::unique_ptr<QWidget> l(FormRegistry::Create(list));
    auto* g = qobject_cast<TFrmDanJuGuanLiBase*>(l.get());
    ASSERT_TRUE(g);
    g->ChuShiZhi();
    // The list window keeps the class and section of its entry window by name, so these must equal
    // the values checked on the entry window above.
    EXPECT_EQ(g->DanJuXinXiClass, entry);
    EXPECT_EQ(g->DanJuXinXiSname, section);
    EXPECT_EQ(g->DanJuDaYinClass, TDanJuLeiXin::S(r.DaYinClass));
    EXPECT_EQ(g->ZSt, view);
    EXPECT_EQ(g->DjTjQx, TDjQx::Of(d).DjTjQx);
  }
}
