#pragma once
// The window catalogue: one row per command of the main window, with its window class, caption,
// rights position and where it appears (menu path, start-page buttons). The menu table and the
// start-page table are read from it; the window-class registry creates the windows by class name.
// A window added later is one row here.

#include "data/quanxian.h"

#include <QString>
#include <vector>

enum class TMenuAction {
  Separator,
  Mdi,  // ShowMdiForm(ClassName, Pos)
  XiTonSeZhi,  // right Pos, then the system settings dialog
  PuTonSeZhi,  // the miscellaneous settings dialog, no right
  CaoZuoYuan,  // right Pos, then the operators window, modal
  XiuGaiMiMa,  // change the current operator's password
  BianHaoGuiZe,  // numbering rule editor for RuleName with Heading
  Ztbf,  // account-set backup
  ZtHf,  // account-set restore
  QinChuSuJu,  // clear all data
  Update,  // online update (never visible)
  Exit,  // close the main window
  OpenUrl,  // open the address kept under setting key UrlKey
  LianXiWoMen,  // the contact box
};

enum class TStartButtonKind {
  Dialog,  // modal dialog; Pos checked with the menu's refusal unless kQxWuXu
  Rule,  // numbering rule editor for RuleName with Heading
  Entry,  // document entry routine (Section, ForceModal)
  Child,  // child window through ShowMdiForm(ClassName, Pos)
  MasterEntry,  // master-data entry window, modal, display mode 2
};

// A button of a catalogue row on the start page.
struct TStartSlot {
  int Page;  // 0 系统维护, 1 购销管理, 2 钱流管理, 3 仓库管理, 4 资料管理
  int Order;  // place on its page, from 0
  QString Caption = {};  // empty: the row's caption
  int Pos = -1;  // -1: the row's rights position
  bool Hidden = false;
};

struct TCatalogueRow {
  QString ClassName;  // window class; empty for commands that call a routine
  QString Caption;  // empty for a separator
  int Pos = kQxWuXu;  // rights position (kQxWuXu: none needed)
  QString MenuPath;  // sub-menus from the menu bar down, joined by '/'; empty: not in the menu
  TMenuAction Action = TMenuAction::Mdi;
  QString Key;  // numbering: master view name; address: setting key; entry window: ini section
  QString Heading;  // numbering: heading of the editor
  QString ObjectName;
  TStartButtonKind StartKind = TStartButtonKind::Child;
  bool ForceModal = false;  // start page: opened modally whatever the window's ini says
  std::vector<TStartSlot> Start;
};

// Menu rows in menu order; rows only on the start page in between.
const std::vector<TCatalogueRow>& WindowCatalogue();
