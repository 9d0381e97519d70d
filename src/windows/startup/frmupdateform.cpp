#include "windows/startup/frmupdateform.h"

#include "core/fileio/safefile.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "data/update.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

TFrmUpdateForm::TFrmUpdateForm(QWidget* parent) : TFrmBase(parent), nam_(new QNetworkAccessManager(this)) {
  setObjectName(u"FrmUpdateForm"_s);
  setWindowTitle(u"软件在线升级"_s);
  fSizeable = false;
  resize(420, 140);
  btn1 = new QPushButton(u"检测更新"_s, this);
  btn1->setObjectName(u"btn1"_s);
  lbl1 = new QLabel(this);
  lbl1->setObjectName(u"lbl1"_s);
  lbl1->hide();
  pb1 = new QProgressBar(this);
  pb1->setObjectName(u"pb1"_s);
  pb1->setRange(0, 100);
  pb1->setValue(0);
  auto* root = new QVBoxLayout(this);
  root->addWidget(lbl1);
  root->addWidget(pb1);
  root->addWidget(btn1, 0, Qt::AlignHCenter);
  connect(btn1, &QPushButton::clicked, this, &TFrmUpdateForm::btn1Click);
  ProgramFile = QCoreApplication::applicationFilePath();
}

TFrmUpdateForm::~TFrmUpdateForm() {
  if (reply_) reply_->abort();
}

QString TFrmUpdateForm::DownloadPath() const { return AppInfo.SetPath + u"app.tmp"_s; }

void TFrmUpdateForm::btn1Click() {
  switch (CurrState) {
    case UsNone: RunSteps(); break;
    case UsCheckIngNews:
    case UsDownLoadFile:
      if (AskYesNo(u"您真的要取消本操作吗？"_s) == kIdYes && reply_) reply_->abort();
      break;
    case UsUpdateFile: break;
  }
}

void TFrmUpdateForm::RunSteps() {
  btn1->setText(u"停止更新"_s);
  lbl1->show();
  const bool ok = CheckNews() && DownLoadFile() && ReplaceFile();
  CurrState = UsNone;
  lbl1->hide();
  btn1->setText(u"检测更新"_s);
  if (ok) {
    ShowInfo(u"软件升级成功，软件将自动关闭！"_s);
    HasUpdate = true;
    accept();
  }
}

bool TFrmUpdateForm::Get(const QString& url, QIODevice* sink, QByteArray* body, QString& error, bool progress) {
  const QUrl u(url, QUrl::StrictMode);
  // The update is code: it is taken only over a verified TLS connection.
  if (!u.isValid() || u.scheme().compare(u"https"_s, Qt::CaseInsensitive) != 0 || u.host().isEmpty()) {
    error = u"升级地址无效"_s;
    return false;
  }
  QNetworkRequest req(u);
  req.setRawHeader("Accept", "text/html, */*");
  req.setTransferTimeout(TimeoutMs);
  req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (!CaCertFile.isEmpty()) {
    const QList<QSslCertificate> extra = QSslCertificate::fromPath(CaCertFile, QSsl::Pem);
    if (extra.isEmpty()) {
      error = u"无法读取信任证书："_s + CaCertFile;
      return false;
    }
    ssl.addCaCertificates(extra);
  }
  req.setSslConfiguration(ssl);

  QNetworkReply* reply = nam_->get(req);
  reply_ = reply;
  bool writeFailed = false;
  qint64 received = 0;
  // The reply's own progress signal is throttled; the bar follows every chunk instead.
  const auto showProgress = [this, reply](qint64 got) {
    const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    const int max = static_cast<int>(std::clamp<qint64>(total, 0, INT_MAX));
    if (max > 0 && pb1->maximum() != max) pb1->setMaximum(max);
    pb1->setValue(static_cast<int>(std::min<qint64>(got, pb1->maximum())));
    lbl1->setText(u"已下载"_s + QString::number(got) + u"bytes   / "_s + QString::number(total) + u"bytes。 "_s);
  };
  connect(reply, &QNetworkReply::readyRead, this, [&, reply] {
    const QByteArray chunk = reply->readAll();
    received += chunk.size();
    if (sink) {
      if (sink->write(chunk) != chunk.size() && !writeFailed) {
        writeFailed = true;
        reply->abort();
        return;
      }
    } else if (body) {
      body->append(chunk);
    }
    if (progress) showProgress(received);
  });
  QEventLoop loop;
  connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  if (!reply->isFinished()) loop.exec();
  const QByteArray rest = reply->isOpen() ? reply->readAll() : QByteArray();
  if (sink && !rest.isEmpty() && sink->write(rest) != rest.size()) writeFailed = true;
  if (body && !sink) body->append(rest);
  bool ok = reply->error() == QNetworkReply::NoError && !writeFailed;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (ok && status != 200) ok = false;
  if (!ok) {
    if (writeFailed) error = sink ? sink->errorString() : QString();
    else if (reply->error() != QNetworkReply::NoError) error = reply->errorString();
    else error = u"HTTP "_s + QString::number(status);
  }
  reply->deleteLater();
  reply_ = nullptr;
  return ok;
}

bool TFrmUpdateForm::CheckNews() {
  CurrState = UsCheckIngNews;
  lbl1->setText(u"正在检测是否有新版本。。。"_s);
  QByteArray body;
  QString error;
  const bool got = Get(UpdateConfig, nullptr, &body, error, false);
  CurrState = UsNone;
  bool isNumber = false;
  const qint64 ver = got ? QString::fromLatin1(body).trimmed().toLongLong(&isNumber) : 0;
  if (!got || !isNumber) {
    ShowInfo(u"检测新版本时失败！请确认您的电脑可以正常访问互联网"_s);
    return false;
  }
  if (ver == 0) {
    ShowInfo(u"服务器忙，请稍候再试！"_s);
    return false;
  }
  if (ver > AppVer) return AskYesNo(u"检测到新版本，是否升级？"_s) == kIdYes;
  ShowInfo(u"当前已是最新版本！"_s);
  return false;
}

bool TFrmUpdateForm::DownLoadFile() {
  CurrState = UsDownLoadFile;
  pb1->setValue(0);
  // The download reaches its name only when complete.
  SafeFileWriter file(DownloadPath());
  QString error;
  bool ok = file.Open();
  if (!ok) error = file.errorString();
  else ok = Get(UpdateFile, &file, nullptr, error, true);
  if (ok && !file.Commit()) {
    ok = false;
    error = file.errorString();
  }
  if (!ok) file.Cancel();
  CurrState = UsNone;
  if (!ok) {
    QFile::remove(DownloadPath());
    ShowInfo(u"出现意外错误，升级停止！"_s + error);
  }
  return ok;
}

bool TFrmUpdateForm::ReplaceFile() {
  CurrState = UsUpdateFile;
  const QString dir = QFileInfo(ProgramFile).absolutePath() + u'/';
  const QString unpacked = dir + u"app.tmp"_s;
  const QString aside = dir + u"app.tmp4"_s;
  QString error;
  const bool unzipped = UnzipFile(DownloadPath(), unpacked, &error);
  QFile::remove(DownloadPath());
  CurrState = UsNone;
  if (!unzipped) {
    QFile::remove(unpacked);
    ShowInfo(u"文件较验失败！"_s);
    return false;
  }
  switch (ReplaceProgramFile(unpacked, ProgramFile, aside)) {
    case 0: return true;
    case 1:
      QFile::remove(unpacked);
      ShowInfo(u"文件更新失败！1"_s);
      return false;
    default:
      QFile::remove(unpacked);
      ShowInfo(u"文件更新失败！2"_s);
      return false;
  }
}
