/*
 * Sends a prepared report to a printer or a PDF file through a replaceable printer system.
 * PrintRptDocument settles the printer name, optionally shows the dialog, and hands the job to the
 * system in use. The Qt system paints the pages with QPrinter, while the recording one stores them
 * and answers dialogs from a queue. Both resolve the page range with the same helper, so a job
 * selects the same pages in either.
 */
#include "widgets/report/reportprint.h"

#include "core/fileio/safefile.h"
#include "core/report/reportpaint.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace {

// Not owned here: an installed system must outlive its installation. Null selects the built-in Qt
// system.
TRptPrinterSystem* g_installed = nullptr;

// Zero-based first and last page of the job, or false when the range holds no page.
bool PageRange(const TRptPrintJob& job, int pageCount, int* from, int* to) {
  // Job pages count from one, and zero or less leaves that end open. With 5 pages, 3..99 gives
  // indexes 2..4, 0..0 gives 0..4, and 6..0 fails because 6 lies past the last page.
  int first = job.fromPage > 0 ? job.fromPage : 1;
  int last = job.toPage > 0 ? job.toPage : pageCount;
  last = std::min(last, pageCount);
  if (first > last) return false;
  *from = first - 1;
  *to = last - 1;
  return true;
}

// QPageSize is given the upright size and the orientation does the turning: a 297 x 210 mm page
// becomes 210 x 297 with Landscape. A square page counts as portrait.
QPageLayout LayoutOf(const TRptDocPage& page) {
  const bool landscape = page.width > page.height;
  const QSizeF portrait = landscape ? QSizeF(page.height, page.width) : QSizeF(page.width, page.height);
  return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}

void SetFail(QString* error, const QString& text) {
  if (error) *error = text;
}

}  // namespace

// Takes zero-based, inclusive page indexes and checks them before any page is read. Each page
// brings its own paper size, so one job can mix formats and orientations.
bool PaintRptOnPrinter(const TRptDocument& doc, QPrinter& printer, int from, int to, QString* error) {
  printer.setFullPage(true);
  if (from < 0 || to >= doc.PageCount() || from > to) {
    SetFail(error, u"没有要打印的页"_s);
    return false;
  }
  // The first page's layout must be in place before the painter begins, since begin opens that
  // page.
  printer.setPageLayout(LayoutOf(doc.pages[static_cast<size_t>(from)]));
  QPainter painter;
  if (!painter.begin(&printer)) {
    SetFail(error, u"无法开始打印：%1"_s.arg(printer.printerName()));
    return false;
  }
  for (int i = from; i <= to; ++i) {
    const TRptDocPage& page = doc.pages[static_cast<size_t>(i)];
    if (i > from) {
      // Set before newPage, because a layout change applies from the next page on.
      printer.setPageLayout(LayoutOf(page));
      if (!printer.newPage()) {
        painter.end();
        SetFail(error, u"打印第%1页失败"_s.arg(i + 1));
        return false;
      }
    }
    // Full-page mode: the painter's origin is the paper's corner.
    const double pxPerMm = printer.resolution() / 25.4;
    PaintRptPage(painter, page, pxPerMm);
  }
  // Ending the painter finishes the job, so a failure here still counts as a failed print.
  if (!painter.end()) {
    SetFail(error, u"打印失败：%1"_s.arg(printer.printerName()));
    return false;
  }
  return true;
}

// --- the current printer ---

bool TRptPrinterSystem::SetCurrentPrinterName(const QString& name) {
  // The choice is kept as an index into the printer list; an unknown name returns false and leaves
  // the earlier choice standing.
  const int index = static_cast<int>(PrinterNames().indexOf(name));
  if (index < 0) return false;
  currentIndex_ = index;
  return true;
}

QString TRptPrinterSystem::CurrentPrinterName() const {
  const QStringList names = PrinterNames();
  // The list is read afresh, so an index that no longer fits it falls back to the default printer.
  if (currentIndex_ >= 0 && currentIndex_ < names.size()) return names[currentIndex_];
  return DefaultPrinterName();
}

// --- the system's printers ---

QStringList TRptQtPrinterSystem::PrinterNames() const { return QPrinterInfo::availablePrinterNames(); }

QString TRptQtPrinterSystem::DefaultPrinterName() const { return QPrinterInfo::defaultPrinterName(); }

// Copies the job into the dialog's printer and reads the answers back only on acceptance; a
// cancelled dialog leaves the job untouched.
bool TRptQtPrinterSystem::ExecPrintDialog(TRptPrintJob& job, int pageCount, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  if (!job.printerName.isEmpty()) printer.setPrinterName(job.printerName);
  printer.setCopyCount(job.copies);
  printer.setFromTo(job.fromPage, job.toPage);
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, std::max(1, pageCount));
  // The target file comes from the job, so the dialog does not offer one of its own.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  if (dialog.exec() != QDialog::Accepted) return false;
  job.printerName = printer.printerName();
  job.copies = printer.copyCount();
  if (printer.printRange() == QPrinter::PageRange) {
    job.fromPage = printer.fromPage();
    job.toPage = printer.toPage();
  } else {
    // Zero at both ends is what PageRange reads as the whole document.
    job.fromPage = job.toPage = 0;
  }
  return true;
}

bool TRptQtPrinterSystem::PrintPages(const TRptDocument& doc, const TRptPrintJob& job, QString* error) {
  int from = 0, to = 0;
  if (!PageRange(job, doc.PageCount(), &from, &to)) {
    SetFail(error, u"没有要打印的页"_s);
    return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(job.title);
  printer.setCopyCount(std::max(1, job.copies));
  if (job.outputFile.isEmpty()) {
    printer.setPrinterName(job.printerName.isEmpty() ? DefaultPrinterName() : job.printerName);
    if (!printer.isValid()) {
      SetFail(error, u"打印机不可用：%1"_s.arg(printer.printerName()));
      return false;
    }
    return PaintRptOnPrinter(doc, printer, from, to, error);
  }

  // To a PDF file: written beside the target and moved over it only when complete.
  const QString temp = ProgramTempName(job.outputFile);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(temp);
  QString why;
  if (!PaintRptOnPrinter(doc, printer, from, to, error)) {
    // The painting step has already filled in the error; only the partial temporary file is left
    // to clear away, and the target has not been touched.
    QFile::remove(temp);
    return false;
  }
  // Runs after PaintRptOnPrinter has ended its painter, so the PDF is complete before it takes the
  // target's place.
  if (!ReplaceFile(temp, job.outputFile, &why)) {
    QFile::remove(temp);
    SetFail(error, u"无法写入文件 %1：%2"_s.arg(job.outputFile, why));
    return false;
  }
  return true;
}

// --- recorded printers ---

QString TRptRecordedPrinters::DefaultPrinterName() const {
  if (!defaultPrinter.isEmpty()) return defaultPrinter;
  return printers.isEmpty() ? QString() : printers.front();
}

bool TRptRecordedPrinters::ExecPrintDialog(TRptPrintJob& job, int, QWidget*) {
  ++dialogsShown;
  // With no answers queued, the dialog counts as accepted with the job unchanged.
  if (dialogAnswers.empty()) return true;
  // Copied out because pop_front destroys the queued element. An empty optional stands for a
  // cancelled dialog.
  const std::optional<TRptPrintJob> answer = dialogAnswers.front();
  dialogAnswers.pop_front();
  if (!answer) return false;
  job = *answer;
  return true;
}

bool TRptRecordedPrinters::PrintPages(const TRptDocument& doc, const TRptPrintJob& job, QString* error) {
  int from = 0, to = 0;
  if (!PageRange(job, doc.PageCount(), &from, &to)) {
    SetFail(error, u"没有要打印的页"_s);
    return false;
  }
  Job recorded;
  recorded.job = job;
  // Only the pages in the resolved range are recorded, once each whatever the copy count; that
  // count stays in the recorded job.
  for (int i = from; i <= to; ++i) recorded.pages.push_back(doc.pages[static_cast<size_t>(i)]);
  jobs.push_back(std::move(recorded));
  return true;
}

// --- the printer system in use ---

TRptPrinterSystem& RptPrinterSystem() {
  static TRptQtPrinterSystem system;
  return g_installed ? *g_installed : system;
}

void SetRptPrinterSystem(TRptPrinterSystem* system) { g_installed = system; }

// Remembers the system installed before, so scopes can nest; they must end in reverse order of
// creation for the right one to return.
TScopedRptPrinterSystem::TScopedRptPrinterSystem(TRptPrinterSystem* system) : previous_(g_installed) {
  g_installed = system;
}

TScopedRptPrinterSystem::~TScopedRptPrinterSystem() { g_installed = previous_; }

// The job is taken by value, so the printer name filled in here and the dialog's changes do not
// reach the caller.
bool PrintRptDocument(const TRptDocument& doc, TRptPrintJob job, bool showDialog, QWidget* parent, QString* error) {
  if (error) error->clear();
  TRptPrinterSystem& system = RptPrinterSystem();
  if (doc.PageCount() == 0) {
    SetFail(error, u"没有要打印的页"_s);
    return false;
  }
  // A job with an output file needs no printer and skips these checks. Otherwise the name comes
  // from the job, then the current printer, then the first in the list, and must be in the list.
  if (job.outputFile.isEmpty()) {
    const QStringList names = system.PrinterNames();
    if (names.isEmpty()) {
      SetFail(error, QString::fromUtf16(kRptNoPrinterText));
      return false;
    }
    if (job.printerName.isEmpty()) job.printerName = system.CurrentPrinterName();
    if (job.printerName.isEmpty()) job.printerName = names.front();
    if (!names.contains(job.printerName)) {
      SetFail(error, u"打印机不存在：%1"_s.arg(job.printerName));
      return false;
    }
  }
  // Cancelling returns false with the error still empty, which lets a caller tell it from a
  // failure that carries a message.
  if (showDialog && !system.ExecPrintDialog(job, doc.PageCount(), parent)) return false;
  return system.PrintPages(doc, job, error);
}
