#pragma once
// An account set with the default operator logged in, plus helpers to open master-data windows
// and answer their modal children.

#include "support/dmfixture.h"
#include "support/waits.h"
#include "widgets/foundation/modalrun.h"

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
  // Shows a window and waits for its first load: until a window that tells it has loaded (or closed
  // itself), else until its start-up timers have run. A wait that runs out fails the test.
  template <typename W>
  static void ShowAndLoad(W& w) {
    w.show();
    if constexpr (requires { w.Loaded(); }) {
      if (!QTest::qWaitFor([&w] { return w.Loaded() || !w.isVisible(); }, 10000))
        ADD_FAILURE() << w.metaObject()->className() << " neither loaded nor closed itself within 10 s";
    } else if (!waits::Settle()) {
      ADD_FAILURE() << w.metaObject()->className() << ": its start-up timers did not run within 10 s";
    }
  }
  // Modal children are shown, handed to `answer`, then closed.
  void AnswerModals(std::function<void(QDialog*)> answer) {
    SetModalRunner([answer](QDialog* d) {
      d->show();
      if (!waits::Settle()) ADD_FAILURE() << d->metaObject()->className() << " did not start within 10 s";
      if (d->isVisible()) answer(d);
      const int rc = d->result();
      if (d->isVisible()) d->reject();
      return rc;
    });
  }
};
