/*
 * Builds and drives the entry window shared by other-income and other-expense documents, which
 * hold a single amount and no detail rows. A derived class's ChuShiZhi hands its document type and
 * its blue note to SetDef, and everything else runs in the base class here. Saving goes through
 * BeforeSaveCheck, which cleans and checks the edits, and SetSaveSql, which copies the same edits
 * into a TSouZhiDoc and lets SouZhiSaveSql write the statements. FillCtrls goes the other way,
 * from the stored row to the edits.
 */
#include "windows/documents/souzhidanju.h"

#include "core/dataset/clientdataset.h"
#include "core/foundation/clock.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "data/bianhao.h"
#include "data/dmutil.h"
#include "data/quanxian.h"
#include "widgets/foundation/frashishitishi.h"
#include "widgets/foundation/windowtext.h"
#include "windows/documents/entryparts.h"
#include "windows/documents/gouxiaosql.h"
#include "windows/masterdata/jibenziliaoguanli.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The amount edit read as money; nullopt for 0, empty or no number.
std::optional<Decimal> NonZeroAmount(const QString& text) {
  const std::optional<Decimal> d = Decimal::Parse(text);
  // Negative amounts pass: "-5" yields -5, while "0" and "abc" both yield nullopt.
  if (!d || d->IsZero()) return std::nullopt;
  return d;
}

}  // namespace

TFrmSouZhiDanXinXiBase::TFrmSouZhiDanXinXiBase(QWidget* parent) : TFrmDanJuXinXiBase(parent) {
  setWindowTitle(u"收支单信息基础窗口"_s);
  lblDanJuYinXiang = new QLabel(pnl1);
  lblDanJuYinXiang->setObjectName(u"lblDanJuYinXiang"_s);
  lblDanJuYinXiang->setStyleSheet(u"color: blue"_s);
  pnl1->layout()->addWidget(lblDanJuYinXiang);

  auto* body = new QVBoxLayout(pnl3);
  auto* g = new QGridLayout;
  body->addLayout(g);
  body->addStretch();
  // Qt's default Tab order is the order of creation, not the grid position. The handler edit is
  // created before the partner edit, so Tab reaches it first although the partner stands on the
  // row's left.
  EdtDjbh = NamedEdit(pnl3, u"EdtDjbh"_s, 21);
  DtpYeWuRiQi = new QDateEdit(QDate::currentDate(), pnl3);
  DtpYeWuRiQi->setObjectName(u"DtpYeWuRiQi"_s);
  DtpYeWuRiQi->setCalendarPopup(true);
  DtpYeWuRiQi->setDisplayFormat(u"yyyy-MM-dd"_s);
  EdtJinSouRen = NamedEdit(pnl3, u"EdtJinSouRen"_s, 20);
  SetTag(EdtJinSouRen, kTagOwnEnter);
  btnJinSouRen = new QToolButton(pnl3);
  btnJinSouRen->setObjectName(u"btnJinSouRen"_s);
  btnJinSouRen->setText(u">>"_s);
  // Holds the key that is saved, while the visible edit beside it shows the name. The two have to
  // change together; the partner pair below works the same way.
  EdtJinSouRenID = NamedEdit(pnl3, u"EdtJinSouRenID"_s);
  EdtJinSouRenID->hide();
  EdtWangLaiDanWei = NamedEdit(pnl3, u"EdtWangLaiDanWei"_s, 50);
  SetTag(EdtWangLaiDanWei, kTagOwnEnter);
  btnWangLaiDanWei = new QToolButton(pnl3);
  btnWangLaiDanWei->setObjectName(u"btnWangLaiDanWei"_s);
  btnWangLaiDanWei->setText(u">>"_s);
  EdtWangLaiDanWeiID = NamedEdit(pnl3, u"EdtWangLaiDanWeiID"_s);
  EdtWangLaiDanWeiID->hide();
  EdtBeiZu = NamedEdit(pnl3, u"EdtBeiZu"_s, 200);
  EdtDanJuJinE = NamedEdit(pnl3, u"EdtDanJuJinE"_s);
  EdtDanJuJinE->setText(u"0"_s);
  auto pair = [this](QLineEdit* e, QToolButton* b) {
    auto* h = new QHBoxLayout;
    h->setSpacing(0);
    h->addWidget(e, 1);
    h->addWidget(b);
    return h;
  };
  g->addWidget(new QLabel(u"单据编号"_s, pnl3), 0, 0);
  g->addWidget(EdtDjbh, 0, 1);
  g->addWidget(new QLabel(u"业务日期"_s, pnl3), 0, 2);
  g->addWidget(DtpYeWuRiQi, 0, 3);
  g->addWidget(new QLabel(u"往来单位"_s, pnl3), 1, 0);
  g->addLayout(pair(EdtWangLaiDanWei, btnWangLaiDanWei), 1, 1);
  g->addWidget(new QLabel(u"经手人"_s, pnl3), 1, 2);
  g->addLayout(pair(EdtJinSouRen, btnJinSouRen), 1, 3);
  g->addWidget(new QLabel(u"单据金额"_s, pnl3), 2, 0);
  g->addWidget(EdtDanJuJinE, 2, 1);
  g->addWidget(new QLabel(u"备注"_s, pnl3), 3, 0);
  g->addWidget(EdtBeiZu, 3, 1, 1, 3);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);

  // Leaving the edit rewrites the amount with Xtsz.JinEXiaoSu decimals. Text that is no number
  // turns into zero, which the save check then refuses. setText does not emit editingFinished, so
  // the handler cannot call itself.
  connect(EdtDanJuJinE, &QLineEdit::editingFinished, this, [this] {
    EdtDanJuJinE->setText(FormatDecimal(Xtsz.JinEXiaoSu, Decimal::ParseOr(EdtDanJuJinE->text(), Decimal())));
  });
  connect(btnJinSouRen, &QToolButton::clicked, this, [this] {
    if (PickJinSouRen(EdtJinSouRen, EdtJinSouRenID)) EdtWangLaiDanWei->setFocus();
  });
  connect(btnWangLaiDanWei, &QToolButton::clicked, this, &TFrmSouZhiDanXinXiBase::btnWangLaiDanWeiClick);
  // Enter on an empty handler opens the pick dialog, and the focus moves to the partner only when
  // something was picked. With a name present Enter just moves on; the name itself is checked at
  // saving.
  new TEnterKeyFilter(EdtJinSouRen, [this] {
    if (IsViewMode()) return false;
    if (EdtJinSouRen->text().trimmed().isEmpty()) {
      if (PickJinSouRen(EdtJinSouRen, EdtJinSouRenID)) EdtWangLaiDanWei->setFocus();
    } else {
      FocusNext();
    }
    return true;
  });
  new TEnterKeyFilter(EdtWangLaiDanWei, [this] {
    WldwEnter();
    return true;
  });
  // textEdited reports typing only, not setText, so filling the edit from a stored document or a
  // pick does not start the lookup.
  connect(EdtWangLaiDanWei, &QLineEdit::textEdited, this, [this] { PostWangLaiDanWeiShiShiTiShi(); });
  // editingFinished also fires on Enter, with the focus still in the edit, and when the focus
  // moves into the lookup list. Hiding without both tests would take the list away while the
  // operator is using it.
  connect(EdtWangLaiDanWei, &QLineEdit::editingFinished, this, [this] {
    if (!WldwSsTs->IsFocused() && !EdtWangLaiDanWei->hasFocus()) WldwSsTs->hide();
  });
}

// Has to run before a save, because SetSaveSql passes Djlx on and it is 0 until set here. It also
// points the inherited fDjBhEdt at this window's number edit.
void TFrmSouZhiDanXinXiBase::SetDef(const TDanJuLeiXin& row, const QString& note) {
  SetLeiXin(row);
  lblDanJuYinXiang->setText(note);
  Djlx = row.Djlx;
  fDjBhEdt = EdtDjbh;
}

// Fitting comes before the base call so that a size restored there overrides it. In the other
// order the fitted size would replace the operator's own.
void TFrmSouZhiDanXinXiBase::FormShow() {
  if (!fIsMdiChild) FitToFields();
  TFrmDanJuXinXiBase::FormShow();
}

void TFrmSouZhiDanXinXiBase::FitToFields() {
  // Four fields and no grid: the window opens at their size, tall enough for the partner lookup
  // under its edit (laid out once shown). A size the operator left in the ini file still wins.
  resize(sizeHint().expandedTo(minimumSizeHint()));
  // The partner edit's lower edge in window coordinates plus the list's height and one pixel. With
  // the edge at 120 and a list of 200 the result is 321: a window 260 high grows to 321, one 400
  // high stays.
  const int lookupBottom = EdtWangLaiDanWei->mapTo(this, QPoint(0, EdtWangLaiDanWei->height())).y() +
                           WldwSsTs->height() + 1;
  if (lookupBottom > height()) resize(width(), lookupBottom);
}

bool TFrmSouZhiDanXinXiBase::ChuShiUi() {
  TFrmDanJuXinXiBase::ChuShiUi();
  DtpYeWuRiQi->setDate(Clock().Now().date());
  EdtWangLaiDanWei->setFocus();
  EdtJinSouRen->setText(CurrentUser.Name);
  EdtJinSouRenID->setText(CurrentUser.ID);
  return true;
}

// Amount and handler are set after the base call, so they end on their defaults whatever it does
// to the edits.
void TFrmSouZhiDanXinXiBase::DelSelfText() {
  TFrmDanJuXinXiBase::DelSelfText();
  EdtDanJuJinE->setText(u"0"_s);
  EdtJinSouRen->setText(CurrentUser.Name);
  EdtJinSouRenID->setText(CurrentUser.ID);
}

bool TFrmSouZhiDanXinXiBase::GetGrpWangLaiDanWeiNeedTiShi(QString& Str1, int& vLeft, int& vTop, int& vWidth) {
  return WangLaiDanWeiLookupAt(EdtWangLaiDanWei, 1, Str1, vLeft, vTop, vWidth);
}

void TFrmSouZhiDanXinXiBase::btnWangLaiDanWeiClick() {
  if (PickWangLaiDanWei(EdtWangLaiDanWei, EdtWangLaiDanWeiID)) EdtDanJuJinE->setFocus();
}

// Enter in the edit and a choice from the lookup list both end here. The pick dialog is passed as
// a callback, so WangLaiDanWeiEnter decides whether it opens.
void TFrmSouZhiDanXinXiBase::WldwEnter() {
  WangLaiDanWeiEnter(EdtWangLaiDanWei, [this] { btnWangLaiDanWeiClick(); });
}

void TFrmSouZhiDanXinXiBase::WangLaiDanWeiTiShiSelected() { WldwEnter(); }

bool TFrmSouZhiDanXinXiBase::BeforeSaveCheck() {
  // Trimming comes first and changes the edits themselves, so a number made of spaces counts as
  // empty and SetSaveSql later reads the cleaned text.
  TrimAllText(this);
  EdtDjbh->setText(RemoveBlanks(EdtDjbh->text()));
  if (EdtDjbh->text().isEmpty()) {
    ShowInfo(u"单据编号不能为空！"_s);
    return false;
  }
  if (!NonZeroAmount(EdtDanJuJinE->text())) {
    ShowInfo(u"单据金额应该为非0的数字！"_s);
    return false;
  }
  TWldwInfo customer;
  customer.iskh = true;
  if (!CheckJinSouRenAndWangLaiDanWei(EdtJinSouRen, EdtJinSouRenID, EdtWangLaiDanWei, EdtWangLaiDanWeiID, customer))
    return false;
  return true;
}

bool TFrmSouZhiDanXinXiBase::SetSaveSql(QStringList& Sqls, QString& ErrStr) {
  // Cleared before the checks, so a refusal returns no statements left from an earlier call. Only
  // adding and Modify can produce any.
  Sqls.clear();
  if (!IsAddMode() && DanJuXianShiFangShi != XsMode::Modify) {
    ErrStr = u"传入参数错误，无法获得sql！"_s;
    return false;
  }
  // Parsed again here, so a zero amount is refused even when this is called without
  // BeforeSaveCheck.
  const std::optional<Decimal> amount = NonZeroAmount(EdtDanJuJinE->text());
  if (!amount) {
    ErrStr = u"单据金额应该为非0的数字！"_s;
    return false;
  }
  TSouZhiDoc d;
  d.adding = IsAddMode();
  d.zTbName = zTbName;
  d.lsh = fLSH;
  d.djbh = EdtDjbh->text();
  d.wldwid = EdtWangLaiDanWeiID->text();
  d.jsrid = EdtJinSouRenID->text();
  d.djje = *amount;
  d.jinEXiaoSu = Xtsz.JinEXiaoSu;
  d.ywrq = DtpYeWuRiQi->date();
  d.lryid = CurrentUser.ID;
  d.bz = EdtBeiZu->text();
  d.djlx = Djlx;
  Sqls = SouZhiSaveSql(d);
  return true;
}

QStringList TFrmSouZhiDanXinXiBase::SetCmdSql() { return MasterReReadSql(); }

bool TFrmSouZhiDanXinXiBase::FillCtrls() {
  DataPacket zb;
  if (!ReadDanJu(zb, nullptr)) return false;
  EdtDjbh->setText(dmutil::Text(zb, 0, u"djbh"_s));
  // A missing column or a null date leaves the date edit as it stands.
  const int d = zb.FieldIndex(u"ywrq"_s);
  if (d >= 0 && zb.rows[0].value(d).isValid()) DtpYeWuRiQi->setDate(zb.rows[0].value(d).toDate());
  EdtJinSouRen->setText(dmutil::Text(zb, 0, u"jsr"_s));
  EdtJinSouRenID->setText(dmutil::Text(zb, 0, u"jsrID"_s));
  EdtWangLaiDanWei->setText(dmutil::Text(zb, 0, u"wldw"_s));
  EdtWangLaiDanWeiID->setText(dmutil::Text(zb, 0, u"wldwID"_s));
  EdtBeiZu->setText(dmutil::Text(zb, 0, u"bz"_s));
  EdtDanJuJinE->setText(FormatDecimal(Xtsz.JinEXiaoSu, dmutil::Dec(zb, 0, u"djje"_s)));
  return true;
}

void TFrmSouRuDanXinXi::ChuShiZhi() { SetDef(DanJuLeiXinOf(QxPos::QiTaSouRuDan), u"本单审核后，应收增加。"_s); }

void TFrmZhiChuDanXinXi::ChuShiZhi() { SetDef(DanJuLeiXinOf(QxPos::QiTaZhiChuDan), u"本单审核后，应付增加。"_s); }
