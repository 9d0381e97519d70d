#pragma once

#include "core/foundation/records.h"

#include <mutex>
#include <vector>

// The data module's queue of change notices, oldest first.
class TCommandList {
 public:
  void AddCommand(const TCommandInfo& cmd);
  void DelFirstCommand();
  int CmdCount() const;
  // Copy of the oldest notice; false when the queue is empty.
  bool First(TCommandInfo& cmd) const;

 private:
  mutable std::mutex fCmdLock;
  std::vector<TCommandInfo> CommandListInfo;
};
