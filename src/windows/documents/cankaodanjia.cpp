/*
 * Shows six reference prices for one goods row and hands the chosen one back. The caller sets
 * sName, Wldw and Spzl first; showing the dialog restores the last choice and starts a one-shot
 * timer, whose handler runs the queries and fills the edits. The index into danJiaS_ ties
 * everything together: edit, radio button, query result and the number kept in the ini file. On OK
 * the price is in SelDanJia and HadSelect is true.
 */
#include "windows/documents/cankaodanjia.h"

#include "core/dataset/datapacket.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "core/foundation/routines.h"
#include "data/dm1.h"
#include "data/dmutil.h"
#include "data/quanxian.h"
#include "windows/documents/gouxiaosql.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Both the text shown for a missing price and the mark by which btn1Click recognises one.
const QString kNone = u"无"_s;
const QString kSection = u"LastSelectDanJia"_s;

// Needs exactly one row with the field. A price of zero is still formatted as a number and can be
// chosen.
QString Price(const DataPacket& p, const QString& field) {
  if (p.FieldIndex(field) < 0 || p.RowCount() != 1) return kNone;
  return FormatDecimal(Xtsz.DanJiaXiaoSu, dmutil::Dec(p, 0, field));
}
}  // namespace

TFrmCanKaoDanJia::TFrmCanKaoDanJia(QWidget* parent) : QDialog(parent) {
  setWindowTitle(u"参考价格"_s);
  setFixedSize(397, 318);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(u"商品参考价格"_s, this);
  QFont f = title->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 3);
  title->setFont(f);
  layout->addWidget(title);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  EdtSangPin = new QLineEdit(this);
  EdtSangPin->setObjectName(u"EdtSangPin"_s);
  EdtSangPin->setReadOnly(true);
  EdtDanWei = new QLineEdit(this);
  EdtDanWei->setObjectName(u"EdtDanWei"_s);
  EdtDanWei->setReadOnly(true);
  grid->addWidget(new QLabel(u"当前商品"_s, this), 0, 0);
  grid->addWidget(EdtSangPin, 0, 1, 1, 5);
  grid->addWidget(new QLabel(u"当前单位"_s, this), 1, 0);
  grid->addWidget(EdtDanWei, 1, 1, 1, 5);
  // Each entry points at the member pointers that the loop fills in. The order of the entries
  // fixes the indexes 0 to 5 used by tmr1Timer and by the saved choice, so a new price belongs at
  // the end.
  struct Row {
    const char16_t* label;
    const char16_t* edit;
    const char16_t* radio;
    QLineEdit** e;
    QRadioButton** r;
  } rows[] = {
      {u"预设进价", u"EdtYuSeJinJia", u"RBtnYuSeJinJia", &EdtYuSeJinJia, &RBtnYuSeJinJia},
      {u"预设售价", u"EdtYuSeSouJia", u"RBtnYuSeSouJia", &EdtYuSeSouJia, &RBtnYuSeSouJia},
      {u"末次进价", u"EdtMoCiJinJia", u"RBtnMoCiJinJia", &EdtMoCiJinJia, &RBtnMoCiJinJia},
      {u"末次售价", u"EdtMoCiSouJia", u"RBtnMociSouJia", &EdtMoCiSouJia, &RBtnMociSouJia},
      {u"当前单位\r\n末次进价", u"EdtDangQianMoCiJinJia", u"RBtnDangQianMoCiJinJia", &EdtDangQianMoCiJinJia,
       &RBtnDangQianMoCiJinJia},
      {u"当前单位\r\n末次售价", u"EdtDangQianMoCiSouJia", u"RBtnDangQianMoCiSouJia", &EdtDangQianMoCiSouJia,
       &RBtnDangQianMoCiSouJia},
  };
  int i = 0;
  for (const Row& r : rows) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromUtf16(r.edit));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    // Each radio button is its own group: a click unchecks the others by hand.
    auto* b = new QRadioButton(this);
    b->setObjectName(QString::fromUtf16(r.radio));
    b->setAutoExclusive(false);
    *r.e = e;
    *r.r = b;
    // Two prices per grid row, three cells each: i = 3 gives row 2 + 1 = 3 and first column 3.
    const int gr = 2 + i / 2, gc = (i % 2) * 3;
    auto* label = new QLabel(QString::fromUtf16(r.label).replace(u"\r\n"_s, u"\n"_s), this);
    grid->addWidget(label, gr, gc);
    grid->addWidget(e, gr, gc + 1);
    grid->addWidget(b, gr, gc + 2);
    danJiaS_.push_back({e, b});
    connect(b, &QRadioButton::clicked, this, [this, b] { RBtnYuSeJinJiaClick(b); });
    ++i;
  }
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  btn1 = new QPushButton(u"确定"_s, this);
  btn1->setObjectName(u"btn1"_s);
  btn2 = new QPushButton(u"取消"_s, this);
  btn2->setObjectName(u"btn2"_s);
  bottom->addWidget(btn1);
  bottom->addWidget(btn2);
  layout->addStretch();
  layout->addLayout(bottom);
  pnl14 = new QLabel(u"正在取得相关信息。。。"_s, this);
  pnl14->setObjectName(u"pnl14"_s);
  pnl14->setAlignment(Qt::AlignCenter);
  pnl14->setStyleSheet(u"background: #ffffe0; border: 1px solid gray"_s);
  pnl14->setGeometry(100, 130, 200, 40);
  pnl14->hide();
  tmr1 = new QTimer(this);
  tmr1->setSingleShot(true);
  connect(tmr1, &QTimer::timeout, this, [this] { tmr1Timer(); });
  connect(btn1, &QPushButton::clicked, this, &TFrmCanKaoDanJia::btn1Click);
  connect(btn2, &QPushButton::clicked, this, &TFrmCanKaoDanJia::btn2Click);
}

void TFrmCanKaoDanJia::ShowSpzl() { EdtSangPin->setText(Spzl.Spmc + u"\\"_s + Spzl.Xhgg + u"\\"_s + Spzl.Dw); }

void TFrmCanKaoDanJia::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
  EdtDanWei->setText(Wldw);
  ShowSpzl();
  // A stored number outside 0 to 5 would index past danJiaS_, so it falls back to 1, the preset
  // sale price.
  int last = IniReadInteger(sName, kSection, ZtInfo.IniFile, 1);
  if (last < 0 || last > 5) last = 1;
  danJiaS_[last].DanJiaRBtn->setChecked(true);
  // The queries block, so they start from the event loop once the dialog has been shown.
  tmr1->start(1);
}

// Works in two rounds, because the last prices are looked up by id: the first reads the goods and
// partner records by name, the second the prices. Results are matched to queries by position, so
// each round checks that it got one packet per query.
bool TFrmCanKaoDanJia::tmr1Timer() {
  pnl14->show();
  pnl14->raise();
  // processEvents paints the busy note but would also deliver clicks; a disabled dialog ignores
  // them.
  setEnabled(false);
  QApplication::processEvents();
  // Every way out passes through here, so the note is hidden and the dialog enabled again; `false`
  // also closes it.
  const auto done = [this](bool keepOpen) {
    pnl14->hide();
    setEnabled(true);
    if (!keepOpen) reject();
    return keepOpen;
  };
  QStringList sqls{u"select id, jj, sj, dw from spzl where spmc = "_s + QuotedStr(Spzl.Spmc) + u" and xhgg = "_s +
                   QuotedStr(Spzl.Xhgg)};
  // r[1] exists only when a partner was given, which is why it is read below only for a non-empty
  // Wldw.
  if (!Wldw.isEmpty()) sqls << u"select id from wldwzl where dwmc = "_s + QuotedStr(Wldw);
  QList<DataPacket> r;
  if (!Dm1 || !Dm1->dmGetSj1(sqls, r, kQxWuXu) || r.size() != sqls.size()) return done(false);
  if (r[0].RowCount() != 1) {
    ShowInfo(u"商品资料中不存在该商品！"_s);
    return done(false);
  }
  // Takes the unit from the goods record in place of the caller's and shows the goods text again.
  Spzl.Dw = dmutil::Text(r[0], 0, u"dw"_s);
  ShowSpzl();
  danJiaS_[0].DanJiaEdt->setText(Price(r[0], u"jj"_s));
  danJiaS_[1].DanJiaEdt->setText(Price(r[0], u"sj"_s));
  const QString spid = dmutil::Text(r[0], 0, u"id"_s);
  QString wldwid;
  bool byPartner = !Wldw.isEmpty();
  if (Wldw.isEmpty()) {
    EdtDanWei->setText(u"(无)"_s);
  } else if (r[1].RowCount() != 1) {
    ShowInfo(u"往来单位资料中不存该单位名称！"_s);
    EdtDanWei->setText(Wldw + u"(不存在)"_s);
  } else {
    wldwid = dmutil::Text(r[1], 0, u"id"_s);
  }
  // Types 1 and 4 are purchase-in and sales-out, as in Djlx.
  QStringList prices{LastPriceByIdSql(1, spid), LastPriceByIdSql(4, spid)};
  if (byPartner) prices << LastPriceByIdSql(1, spid, wldwid) << LastPriceByIdSql(4, spid, wldwid);
  QList<DataPacket> p;
  if (!Dm1->dmGetSj1(prices, p, kQxWuXu) || p.size() != prices.size()) return done(false);
  // Without a partner `p` has two packets, so the last two edits show kNone.
  for (int i = 0; i < 4; ++i) danJiaS_[2 + i].DanJiaEdt->setText(i < p.size() ? Price(p[i], u"dj"_s) : kNone);
  return done(true);
}

// With auto-exclusion off, clicking the checked button would switch it off. Setting all six from
// the clicked name turns it on again and the others off.
void TFrmCanKaoDanJia::RBtnYuSeJinJiaClick(QRadioButton* clicked) {
  for (const DanJiaInfo& d : danJiaS_) d.DanJiaRBtn->setChecked(d.DanJiaRBtn->objectName() == clicked->objectName());
}

int TFrmCanKaoDanJia::CheckedIndex() const {
  for (size_t i = 0; i < danJiaS_.size(); ++i)
    if (danJiaS_[i].DanJiaRBtn->isChecked()) return static_cast<int>(i);
  return 1;
}

void TFrmCanKaoDanJia::btn1Click() {
  const int i = CheckedIndex();
  const QString text = danJiaS_[i].DanJiaEdt->text();
  if (text == kNone) {
    ShowInfo(u"所选择的单价无效！"_s);
    return;
  }
  // Parsed from the displayed text, so the result has the shown number of decimals. The choice is
  // stored only here, so a cancelled dialog does not change it.
  SelDanJia = Decimal::ParseOr(text, Decimal());
  IniWriteInteger(sName, kSection, i, ZtInfo.IniFile);
  HadSelect = true;
  accept();
}

void TFrmCanKaoDanJia::btn2Click() { reject(); }
