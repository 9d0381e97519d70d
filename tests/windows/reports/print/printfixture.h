#pragma once
// An account set with the default operator, recorded printers and a modal runner that hands each
// modal window to the test.

#include "support/dmfixture.h"
#include "widgets/foundation/modalrun.h"
#include "widgets/report/reportprint.h"
#include "windows/reports/printtable.h"

#include <QDialog>
#include <deque>
#include <functional>

class PrintFixture : public DmFixture {
 protected:
  TRptRecordedPrinters printers;
  std::unique_ptr<TScopedRptPrinterSystem> printerGuard;
  // One handler per modal window, in order; a window without a handler is cancelled.
  std::deque<std::function<int(QDialog*)>> modal;
  int modalShown = 0;

  void SetUp() override;
  void TearDown() override;

  // Withdraws right `pos` from the logged-in operator in the database (the services re-read it).
  void Revoke(int pos);
  // The stored template rows of a type: bh, mbm, xgsj and the bytes.
  DataPacket Templates(const QString& mblx);
  QByteArray TemplateBytes(const QString& bh);
  // A file in the temporary root.
  QString WriteFile(const QString& name, const QByteArray& bytes);
};

// Rows shaped by a column set: every column as a field of its type, `rows` rows of sample values
// (row r: text "<caption>r", numbers r + 0.5, dates 2024-03-r).
DataPacket SamplePacket(TLbzdSetProcedure fill, int rows);
// One condition row for the fields.
DataPacket SampleTiaoJian(const std::vector<TTiaoJianField>& fields);
// A template of one text `text`: in the report title, or in a master-data band over `dataSet`.
QByteArray TextTemplate(const QString& text, const QString& dataSet = QString());
