#pragma once
// An account set with the default operator logged in, plus helpers to open master-data windows
// and answer their modal children.

#include "foundation/ui/modalrun.h"
#include "support/dmfixture.h"

#include <QDialog>
#include <QTest>
#include <functional>

class MdFixture : public DmFixture {
 protected:
  void SetUp() override {
    DmFixture::SetUp();
    Xtsz = TXtszInfo();
  }
  void TearDown() override {
    SetModalRunner({});
    DmFixture::TearDown();
  }
  // Hands every queued notice to the open windows.
  void Broadcast() {
    while (dm->fCmdList.CmdCount() > 0) dm->tmr1Timer();
  }
  // Shows a window and lets its start-up timers run: until a window that tells it has loaded (or
  // closed itself), so that a loaded machine does not cut the load short.
  template <typename W>
  static void ShowAndLoad(W& w) {
    w.show();
    QTest::qWait(30);
    if constexpr (requires { w.Loaded(); }) {
      QTest::qWaitFor([&w] { return w.Loaded() || !w.isVisible(); }, 10000);
    } else {
      QTest::qWait(70);
    }
  }
  // Modal children are shown, handed to `answer`, then closed.
  void AnswerModals(std::function<void(QDialog*)> answer) {
    SetModalRunner([answer](QDialog* d) {
      d->show();
      QTest::qWait(100);
      if (d->isVisible()) answer(d);
      const int rc = d->result();
      if (d->isVisible()) d->reject();
      return rc;
    });
  }
};
