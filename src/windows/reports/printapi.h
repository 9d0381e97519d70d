#pragma once
// Printing for document windows, document lists and statistics windows. Document windows go through
// the seam of widgets/foundation/printseam.h, which reaches the same windows by class name.
//
// A caller names the print window class ("TFrmXiaoSouDanDaYin", "TFrmYinYeLiLunTonJiDaYin", ...)
// and its template type ("XsdMb", "YyllTjMb", ...), and hands over its rows as XML data packets
// (ClientDataSet::XmlData / DataPacket::ToXml):
//
//   documents: the master row and, when the document has details, the detail rows;
//   reports:   the result rows and the one-row conditions packet (printed as "统计条件").
//
// The one-call forms run the template chooser first; a cancel there prints nothing. Preview shows
// the print window modally; print sends the report to the printer chosen in the chooser.
//
//   // statistics window, "打印报表" (after its own "当前没有可供操作的记录！" check):
//   PrintBaoBiao(this, u"TFrmYinYeLiLunTonJiDaYin"_s, u"YyllTjMb"_s,
//                ClientDataSetZb->XmlData(), CdsTonJiTiaoJian->XmlData(), &Zbzd);

#include "core/foundation/cols.h"
#include "core/foundation/records.h"
#include "widgets/foundation/printseam.h"

#include <QString>

class QWidget;

// The template chooser of `muBanLeiXin`, shown modally (through RunModal). The answer
// (TMuBanXuanZe of printseam.h): JieGuo MbXzDy print, MbXzYl preview, MbXzQx cancelled; MuBanMin the
// key `bh` of the chosen template; MubanFileName the template written to the account-set folder.
TMuBanXuanZe ChooseMuBan(const QString& muBanLeiXin, QWidget* owner);

// One print of a document.
struct TDanJuPrintJob {
  QString PrintClass;  // print window class
  QString MuBanLeiXin;  // template type
  QString MuBanMin;  // from the chooser
  QString MuBanFile;  // from the chooser (MubanFileName)
  QString ZbXml;  // master row
  QString CbXml;  // detail rows; ignored by windows without details
  bool ZhiJieDaYin = false;  // true: print at once; false: preview modally
};

// One print of a statistics report.
struct TBaoBiaoPrintJob {
  QString PrintClass;
  QString MuBanLeiXin;
  QString MuBanMin;
  QString MuBanFile;
  QString RowsXml;  // the result, dataset "主表"
  QString TiaoJianXml;  // the condition row, dataset "统计条件"
  const TCols_zv* SortBy = nullptr;  // not null: the rows are sorted by this set's sort state
  bool ZhiJieDaYin = false;
};

// Creates the print window, loads the packets and previews or prints. True when the report was
// printed (direct print, or "打印" in the preview) ; a preview closed without printing gives false,
// as does an unknown class or a packet that does not load (with a notice).
bool RunDanJuPrint(const TDanJuPrintJob& job, QWidget* owner);
bool RunBaoBiaoPrint(const TBaoBiaoPrintJob& job, QWidget* owner);

// Chooser, then RunDanJuPrint / RunBaoBiaoPrint with its answer. Returns the chooser's answer.
TMuBanXuanZeJieGuo PrintDanJu(QWidget* owner, const QString& printClass, const QString& muBanLeiXin,
                              const QString& zbXml, const QString& cbXml);
TMuBanXuanZeJieGuo PrintBaoBiao(QWidget* owner, const QString& printClass, const QString& muBanLeiXin,
                                const QString& rowsXml, const QString& tiaoJianXml, const TCols_zv* sortBy = nullptr);
