#pragma once
// Statements of the goods-trading and income/expense documents, built from values that parsed in
// full: the save of a master row with its goods rows, the last-price lookups and the row amount.
// No widgets: the windows collect the values, the benchmark calls the same builders.

#include "core/foundation/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// One goods row as it is stored.
struct TGouXiaoRow {
  QString spid;
  Decimal dj;
  Decimal sl;
  Decimal je;
  QString bz;
};

// Master row of a sales or purchase document (xsdzb / cgdzb), and its goods rows.
struct TGouXiaoDoc {
  bool adding = true;  // insert with the placeholders; else update of lsh and re-insert of the rows
  QString zTbName;  // master table
  QString cTbName;  // detail table
  QString lsh;  // the stored key when modifying
  QString djbh, ddh, wldwid, dflxr, dfdh, dfdz, jsrid, cydwid, cyr, cydh, ydhm;
  Decimal djje;
  int jinEXiaoSu = 2;  // decimals of the document amount
  QDate ywrq;
  QString lryid, bz;
  int djlx = 0;
  bool wldwxx = false;  // contact fields used
  bool wlxx = false;  // logistics used: without it the carrier is null and its texts empty
  std::vector<TGouXiaoRow> rows;
};

// Master row of an income or expense document (no goods rows).
struct TSouZhiDoc {
  bool adding = true;
  QString zTbName;
  QString lsh;
  QString djbh, wldwid, jsrid;
  Decimal djje;
  int jinEXiaoSu = 2;
  QDate ywrq;
  QString lryid, bz;
  int djlx = 0;
};

// quantity x price, rounded half to even to `places` decimals (0..4) in one step from the exact
// product. Throws DecimalOverflow when the amount does not fit the fixed-point range.
Decimal RowAmount(Decimal sl, Decimal dj, int places);

// The master statement (insert or update), the delete of the old rows when modifying, then one
// insert per goods row numbered 1, 2, ... The contact texts are empty unless wldwxx, the carrier
// fields null/empty unless wlxx.
QStringList GouXiaoSaveSql(const TGouXiaoDoc& doc);
QStringList SouZhiSaveSql(const TSouZhiDoc& doc);

// The newest price of a goods item (by name and model) among the saved rows of document type
// `djlx`, audited or not (the document-row views), newest by business date, then serial key; with a
// non-empty partner name only that partner's rows. One row with field "dj", or none.
QString LastPriceByNameSql(int djlx, const QString& spmc, const QString& xhgg, const QString& wldw = QString());
// The newest audited price by goods id in the stock ledger, over all partners or over one partner id
// (an empty id finds no row).
QString LastPriceByIdSql(int djlx, const QString& spid);
QString LastPriceByIdSql(int djlx, const QString& spid, const QString& wldwid);
