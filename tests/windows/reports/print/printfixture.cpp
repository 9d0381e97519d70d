/*
 * Runs each test on a prepared database with two recorded printers, and answers modal dialogs from
 * a queue that the test fills. SetUp builds on the base fixture, and TearDown removes the modal
 * runner and the printers before the base is torn down. The free functions at the end need no
 * fixture: they turn a column set, condition fields or a text into packets and template bytes.
 */
#include "printfixture.h"

#include "core/foundation/deflayouts.h"

#include <QFile>

using namespace Qt::StringLiterals;

void PrintFixture::SetUp() {
  DmFixture::SetUp();
  // A fatal assertion in the base only returns from the base's own SetUp, so without this check dm
  // would be used after a failed start.
  if (HasFatalFailure()) return;
  ASSERT_TRUE(dm->ConToDyMbDb());
  printers.printers = {u"打印机甲"_s, u"打印机乙"_s};
  printerGuard = std::make_unique<TScopedRptPrinterSystem>(&printers);
  SetModalRunner([this](QDialog* d) {
    ++modalShown;
    if (modal.empty()) {
      d->reject();
      return int(QDialog::Rejected);
    }
    // The handler leaves the queue before it runs, so a dialog it opens itself takes the next
    // entry.
    auto handler = std::move(modal.front());
    modal.pop_front();
    return handler(d);
  });
}

void PrintFixture::TearDown() {
  SetModalRunner({});
  printerGuard.reset();
  DmFixture::TearDown();
}

void PrintFixture::Revoke(int pos) {
  QString qx = First(u"select qx from ygzl where ygxm = '默认员工'"_s).toString();
  // Positions missing from the stored string are filled as granted. pos counts from 1: Revoke(3)
  // clears index 2.
  qx = qx.leftJustified(115, u'1');
  qx[pos - 1] = u'0';
  Exec(u"update ygzl set qx = "_s + QuotedStr(qx) + u" where ygxm = '默认员工'"_s);
}

DataPacket PrintFixture::Templates(const QString& mblx) {
  return TDm1TestAccess::SqlConXiangGuanSeZhi(*dm).QueryInOwnTransaction(
      u"select bh, mbm, xgsj, mb from dymb where mblx = "_s + QuotedStr(mblx) + u" order by bh"_s);
}

QByteArray PrintFixture::TemplateBytes(const QString& bh) {
  const DataPacket p = TDm1TestAccess::SqlConXiangGuanSeZhi(*dm).QueryInOwnTransaction(
      u"select mb from dymb where bh = "_s + QuotedStr(bh));
  // No row and several rows both give an empty array.
  return p.RowCount() == 1 ? p.rows[0].value(0).toByteArray() : QByteArray();
}

QString PrintFixture::WriteFile(const QString& name, const QByteArray& bytes) {
  const QString path = root.File(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return path;
}

DataPacket SamplePacket(TLbzdSetProcedure fill, int rows) {
  TCols_zv cols;
  fill(cols);
  DataPacket p;
  // Fields follow the order of ColInfos, because the row loop below looks up each column by its
  // field index.
  for (const TColInfo_zv& c : cols.ColInfos) {
    switch (c.Sjlx) {
      case sjlxZs: p.AddField(c.DbZdm, FieldType::Integer); break;
      case sjlxXs: p.AddField(c.DbZdm, FieldType::Decimal, 0, 4); break;
      case sjlxRq: p.AddField(c.DbZdm, FieldType::Date); break;
      case sjlxRqsj: p.AddField(c.DbZdm, FieldType::DateTime); break;
      default: p.AddField(c.DbZdm, FieldType::String, 100); break;
    }
  }
  for (int r = 1; r <= rows; ++r) {
    DataRow row;
    for (int i = 0; i < p.FieldCount(); ++i) {
      const TColInfo_zv& c = cols.ColInfos[static_cast<size_t>(i)];
      switch (c.Sjlx) {
        case sjlxZs: row << QVariant::fromValue<qint64>(r); break;
        case sjlxXs: row << QVariant::fromValue(Decimal::FromInt(r) + *Decimal::Parse(u"0.5"_s)); break;
        // r is the day of the month, so more than 31 rows would give invalid dates.
        case sjlxRq: row << QDate(2024, 3, r); break;
        case sjlxRqsj: row << QDateTime(QDate(2024, 3, r), QTime(9, 0)); break;
        default: row << c.CxXsm + QString::number(r); break;
      }
    }
    p.rows.append(row);
  }
  return p;
}

DataPacket SampleTiaoJian(const std::vector<TTiaoJianField>& fields) {
  DataPacket p;
  DataRow row;
  for (const TTiaoJianField& f : fields) {
    const QString name = QString::fromUtf16(f.Name);
    switch (f.type) {
      case TTiaoJianField::Date:
        p.AddField(name, FieldType::Date);
        row << QDate(2024, 3, 1);
        break;
      case TTiaoJianField::Bool:
        p.AddField(name, FieldType::Boolean);
        row << true;
        break;
      case TTiaoJianField::Text:
        p.AddField(name, FieldType::String, f.size);
        row << u"不限"_s;
        break;
    }
  }
  p.rows.append(row);
  return p;
}

QByteArray TextTemplate(const QString& text, const QString& dataSet) {
  TRptTemplate tpl;
  // Without a dataset the text sits in the report title, so it does not depend on any rows.
  TRptBand& b = tpl.AddBand(dataSet.isEmpty() ? TRptBandType::ReportTitle : TRptBandType::MasterData, u"B1"_s, 8);
  b.SetDataSet(dataSet);
  auto t = std::make_unique<TRptText>();
  t->SetName(u"T1"_s);
  t->SetGeometry(0, 0, 180, 6);
  t->SetText(text);
  b.Add(std::move(t));
  return tpl.SaveToBytes();
}
