// Program entry: paths from the program root, the Qt operator interface, the main window.

#include "data/dm1.h"
#include "data/ui/datawindows.h"
#include "foundation/core/globals.h"
#include "foundation/ui/qtoperatorui.h"
#include "documents/documentforms.h"
#include "masterdata/masterdataforms.h"
#include "reports/reportforms.h"
#include "shell/frmzucuangkou.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPointer>
#include <csignal>
#include <pthread.h>
#include <thread>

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

void QuitOnTerminationSignal(QApplication& app, const sigset_t& set) {
  std::thread([set, target = QPointer<QApplication>(&app)] {
    int sig = 0;
    if (sigwait(&set, &sig) != 0) return;
    QMetaObject::invokeMethod(
        target.data(),
        [] {
          NeedCloseConfirm = false;
          QApplication::closeAllWindows();
          QApplication::quit();
        },
        Qt::QueuedConnection);
  }).detach();
}

}  // namespace

int main(int argc, char* argv[]) {
  sigset_t terminationSignals;
  BlockTerminationSignals(terminationSignals);
  QApplication app(argc, argv);
  QApplication::setApplicationName(u"ledger"_qs);
  InstallChineseQtTranslation();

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
  QuitOnTerminationSignal(app, terminationSignals);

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
  mainWindow.show();
  if (!mainWindow.fAutoStart) mainWindow.ChuShiHuaApp();
  const int rc = QApplication::exec();
  SetOperatorUi(nullptr);
  return rc;
}
