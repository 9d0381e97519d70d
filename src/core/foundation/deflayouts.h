#pragma once
// Default column layouts: one filler per window role. Each sets the sort state and the columns
// (field, caption, type, show and fill state, decimals from the settings at the time it runs).

#include "core/foundation/cols.h"

#include <QString>
#include <vector>

using TLbzdSetProcedure = void (*)(TCols_zv& LbzdVar);

void DefColsZangTaoLb(TCols_zv& cols);
void DefColsSangPinLb(TCols_zv& cols);
void DefColsXiaoSouDanZb(TCols_zv& cols);
void DefColsXiaoSouDanCb(TCols_zv& cols);
void DefColsWangLaiDanWeiLb(TCols_zv& cols);
void DefColsYuanGonLb(TCols_zv& cols);
void DefColsXiaoSouTuiHuoDanZb(TCols_zv& cols);
void DefColsXiaoSouTuiHuoDanCb(TCols_zv& cols);
void DefColsSouKuanDanZb(TCols_zv& cols);
void DefColsSouKuanDanCb(TCols_zv& cols);
void DefColsYinSouDanJuXuanZe(TCols_zv& cols);
void DefColsYinFuDanJuXuanZe(TCols_zv& cols);
void DefColsYinSouYinFuTonJi(TCols_zv& cols);
void DefColsYinSouJieSuanDuiZang(TCols_zv& cols);
void DefColsXiaoSouMinXi(TCols_zv& cols);
void DefColsSouKuanDanJuBaoBiao(TCols_zv& cols);
void DefColsFuKuanDanJuBaoBiao(TCols_zv& cols);
void DefColsCaiGouRuKuDanZb(TCols_zv& cols);
void DefColsCaiGouRuKuDanCb(TCols_zv& cols);
void DefColsCaiGouTuiHuoDanZb(TCols_zv& cols);
void DefColsCaiGouTuiHuoDanCb(TCols_zv& cols);
void DefColsFuKuanDanZb(TCols_zv& cols);
void DefColsFuKuanDanCb(TCols_zv& cols);
void DefColsSangPinCuKuDanZb(TCols_zv& cols);
void DefColsSangPinCuKuDanCb(TCols_zv& cols);
void DefColsSangPinRuKuDanZb(TCols_zv& cols);
void DefColsSangPinRuKuDanCb(TCols_zv& cols);
void DefColsCangKuPanDianDanZb(TCols_zv& cols);
void DefColsCangKuPanDianDanCb(TCols_zv& cols);
void DefColsSangPinCaiZhuangDanZb(TCols_zv& cols);
void DefColsSangPinCaiZhuangDanCb(TCols_zv& cols);
void DefColsSouRuDan(TCols_zv& cols);
void DefColsZhiChuDan(TCols_zv& cols);
void DefColsYinFuJieSuanDuiZang(TCols_zv& cols);
void DefColsCaiGouMinXi(TCols_zv& cols);
void DefColsSangPinCuRuKuTonJi(TCols_zv& cols);
void DefColsSouKuanTonJiAnShiJian(TCols_zv& cols);
void DefColsSouKuanTonJiAnDanWei(TCols_zv& cols);
void DefColsSouKuanTonJiAnJinSouRen(TCols_zv& cols);
void DefColsFuKuanTonJiAnShiJian(TCols_zv& cols);
void DefColsFuKuanTonJiAnDanWei(TCols_zv& cols);
void DefColsFuKuanTonJiAnJinSouRen(TCols_zv& cols);
void DefColsSouRuTonJiAnShiJian(TCols_zv& cols);
void DefColsSouRuTonJiAnDanWei(TCols_zv& cols);
void DefColsSouRuTonJiAnJinSouRen(TCols_zv& cols);
void DefColsZhiChuTonJiAnShiJian(TCols_zv& cols);
void DefColsZhiChuTonJiAnDanWei(TCols_zv& cols);
void DefColsZhiChuTonJiAnJinSouRen(TCols_zv& cols);
void DefColsXiaoSouTonJiAnShiJian(TCols_zv& cols);
void DefColsXiaoSouTonJiAnSangPin(TCols_zv& cols);
void DefColsCaiGouTonJiAnShiJian(TCols_zv& cols);
void DefColsCaiGouTonJiAnSangPin(TCols_zv& cols);
void DefColsYinYeLiLunTonJi(TCols_zv& cols);
void DefColsSangPinJinCunBaoBiao(TCols_zv& cols);

struct TDefaultLayout {
  const char16_t* Name;
  TLbzdSetProcedure Fill;
};
// Every filler under its name, in a fixed order.
const std::vector<TDefaultLayout>& AllDefaultLayouts();
// The filler of that name (without regard to case); null when none.
TLbzdSetProcedure FindDefaultLayout(const QString& name);

// New settings (notice 1138): each column of the set takes the decimals its default layout gives
// now; widths, order, visibility, alignment and the sort state stay as the user left them.
void RefreshDecimals(TCols_zv& cols, TLbzdSetProcedure fill);
