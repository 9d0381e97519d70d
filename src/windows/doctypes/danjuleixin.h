#pragma once
// The twelve business documents in one table: names, tables and views, the entry, list and print
// windows with their settings sections, the template type and the column fillers. The entry
// windows, the lists, the print table, the window catalogue and the reports' "查看单据" all read
// their constants from a document's row here. Class names are text: no window code is linked.

#include "core/foundation/deflayouts.h"
#include "data/quanxian.h"

#include <QString>
#include <initializer_list>
#include <vector>

// The djlx column: the document type inside a shared table (1 purchase-in ... 10 goods assembly).
namespace Djlx {
enum : int {
  CaiGouRuKu = 1,
  CaiGouTuiHuo,
  ZhiChu,
  XiaoSou,
  XiaoSouTuiHuo,
  SouRu,
  SangPinRuKu,
  SangPinCuKu,
  CangKuPanDian,
  SangPinCaiZhuang
};
}

// The entry base a document's window derives from.
enum class TDanJuJiaZu { GouXiao, SouZhi, SouFuKuan, CangKu, CaiZhuang };

struct TDanJuLeiXin {
  int Document;  // QxPos::DanJu, the rights document index
  int Djlx;  // 0 for the settlements, which have tables of their own
  TDanJuJiaZu JiaZu;
  const char16_t* Caption;  // the document's name, printed as the template title
  const char16_t* ZTb;  // master table and view
  const char16_t* ZSt;  // also the numbering rule's name
  const char16_t* CTb;  // detail table and view; empty when there are no detail rows
  const char16_t* CSt;
  const char16_t* XinXiClass;  // entry window, its title and settings section
  const char16_t* XinXiCaption;
  const char16_t* XinXiSname;
  const char16_t* WldwSsts;  // live partner / goods lookup sections; empty when the window has none
  const char16_t* SpSsts;
  const char16_t* GuanLiClass;  // list window, its title and settings section
  const char16_t* GuanLiCaption;
  const char16_t* GuanLiSname;
  const char16_t* DaYinClass;  // print window and its title
  const char16_t* DaYinCaption;
  const char16_t* MuBanLeiXin;  // template type, "XsdMb"
  const char16_t* JeField;  // amount printed in figures and capitals; null for the warehouse documents
  TLbzdSetProcedure ZbzdSetPro;
  TLbzdSetProcedure CbzdSetPro;  // the master's filler where there are no detail rows
  bool HasWldw;  // a trading partner (the list's "往来单位" block)
  bool HasJkZt;  // settled against receipts or payments (the list's "结款状态" block)
  bool HasWuLiu;  // logistics fields
  bool DaYinMinBox;  // the print window shows the "最少条目数" box

  bool HasConBiao() const { return CTb[0] != u'\0'; }
  static QString S(const char16_t* field) { return field ? QString::fromUtf16(field) : QString(); }
};

// Every document, in the lists' order.
const std::vector<TDanJuLeiXin>& DanJuLeiXinTable();
// The row of a rights document index (QxPos::DanJu); every index 1..12 has one.
const TDanJuLeiXin& DanJuLeiXinOf(int document);
// The row of a djlx value; null for any other value.
const TDanJuLeiXin* DanJuLeiXinOfDjlx(int djlx);

// The entry window of a djlx value and the settings section it keeps its layout under.
struct TDanJuXinXiOf {
  QString Class;  // empty for an unknown type
  QString Section;  // the window's sName
};
TDanJuXinXiOf DanJuXinXiOfType(int djlx);
// As above, for a window that opens only the types `among` (its rows' types): empty for any other.
TDanJuXinXiOf DanJuXinXiOfType(int djlx, std::initializer_list<int> among);
