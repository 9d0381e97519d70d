// The online update against a loopback HTTPS server with a certificate made for the test.

#include "data/update.h"
#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "data/dm1.h"
#include "support/scriptedoperatorui.h"
#include "support/temproot.h"
#include "windows/startup/frmupdateform.h"

#include <gtest/gtest.h>
#include <zlib.h>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Builds an update archive: eight bytes with the unpacked length, least significant first, then
// one zlib stream. A negative `declared` writes the true length; another value lets a test make
// the header disagree with the data. For 300000 bytes (0x493E0) the header is E0 93 04 00 00 00 00
// 00.
QByteArray Archive(const QByteArray& program, qint64 declared = -1) {
  uLongf size = compressBound(static_cast<uLong>(program.size()));
  QByteArray z(static_cast<qsizetype>(size), Qt::Uninitialized);
  compress(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(program.constData()),
           static_cast<uLong>(program.size()));
  // compress() has changed size from the upper bound to the bytes really written; the rest of the
  // buffer is uninitialised and must not get into the archive.
  z.resize(static_cast<qsizetype>(size));
  const quint64 n = static_cast<quint64>(declared < 0 ? program.size() : declared);
  QByteArray header(8, '\0');
  for (int i = 0; i < 8; ++i) header[i] = static_cast<char>((n >> (8 * i)) & 0xff);
  return header + z;
}

// The fixed seed gives the same bytes on each run and each call, so a test can compare an
// installed file with a program built separately.
QByteArray Program(int size) {
  QByteArray b;
  QRandomGenerator gen(42);  // barely compressible, so that half an archive is many packets
  for (int i = 0; i < size; ++i) b.append(static_cast<char>(gen.bounded(256)));
  return b;
}

// A self-signed certificate for 127.0.0.1, made once for the whole test program.
struct TestCert {
  // Holds the key and the certificate and is deleted with this object, so the object has to
  // outlive each server and form that reads the files.
  QTemporaryDir dir;
  QString certFile, keyFile;
  bool ok = false;
  TestCert() {
    certFile = dir.filePath(u"cert.pem"_s);
    keyFile = dir.filePath(u"key.pem"_s);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The options fit the readers of these files: -nodes leaves the key without a passphrase,
    // since Start() gives none, and the EC key matches the QSsl::Ec there. The address must be in
    // subjectAltName as an IP entry, because the client connects by address and checks the
    // certificate against it.
    p.start(u"openssl"_s,
            {u"req"_s, u"-x509"_s, u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s, u"ec_paramgen_curve:prime256v1"_s, u"-nodes"_s,
             u"-keyout"_s, keyFile, u"-out"_s, certFile, u"-days"_s, u"2"_s, u"-subj"_s, u"/CN=127.0.0.1"_s,
             u"-addext"_s, u"subjectAltName=IP:127.0.0.1"_s});
    // Also false when openssl cannot be started; SetUp then stops the test with a message instead
    // of letting the connections fail later.
    ok = p.waitForFinished(20000) && p.exitCode() == 0;
  }
};
// The static object is built on the first call, so openssl runs once however many tests ask for
// the certificate.
TestCert& Cert() {
  static TestCert c;
  return c;
}

// Answers GET requests by path; a path in `stall` gets its headers and the first half of its body,
// a path in `silent` gets nothing.
class HttpsServer {
 public:
  QMap<QString, QByteArray> bodies;
  QStringList stall, silent;
  // Paths in order of arrival, noted before the answer is chosen, so silent and unknown paths
  // appear here too.
  QStringList requested;

  // Loads the test certificate and listens on a port picked by the system (port 0), so parallel
  // runs do not collide; Base() is meaningful only afterwards. The server lives in the test's own
  // thread and answers only while that thread runs an event loop.
  bool Start() {
    QFile c(Cert().certFile), k(Cert().keyFile);
    if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly)) return false;
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setLocalCertificate(QSslCertificate(&c, QSsl::Pem));
    conf.setPrivateKey(QSslKey(&k, QSsl::Ec, QSsl::Pem));
    // This concerns client certificates, which the server does not ask for. The client's check of
    // the server is not affected.
    conf.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_.setSslConfiguration(conf);
    QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] {
      // One signal may stand for several waiting connections, so the queue is emptied until
      // nextPendingConnection() returns null; the break is the way out, as the address in the
      // condition is never null.
      while (QTcpServer* s = &server_) {
        QTcpSocket* sock = s->nextPendingConnection();
        if (!sock) break;
        Serve(sock);
      }
    });
    return server_.listen(QHostAddress(u"127.0.0.1"_s), 0);
  }
  QString Base() const { return u"https://127.0.0.1:"_s + QString::number(server_.serverPort()); }

 private:
  // Answers the requests of one connection. The request may come in several pieces, so each socket
  // has its own heap buffer, freed when the socket is destroyed; the socket in turn deletes itself
  // after the disconnect.
  void Serve(QTcpSocket* sock) {
    auto* buffer = new QByteArray;
    QObject::connect(sock, &QObject::destroyed, [buffer] { delete buffer; });
    QObject::connect(sock, &QTcpSocket::disconnected, sock, &QObject::deleteLater);
    QObject::connect(sock, &QTcpSocket::readyRead, sock, [this, sock, buffer] {
      buffer->append(sock->readAll());
      // The blank line ends the headers; until it has arrived the pieces are only collected.
      if (!buffer->contains("\r\n\r\n")) return;
      // "GET /a HTTP/1.1" splits at the spaces into three parts, and part 1 is the path.
      const QList<QByteArray> line = buffer->left(buffer->indexOf("\r\n")).split(' ');
      buffer->clear();
      const QString path = line.size() > 1 ? QString::fromLatin1(line[1]) : QString();
      requested << path;
      // The connection stays open without an answer, so the client sees no error and has to rely
      // on its own time-out.
      if (silent.contains(path)) return;
      if (!bodies.contains(path)) {
        sock->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        return;
      }
      const QByteArray body = bodies.value(path);
      // Content-Length gives the full size even for a stalled path, so the client keeps waiting
      // for the second half instead of taking the first as a complete file.
      sock->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\n\r\n");
      sock->write(stall.contains(path) ? body.left(body.size() / 2) : body);
    });
  }
  QSslServer server_;
};

const QString kVer = u"/Soft/uptatedfile/kvp/pc/vertxt.html"_s;
const QString kZip = u"/Soft/uptatedfile/kvp/pc/app.zip"_s;

class UpdateTest : public ::testing::Test {
 protected:
  TempRoot root{false};
  ScriptedOperatorUi ui;
  std::unique_ptr<ScopedOperatorUi> guard;
  HttpsServer server;
  QString program;
  const QByteArray oldProgram = "#!/bin/sh\necho old\n";
  const QByteArray newProgram = Program(300000);

  // Each test starts with an old program in bin and a running server. The folders are made first
  // because the program file is written into one of them.
  void SetUp() override {
    ASSERT_TRUE(Cert().ok) << "openssl could not make the test certificate";
    guard = std::make_unique<ScopedOperatorUi>(&ui);
    SetAppPaths(root.Path(), u"测试"_s, u"1"_s);
    QDir().mkpath(AppInfo.SetPath);
    QDir().mkpath(root.File(u"bin"_s));
    program = root.File(u"bin/ledger"_s);
    WriteFileBytes(program, oldProgram);
    ASSERT_TRUE(server.Start());
  }
  void TearDown() override { guard.reset(); }

  // A form aimed at the loopback server that trusts its certificate. Tests change single fields
  // after this call and before btn1Click(), and make a new form for each case so that no state
  // carries over.
  std::unique_ptr<TFrmUpdateForm> Form() {
    auto f = std::make_unique<TFrmUpdateForm>();
    f->UpdateConfig = server.Base() + kVer;
    f->UpdateFile = server.Base() + kZip;
    f->AppVer = kAppVer;
    f->CaCertFile = Cert().certFile;
    f->TimeoutMs = 3000;
    f->ProgramFile = program;
    return f;
  }
  // What each failed update must leave: the old bytes in the program file, and no partial download
  // in the program's folder or in the set folder.
  void ExpectOldProgramInPlace() {
    EXPECT_EQ(ReadFileBytes(program), oldProgram);
    EXPECT_FALSE(QFileInfo::exists(root.File(u"bin/app.tmp"_s)));
    EXPECT_FALSE(QFileInfo::exists(AppInfo.SetPath + u"app.tmp"_s));
  }
};

TEST_F(UpdateTest, NewVersionIsInstalled) {
  // The line end after the number belongs to the case: a version file saved with CRLF must still
  // be read as a number.
  server.bodies[kVer] = QByteArray::number(static_cast<qint64>(kAppVer + 1)) + "\r\n";
  server.bodies[kZip] = Archive(newProgram);
  ui.yesNoAnswers.push_back(kIdYes);
  auto f = Form();
  f->btn1Click();
  EXPECT_EQ(ui.LastText(), u"软件升级成功，软件将自动关闭！"_s);
  EXPECT_TRUE(ui.Texts(u"ask"_s).contains(u"检测到新版本，是否升级？"_s));
  EXPECT_TRUE(f->HasUpdate);
  EXPECT_EQ(f->CurrState, UsNone);
  EXPECT_EQ(f->btn1->text(), u"检测更新"_s);
  EXPECT_EQ(ReadFileBytes(program), newProgram);
  // The archive carries no file mode, so the installation itself has to make the new program
  // executable; otherwise it could not be started after the update.
  EXPECT_TRUE(QFileInfo(program).isExecutable());
  // The replaced program stays beside the new one under this name.
  EXPECT_EQ(ReadFileBytes(root.File(u"bin/app.tmp4"_s)), oldProgram);
  EXPECT_FALSE(QFileInfo::exists(AppInfo.SetPath + u"app.tmp"_s));
  EXPECT_EQ(f->pb1->value(), f->pb1->maximum());
}

TEST_F(UpdateTest, VersionAnswersThatStopBeforeTheDownload) {
  struct Case {
    QByteArray body;
    QString message;
  };
  // An equal or lower number counts as up to date, 0 has its own "busy" message, and text that is
  // no number is reported as a failed check.
  const std::vector<Case> cases = {
      {QByteArray::number(static_cast<qint64>(kAppVer)), u"当前已是最新版本！"_s},
      {QByteArray::number(static_cast<qint64>(kAppVer - 5)), u"当前已是最新版本！"_s},
      {"0", u"服务器忙，请稍候再试！"_s},
      {"<html>busy</html>", u"检测新版本时失败！请确认您的电脑可以正常访问互联网"_s},
  };
  // A good archive is on offer, so the later check that kZip was never requested shows that the
  // form stopped by itself.
  server.bodies[kZip] = Archive(newProgram);
  for (const Case& c : cases) {
    server.bodies[kVer] = c.body;
    ui.Clear();
    auto f = Form();
    f->btn1Click();
    EXPECT_EQ(ui.LastText(), c.message) << c.body.toStdString();
    EXPECT_FALSE(f->HasUpdate);
  }
  EXPECT_FALSE(server.requested.contains(kZip));
  ExpectOldProgramInPlace();
}

TEST_F(UpdateTest, DamagedArchivesAreRefused) {
  const QByteArray good = Archive(newProgram);
  // In order: a stream cut in half, a header one byte too high, one byte too low, and a file
  // shorter than the eight-byte header. The transfer itself succeeds each time, since
  // Content-Length matches the damaged body, so only the check of the archive can refuse it.
  const std::vector<QByteArray> archives = {
      good.left(good.size() / 2),
      Archive(newProgram, newProgram.size() + 1),
      Archive(newProgram, newProgram.size() - 1),
      good.left(5),
  };
  server.bodies[kVer] = QByteArray::number(static_cast<qint64>(kAppVer + 1));
  for (const QByteArray& a : archives) {
    server.bodies[kZip] = a;
    ui.Clear();
    ui.yesNoAnswers.push_back(kIdYes);
    auto f = Form();
    f->btn1Click();
    EXPECT_EQ(ui.LastText(), u"文件较验失败！"_s);
    EXPECT_FALSE(f->HasUpdate);
    ExpectOldProgramInPlace();
  }
}

TEST_F(UpdateTest, CancelledDownloadLeavesTheProgram) {
  server.bodies[kVer] = QByteArray::number(static_cast<qint64>(kAppVer + 1));
  server.bodies[kZip] = Archive(newProgram);
  // With only half of the archive sent, the download cannot finish before the cancel click
  // arrives.
  server.stall << kZip;
  ui.yesNoAnswers = {kIdYes, kIdYes};  // upgrade, then really cancel
  auto f = Form();
  // Far above the 10000 ms allowed below, so a test that passes was ended by the cancel and not by
  // the time-out.
  f->TimeoutMs = 20000;
  bool clicked = false;
  QElapsedTimer t;
  t.start();
  QObject::connect(f->pb1, &QProgressBar::valueChanged, f.get(), [&](int v) {
    // Progress above zero shows that the download is running, when the same button cancels instead
    // of starting. The click is posted through a zero timer, so it comes from the event loop and
    // not from inside the progress signal; the flag keeps it to one click.
    if (v > 0 && !clicked) {
      clicked = true;
      QTimer::singleShot(0, f->btn1, &QPushButton::click);
    }
  });
  f->btn1Click();
  EXPECT_TRUE(clicked);
  EXPECT_LT(t.elapsed(), 10000);
  EXPECT_TRUE(ui.Texts(u"ask"_s).contains(u"您真的要取消本操作吗？"_s));
  EXPECT_TRUE(ui.LastText().startsWith(u"出现意外错误，升级停止！"_s)) << ui.LastText().toStdString();
  EXPECT_FALSE(f->HasUpdate);
  ExpectOldProgramInPlace();
}

TEST_F(UpdateTest, ConnectionFailures) {
  server.bodies[kVer] = QByteArray::number(static_cast<qint64>(kAppVer + 1));
  server.silent << kZip;
  struct Case {
    const char* what;
    std::function<void(TFrmUpdateForm&)> set;
  };
  const std::vector<Case> cases = {
      {"untrusted certificate", [](TFrmUpdateForm& f) { f.CaCertFile.clear(); }},
      {"plain http",
       [this](TFrmUpdateForm& f) { f.UpdateConfig = u"http://127.0.0.1:"_s + server.Base().section(u':', 2) + kVer; }},
      {"no server", [](TFrmUpdateForm& f) { f.UpdateConfig.clear(); }},
      {"silent server",
       [](TFrmUpdateForm& f) {
         // Sends the version request to the path the server never answers; the short time-out
         // keeps this case quick.
         f.UpdateConfig.replace(kVer, kZip);
         f.TimeoutMs = 300;
       }},
  };
  for (const Case& c : cases) {
    ui.Clear();
    auto f = Form();
    c.set(*f);
    f->btn1Click();
    EXPECT_EQ(ui.LastText(), u"检测新版本时失败！请确认您的电脑可以正常访问互联网"_s) << c.what;
  }
  // A download that stalls ends at the time-out.
  ui.Clear();
  ui.yesNoAnswers.push_back(kIdYes);
  auto f = Form();
  // The version is answered here as usual, and only the archive request meets the silent path;
  // hence the message of a stopped upgrade and not that of a failed check.
  f->TimeoutMs = 300;
  f->btn1Click();
  EXPECT_TRUE(ui.LastText().startsWith(u"出现意外错误，升级停止！"_s)) << ui.LastText().toStdString();
  ExpectOldProgramInPlace();
}

TEST(UpdateFiles, UnzipAndReplace) {
  const QByteArray prog = Program(5000);
  struct Case {
    QByteArray archive;
    bool ok;
  };
  const QByteArray good = Archive(prog);
  // Seven bytes are less than a header. Cutting three bytes breaks into the four-byte checksum
  // that ends a zlib stream, so the archive must fail even if all the data could be unpacked. With
  // 4999 and 5001 the header is off by one either way, and the last entry claims a huge length
  // before bytes that are no zlib stream.
  const std::vector<Case> cases = {
      {good, true},
      {good.left(7), false},
      {good.left(good.size() - 3), false},
      {Archive(prog, 4999), false},
      {Archive(prog, 5001), false},
      {QByteArray(8, '\x10') + "garbage", false},
  };
  for (const Case& c : cases) {
    QBuffer in;
    in.setData(c.archive);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString err;
    EXPECT_EQ(UnzipStream(in, out, &err), c.ok) << err.toStdString();
    if (c.ok) {
      EXPECT_EQ(out.data(), prog);
    }
  }

  TempRoot r(false);
  const QString p = r.File(u"prog"_s), n = r.File(u"app.tmp"_s), a = r.File(u"app.tmp4"_s);
  WriteFileBytes(p, "old");
  EXPECT_EQ(ReplaceProgramFile(n, p, a), 2);  // no new file: the old one is put back
  EXPECT_EQ(ReadFileBytes(p), QByteArray("old"));
  EXPECT_FALSE(QFileInfo::exists(a));
  // Now the program itself is missing: the result is 1 instead of 2, and the new file stays where
  // it was.
  QFile::remove(p);
  WriteFileBytes(n, "new");
  EXPECT_EQ(ReplaceProgramFile(n, p, a), 1);
  EXPECT_EQ(ReadFileBytes(n), QByteArray("new"));
}

// The trailing slash of the server must not be doubled in the built addresses. Another scheme, no
// scheme or an empty server gives an invalid QUrl instead of a usable address.
TEST(UpdateSettings, OnlyHttpsAddresses) {
  TUpdateSettings s;
  s.Server = u"https://updates.example.org/"_s;
  EXPECT_EQ(UpdateConfigUrl(s).toString(), u"https://updates.example.org/Soft/uptatedfile/kvp/pc/vertxt.html"_s);
  EXPECT_EQ(UpdateFileUrl(s).toString(), u"https://updates.example.org/Soft/uptatedfile/kvp/pc/app.zip"_s);
  for (const char* bad : {"http://updates.example.org", "", "ftp://x", "updates.example.org"}) {
    s.Server = QString::fromLatin1(bad);
    EXPECT_FALSE(UpdateConfigUrl(s).isValid()) << bad;
  }
}

TEST(DmUpdate, InstalledUpdateClosesTheProgram) {
  TDm1 dm;
  // Stops the module's timer, so that nothing but the calls below acts during the test.
  dm.tmr1.stop();
  bool closed = false;
  dm.CloseMainForm = [&] { closed = true; };
  // The hook stands in for the update window, and its result tells whether an update was
  // installed. Only true may close the program, and NeedCloseConfirm must then be off so that the
  // closing asks nothing.
  dm.UpdateForm = [] { return false; };
  NeedCloseConfirm = true;
  dm.Update();
  EXPECT_FALSE(closed);
  EXPECT_TRUE(NeedCloseConfirm);
  dm.UpdateForm = [] { return true; };
  dm.Update();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(NeedCloseConfirm);
  // The flag is global and later tests in this process expect it on.
  NeedCloseConfirm = true;
}

}  // namespace
