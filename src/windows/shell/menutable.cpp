#include "windows/shell/menutable.h"

namespace {

std::vector<TMenuItemDef> Build() {
  std::vector<TMenuItemDef> t;
  for (const TCatalogueRow& r : WindowCatalogue())
    if (!r.MenuPath.isEmpty())
      t.push_back({r.MenuPath, r.Caption, r.Action, r.ClassName, r.Pos, r.Key, r.Heading, r.ObjectName});
  return t;
}

}  // namespace

const std::vector<TMenuItemDef>& MainMenuTable() {
  static const std::vector<TMenuItemDef> table = Build();
  return table;
}
