#include "data/dm1.h"
#include "foundation/core/globals.h"

void TDm1::Update() {
  if (!UpdateForm) return;
  if (UpdateForm()) {
    NeedCloseConfirm = false;
    if (CloseMainForm) CloseMainForm();
  }
}
