/*
 * Keeps a first-in, first-out queue in a vector behind one mutex; each call locks only for itself,
 * so First followed by DelFirstCommand is two separate steps.
 */
#include "core/foundation/commandlist.h"

void TCommandList::AddCommand(const TCommandInfo& cmd) {
  std::lock_guard lock(fCmdLock);
  CommandListInfo.push_back(cmd);
}

void TCommandList::DelFirstCommand() {
  std::lock_guard lock(fCmdLock);
  if (!CommandListInfo.empty()) CommandListInfo.erase(CommandListInfo.begin());
}

int TCommandList::CmdCount() const {
  std::lock_guard lock(fCmdLock);
  return static_cast<int>(CommandListInfo.size());
}

bool TCommandList::First(TCommandInfo& cmd) const {
  std::lock_guard lock(fCmdLock);
  if (CommandListInfo.empty()) return false;
  cmd = CommandListInfo.front();
  return true;
}
