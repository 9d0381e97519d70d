// Program entry: paths from the program root, the Qt operator interface, the main window.

#include "data/dm1.h"
#include "data/ui/datawindows.h"
#include "foundation/core/globals.h"
#include "foundation/ui/qtoperatorui.h"
#include "masterdata/masterdataforms.h"
#include "shell/frmzucuangkou.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalFd[2] = {-1, -1};

void OnTerminate(int) {
  const char c = 1;
  [[maybe_unused]] auto n = ::write(g_signalFd[0], &c, 1);
}

// SIGTERM and SIGINT end the program through the event loop, so that everything closes cleanly.
void InstallQuitOnSignal(QApplication& app) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFd) != 0) return;
  auto* notifier = new QSocketNotifier(g_signalFd[1], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
    notifier->setEnabled(false);
    char c;
    [[maybe_unused]] auto n = ::read(g_signalFd[1], &c, 1);
    NeedCloseConfirm = false;
    QApplication::closeAllWindows();
    QApplication::quit();
  });
  struct sigaction sa {};
  sa.sa_handler = OnTerminate;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(u"ledger"_qs);

  QCommandLineParser parser;
  parser.addHelpOption();
  QCommandLineOption rootOption(u"root"_qs, u"Program root folder (default: the executable's folder)."_qs,
                                u"DIR"_qs);
  parser.addOption(rootOption);
  parser.process(app);
  const QString root = parser.isSet(rootOption) ? parser.value(rootOption) : QApplication::applicationDirPath();

  SetAppPaths(root, u"进销存"_qs, u"2017.03.16"_qs);
  QtOperatorUi ui;
  SetOperatorUi(&ui);
  InstallQuitOnSignal(app);

  RegisterMasterDataForms();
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
  mainWindow.show();
  if (!mainWindow.fAutoStart) mainWindow.ChuShiHuaApp();
  const int rc = QApplication::exec();
  SetOperatorUi(nullptr);
  return rc;
}
