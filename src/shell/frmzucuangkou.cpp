/*
 * Sets up the main window around a QMdiArea, which is deleted with it as its child.
 */
#include "shell/frmzucuangkou.h"

#include "foundation/core/globals.h"

#include <QMdiArea>

TFrmZuCuangKou::TFrmZuCuangKou(QWidget* parent) : QMainWindow(parent), mdiArea_(new QMdiArea(this)) {
  setObjectName(u"FrmZuCuangKou"_qs);
  setWindowTitle(AppInfo.Name);
  setCentralWidget(mdiArea_);
  resize(1024, 700);
}
