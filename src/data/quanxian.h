#pragma once
// Rights positions: the caption of every position, the position formulas and the refusal wordings.

#include "core/foundation/queryservice.h"

#include <QString>
#include <array>

constexpr int kQuanXianCount = 115;
// Entry p - 1 is the caption of position p (1..115).
extern const std::array<QString, kQuanXianCount> QuanXianMin;

// kQxWuXu (position 2, always granted) is in core/foundation/queryservice.h, for the lookups too.

namespace QxPos {
// Documents (d = 1..12): other income, sales-out, sales return, other expense, purchase-in, purchase
// return, other stock-out, other stock-in, stocktaking, assembly, receipt, payment.
enum DocAction { Add = 1, Modify, Delete, Audit, UnAudit, Print };
constexpr int Document(int d, int action) { return 10 + 6 * (d - 1) + (action - 1); }
// Master data (k = 1 goods, 2 trading partners, 3 employees).
enum MasterAction { CategoryAdd = 1, CategoryModify, RecordAdd, RecordModify, RecordDelete, Export };
constexpr int MasterData(int k, int action) { return 82 + 6 * (k - 1) + (action - 1); }

// Positions by name.
constexpr int XiTonSeZhi = 3;  // system settings
constexpr int CaoZuoYuanGuanLi = 4;  // operators
constexpr int BianHaoGuiZe = 5;  // saving a numbering rule
constexpr int ShuJuBeiFen = 6;  // backup
constexpr int ShuJuHuiFu = 7;  // restore
constexpr int DaYinMuBan = 8;  // print template management
constexpr int QinChuSuJu = 9;  // clearing all data

// Document index d of `Document`.
enum DanJu {
  QiTaSouRuDan = 1,
  XiaoSouDan,
  XiaoSouTuiHuoDan,
  QiTaZhiChuDan,
  CaiGouRuKuDan,
  CaiGouTuiHuoDan,
  QiTaCuKuDan,
  QiTaRuKuDan,
  CangKuPanDianDan,
  SangPinCaiZhuangDan,
  SouKuanDan,
  FuKuanDan
};
// Master-data kind k of `MasterData`.
enum ZiLiao { SangPin = 1, WangLaiDanWei, YuanGong };

// Reports and statistics.
constexpr int YinSouJieSuanDuiZang = 100;
constexpr int YinFuJieSuanDuiZang = 101;
constexpr int XiaoSouMinXiBaoBiao = 102;
constexpr int CaiGouMinXiBaoBiao = 103;
constexpr int SouKuanDanJuBaoBiao = 104;
constexpr int FuKuanDanJuBaoBiao = 105;
constexpr int YinSouYinFuYuE = 106;
constexpr int SangPinCuRuKu = 107;  // goods in/out and stock balance
constexpr int SouKuanTonJi = 108;
constexpr int FuKuanTonJi = 109;
constexpr int XiaoSouTonJi = 110;
constexpr int CaiGouTonJi = 111;
constexpr int SangPinXiaoSouTonJi = 112;
constexpr int SangPinCaiGouTonJi = 113;
constexpr int YinYeLiLun = 114;
}  // namespace QxPos

// The six rights fields of a document window, from the document index.
struct TDjQx {
  int DjTjQx, DjXgQx, DjScQx, DjShQx, DjFsQx, DjDyQx;
  static constexpr TDjQx Of(int d) {
    return {QxPos::Document(d, QxPos::Add),   QxPos::Document(d, QxPos::Modify),  QxPos::Document(d, QxPos::Delete),
            QxPos::Document(d, QxPos::Audit), QxPos::Document(d, QxPos::UnAudit), QxPos::Document(d, QxPos::Print)};
  }
};
// The six rights fields of a master-data window, from the kind.
struct TZlQx {
  int FlTjQx, FlXgQx, ZlTjQx, ZlXgQx, ZlScQx, ZlDCQx;
  static constexpr TZlQx Of(int k) {
    return {QxPos::MasterData(k, QxPos::CategoryAdd),  QxPos::MasterData(k, QxPos::CategoryModify),
            QxPos::MasterData(k, QxPos::RecordAdd),    QxPos::MasterData(k, QxPos::RecordModify),
            QxPos::MasterData(k, QxPos::RecordDelete), QxPos::MasterData(k, QxPos::Export)};
  }
};
static_assert(TDjQx::Of(QxPos::XiaoSouDan).DjDyQx == 21 && TDjQx::Of(QxPos::FuKuanDan).DjDyQx == 81);
static_assert(TZlQx::Of(QxPos::SangPin).ZlTjQx == 84 && TZlQx::Of(QxPos::YuanGong).ZlDCQx == 99);

// Caption of a position; empty outside 1..115.
QString QuanXianCaption(int pos);

// The refusal wordings, each quoting the caption of the refused position.
QString QxRefusalDm(int pos);  // the data module's rights check: "该操作需要：X 权限"
QString QxRefusalOpen(int pos);  // child-window opener: "该操作需要“X”权限"
QString QxRefusalMenu(int pos);  // settings and operators commands: "此操作需要：“X”权限"
QString QxRefusalDesign(int pos);  // template design: "此操作需要：X 权限！"
QString QxRefusalCommand(int pos);  // list, entry, backup commands: "当前用户没有“X”权限！"
QString QxRefusalStatistics(int pos);  // statistics generate: "当前用户没有“X”的权限"
