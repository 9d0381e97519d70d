#pragma once
// The main menu as one table: every item in menu order with its window class and rights position,
// read from the window catalogue.

#include "windows/shell/windowcatalogue.h"

#include <QString>
#include <vector>

struct TMenuItemDef {
  QString Path;  // sub-menus from the menu bar down, joined by '/'
  QString Caption;  // empty for a separator
  TMenuAction Action;
  QString ClassName;  // window class; empty for items that call a routine
  int Pos = kQxWuXu;  // rights position (kQxWuXu: none needed)
  QString RuleName;  // numbering items: master view name; address items: setting key
  QString Heading;  // numbering items: heading of the editor
  QString ObjectName;  // component name where one is known
};

// In menu order.
const std::vector<TMenuItemDef>& MainMenuTable();

// Section of the program's Set.Ini that holds the help and contact addresses.
inline const QString kHelpSection = QStringLiteral("BangZhuYuLianXi");
