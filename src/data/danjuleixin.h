#pragma once
// The entry window of each document type (the djlx column: 1 purchase-in ... 10 goods assembly) and
// the settings section it keeps its layout under.

#include <QString>
#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

struct TDanJuXinXiOf {
  QString Class;  // empty for an unknown type
  QString Section;  // the window's sName
};

inline TDanJuXinXiOf DanJuXinXiOfType(int djlx) {
  switch (djlx) {
    case 1: return {u"TFrmCaiGouRuKuDanXinXi"_s, u"CgdXxSname"_s};
    case 2: return {u"TFrmCaiGouTuiHuoDanXinXi"_s, u"CgThdXxSname"_s};
    case 3: return {u"TFrmZhiChuDanXinXi"_s, u"ZcdXxSname"_s};
    case 4: return {u"TFrmXiaoSouDanXinXi"_s, u"XsdXxSname"_s};
    case 5: return {u"TFrmXiaoSouTuiHuoDanXinXi"_s, u"XsThdXxSname"_s};
    case 6: return {u"TFrmSouRuDanXinXi"_s, u"SrdXxSname"_s};
    case 7: return {u"TFrmSangPinRuKuDanXinXi"_s, u"SpRkdXxSname"_s};
    case 8: return {u"TFrmSangPinCuKuDanXinXi"_s, u"SpCkdXxSname"_s};
    case 9: return {u"TFrmCangKuPanDianDanXinXi"_s, u"CkPddXxSname"_s};
    case 10: return {u"TFrmSangPinCaiZhuangDanXinXi"_s, u"SpCzdXxSname"_s};
    default: return {};
  }
}

// As above, for a window that opens only the types `among` (its rows' types): empty for any other.
inline TDanJuXinXiOf DanJuXinXiOfType(int djlx, std::initializer_list<int> among) {
  if (std::find(among.begin(), among.end(), djlx) == among.end()) return {};
  return DanJuXinXiOfType(djlx);
}
