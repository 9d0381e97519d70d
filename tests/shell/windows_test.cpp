// The window catalogue against the classes the libraries register: a row whose class nobody
// registers would stay a disabled menu item and start-page button for ever.

#include "documents/documentforms.h"
#include "foundation/ui/formregistry.h"
#include "masterdata/masterdataforms.h"
#include "reports/reportforms.h"
#include "shell/frmzucuangkou.h"
#include "shell/windowcatalogue.h"

#include <gtest/gtest.h>

TEST(WindowCatalogue, EveryWindowClassIsRegisteredByTheLibraries) {
  RegisterShellForms();
  RegisterMasterDataForms();
  RegisterDocumentForms();
  RegisterReportForms();
  for (const TCatalogueRow& r : WindowCatalogue()) {
    if (!r.ClassName.isEmpty()) {
      EXPECT_TRUE(FormRegistry::IsRegistered(r.ClassName)) << r.ClassName.toStdString();
    }
  }
}
