#pragma once
// Printing the intermediate document. The printers, the print dialog and the device the pages go
// to sit behind TRptPrinterSystem: the program uses the system's (QPrinterInfo, QPrintDialog,
// QPrinter); tests install TRptRecordedPrinters, which has its own printer list and records pages.

#include "core/report/reportdocument.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

struct TRptPrintJob {
  QString printerName;  // empty: the system's default printer
  QString title;  // document name in the printer queue
  int copies = 1;
  int fromPage = 0, toPage = 0;  // 1-based, inclusive; 0 and 0: every page
  // Not empty: the pages go to this PDF file through the printer path; no printer is needed.
  QString outputFile;
};

class TRptPrinterSystem {
 public:
  virtual ~TRptPrinterSystem() = default;
  virtual QStringList PrinterNames() const = 0;
  virtual QString DefaultPrinterName() const = 0;
  // The print dialog, preset from `job`; false when the operator cancelled. On OK the job holds
  // the chosen printer, copies and page range.
  virtual bool ExecPrintDialog(TRptPrintJob& job, int pageCount, QWidget* parent) = 0;
  // Sends the pages of the job's range to the job's printer.
  virtual bool PrintPages(const TRptDocument& doc, const TRptPrintJob& job, QString* error) = 0;

  // The program's current printer, an index into PrinterNames() (the template chooser sets it, a
  // direct print uses it). -1 or an index past the list: the default printer.
  int CurrentPrinterIndex() const { return currentIndex_; }
  void SetCurrentPrinterIndex(int index) { currentIndex_ = index; }
  // Selects `name`; false (and unchanged) when no such printer is installed.
  bool SetCurrentPrinterName(const QString& name);
  QString CurrentPrinterName() const;

 private:
  int currentIndex_ = -1;
};

// The system's printers.
class TRptQtPrinterSystem : public TRptPrinterSystem {
 public:
  QStringList PrinterNames() const override;
  QString DefaultPrinterName() const override;
  bool ExecPrintDialog(TRptPrintJob& job, int pageCount, QWidget* parent) override;
  bool PrintPages(const TRptDocument& doc, const TRptPrintJob& job, QString* error) override;
};

// A printer list of its own, scripted dialog answers and the pages each job printed.
class TRptRecordedPrinters : public TRptPrinterSystem {
 public:
  struct Job {
    TRptPrintJob job;
    std::vector<TRptDocPage> pages;
  };
  QStringList printers;
  QString defaultPrinter;  // empty: the first of `printers`
  // One answer per dialog shown: nullopt cancels, a job replaces the preset one. Empty: OK unchanged.
  std::deque<std::optional<TRptPrintJob>> dialogAnswers;
  int dialogsShown = 0;
  std::vector<Job> jobs;

  QStringList PrinterNames() const override { return printers; }
  QString DefaultPrinterName() const override;
  bool ExecPrintDialog(TRptPrintJob& job, int pageCount, QWidget* parent) override;
  bool PrintPages(const TRptDocument& doc, const TRptPrintJob& job, QString* error) override;
};

// The printer system in use; the system's unless one was installed.
TRptPrinterSystem& RptPrinterSystem();
// Installs `system` (not owned); null restores the system's printers.
void SetRptPrinterSystem(TRptPrinterSystem* system);

class TScopedRptPrinterSystem {
 public:
  explicit TScopedRptPrinterSystem(TRptPrinterSystem* system);
  ~TScopedRptPrinterSystem();
  TScopedRptPrinterSystem(const TScopedRptPrinterSystem&) = delete;
  TScopedRptPrinterSystem& operator=(const TScopedRptPrinterSystem&) = delete;

 private:
  TRptPrinterSystem* previous_;
};

// Shown when a printer is asked for and none is installed.
inline constexpr const char16_t* kRptNoPrinterText = u"您电脑中没有安装打印机！";

// Prints `doc` on the job's printer (empty: the current printer), with the print dialog first when `showDialog`. True
// when it printed; a cancelled dialog is not printed and leaves `error` empty. A printer name that is not installed, or
// no printer at all (unless the job goes to a file), fails with a reason.
bool PrintRptDocument(const TRptDocument& doc, TRptPrintJob job, bool showDialog, QWidget* parent = nullptr,
                      QString* error = nullptr);

// Draws pages `from`..`to` (0-based, inclusive) on a QPrinter set up for full-page output; every page
// gets its own size and orientation.
bool PaintRptOnPrinter(const TRptDocument& doc, QPrinter& printer, int from, int to, QString* error);
