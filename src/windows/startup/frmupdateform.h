#pragma once
// The online update window: version check, download with progress, unpacking and replacing the
// program file. Requests run with the window responsive, so the button can cancel them.

#include "widgets/foundation/frmbase.h"

#include <QPointer>
#include <cstdint>

class QIODevice;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;

enum TUpdateState : uint8_t { UsNone, UsCheckIngNews, UsDownLoadFile, UsUpdateFile };

class TFrmUpdateForm : public TFrmBase {
  Q_OBJECT
 public:
  explicit TFrmUpdateForm(QWidget* parent = nullptr);
  ~TFrmUpdateForm() override;

  QPushButton* btn1;
  QLabel* lbl1;
  QProgressBar* pb1;

  TUpdateState CurrState = UsNone;
  QString UpdateConfig;  // address of the version text (https only)
  QString UpdateFile;  // address of the archive (https only)
  int64_t AppVer = 0;
  bool HasUpdate = false;
  // An extra trusted certificate (PEM) besides the system's; time-out of a stalled request.
  QString CaCertFile;
  int TimeoutMs = 30000;
  // The program file replaced by the update; the running executable unless set.
  QString ProgramFile;

  void btn1Click();
  bool CheckNews();
  bool DownLoadFile();
  bool ReplaceFile();

 private:
  // Runs one GET with the window responsive; the body goes to `sink` when given, else to `body`.
  bool Get(const QString& url, QIODevice* sink, QByteArray* body, QString& error, bool progress);
  void RunSteps();
  QString DownloadPath() const;

  QNetworkAccessManager* nam_;
  QPointer<QNetworkReply> reply_;
};
