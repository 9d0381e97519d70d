// Program entry: paths from the program root, the Qt operator interface, the main window.

#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "data/dm1.h"
#include "widgets/foundation/qtoperatorui.h"
#include "windows/documents/documentforms.h"
#include "windows/masterdata/masterdataforms.h"
#include "windows/reports/reportforms.h"
#include "windows/shell/frmzucuangkou.h"
#include "windows/startup/datawindows.h"

#include <pthread.h>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// SIGTERM and SIGINT end the program through the event loop, so that everything closes cleanly. They
// are blocked in every thread (threads made later, the database engine's among them, inherit the mask)
// and taken by one thread of ours with sigwait, so no engine thread is ever interrupted by them and no
// handler runs in signal context.
void BlockTerminationSignals(sigset_t& set) {
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

// The first signal ends the program cleanly: every event loop, nested ones included, is told to end
// first, so no question or refusal of a window can keep it up (a box opened from then on returns at
// once, as if answered no), then the windows close, which lets the databases go. When the program
// has not ended after kGraceSeconds (its thread stuck in the engine, say on a damaged file), or a
// second signal comes, the process ends at once: committed work is on disk either way.
constexpr int kGraceSeconds = 10;

void QuitOnTerminationSignal(QApplication& app, const sigset_t& set) {
  std::thread([set, target = QPointer<QApplication>(&app)] {
    int sig = 0;
    if (sigwait(&set, &sig) != 0) return;
    QMetaObject::invokeMethod(
        target.data(),
        [] {
          NeedCloseConfirm = false;
          QCoreApplication::exit(0);
          QApplication::closeAllWindows();
        },
        Qt::QueuedConnection);
    const timespec grace{kGraceSeconds, 0};
    siginfo_t info;
    while (sigtimedwait(&set, &info, &grace) < 0 && errno == EINTR) {
    }
    std::fprintf(stderr, "ledger: ended without closing its windows (signal %d)\n", sig);
    std::_Exit(1);
  }).detach();
}

// What keeps the program root from being used, in Chinese; empty when it is whole. Nothing is made
// in a root that is not: a half-made root would only fail later, less clearly.
QString ProgramRootProblem(const QString& root) {
  const QDir dir(root);
  const QString shown = QDir::toNativeSeparators(dir.absolutePath());
  if (!dir.exists()) return u"程序目录“"_s + shown + u"”不存在，请用 --root 指定程序目录。"_s;
  struct Need {
    const char16_t* path;
    const char16_t* what;
  };
  static const Need needs[] = {
      {u"data/main.mdb", u"账套列表"}, {u"defzt/data.mdb", u"新账套的模板"}, {u"defzt/dymb.mdb", u"新账套的打印模板"}};
  QStringList missing;
  for (const Need& n : needs)
    if (!QFileInfo(dir.filePath(QString::fromUtf16(n.path))).isFile())
      missing << QString::fromUtf16(n.path) + u"（"_s + QString::fromUtf16(n.what) + u"）"_s;
  if (missing.isEmpty()) return {};
  return u"程序目录“"_s + shown + u"”不完整，缺少："_s + missing.join(u"、"_s) +
         u"。请用 --root 指定含 data、defzt 文件夹的程序目录，或从安装目录复制这些文件夹。"_s;
}

}  // namespace

int main(int argc, char* argv[]) {
  sigset_t terminationSignals;
  BlockTerminationSignals(terminationSignals);
  UseChineseSystemLocale();
  QApplication app(argc, argv);
  QApplication::setApplicationName(u"ledger"_s);
  InstallChineseQtTranslation();

  QCommandLineParser parser;
  parser.addHelpOption();
  QCommandLineOption rootOption(u"root"_s, u"Program root folder (default: the executable's folder)."_s, u"DIR"_s);
  parser.addOption(rootOption);
  parser.process(app);
  const QString root = parser.isSet(rootOption) ? parser.value(rootOption) : QApplication::applicationDirPath();

  SetAppPaths(root, u"进销存"_s, u"2017.03.16"_s);
  QtOperatorUi ui;
  SetOperatorUi(&ui);
  QuitOnTerminationSignal(app, terminationSignals);
  if (const QString problem = ProgramRootProblem(root); !problem.isEmpty()) {
    fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
    ShowInfo(problem);
    SetOperatorUi(nullptr);
    return 1;
  }
  QDir().mkpath(AppInfo.SetPath);

  RegisterMasterDataForms();
  RegisterDocumentForms();
  RegisterReportForms();
  TFrmZuCuangKou mainWindow;
  TDm1 dm1;
  InstallDataWindows(dm1);
  dm1.CloseMainForm = [&mainWindow] { mainWindow.ForceClose(); };
  ShellHooks().XuanZeZangTao = [](QWidget* owner) { return XuanZeZangTao(owner); };
  ShellHooks().DenLu = [](QWidget* owner) { return DenLu(owner); };
  ShellHooks().Ztbf = [&dm1] { dm1.Ztbf(); };
  ShellHooks().ZtHf = [&dm1] { dm1.ZtHf(); };
  ShellHooks().Update = [&dm1] { dm1.Update(); };
  // The start-up chain needs the account-set chooser and the login window; until they are supplied
  // (ShellHooks), the main window opens with its start page only.
  mainWindow.fAutoStart = bool(ShellHooks().XuanZeZangTao) && bool(ShellHooks().DenLu);
  // Maximized; without a window manager to honour that, the screen's available area.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) mainWindow.setGeometry(screen->availableGeometry());
  mainWindow.showMaximized();
  if (!mainWindow.fAutoStart) mainWindow.ChuShiHuaApp();
  const int rc = QApplication::exec();
  SetOperatorUi(nullptr);
  return rc;
}
