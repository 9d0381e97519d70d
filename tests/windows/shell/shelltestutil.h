#pragma once
// Shared pieces of the shell tests: a list window class to register, operator rights, a fresh main
// window with the start page.

#include "core/foundation/globals.h"
#include "core/foundation/operatorui.h"
#include "support/waits.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/frmbase.h"
#include "windows/shell/frmzucuangkou.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

struct TestListForm : TFrmBase {
  using TFrmBase::TFrmBase;
  static inline int created = 0;
  int mode = -1;
  int cmdHwnd = -1;
  void ChuShiZhi() override {
    sName = u"FrmTestList"_s;
    setWindowTitle(u"测试列表"_s);
  }
};

inline void RegisterTestForm(const QString& name) {
  RegisterForm<TestListForm>(name, [](TestListForm* f, const TFormArgs& a) {
    ++TestListForm::created;
    f->mode = a.DanJuXianShiFangShi;
    f->cmdHwnd = a.CmdFormHwnd;
  });
}

// Rights text with exactly the given positions granted.
inline QString RightsWith(std::initializer_list<int> positions) {
  QString q(115, u'0');
  for (int p : positions) q[p - 1] = u'1';
  return q;
}

// Handles what is queued so far, for checks that something did not happen.
inline void Pump() { EXPECT_SETTLED(); }

// Answers the next modal dialog by calling `f` on it once it is shown.
template <typename F>
void OnNextModal(F f) {
  QTimer::singleShot(0, [f] {
    if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, waits::kTimeoutMs))
      ADD_FAILURE() << "no modal dialog was shown within 10 s";
    if (QWidget* w = QApplication::activeModalWidget()) f(w);
  });
}
