#pragma once
// The main menu as one table: every item in menu order with its window class and rights position.

#include "data/quanxian.h"

#include <QString>
#include <vector>

enum class TMenuAction {
  Separator,
  Mdi,           // ShowMdiForm(ClassName, Pos)
  XiTonSeZhi,    // right Pos, then the system settings dialog
  PuTonSeZhi,    // the miscellaneous settings dialog, no right
  CaoZuoYuan,    // right Pos, then the operators window, modal
  XiuGaiMiMa,    // change the current operator's password
  BianHaoGuiZe,  // numbering rule editor for RuleName with Heading
  Ztbf,          // account-set backup
  ZtHf,          // account-set restore
  QinChuSuJu,    // clear all data
  Update,        // online update (never visible)
  Exit,          // close the main window
  OpenUrl,       // open the address kept under setting key UrlKey
  LianXiWoMen,   // the contact box
};

struct TMenuItemDef {
  QString Path;        // sub-menus from the menu bar down, joined by '/'
  QString Caption;     // empty for a separator
  TMenuAction Action;
  QString ClassName;   // window class; empty for items that call a routine
  int Pos = kQxWuXu;   // rights position (kQxWuXu: none needed)
  QString RuleName;    // numbering items: master view name; address items: setting key
  QString Heading;     // numbering items: heading of the editor
  QString ObjectName;  // component name where one is known
};

// In menu order.
const std::vector<TMenuItemDef>& MainMenuTable();

// Section of the program's Set.Ini that holds the help and contact addresses.
inline const QString kHelpSection = u"BangZhuYuLianXi"_qs;
