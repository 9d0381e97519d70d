/*
 * Builds the default column set for each window's grid and lists the builders by name. Each
 * DefCols function hands Fill a sort field, a direction and a table of ColDef rows. Fill
 * overwrites columns and sort state, so a saved layout has to be laid over the set afterwards,
 * with SetFromFile or SetFromText. Decimal counts given as negative codes are looked up in Xtsz
 * while Fill runs; RefreshDecimals reruns a builder on a scratch set to bring the counts of an
 * existing set up to date.
 */
#include "core/foundation/deflayouts.h"

#include "core/foundation/globals.h"

namespace {
// Decimal places: a literal count, none, or the settings field read when the filler runs.
constexpr int kNone = -1;
// This code and the two after it must differ from each other, from kNone and from any real count,
// since Decimals tells them apart by value alone.
constexpr int kDanJia = -2;
constexpr int kSuLiang = -3;
constexpr int kJinE = -4;

// Each flag is a bit of its own, so a row may join several with |. A row with 0 is centred, not
// read-only and closed to import.
enum Flag : unsigned { kLeft = 1, kReadOnly = 2, kImport = 4 };

// One table row, initialised by position: inserting or moving a member here shifts the meaning of
// the values in the tables below. The pointers refer to string literals, which last for the whole
// run, and Fill copies their text into QStrings.
struct ColDef {
  // Goes unchanged into GetSql and names the column's section in the layout file, so renaming a
  // field cuts it off from the width and position stored under the old name.
  const char16_t* DbZdm;
  const char16_t* CxXsm;
  TSuJuLeiXin_zv Sjlx;
  // Also decides whether a layout file has a say: SetFromText replaces only lxsXianShi and
  // lxsYinCang, so a row with lxsBiXian or lxsBiYin stays as the table sets it.
  TLieXianShiFangShi XSFS;
  // The same split holds here: ltxTianXie and ltxBuTian can be changed by a layout file, while
  // ltxBiTian and ltxBiBuTian stay fixed.
  TLieTianXieFangShi TXfs;
  // A count, kNone or one of the negative codes above. LayoutText does not write it, so the value
  // reaches a set through Fill or RefreshDecimals and not from a layout file.
  int XSWS;
  unsigned Flags;
};

// Replaces a code by the present setting and lets other values through: 0 stays 0, and kNone stays
// -1, which TColInfo_zv uses for no decimals.
int Decimals(int xsws) {
  switch (xsws) {
    case kDanJia: return Xtsz.DanJiaXiaoSu;
    case kSuLiang: return Xtsz.SuLiangXiaoSu;
    case kJinE: return Xtsz.JinEXiaoSu;
    default: return xsws;
  }
}

// Sort state (one field, single-field sort; none for an empty field), then the columns in order.
void Fill(TCols_zv& cols, const char16_t* sortField, const char16_t* sortValue, std::initializer_list<ColDef> defs) {
  const QString field = QString::fromUtf16(sortField);
  const QString value = QString::fromUtf16(sortValue);
  // Both lists are emptied or given one entry on the same condition, which keeps them parallel.
  // The lists are filled although the sort type is single-field, so LayoutText has entries to
  // write and a multi-field sort has one to flip.
  cols.SortFields = field.isEmpty() ? TStrArr_zv{} : TStrArr_zv{field};
  cols.SortValues = field.isEmpty() ? TStrArr_zv{} : TStrArr_zv{value};
  cols.SortField = field;
  cols.SortValue = value;
  cols.SortType = SingleFieldSort;
  // Makes a second call on the same set replace the columns instead of doubling them. The locked
  // column count is left as the caller had it.
  cols.ColInfos.clear();
  cols.ColInfos.reserve(defs.size());
  for (const ColDef& d : defs) {
    TColInfo_zv c;
    c.DbZdm = QString::fromUtf16(d.DbZdm);
    c.CxXsm = QString::fromUtf16(d.CxXsm);
    // Equal positions keep the table order, as SetSortByXh is stable. If a layout file gives
    // positive positions to some columns only, the columns left at 0 move ahead of them.
    c.Xh = 0;
    c.Lk = 80;
    c.Dqfs = (d.Flags & kLeft) ? taLeftJustify : taCenter;
    c.Sjlx = d.Sjlx;
    c.XSFS = d.XSFS;
    // Resolved to a plain number here, so a later change in Xtsz does not reach this set until
    // RefreshDecimals runs on it.
    c.XSWS = Decimals(d.XSWS);
    c.SFZD = (d.Flags & kReadOnly) != 0;
    c.TXfs = d.TXfs;
    c.CanInport = (d.Flags & kImport) != 0;
    cols.ColInfos.push_back(c);
  }
}
}  // namespace

// Used by TFrmZangTaoXuanZe
void DefColsZangTaoLb(TCols_zv& cols) {
  // GetSql on this set gives "select ZTM,ZTDIR,JLRQ,BZ". BZ is the only row in these tables with
  // kLeft and so starts left-aligned. All four rows have changeable show and fill states. The
  // upper-case DESC is no obstacle, as sort values are compared without regard to case; SetSort on
  // ZTM turns it into "asc".
  Fill(cols, u"ZTM", u"DESC",
       {
           {u"ZTM", u"账套名", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"ZTDIR", u"账套文件夹", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JLRQ", u"建立时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, kLeft},
       });
}

// Used by TFrmDanJuXinXiBase, TFrmSangPinShiShiTiShi, TFrmSangPinZiLiaoGuanLi, TFrmSangPinZiLiaoXinXi
void DefColsSangPinLb(TCols_zv& cols) {
  // SPMC and XHGG are lxsBiXian, LBBH and ID lxsBiYin, so a layout file can switch only the other
  // six columns. LBBH, ID and KCS lack kImport and end up with CanInport false. JJ and SJ take
  // their decimals from Xtsz.DanJiaXiaoSu, KCS from Xtsz.SuLiangXiaoSu.
  Fill(cols, u"SPMC", u"DESC",
       {
           {u"SPMC", u"商品名称", sjlxWb, lxsBiXian, ltxTianXie, kNone, kImport},
           {u"XHGG", u"型号规格", sjlxWb, lxsBiXian, ltxTianXie, kNone, kImport},
           {u"DW", u"单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"JJ", u"进价", sjlxXs, lxsXianShi, ltxTianXie, kDanJia, kImport},
           {u"SJ", u"售价", sjlxXs, lxsXianShi, ltxTianXie, kDanJia, kImport},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"LBBH", u"类别编号", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"JM", u"助记码", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"ID", u"ID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"KCS", u"库存", sjlxXs, lxsXianShi, ltxTianXie, kSuLiang, 0},
       });
}

// Used by TFrmXiaoSouDanDaYin, TFrmXiaoSouDanGuanLi, TFrmXiaoSouDanXinXi
void DefColsXiaoSouDanZb(TCols_zv& cols) {
  // Eight of the 29 columns are lxsBiYin and cannot be shown by a layout file, yet GetSql still
  // names them, since it lists every column whatever its state. WLDWID, JSRID, CYDWID, LRYID and
  // SHRID each have a shown partner without the ID ending. LSH, WLXX and WLDWXX also have a fixed
  // fill state.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DDH", u"订单号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDWID", u"WLDWID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"DFLXR", u"对方联系人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DFDH", u"对方电话", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DFDZ", u"对方地址", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSRID", u"JSRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"CYDWID", u"CYDWID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"CYR", u"承运人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"CYDH", u"承运电话", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YDHM", u"运单号码", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJJE", u"单据金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRSJ", u"录入时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRYID", u"LRYID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLXX", u"WLXX", sjlxLj, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"SHRID", u"SHRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHSJ", u"审核时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRY", u"录入员", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHR", u"审核人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"CYDW", u"承运单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YJJE", u"已收金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YJQ", u"已结清", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDWXX", u"WLDWXX", sjlxLj, lxsBiYin, ltxBiBuTian, kNone, 0},
       });
}

// Used by TFrmXiaoSouDanDaYin, TFrmXiaoSouDanGuanLi, TFrmXiaoSouDanXinXi
void DefColsXiaoSouDanCb(TCols_zv& cols) {
  // Every row is ltxBiTian or ltxBiBuTian, so a stored fTianXieFangShi changes nothing in this
  // set; show states can change except for lsh and SPID. JE is ltxBiTian and still the one
  // read-only row, which shows that SFZD is set apart from the fill state. Sorting starts
  // ascending on XH, so SetSort on XH first gives "desc".
  Fill(cols, u"XH", u"ASC",
       {
           {u"lsh", u"lsh", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"XH", u"序号", sjlxZs, lxsXianShi, ltxBiBuTian, kNone, 0},
           {u"SPID", u"SPID", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"SPMC", u"商品名称", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"XHGG", u"型号规格", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"DW", u"单位", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"DJ", u"单价", sjlxXs, lxsXianShi, ltxBiTian, kDanJia, 0},
           {u"SL", u"数量", sjlxXs, lxsXianShi, ltxBiTian, kSuLiang, 0},
           {u"JE", u"金额", sjlxXs, lxsXianShi, ltxBiTian, kJinE, kReadOnly},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
       });
}

// Used by TFrmDanJuXinXiBase, TFrmWangLaiDanWeiGuanLi, TFrmWangLaiDanWeiShiShiTiShi, TFrmWangLaiDanWeiXinXi
void DefColsWangLaiDanWeiLb(TCols_zv& cols) {
  // Eleven of the 15 rows may be filled by import; LBBH, ID and the two balances YSYE and YFYE may
  // not. The balances follow Xtsz.JinEXiaoSu and are the only columns here that a change of
  // decimals affects. Every fill state is ltxTianXie, so a layout file can switch each of them,
  // while LBBH and ID keep their show state.
  Fill(cols, u"DWMC", u"DESC",
       {
           {u"DWMC", u"单位名称", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"KHH", u"开户行", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"ZH", u"账号", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"SH", u"税号", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"LXR", u"联系人", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"LXDH", u"联系电话", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"LXDZ", u"联系地址", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"DZYX", u"电子邮箱", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"LBBH", u"类别编号", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"JM", u"助记码", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"ID", u"ID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"CZ", u"传真", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"YSYE", u"应收余额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YFYE", u"应付余额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmYuanGonZiLiaoGuanLi, TFrmYuanGonZiLiaoXinXi
void DefColsYuanGonLb(TCols_zv& cols) {
  // LBBH, KDL, MM, QX and ID are lxsBiYin and are also exactly the rows without kImport. The fixed
  // state matters: with lxsYinCang instead, a layout file could switch them to shown. No row uses
  // a decimal code, so RefreshDecimals leaves the set with -1 throughout.
  Fill(cols, u"YGXM", u"DESC",
       {
           {u"YGXM", u"员工姓名", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"XB", u"性别", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"CSRQ", u"出生日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"RQRQ", u"入企日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"SFZH", u"身份证号", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"SJHM", u"手机号码", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"DZYJ", u"电子邮件", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"LBBH", u"类别编号", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"JM", u"助记码", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"KDL", u"可登录", sjlxXs, lxsBiYin, ltxTianXie, kNone, 0},
           {u"MM", u"密码", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"QX", u"权限", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"ID", u"ID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
       });
}

// Used by TFrmXiaoSouTuiHuoDanDaYin, TFrmXiaoSouTuiHuoDanGuanLi, TFrmXiaoSouTuiHuoDanXinXi
void DefColsXiaoSouTuiHuoDanZb(TCols_zv& cols) {
  // Matches DefColsXiaoSouDanZb row for row except for the caption of YJJE, 已退金额 here and 已收金额
  // there. A search by caption therefore differs between the two sets: IndexOfCxXsm with 已收金额
  // finds a column there and gives -1 here, while IndexOfDbZdm with YJJE works in both.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DDH", u"订单号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDWID", u"WLDWID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"DFLXR", u"对方联系人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DFDH", u"对方电话", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DFDZ", u"对方地址", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSRID", u"JSRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"CYDWID", u"CYDWID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"CYR", u"承运人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"CYDH", u"承运电话", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YDHM", u"运单号码", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJJE", u"单据金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRSJ", u"录入时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRYID", u"LRYID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLXX", u"WLXX", sjlxLj, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"SHRID", u"SHRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHSJ", u"审核时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRY", u"录入员", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHR", u"审核人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"CYDW", u"承运单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YJJE", u"已退金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YJQ", u"已结清", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDWXX", u"WLDWXX", sjlxLj, lxsBiYin, ltxBiBuTian, kNone, 0},
       });
}

// Used by TFrmXiaoSouTuiHuoDanDaYin, TFrmXiaoSouTuiHuoDanGuanLi, TFrmXiaoSouTuiHuoDanXinXi
void DefColsXiaoSouTuiHuoDanCb(TCols_zv& cols) {
  // Holds the same ten fields as DefColsXiaoSouDanCb, but SPID comes last. Its default index is 9
  // here and 2 there, so code that serves both sets has to find it with IndexOfDbZdm, not by a
  // fixed number. JE is again the only read-only row.
  Fill(cols, u"XH", u"ASC",
       {
           {u"lsh", u"lsh", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"XH", u"序号", sjlxZs, lxsXianShi, ltxBiBuTian, kNone, 0},
           {u"SPMC", u"商品名称", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"XHGG", u"型号规格", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"DW", u"单位", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"DJ", u"单价", sjlxXs, lxsXianShi, ltxBiTian, kDanJia, 0},
           {u"SL", u"数量", sjlxXs, lxsXianShi, ltxBiTian, kSuLiang, 0},
           {u"JE", u"金额", sjlxXs, lxsXianShi, ltxBiTian, kJinE, kReadOnly},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"SPID", u"SPID", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
       });
}

// Used by TFrmSouKuanDanDaYin, TFrmSouKuanDanGuanLi, TFrmSouKuanDanXinXi
void DefColsSouKuanDanZb(TCols_zv& cols) {
  // Three amounts, SSJE, DZJE and JMJE, share Xtsz.JinEXiaoSu, so one change of that setting
  // alters all three at the next fill or refresh. LSH and the four ID columns are lxsBiYin. Only
  // LSH has a fixed fill state; the other 17 can be switched by a layout file.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDWID", u"WLDWID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"JSRID", u"JSRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"SSJE", u"实收金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"DZJE", u"销账金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"JMJE", u"优惠金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRSJ", u"录入时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRYID", u"LRYID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHR", u"审核人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHRID", u"SHRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHSJ", u"审核时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRY", u"录入员", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
       });
}

// Used by TFrmSouKuanDanDaYin, TFrmSouKuanDanGuanLi, TFrmSouKuanDanXinXi
void DefColsSouKuanDanCb(TCols_zv& cols) {
  // DJJE, YJJE and YJYE are read-only and lxsBiYin: they belong to the set and appear in GetSql,
  // but a layout file cannot bring them into view. DJLX2 is read-only too, though shown. All fill
  // states are fixed, so only the show states of SKJE, BZ, XH, XSDH and DJLX2 can be changed by a
  // layout file.
  Fill(cols, u"", u"",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"XSDLSH", u"XSDLSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"SKJE", u"本次收款", sjlxXs, lxsXianShi, ltxBiTian, kJinE, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"XH", u"序号", sjlxZs, lxsXianShi, ltxBiBuTian, kNone, 0},
           {u"XSDH", u"业务单号", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"DJLX2", u"单据类型", sjlxWb, lxsXianShi, ltxBiTian, kNone, kReadOnly},
           {u"DJJE", u"应收金额", sjlxXs, lxsBiYin, ltxBiTian, kJinE, kReadOnly},
           {u"YJJE", u"已收金额", sjlxXs, lxsBiYin, ltxBiTian, kJinE, kReadOnly},
           {u"YJYE", u"应收余额", sjlxXs, lxsBiYin, ltxBiTian, kJinE, kReadOnly},
           {u"DJLX", u"DJLX", sjlxZs, lxsBiYin, ltxBiBuTian, kNone, 0},
       });
}

// Used by TFrmYinSouDanJuXuanZe
void DefColsYinSouDanJuXuanZe(TCols_zv& cols) {
  // DJLX2 and DJLX carry the same caption, 单据类型. IndexOfCxXsm returns the first match, which is
  // DJLX2 in the listed order, so DJLX is reached reliably only through IndexOfDbZdm. DJLX is
  // lxsBiYin, which keeps the second column of that caption from being switched on by a layout
  // file.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DDH", u"订单号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDWID", u"WLDWID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"JSRID", u"JSRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"DJJE", u"单据金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YJJE", u"已收金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YJYE", u"应收余额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJLX2", u"单据类型", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJLX", u"单据类型", sjlxZs, lxsBiYin, ltxBiBuTian, kNone, 0},
       });
}

// Used by TFrmYinFuDanJuXuanZe
void DefColsYinFuDanJuXuanZe(TCols_zv& cols) {
  // Has the same 15 fields, types and states as DefColsYinSouDanJuXuanZe; only the captions of
  // YJJE and YJYE differ, 已付金额 and 应付余额 here. The shared caption of DJLX2 and DJLX applies here as
  // well, so a search by caption finds DJLX2 first.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DDH", u"订单号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDWID", u"WLDWID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"JSRID", u"JSRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"DJJE", u"单据金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YJJE", u"已付金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YJYE", u"应付余额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJLX2", u"单据类型", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJLX", u"单据类型", sjlxZs, lxsBiYin, ltxBiBuTian, kNone, 0},
       });
}

// Used by TFrmYinSouYinFuTonJiBaoBiao, TFrmYinSouYinFuTonJiBaoBiaoDaYin
void DefColsYinSouYinFuTonJi(TCols_zv& cols) {
  // GetSqlHadA on this set gives "select a.WLDW,a.YSYE,a.YFYE". WLDW is both the sort field and
  // the first row, so as long as the order stands, the fallback to the front column in SetFromText
  // ends on the same field. All three columns can be switched and moved by a layout file.
  Fill(cols, u"WLDW", u"DESC",
       {
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YSYE", u"应收余额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YFYE", u"应付余额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmYinSouJieSuanDuiZang, TFrmYinSouJieSuanDuiZangDaYin
void DefColsYinSouJieSuanDuiZang(TCols_zv& cols) {
  // DJLX2 is lxsBiXian and DJLX lxsBiYin, so a layout file can affect the show state of neither.
  // DJLX is typed sjlxWb here but sjlxZs in DefColsYinSouDanJuXuanZe: the type belongs to the row,
  // not to the field name, so rows cannot be copied between tables unread. The three amounts
  // follow Xtsz.JinEXiaoSu.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DDH", u"订单号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDWID", u"WLDWID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"DJJE", u"单据金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YJJE", u"已收金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YJYE", u"应收余额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YJQ", u"已结清", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJLX", u"DJLX", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJLX2", u"单据类型", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
       });
}

// Used by TFrmXiaoSouMinXiBaoBiao, TFrmXiaoSouMinXiBaoBiaoDaYin
void DefColsXiaoSouMinXi(TCols_zv& cols) {
  // Uses all three decimal settings: with DanJiaXiaoSu 2, SuLiangXiaoSu 3 and JinEXiaoSu 2, the
  // columns DJ, SL and JE get 2, 3 and 2. Unlike in DefColsXiaoSouDanCb, JE is not read-only and
  // every fill state is ltxTianXie, so a layout file can switch it. Only LSH and DJLX have a fixed
  // show state.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DDH", u"订单号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJLX", u"DJLX", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"XH", u"序号", sjlxZs, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SPMC", u"商品名称", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"XHGG", u"型号规格", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DW", u"单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJ", u"单价", sjlxXs, lxsXianShi, ltxTianXie, kDanJia, 0},
           {u"SL", u"数量", sjlxXs, lxsXianShi, ltxTianXie, kSuLiang, 0},
           {u"JE", u"金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJLX2", u"单据类型", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
       });
}

// Used by TFrmSouKuanDanJuBaoBiao, TFrmSouKuanDanJuBaoBiaoDaYin
void DefColsSouKuanDanJuBaoBiao(TCols_zv& cols) {
  // These are the fields of DefColsSouKuanDanZb without WLDWID, JSRID, LRYID and SHRID, so GetSql
  // on this set does not deliver those IDs. LSH is still present and lxsBiYin, but its fill state
  // is ltxTianXie here and ltxBiBuTian there.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SSJE", u"实收金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"DZJE", u"销账金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"JMJE", u"优惠金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRSJ", u"录入时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHR", u"审核人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHSJ", u"审核时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRY", u"录入员", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
       });
}

// Used by TFrmFuKuanDanJuBaoBiao, TFrmFuKuanDanJuBaoBiaoDaYin
void DefColsFuKuanDanJuBaoBiao(TCols_zv& cols) {
  // Differs from DefColsSouKuanDanJuBaoBiao in one row: SFJE with 实付金额 stands where that set has
  // SSJE with 实收金额. The position is the same, the name is not, so a layout saved for one set has
  // no section for that column of the other, which then keeps its default width.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SFJE", u"实付金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"DZJE", u"销账金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"JMJE", u"优惠金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRSJ", u"录入时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHR", u"审核人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHSJ", u"审核时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRY", u"录入员", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
       });
}

// Used by TFrmCaiGouDanGuanLi, TFrmCaiGouRuKuDanDaYin, TFrmCaiGouRuKuDanXinXi
void DefColsCaiGouRuKuDanZb(TCols_zv& cols) {
  // Has the same 29 rows as DefColsXiaoSouDanZb, with YJJE captioned 已付金额 instead of 已收金额. A field
  // added to one of the two does not appear in the other by itself, since each table is written
  // out in full.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DDH", u"订单号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDWID", u"WLDWID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"DFLXR", u"对方联系人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DFDH", u"对方电话", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DFDZ", u"对方地址", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSRID", u"JSRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"CYDWID", u"CYDWID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"CYR", u"承运人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"CYDH", u"承运电话", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YDHM", u"运单号码", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJJE", u"单据金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRSJ", u"录入时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRYID", u"LRYID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLXX", u"WLXX", sjlxLj, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"SHRID", u"SHRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHSJ", u"审核时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRY", u"录入员", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHR", u"审核人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"CYDW", u"承运单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YJJE", u"已付金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YJQ", u"已结清", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDWXX", u"WLDWXX", sjlxLj, lxsBiYin, ltxBiBuTian, kNone, 0},
       });
}

// Used by TFrmCaiGouDanGuanLi, TFrmCaiGouRuKuDanDaYin, TFrmCaiGouRuKuDanXinXi
void DefColsCaiGouRuKuDanCb(TCols_zv& cols) {
  // Equals DefColsXiaoSouDanCb without SPID, so IndexOfDbZdm with SPID gives -1 on this set and a
  // caller has to allow for that. Without that row, SPMC moves up to index 2. All nine fill states
  // are fixed, and JE is the only read-only row.
  Fill(cols, u"XH", u"ASC",
       {
           {u"lsh", u"lsh", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"XH", u"序号", sjlxZs, lxsXianShi, ltxBiBuTian, kNone, 0},
           {u"SPMC", u"商品名称", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"XHGG", u"型号规格", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"DW", u"单位", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"DJ", u"单价", sjlxXs, lxsXianShi, ltxBiTian, kDanJia, 0},
           {u"SL", u"数量", sjlxXs, lxsXianShi, ltxBiTian, kSuLiang, 0},
           {u"JE", u"金额", sjlxXs, lxsXianShi, ltxBiTian, kJinE, kReadOnly},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
       });
}

// Used by TFrmCaiGouTuiHuoDanDaYin, TFrmCaiGouTuiHuoDanGuanLi, TFrmCaiGouTuiHuoDanXinXi
void DefColsCaiGouTuiHuoDanZb(TCols_zv& cols) {
  // Row for row the same as DefColsXiaoSouTuiHuoDanZb, captions included. The two remain separate
  // functions with separate names in AllDefaultLayouts, so a change meant for both has to be made
  // twice.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DDH", u"订单号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDWID", u"WLDWID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"DFLXR", u"对方联系人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DFDH", u"对方电话", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DFDZ", u"对方地址", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSRID", u"JSRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"CYDWID", u"CYDWID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"CYR", u"承运人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"CYDH", u"承运电话", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YDHM", u"运单号码", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJJE", u"单据金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRSJ", u"录入时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRYID", u"LRYID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLXX", u"WLXX", sjlxLj, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"SHRID", u"SHRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHSJ", u"审核时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRY", u"录入员", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHR", u"审核人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"CYDW", u"承运单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YJJE", u"已退金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YJQ", u"已结清", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDWXX", u"WLDWXX", sjlxLj, lxsBiYin, ltxBiBuTian, kNone, 0},
       });
}

// Used by TFrmCaiGouTuiHuoDanDaYin, TFrmCaiGouTuiHuoDanGuanLi, TFrmCaiGouTuiHuoDanXinXi
void DefColsCaiGouTuiHuoDanCb(TCols_zv& cols) {
  // The same nine columns as DefColsCaiGouRuKuDanCb, except that LSH is in capitals. IndexOfDbZdm
  // finds it under either spelling because it ignores case, but GetSql and the section header
  // written by LayoutText carry the spelling used in the table.
  Fill(cols, u"XH", u"ASC",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"XH", u"序号", sjlxZs, lxsXianShi, ltxBiBuTian, kNone, 0},
           {u"SPMC", u"商品名称", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"XHGG", u"型号规格", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"DW", u"单位", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"DJ", u"单价", sjlxXs, lxsXianShi, ltxBiTian, kDanJia, 0},
           {u"SL", u"数量", sjlxXs, lxsXianShi, ltxBiTian, kSuLiang, 0},
           {u"JE", u"金额", sjlxXs, lxsXianShi, ltxBiTian, kJinE, kReadOnly},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
       });
}

// Used by TFrmFuKuanDanDaYin, TFrmFuKuanDanGuanLi, TFrmFuKuanDanXinXi
void DefColsFuKuanDanZb(TCols_zv& cols) {
  // Mirrors DefColsSouKuanDanZb with SFJE, 实付金额, in the place of SSJE. DZJE and JMJE keep name and
  // caption in both sets, so code that handles these two can serve either one, while the first
  // amount has to be addressed by its own name.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDWID", u"WLDWID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"JSRID", u"JSRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"SFJE", u"实付金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"DZJE", u"销账金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"JMJE", u"优惠金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRSJ", u"录入时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRYID", u"LRYID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHR", u"审核人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHRID", u"SHRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHSJ", u"审核时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRY", u"录入员", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
       });
}

// Used by TFrmFuKuanDanDaYin, TFrmFuKuanDanGuanLi, TFrmFuKuanDanXinXi
void DefColsFuKuanDanCb(TCols_zv& cols) {
  // Built like DefColsSouKuanDanCb, row by row: CGDLSH stands for XSDLSH, FKJE for SKJE and CGDH
  // for XSDH. DJJE, YJJE and YJYE keep their names under captions of their own. FKJE is the one
  // amount that is shown and not read-only; the other three amounts are read-only and lxsBiYin.
  Fill(cols, u"", u"",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"CGDLSH", u"业务流水号", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"FKJE", u"本次付款", sjlxXs, lxsXianShi, ltxBiTian, kJinE, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"XH", u"序号", sjlxZs, lxsXianShi, ltxBiBuTian, kNone, 0},
           {u"CGDH", u"业务单号", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"DJLX2", u"单据类型", sjlxWb, lxsXianShi, ltxBiTian, kNone, kReadOnly},
           {u"DJJE", u"应付金额", sjlxXs, lxsBiYin, ltxBiTian, kJinE, kReadOnly},
           {u"YJJE", u"已付金额", sjlxXs, lxsBiYin, ltxBiTian, kJinE, kReadOnly},
           {u"YJYE", u"应付余额", sjlxXs, lxsBiYin, ltxBiTian, kJinE, kReadOnly},
           {u"DJLX", u"DJLX", sjlxZs, lxsBiYin, ltxBiBuTian, kNone, 0},
       });
}

// Used by TFrmSangPinCuKuDanDaYin, TFrmSangPinCuKuDanGuanLi, TFrmSangPinCuKuDanXinXi
void DefColsSangPinCuKuDanZb(TCols_zv& cols) {
  // No row uses a decimal code, so all 14 columns get -1 and a refresh of decimals leaves the set
  // as it is. LSH, JSRID, LRYID and SHRID are lxsBiYin. CKSM is the field that sets this table
  // apart from the similar sets for other documents.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"流水号", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSRID", u"JSRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRSJ", u"录入时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRYID", u"LRYID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"CKSM", u"出库说明", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHRID", u"SHRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHSJ", u"审核时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRY", u"录入员", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHR", u"审核人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
       });
}

// Used by TFrmSangPinCuKuDanDaYin, TFrmSangPinCuKuDanGuanLi, TFrmSangPinCuKuDanXinXi
void DefColsSangPinCuKuDanCb(TCols_zv& cols) {
  // SL is the only column with decimals, taken from Xtsz.SuLiangXiaoSu. The set has neither DJ nor
  // JE, so a lookup of either gives -1. No row is read-only, and all fill states are fixed, which
  // leaves width, order, alignment and the show states other than that of LSH to a layout file.
  Fill(cols, u"XH", u"ASC",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"XH", u"序号", sjlxZs, lxsXianShi, ltxBiBuTian, kNone, 0},
           {u"SPMC", u"商品名称", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"XHGG", u"型号规格", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"DW", u"单位", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"SL", u"数量", sjlxXs, lxsXianShi, ltxBiTian, kSuLiang, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
       });
}

// Used by TFrmSangPinRuKuDanDaYin, TFrmSangPinRuKuDanGuanLi, TFrmSangPinRuKuDanXinXi
void DefColsSangPinRuKuDanZb(TCols_zv& cols) {
  // Equals DefColsSangPinCuKuDanZb except that RKSM, 入库说明, takes the place of CKSM, 出库说明. Sorting
  // starts on DJBH descending although LSH is the first row: the sort field has to be one of the
  // columns but need not lead them.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"流水号", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSRID", u"JSRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRSJ", u"录入时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRYID", u"LRYID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"RKSM", u"入库说明", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHRID", u"SHRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHSJ", u"审核时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRY", u"录入员", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHR", u"审核人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
       });
}

// Used by TFrmSangPinRuKuDanDaYin, TFrmSangPinRuKuDanGuanLi, TFrmSangPinRuKuDanXinXi
void DefColsSangPinRuKuDanCb(TCols_zv& cols) {
  // The same seven rows as DefColsSangPinCuKuDanCb. Both sort ascending on XH, the second row; on
  // a title click for another field, SetSort drops XH and begins that field with "asc".
  Fill(cols, u"XH", u"ASC",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"XH", u"序号", sjlxZs, lxsXianShi, ltxBiBuTian, kNone, 0},
           {u"SPMC", u"商品名称", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"XHGG", u"型号规格", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"DW", u"单位", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"SL", u"数量", sjlxXs, lxsXianShi, ltxBiTian, kSuLiang, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
       });
}

// Used by TFrmCangKuPanDianDanDaYin, TFrmCangKuPanDianDanGuanLi, TFrmCangKuPanDianDanXinXi
void DefColsCangKuPanDianDanZb(TCols_zv& cols) {
  // Third set of this form, with PDSM, 盘点说明, where the two before have CKSM and RKSM. The other 13
  // rows agree in name, caption, type and state, so only that one name has to be told apart by
  // code working on all three.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"流水号", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSRID", u"JSRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRSJ", u"录入时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRYID", u"LRYID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"PDSM", u"盘点说明", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHRID", u"SHRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHSJ", u"审核时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRY", u"录入员", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHR", u"审核人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
       });
}

// Used by TFrmCangKuPanDianDanDaYin, TFrmCangKuPanDianDanGuanLi, TFrmCangKuPanDianDanXinXi
void DefColsCangKuPanDianDanCb(TCols_zv& cols) {
  // The quantity is named SYSL here, not SL as in DefColsSangPinRuKuDanCb, and IndexOfDbZdm
  // compares whole names, so a search for SL gives -1. Its decimals still come from
  // Xtsz.SuLiangXiaoSu, because the code is chosen per row and not by field name.
  Fill(cols, u"XH", u"ASC",
       {
           {u"LSH", u"LSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"XH", u"序号", sjlxZs, lxsXianShi, ltxBiBuTian, kNone, 0},
           {u"SPMC", u"商品名称", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"XHGG", u"型号规格", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"DW", u"单位", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"SYSL", u"损溢数量", sjlxXs, lxsXianShi, ltxBiTian, kSuLiang, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
       });
}

// Used by TFrmSangPinCaiZhuangDanDaYin, TFrmSangPinCaiZhuangDanGuanLi, TFrmSangPinCaiZhuangDanXinXi
void DefColsSangPinCaiZhuangDanZb(TCols_zv& cols) {
  // Has 13 rows, one fewer than DefColsCangKuPanDianDanZb, as there is no counterpart to PDSM. SHR
  // also stands before SHRID here instead of at the end, so the indexes of the later columns
  // differ between the two sets.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"流水号", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSRID", u"JSRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRSJ", u"录入时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRYID", u"LRYID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHR", u"审核人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHRID", u"SHRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHSJ", u"审核时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRY", u"录入员", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
       });
}

// Used by TFrmSangPinCaiZhuangDanDaYin, TFrmSangPinCaiZhuangDanGuanLi, TFrmSangPinCaiZhuangDanXinXi
void DefColsSangPinCaiZhuangDanCb(TCols_zv& cols) {
  // LX is the only row in these tables with a literal count: Decimals passes the 0 through, so
  // XSWS becomes 0 and not -1, whatever Xtsz holds. FX is shown while its fill state is
  // ltxBiBuTian, and LX has the same fill state but is lxsBiYin; show and fill states are chosen
  // independently.
  Fill(cols, u"XH", u"ASC",
       {
           {u"LSH", u"lsh", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"XH", u"序号", sjlxZs, lxsXianShi, ltxBiBuTian, kNone, 0},
           {u"SPMC", u"商品名称", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"XHGG", u"型号规格", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"DW", u"单位", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"SL", u"数量", sjlxXs, lxsXianShi, ltxBiTian, kSuLiang, 0},
           {u"LX", u"LX", sjlxZs, lxsBiYin, ltxBiBuTian, 0, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxBiTian, kNone, 0},
           {u"FX", u"方向", sjlxWb, lxsXianShi, ltxBiBuTian, kNone, 0},
       });
}

// Used by TFrmSouRuDanDaYin, TFrmSouRuDanGuanLi, TFrmSouRuDanXinXi
void DefColsSouRuDan(TCols_zv& cols) {
  // Five rows, LSH and the four ID columns, are lxsBiYin; GetSql lists them all the same, so their
  // values can travel with the shown ones. DJJE and YJJE follow Xtsz.JinEXiaoSu. YJJE is the last
  // row, so by default it is far from DJJE until a layout file gives other positions.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"流水号", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDWID", u"WLDWID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"JSRID", u"JSRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"DJJE", u"单据金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRSJ", u"录入时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRYID", u"LRYID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YJQ", u"已结清", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHRID", u"SHRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHSJ", u"审核时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRY", u"录入员", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHR", u"审核人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YJJE", u"已收金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmZhiChuDanDaYin, TFrmZhiChuDanGuanLi, TFrmZhiChuDanXinXi
void DefColsZhiChuDan(TCols_zv& cols) {
  // Differs from DefColsSouRuDan only in the caption of YJJE, 已付金额 here. As the field names agree
  // throughout, GetSql returns the same text for both default sets, and the two can be told apart
  // by caption but not by their columns.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"流水号", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDWID", u"WLDWID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"JSRID", u"JSRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"DJJE", u"单据金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRSJ", u"录入时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRYID", u"LRYID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YJQ", u"已结清", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHRID", u"SHRID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHSJ", u"审核时间", sjlxRqsj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"LRY", u"录入员", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SHR", u"审核人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YJJE", u"已付金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmYinFuJieSuanDuiZang, TFrmYinFuJieSuanDuiZangDaYin
void DefColsYinFuJieSuanDuiZang(TCols_zv& cols) {
  // Has the fields, types and states of DefColsYinSouJieSuanDuiZang with three other captions: LSH
  // reads 流水号, YJJE 已付金额 and YJYE 应付余额. DJLX2 is lxsBiXian here too, so a layout file that stores
  // another show state for it has no effect.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"流水号", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DDH", u"订单号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDWID", u"WLDWID", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"DJJE", u"单据金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YJJE", u"已付金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YJYE", u"应付余额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YJQ", u"已结清", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJLX", u"DJLX", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJLX2", u"单据类型", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
       });
}

// Used by TFrmCaiGouMinXiBaoBiao, TFrmCaiGouMinXiBaoBiaoDaYin
void DefColsCaiGouMinXi(TCols_zv& cols) {
  // Compared with DefColsXiaoSouMinXi, DDH is missing and DJLX2 stands fourth instead of last,
  // which makes 16 rows. The default index of XH is 6 in both sets, while that of DJLX2 is 3 here
  // and 16 there. DJ, SL and JE each follow their own decimal setting.
  Fill(cols, u"DJBH", u"DESC",
       {
           {u"LSH", u"流水号", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJLX2", u"单据类型", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YSH", u"已审核", sjlxLj, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJLX", u"DJLX", sjlxWb, lxsBiYin, ltxTianXie, kNone, 0},
           {u"XH", u"序号", sjlxZs, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SPMC", u"商品名称", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"XHGG", u"型号规格", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DW", u"单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJ", u"单价", sjlxXs, lxsXianShi, ltxTianXie, kDanJia, 0},
           {u"SL", u"数量", sjlxXs, lxsXianShi, ltxTianXie, kSuLiang, 0},
           {u"JE", u"金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"BZ", u"备注", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"WLDW", u"往来单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"JSR", u"经手人", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
       });
}

// Used by TFrmSangPinCuRuKuTonJi, TFrmSangPinCuRuKuTonJiDaYin
void DefColsSangPinCuRuKuTonJi(TCols_zv& cols) {
  // The sort field SPMC is only the eighth row, after the document columns. SPID, DJLSH and DJLX
  // have fixed show and fill states, so nothing in a layout file but position, width and alignment
  // reaches them. BDS is the one column with decimals, from Xtsz.SuLiangXiaoSu.
  Fill(cols, u"SPMC", u"DESC",
       {
           {u"SPID", u"SPID", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJLSH", u"DJLSH", sjlxWb, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJBH", u"单据编号", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"YWRQ", u"业务日期", sjlxRq, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DJLX", u"DJLX", sjlxZs, lxsBiYin, ltxBiBuTian, kNone, 0},
           {u"DJLX2", u"单据类型", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"BDS", u"库存变动", sjlxXs, lxsXianShi, ltxTianXie, kSuLiang, 0},
           {u"SPMC", u"商品名称", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"XHGG", u"型号规格", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"DW", u"单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
       });
}

// Used by TFrmSouKuanQingKuangTonJiAnShiJian, TFrmSouKuanQingKuangTonJiAnShiJianDaYin
void DefColsSouKuanTonJiAnShiJian(TCols_zv& cols) {
  // RQ is typed sjlxWb, unlike YWRQ in the document sets, which is sjlxRq. It is lxsBiXian, so a
  // layout file can switch off the three amounts but not the column that labels each row. The
  // amounts end in 1: a search for SSJE does not find SSJE1, as whole names are compared.
  Fill(cols, u"", u"",
       {
           {u"RQ", u"日期", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
           {u"SSJE1", u"实收金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"DZJE1", u"销账金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"JMJE1", u"优惠金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmSouKuanQingKuangTonJiAnDanWei, TFrmSouKuanQingKuangTonJiAnDanWeiDaYin
void DefColsSouKuanTonJiAnDanWei(TCols_zv& cols) {
  // Only the first row differs from DefColsSouKuanTonJiAnShiJian: DWM instead of RQ. With xh
  // stored as 3 for DWM and 0, 1 and 2 for the amounts, SetFromText moves DWM to the end, since
  // its fixed show state does not fix its position.
  Fill(cols, u"", u"",
       {
           {u"DWM", u"往来单位", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
           {u"SSJE1", u"实收金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"DZJE1", u"销账金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"JMJE1", u"优惠金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmSouKuanQingKuangTonJiAnJinSouRen, TFrmSouKuanQingKuangTonJiAnJinSouRenDaYin
void DefColsSouKuanTonJiAnJinSouRen(TCols_zv& cols) {
  // Again the same three amounts, this time behind JSR. In the document sets JSR is lxsXianShi and
  // can be switched off by a layout file; here it is lxsBiXian and cannot. The state is a matter
  // of the table and not of the field.
  Fill(cols, u"", u"",
       {
           {u"JSR", u"经手人", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
           {u"SSJE1", u"实收金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"DZJE1", u"销账金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"JMJE1", u"优惠金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmFuKuanQingKuangTonJiAnShiJian, TFrmFuKuanQingKuangTonJiAnShiJianDaYin
void DefColsFuKuanTonJiAnShiJian(TCols_zv& cols) {
  // Counterpart of DefColsSouKuanTonJiAnShiJian with SFJE1 in place of SSJE1. All three amounts
  // take Xtsz.JinEXiaoSu, so a change from 2 to 4 followed by RefreshDecimals moves each from two
  // decimals to four and leaves RQ at -1.
  Fill(cols, u"", u"",
       {
           {u"RQ", u"日期", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
           {u"SFJE1", u"实付金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"DZJE1", u"销账金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"JMJE1", u"优惠金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmFuKuanQingKuangTonJiAnDanWei, TFrmFuKuanQingKuangTonJiAnDanWeiDaYin
void DefColsFuKuanTonJiAnDanWei(TCols_zv& cols) {
  // Has the amounts of DefColsFuKuanTonJiAnShiJian behind DWM. DWM carries the caption 往来单位, which
  // the document sets give to WLDW, so IndexOfCxXsm with that caption works on both kinds of set
  // while IndexOfDbZdm needs the right name for each.
  Fill(cols, u"", u"",
       {
           {u"DWM", u"往来单位", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
           {u"SFJE1", u"实付金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"DZJE1", u"销账金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"JMJE1", u"优惠金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmFuKuanQingKuangTonJiAnJinSouRen, TFrmFuKuanQingKuangTonJiAnJinSouRenDaYin
void DefColsFuKuanTonJiAnJinSouRen(TCols_zv& cols) {
  // Has the amounts of DefColsFuKuanTonJiAnShiJian behind JSR. All columns start 80 wide, so this
  // set of four takes 320 before a layout file is applied; CapWidths changes nothing until a
  // single width goes above 450.
  Fill(cols, u"", u"",
       {
           {u"JSR", u"经手人", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
           {u"SFJE1", u"实付金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"DZJE1", u"销账金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
           {u"JMJE1", u"优惠金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmSouRuQingKuangTonJiAnShiJian, TFrmSouRuQingKuangTonJiAnShiJianDaYin
void DefColsSouRuTonJiAnShiJian(TCols_zv& cols) {
  // With two columns, a stored LockedColCount of 2 is accepted and 3 is reset to 0, because
  // SetFromText compares it with the column count. SRJE can be switched off by a layout file, RQ
  // cannot, so at least one column stays shown.
  Fill(cols, u"", u"",
       {
           {u"RQ", u"日期", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
           {u"SRJE", u"应收金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmSouRuQingKuangTonJiAnDanWei, TFrmSouRuQingKuangTonJiAnDanWeiDaYin
void DefColsSouRuTonJiAnDanWei(TCols_zv& cols) {
  // DWM replaces RQ; SRJE is the same row as in DefColsSouRuTonJiAnShiJian, with the same caption
  // and decimal code. Adding an amount to this kind of statistic means adding it to each of its
  // three tables.
  Fill(cols, u"", u"",
       {
           {u"DWM", u"往来单位", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
           {u"SRJE", u"应收金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmSouRuQingKuangTonJiAnJinSouRen, TFrmSouRuQingKuangTonJiAnJinSouRenDaYin
void DefColsSouRuTonJiAnJinSouRen(TCols_zv& cols) {
  // Last of the three sets built around SRJE. JSR leads and is lxsBiXian. Both rows are
  // ltxTianXie, so their fill states remain open to a layout file even though the show state of
  // JSR does not.
  Fill(cols, u"", u"",
       {
           {u"JSR", u"经手人", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
           {u"SRJE", u"应收金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmZhiChuQingKuangTonJiAnShiJian, TFrmZhiChuQingKuangTonJiAnShiJianDaYin
void DefColsZhiChuTonJiAnShiJian(TCols_zv& cols) {
  // Laid out like DefColsSouRuTonJiAnShiJian with ZCJE, 应付金额, as the amount. Since RQ has the same
  // section name in both layout texts, a text saved from one set would also apply its RQ width to
  // the other, while the amount would keep its default.
  Fill(cols, u"", u"",
       {
           {u"RQ", u"日期", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
           {u"ZCJE", u"应付金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmZhiChuQingKuangTonJiAnDanWei, TFrmZhiChuQingKuangTonJiAnDanWeiDaYin
void DefColsZhiChuTonJiAnDanWei(TCols_zv& cols) {
  // The amount row is that of DefColsZhiChuTonJiAnShiJian; DWM is the label column. LayoutText
  // writes six lines per column and seven for the sort section, so this set of two gives 19 lines.
  Fill(cols, u"", u"",
       {
           {u"DWM", u"往来单位", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
           {u"ZCJE", u"应付金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmZhiChuQingKuangTonJiAnJinSouRen, TFrmZhiChuQingKuangTonJiAnJinSouRenDaYin
void DefColsZhiChuTonJiAnJinSouRen(TCols_zv& cols) {
  // Completes the three sets around ZCJE. If a layout file stores a width of 600 for JSR,
  // SetFromText takes it as it is; the cut to 450 happens only when CapWidths runs.
  Fill(cols, u"", u"",
       {
           {u"JSR", u"经手人", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
           {u"ZCJE", u"应付金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmSangPinXiaoSouQingKuangTonJiAnShiJian, TFrmSangPinXiaoSouQingKuangTonJiAnShiJianDaYin
void DefColsXiaoSouTonJiAnShiJian(TCols_zv& cols) {
  // ZSL follows Xtsz.SuLiangXiaoSu and ZJE Xtsz.JinEXiaoSu, so the two can show different numbers
  // of decimals. RQ is lxsBiXian and the three figures are lxsXianShi, so a layout file can reduce
  // the grid to RQ alone but not remove RQ.
  Fill(cols, u"", u"",
       {
           {u"RQ", u"日期", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
           {u"ZSL", u"销售数量", sjlxXs, lxsXianShi, ltxTianXie, kSuLiang, 0},
           {u"PJJ", u"销售平均价", sjlxXs, lxsXianShi, ltxTianXie, kSuLiang, 0},
           {u"ZJE", u"销售金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmSangPinXiaoSouQingKuangTonJiAnSangPin, TFrmSangPinXiaoSouQingKuangTonJiAnSangPinDaYin
void DefColsXiaoSouTonJiAnSangPin(TCols_zv& cols) {
  // SP takes the place of RQ; the three figures repeat those of DefColsXiaoSouTonJiAnShiJian with
  // the same captions. Columns are matched by name when a layout is read, so widths stored for
  // ZSL, PJJ and ZJE would fit either set.
  Fill(cols, u"", u"",
       {
           {u"SP", u"商品", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
           {u"ZSL", u"销售数量", sjlxXs, lxsXianShi, ltxTianXie, kSuLiang, 0},
           {u"PJJ", u"销售平均价", sjlxXs, lxsXianShi, ltxTianXie, kSuLiang, 0},
           {u"ZJE", u"销售金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmSangPinCaiGouQingKuangTonJiAnShiJian, TFrmSangPinCaiGouQingKuangTonJiAnShiJianDaYin
void DefColsCaiGouTonJiAnShiJian(TCols_zv& cols) {
  // Uses the field names of DefColsXiaoSouTonJiAnShiJian under captions that begin with 采购 instead
  // of 销售. Code that needs to know which of the two it holds cannot tell from DbZdm and has to
  // look at CxXsm or keep track of the builder.
  Fill(cols, u"", u"",
       {
           {u"RQ", u"日期", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
           {u"ZSL", u"采购数量", sjlxXs, lxsXianShi, ltxTianXie, kSuLiang, 0},
           {u"PJJ", u"采购平均价", sjlxXs, lxsXianShi, ltxTianXie, kSuLiang, 0},
           {u"ZJE", u"采购金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmSangPinCaiGouQingKuangTonJiAnSangPin, TFrmSangPinCaiGouQingKuangTonJiAnSangPinDaYin
void DefColsCaiGouTonJiAnSangPin(TCols_zv& cols) {
  // Combines the label column SP of DefColsXiaoSouTonJiAnSangPin with the captions of
  // DefColsCaiGouTonJiAnShiJian. By field name it is the same as the former, so IndexOfDbZdm gives
  // the same index for each of the four columns in both default sets.
  Fill(cols, u"", u"",
       {
           {u"SP", u"商品", sjlxWb, lxsBiXian, ltxTianXie, kNone, 0},
           {u"ZSL", u"采购数量", sjlxXs, lxsXianShi, ltxTianXie, kSuLiang, 0},
           {u"PJJ", u"采购平均价", sjlxXs, lxsXianShi, ltxTianXie, kSuLiang, 0},
           {u"ZJE", u"采购金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmYinYeLiLunTonJi, TFrmYinYeLiLunTonJiDaYin
void DefColsYinYeLiLunTonJi(TCols_zv& cols) {
  // Neither column is fixed here: unlike the statistics above, the label column SZLX is
  // lxsXianShi, so a layout file can switch off both. SZLX is also the sort field and starts
  // descending; SetSort on SZJE makes that the sort field with "asc".
  Fill(cols, u"SZLX", u"DESC",
       {
           {u"SZLX", u"收支类型", sjlxWb, lxsXianShi, ltxTianXie, kNone, 0},
           {u"SZJE", u"收支金额", sjlxXs, lxsXianShi, ltxTianXie, kJinE, 0},
       });
}

// Used by TFrmSangPinJinCunBaoBiao, TFrmSangPinJinCunBaoBiaoDaYin
void DefColsSangPinJinCunBaoBiao(TCols_zv& cols) {
  // The sort field is written spmc while the column is SPMC; SetSort and IndexOfDbZdm ignore case,
  // so SetSort on SPMC flips the direction to "asc" instead of starting a new field. SPID is the
  // only row without kImport and the only one that is lxsBiYin. The four quantities share
  // Xtsz.SuLiangXiaoSu.
  Fill(cols, u"spmc", u"DESC",
       {
           {u"SPID", u"spid", sjlxZs, lxsBiYin, ltxTianXie, kNone, 0},
           {u"SPMC", u"商品名称", sjlxWb, lxsBiXian, ltxTianXie, kNone, kImport},
           {u"XHGG", u"型号规格", sjlxWb, lxsBiXian, ltxTianXie, kNone, kImport},
           {u"DW", u"单位", sjlxWb, lxsXianShi, ltxTianXie, kNone, kImport},
           {u"QCS", u"期初数", sjlxXs, lxsXianShi, ltxTianXie, kSuLiang, kImport},
           {u"RKS", u"入库数", sjlxXs, lxsXianShi, ltxTianXie, kSuLiang, kImport},
           {u"CKS", u"出库数", sjlxXs, lxsXianShi, ltxTianXie, kSuLiang, kImport},
           {u"JCS", u"结存数", sjlxXs, lxsXianShi, ltxTianXie, kSuLiang, kImport},
       });
}

// Pairs each builder with its name as text. The two halves of an entry are not tied together by
// the language, so a renamed or added builder needs its entry changed by hand; one without an
// entry cannot be found by FindDefaultLayout.
const std::vector<TDefaultLayout>& AllDefaultLayouts() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid. The language makes this initialisation happen once even if several threads arrive
  // together, and the list is const afterwards.
  static const std::vector<TDefaultLayout> all = {
      {u"DefColsZangTaoLb", DefColsZangTaoLb},
      {u"DefColsSangPinLb", DefColsSangPinLb},
      {u"DefColsXiaoSouDanZb", DefColsXiaoSouDanZb},
      {u"DefColsXiaoSouDanCb", DefColsXiaoSouDanCb},
      {u"DefColsWangLaiDanWeiLb", DefColsWangLaiDanWeiLb},
      {u"DefColsYuanGonLb", DefColsYuanGonLb},
      {u"DefColsXiaoSouTuiHuoDanZb", DefColsXiaoSouTuiHuoDanZb},
      {u"DefColsXiaoSouTuiHuoDanCb", DefColsXiaoSouTuiHuoDanCb},
      {u"DefColsSouKuanDanZb", DefColsSouKuanDanZb},
      {u"DefColsSouKuanDanCb", DefColsSouKuanDanCb},
      {u"DefColsYinSouDanJuXuanZe", DefColsYinSouDanJuXuanZe},
      {u"DefColsYinFuDanJuXuanZe", DefColsYinFuDanJuXuanZe},
      {u"DefColsYinSouYinFuTonJi", DefColsYinSouYinFuTonJi},
      {u"DefColsYinSouJieSuanDuiZang", DefColsYinSouJieSuanDuiZang},
      {u"DefColsXiaoSouMinXi", DefColsXiaoSouMinXi},
      {u"DefColsSouKuanDanJuBaoBiao", DefColsSouKuanDanJuBaoBiao},
      {u"DefColsFuKuanDanJuBaoBiao", DefColsFuKuanDanJuBaoBiao},
      {u"DefColsCaiGouRuKuDanZb", DefColsCaiGouRuKuDanZb},
      {u"DefColsCaiGouRuKuDanCb", DefColsCaiGouRuKuDanCb},
      {u"DefColsCaiGouTuiHuoDanZb", DefColsCaiGouTuiHuoDanZb},
      {u"DefColsCaiGouTuiHuoDanCb", DefColsCaiGouTuiHuoDanCb},
      {u"DefColsFuKuanDanZb", DefColsFuKuanDanZb},
      {u"DefColsFuKuanDanCb", DefColsFuKuanDanCb},
      {u"DefColsSangPinCuKuDanZb", DefColsSangPinCuKuDanZb},
      {u"DefColsSangPinCuKuDanCb", DefColsSangPinCuKuDanCb},
      {u"DefColsSangPinRuKuDanZb", DefColsSangPinRuKuDanZb},
      {u"DefColsSangPinRuKuDanCb", DefColsSangPinRuKuDanCb},
      {u"DefColsCangKuPanDianDanZb", DefColsCangKuPanDianDanZb},
      {u"DefColsCangKuPanDianDanCb", DefColsCangKuPanDianDanCb},
      {u"DefColsSangPinCaiZhuangDanZb", DefColsSangPinCaiZhuangDanZb},
      {u"DefColsSangPinCaiZhuangDanCb", DefColsSangPinCaiZhuangDanCb},
      {u"DefColsSouRuDan", DefColsSouRuDan},
      {u"DefColsZhiChuDan", DefColsZhiChuDan},
      {u"DefColsYinFuJieSuanDuiZang", DefColsYinFuJieSuanDuiZang},
      {u"DefColsCaiGouMinXi", DefColsCaiGouMinXi},
      {u"DefColsSangPinCuRuKuTonJi", DefColsSangPinCuRuKuTonJi},
      {u"DefColsSouKuanTonJiAnShiJian", DefColsSouKuanTonJiAnShiJian},
      {u"DefColsSouKuanTonJiAnDanWei", DefColsSouKuanTonJiAnDanWei},
      {u"DefColsSouKuanTonJiAnJinSouRen", DefColsSouKuanTonJiAnJinSouRen},
      {u"DefColsFuKuanTonJiAnShiJian", DefColsFuKuanTonJiAnShiJian},
      {u"DefColsFuKuanTonJiAnDanWei", DefColsFuKuanTonJiAnDanWei},
      {u"DefColsFuKuanTonJiAnJinSouRen", DefColsFuKuanTonJiAnJinSouRen},
      {u"DefColsSouRuTonJiAnShiJian", DefColsSouRuTonJiAnShiJian},
      {u"DefColsSouRuTonJiAnDanWei", DefColsSouRuTonJiAnDanWei},
      {u"DefColsSouRuTonJiAnJinSouRen", DefColsSouRuTonJiAnJinSouRen},
      {u"DefColsZhiChuTonJiAnShiJian", DefColsZhiChuTonJiAnShiJian},
      {u"DefColsZhiChuTonJiAnDanWei", DefColsZhiChuTonJiAnDanWei},
      {u"DefColsZhiChuTonJiAnJinSouRen", DefColsZhiChuTonJiAnJinSouRen},
      {u"DefColsXiaoSouTonJiAnShiJian", DefColsXiaoSouTonJiAnShiJian},
      {u"DefColsXiaoSouTonJiAnSangPin", DefColsXiaoSouTonJiAnSangPin},
      {u"DefColsCaiGouTonJiAnShiJian", DefColsCaiGouTonJiAnShiJian},
      {u"DefColsCaiGouTonJiAnSangPin", DefColsCaiGouTonJiAnSangPin},
      {u"DefColsYinYeLiLunTonJi", DefColsYinYeLiLunTonJi},
      {u"DefColsSangPinJinCunBaoBiao", DefColsSangPinJinCunBaoBiao},
  };
  return all;
}

// Walks the list from the front and compares names without regard to case, so two names that
// differ only in case would both lead to the earlier entry. An unknown name gives nullptr, which a
// caller must test before calling the result; RefreshDecimals accepts it as it is.
TLbzdSetProcedure FindDefaultLayout(const QString& name) {
  for (const auto& l : AllDefaultLayouts())
    if (QString::fromUtf16(l.Name).compare(name, Qt::CaseInsensitive) == 0) return l.Fill;
  return nullptr;
}

// Brings the decimals of a set in use into line with the present settings while keeping its
// widths, order, show states and sort, which a direct call of fill on the set would overwrite.
// fill has to be the builder the set came from, or its columns may not match.
void RefreshDecimals(TCols_zv& cols, TLbzdSetProcedure fill) {
  if (!fill) return;
  TCols_zv defaults;
  // Running the builder on a scratch set resolves the decimal codes again; the set in use holds
  // only the resulting numbers and no longer knows which setting each came from.
  fill(defaults);
  for (TColInfo_zv& c : cols.ColInfos) {
    // Matched by name because the user's order may differ from the default one. With DanJiaXiaoSu
    // changed from 2 to 4, DJ goes from 2 to 4 wherever it stands; a column the builder does not
    // know gives -1 and keeps its count.
    const int k = defaults.IndexOfDbZdm(c.DbZdm);
    if (k >= 0) c.XSWS = defaults.ColInfos[k].XSWS;
  }
}
