#pragma once
// Rights positions: the caption of every position, the position formulas and the refusal wordings.

#include <QString>
#include <array>

constexpr int kQuanXianCount = 115;
// Entry p - 1 is the caption of position p (1..115).
extern const std::array<QString, kQuanXianCount> QuanXianMin;

// Position 2: no right needed, always granted.
constexpr int kQxWuXu = 2;

namespace QxPos {
// Documents (d = 1..12): other income, sales-out, sales return, other expense, purchase-in, purchase
// return, other stock-out, other stock-in, stocktaking, assembly, receipt, payment.
enum DocAction { Add = 1, Modify, Delete, Audit, UnAudit, Print };
constexpr int Document(int d, int action) { return 10 + 6 * (d - 1) + (action - 1); }
// Master data (k = 1 goods, 2 trading partners, 3 employees).
enum MasterAction { CategoryAdd = 1, CategoryModify, RecordAdd, RecordModify, RecordDelete, Export };
constexpr int MasterData(int k, int action) { return 82 + 6 * (k - 1) + (action - 1); }
}  // namespace QxPos

// Caption of a position; empty outside 1..115.
QString QuanXianCaption(int pos);

// The refusal wordings, each quoting the caption of the refused position.
QString QxRefusalDm(int pos);          // the data module's rights check: "该操作需要：X 权限"
QString QxRefusalOpen(int pos);        // child-window opener: "该操作需要“X”权限"
QString QxRefusalMenu(int pos);        // settings and operators commands: "此操作需要：“X”权限"
QString QxRefusalDesign(int pos);      // template design: "此操作需要：X 权限！"
QString QxRefusalCommand(int pos);     // list, entry, backup commands: "当前用户没有“X”权限！"
QString QxRefusalStatistics(int pos);  // statistics generate: "当前用户没有“X”的权限"
