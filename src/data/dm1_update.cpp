/*
 * Runs the update hook and, if it returns true, switches off the close confirmation before closing
 * the main form.
 */
#include "core/foundation/globals.h"
#include "data/dm1.h"

void TDm1::Update() {
  if (!UpdateForm) return;
  if (UpdateForm()) {
    NeedCloseConfirm = false;
    if (CloseMainForm) CloseMainForm();
  }
}
