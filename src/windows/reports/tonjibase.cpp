#include "windows/reports/tonjibase.h"

#include "windows/doctypes/danjuleixin.h"

#include "core/dataset/clientdataset.h"
#include "core/dataset/datapacket.h"
#include "core/dataset/datasetmodel.h"
#include "core/foundation/globals.h"
#include "core/foundation/inifile.h"
#include "core/foundation/operatorui.h"
#include "data/dm1.h"
#include "data/quanxian.h"
#include "widgets/foundation/cdshelpers.h"
#include "widgets/foundation/colsui.h"
#include "widgets/foundation/dialogparts.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/listhelpers.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/foundation/paixuseizhi.h"
#include "widgets/grid/datagrid.h"
#include "widgets/grid/gridxls.h"
#include "windows/reports/printapi.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The busy panel is painted at once, inside the generate, on every click: drawn from an image of
// itself made once (background, frame and text as the label draws them), instead of laying its text
// out again each time.
class BusyLabel : public QLabel {
 public:
  BusyLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    const qreal dpr = devicePixelRatioF();
    if (image_.isNull() || image_.deviceIndependentSize() != QSizeF(size()) || image_.devicePixelRatio() != dpr ||
        imageText_ != text() || imageEnabled_ != isEnabled()) {
      image_ = QPixmap((QSizeF(size()) * dpr).toSize());
      image_.setDevicePixelRatio(dpr);
      image_.fill(palette().color(backgroundRole()));
      QPainter p(&image_);
      drawFrame(&p);
      style()->drawItemText(&p, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                            isEnabled(), text(), foregroundRole());
      imageText_ = text();
      imageEnabled_ = isEnabled();
    }
    QPainter(this).drawPixmap(0, 0, image_);
  }
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange)
      image_ = QPixmap();
    QLabel::changeEvent(e);
  }

 private:
  QPixmap image_;
  QString imageText_;
  bool imageEnabled_ = true;
};

}  // namespace

TFrmTonJiBase::TFrmTonJiBase(QWidget* parent) : TFrmBase(parent) {
  setWindowTitle(u"统计报表"_s);
  resize(1000, 640);
  fIniFile = ZtInfo.IniFile;
  BuildUi();
}

TFrmTonJiBase::~TFrmTonJiBase() { DbGrd1->SetDataModel(nullptr); }

void TFrmTonJiBase::BuildUi() {
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  BtnSaveExcel = NamedButton(this, u"BtnSaveExcel"_s, u"保存Excel"_s);
  BtnPrint = NamedButton(this, u"BtnPrint"_s, u"打印报表"_s);
  BtnChaKan = NamedButton(this, u"BtnChaKan"_s, u"查看单据"_s);
  BtnZhiLie = NamedButton(this, u"BtnZhiLie"_s, u"置列显示"_s);
  BtnPaiXu = NamedButton(this, u"BtnPaiXu"_s, u"单列排序"_s);
  for (QPushButton* b : {BtnSaveExcel, BtnPrint, BtnChaKan, BtnZhiLie, BtnPaiXu}) bar->addWidget(b);
  bar->addStretch();
  BtnChaKan->hide();
  BtnZhiLie->hide();
  BtnPaiXu->hide();
  layout->addLayout(bar);

  auto* body = new QHBoxLayout;
  layout->addLayout(body, 1);
  pnlTiaoJian_ = new QWidget(this);
  pnlTiaoJian_->setObjectName(u"PnlTiaoJian"_s);
  pnlTiaoJian_->setFixedWidth(270);
  auto* pl = new QVBoxLayout(pnlTiaoJian_);
  pl->setContentsMargins(0, 0, 0, 0);
  PgcTiaoJian = new QTabWidget(pnlTiaoJian_);
  PgcTiaoJian->setObjectName(u"PgcTiaoJian"_s);
  auto* page = new QWidget(PgcTiaoJian);
  page->setObjectName(u"TsTiaoJian"_s);
  tiaoJianLayout_ = new QVBoxLayout(page);
  BtnShengCheng = NamedButton(page, u"BtnShengCheng"_s, u"生成报表"_s);
  LblZhuYi = new QLabel(u"未审核的单据不列入统计"_s, page);
  LblZhuYi->setObjectName(u"LblZhuYi"_s);
  LblZhuYi->setWordWrap(true);
  tiaoJianLayout_->addWidget(BtnShengCheng);
  tiaoJianLayout_->addWidget(LblZhuYi);
  tiaoJianLayout_->addStretch();
  PgcTiaoJian->addTab(page, u"查询条件"_s);
  pl->addWidget(PgcTiaoJian);
  body->addWidget(pnlTiaoJian_);

  BtnHide = NamedButton(this, u"BtnHide"_s, u"<"_s);
  BtnHide->setFixedWidth(16);
  BtnHide->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  body->addWidget(BtnHide);

  PgcBaoBiao = new QTabWidget(this);
  PgcBaoBiao->setObjectName(u"PgcBaoBiao"_s);
  auto* gridPage = new QWidget(PgcBaoBiao);
  auto* gl = new QVBoxLayout(gridPage);
  gl->setContentsMargins(0, 0, 0, 0);
  DbGrd1 = new DataGrid(gridPage);
  DbGrd1->setObjectName(u"DbGrd1"_s);
  DbGrd1->SetReadOnly(true);
  gl->addWidget(DbGrd1);
  PgcBaoBiao->addTab(gridPage, u"报表"_s);
  body->addWidget(PgcBaoBiao, 1);

  ClientDataSetZb = new ClientDataSet(this);
  ClientDataSetZb->setObjectName(u"ClientDataSetZb"_s);
  CdsTonJiTiaoJian = new ClientDataSet(this);
  CdsTonJiTiaoJian->setObjectName(u"CdsTonJiTiaoJian"_s);
  model_ = new DatasetModel(ClientDataSetZb, false, this);
  DbGrd1->SetDataModel(model_);

  PnlBusy = new BusyLabel(u"正在取得数据。。。。。。"_s, this);
  PnlBusy->setObjectName(u"PnlBusy"_s);
  PnlBusy->setAlignment(Qt::AlignCenter);
  PnlBusy->setFrameShape(QFrame::Panel);
  PnlBusy->setAutoFillBackground(true);
  PnlBusy->resize(260, 48);
  PnlBusy->hide();

  connect(BtnShengCheng, &QPushButton::clicked, this, [this] { ShengChengBaoBiao(); });
  connect(BtnSaveExcel, &QPushButton::clicked, this, &TFrmTonJiBase::SaveExcel);
  connect(BtnPrint, &QPushButton::clicked, this, &TFrmTonJiBase::DaYinBaoBiao);
  connect(BtnChaKan, &QPushButton::clicked, this, &TFrmTonJiBase::ChaKanDanJu);
  connect(BtnZhiLie, &QPushButton::clicked, this, &TFrmTonJiBase::ZhiLieXianShi);
  connect(BtnPaiXu, &QPushButton::clicked, this, &TFrmTonJiBase::PaiXuSeZhi);
  connect(BtnHide, &QPushButton::clicked, this, &TFrmTonJiBase::ToggleTiaoJian);
  connect(DbGrd1, &DataGrid::TitleClicked, this, [this](const QString& field, int) { TitleClick(field); });
  connect(DbGrd1, &DataGrid::CurrentRowChanged, this, [this](int row) {
    if (ClientDataSetZb->Active() && row >= 0 && row + 1 != ClientDataSetZb->RecNo())
      ClientDataSetZb->SetRecNo(row + 1);
  });
}

void TFrmTonJiBase::SetNote(const QString& text) { LblZhuYi->setText(text); }

void TFrmTonJiBase::UpdateSortButton() {
  BtnPaiXu->setText(Zbzd.SortType == MuiltFieldSort ? u"多列排序"_s : u"单列排序"_s);
}

void TFrmTonJiBase::FormShow() {
  TFrmBase::FormShow();
  if (shown_) return;
  shown_ = true;
  if (fConfigPath.isEmpty()) fConfigPath = ZtInfo.Path;
  Zbzd = TCols_zv();
  FillScreenDefaultLayout(Zbzd, ZbzdSetPro);
  Zbzd.SetFromFile(fConfigPath + sName + u"_db1.db"_s);
  FillDbgrdCol(Zbzd, DbGrd1);
  PgcTiaoJian->setFocus();
  UpdateSortButton();
  AfterShow();
  SetSortArrows(DbGrd1, Zbzd);
}

void TFrmTonJiBase::FormClose() {
  if (shown_) {
    SetColSortandWidthFromDbGrd(Zbzd, DbGrd1);
    Zbzd.SaveToFile(fConfigPath + sName + u"_db1.db"_s);
  }
  TFrmBase::FormClose();
}

bool TFrmTonJiBase::HasResult() const { return ClientDataSetZb->Active() && ClientDataSetZb->RecordCount() > 0; }

bool TFrmTonJiBase::ShengChengBaoBiao() {
  PnlBusy->move((width() - PnlBusy->width()) / 2, (height() - PnlBusy->height()) / 2);
  PnlBusy->show();
  PnlBusy->raise();
  PnlBusy->repaint();
  DbGrd1->SetDataModel(nullptr);
  bool ok = false;
  if (!CurrentUser.GetQuanXian(TonJiQx)) {
    ShowInfo(QxRefusalStatistics(TonJiQx));
  } else if (BeforetonJiCheck() && SetSqlTiaoJian() && SafeOpenDb()) {
    SetJieGuoCap();
    ok = true;
  }
  DbGrd1->SetDataModel(model_);
  SetSortArrows(DbGrd1, Zbzd);
  PnlBusy->hide();
  return ok;
}

bool TFrmTonJiBase::SafeOpenDb() {
  try {
    return OpenDb();
  } catch (const std::exception& e) {
    ShowInfo(u"读取报表数据失败！"_s + QString::fromUtf8(e.what()));
    return false;
  }
}

QString TFrmTonJiBase::SortSql() const {
  if (Zbzd.SortType == MuiltFieldSort) {
    QStringList parts;
    for (int i = 0; i < Zbzd.SortFields.size(); ++i) parts << Zbzd.SortFields[i] + u' ' + Zbzd.SortValues.value(i);
    return parts.join(u',');
  }
  return Zbzd.SortField + u' ' + Zbzd.SortValue;
}

bool TFrmTonJiBase::ReadSql(const QStringList& sqls, QList<DataPacket>& results) {
  lastSqls_ = sqls;
  return Dm1 && Dm1->dmGetSj1(sqls, results, TonJiQx) && results.size() >= sqls.size();
}

void TFrmTonJiBase::LoadResult(DataPacket packet) {
  ClientDataSetZb->Close();
  ClientDataSetZb->SetData(std::move(packet));
  FormatCds(Zbzd, *ClientDataSetZb);
  if (ClientDataSetZb->RecordCount() > 0) ClientDataSetZb->First();
  SetSortArrows(DbGrd1, Zbzd);
}

void TFrmTonJiBase::SetFooterSums(const QStringList& fields) {
  DbGrd1->ClearFooter();
  bool textSet = false;
  for (int c : DbGrd1->DisplayOrder()) {
    const QString f = DbGrd1->ColumnField(c).toUpper();
    if (fields.contains(f)) {
      const int i = Zbzd.IndexOfDbZdm(f);
      DbGrd1->SetFooterSum(c, i >= 0 ? Zbzd.ColInfos[i].XSWS : -1);
    } else if (!textSet && DbGrd1->ColumnVisible(c)) {
      DbGrd1->SetFooterText(c, u"合计"_s, Qt::AlignCenter);
      textSet = true;
    }
  }
  DbGrd1->SetFooterVisible(true);
}

void TFrmTonJiBase::SetTiaoJianRow(const QList<TjField>& fields) {
  DataPacket p;
  DataRow row;
  for (const TjField& f : fields) {
    p.AddField(f.name, f.date ? FieldType::Date : FieldType::String, f.date ? 0 : f.size);
    row << f.value;
  }
  p.rows << row;
  CdsTonJiTiaoJian->Close();
  CdsTonJiTiaoJian->SetData(p);
}

void TFrmTonJiBase::SetRowColours() {
  QTableView* v = DbGrd1->View();
  v->setAlternatingRowColors(true);
  QPalette pal = v->palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::AlternateBase, QColor(249, 249, 249));
  pal.setColor(QPalette::Text, Qt::black);
  v->setPalette(pal);
}

void TFrmTonJiBase::InsertFirstRow(DataPacket& packet, const QList<QPair<QString, QVariant>>& values) {
  DataRow row;
  for (int i = 0; i < packet.FieldCount(); ++i) row << QVariant();
  for (const auto& [name, value] : values) {
    const int i = packet.FieldIndex(name);
    if (i >= 0) row[i] = DataPacket::Coerce(packet.fields[i], value);
  }
  packet.rows.insert(0, row);
}

QVariant TFrmTonJiBase::CurrentValue(const QString& field) const {
  if (!HasResult()) return QVariant();
  const Field* f = ClientDataSetZb->FindField(field);
  return f ? f->Value() : QVariant();
}

void TFrmTonJiBase::TitleClick(const QString& field) {
  if (!TitleSorts || field.isEmpty()) return;
  const TCols_zv before = Zbzd;
  ToggleSortField(field, Zbzd);
  const bool changed = before.SortField != Zbzd.SortField || before.SortValue != Zbzd.SortValue ||
                       before.SortValues != Zbzd.SortValues;
  SetSortArrows(DbGrd1, Zbzd);
  if (changed && ClientDataSetZb->Active()) {
    if (SafeOpenDb()) SetJieGuoCap();
  }
}

void TFrmTonJiBase::DaYinBaoBiao() {
  if (!HasResult()) {
    ShowInfo(u"当前没有可供操作的记录！"_s);
    return;
  }
  if (!FormRegistry::IsRegistered(BaoBiaoDaYinClass)) return;
  // The rows go in the order the statement gave them (an opening row stays first).
  PrintBaoBiao(this, BaoBiaoDaYinClass, DanJuMuBanName, ClientDataSetZb->XmlData(), CdsTonJiTiaoJian->XmlData());
}

void TFrmTonJiBase::SaveExcel() {
  if (!HasResult()) {
    ShowInfo(u"当前没有可供操作的记录！"_s);
    return;
  }
  QString file = OperatorUi()->GetSaveFileName(BtnSaveExcel->text(), QString(), u"Excel文件(*.xls)|*.xls"_s);
  if (file.isEmpty()) return;
  if (!file.endsWith(u".xls"_s, Qt::CaseInsensitive)) file += u".xls"_s;
  if (QFileInfo::exists(file) && AskYesNo(u"目标文件已存在，确认覆盖目标文件吗？"_s) != kIdYes) return;
  QString error;
  if (!ExportGridToXls(*DbGrd1, file, &error)) ShowInfo(u"保存Excel文件失败！"_s + error);
  if (!AppInfo.SetPath.isEmpty()) QDir::setCurrent(AppInfo.SetPath);
}

void TFrmTonJiBase::PaiXuSeZhi() {
  TFrmPaiXuSeZhi dlg(this);
  dlg.Lbzd = &Zbzd;
  RunModal(&dlg);
  if (dlg.HadSave && ClientDataSetZb->Active()) {
    if (SafeOpenDb()) SetJieGuoCap();
  }
  UpdateSortButton();
  SetSortArrows(DbGrd1, Zbzd);
}

void TFrmTonJiBase::ZhiLieXianShi() {
  if (!EditGridColumns(this, Zbzd, DbGrd1)) return;
  if (ClientDataSetZb->Active()) FormatCds(Zbzd, *ClientDataSetZb);
  SetJieGuoCap();
}

void TFrmTonJiBase::ToggleTiaoJian() {
  const bool show = !pnlTiaoJian_->isVisible();
  pnlTiaoJian_->setVisible(show);
  BtnHide->setText(show ? u"<"_s : u">"_s);
}

void TFrmTonJiBase::DanJuXinXi(QString& cls, QString& section, QString& lsh) const {
  cls.clear();
  section.clear();
  lsh.clear();
}

void TFrmTonJiBase::DanJuXinXiOfRow(std::initializer_list<int> among, QString& cls, QString& section, QString& lsh,
                                    const QString& lshField) const {
  const TDanJuXinXiOf d = DanJuXinXiOfType(CurrentValue(u"djlx"_s).toInt(), among);
  cls = d.Class;
  section = d.Section;
  if (cls.isEmpty()) return;
  lsh = CurrentValue(lshField).toString();
}

void TFrmTonJiBase::ChaKanDanJu() {
  if (!HasResult()) {
    ShowInfo(u"当前没有可供操作的记录！"_s);
    return;
  }
  QString cls, section, lsh;
  DanJuXinXi(cls, section, lsh);
  if (cls.isEmpty()) return;
  TFormArgs args;
  args.Owner = this;
  args.DanJuXianShiFangShi = 1;
  args.CmdFormHwnd = Handle();
  args.fIsShowModal = true;
  args.fLSH = lsh;
  // The entry window's start mode is kept as it was.
  const bool startModal = IniReadBool(u"IsShowModal"_s, section, fIniFile, true);
  QWidget* w = FormRegistry::Create(cls, args);
  if (!w) return;
  auto* f = qobject_cast<TFrmBase*>(w);
  if (f) {
    f->fIsShowModal = true;
    f->ChuShiZhi();
  }
  if (auto* d = qobject_cast<QDialog*>(w)) RunModal(d);
  delete w;
  IniWriteBool(u"IsShowModal"_s, section, startModal, fIniFile);
}
