#pragma once
// Open windows that take change notices, in the order they were opened. The data module's broadcast
// walks this registry; TFrmBase joins it.

#include "core/foundation/records.h"

#include <vector>

class INoticeSink {
 public:
  virtual ~INoticeSink() = default;
  virtual void ExecuteCmd(const TCommandInfo& cmd) = 0;
};

namespace NoticeSinks {
void Register(INoticeSink* sink);
void Unregister(INoticeSink* sink);
// The sinks now open, oldest first.
std::vector<INoticeSink*> Snapshot();
// Whether the sink is still open (a window may close while a notice is handed out).
bool IsRegistered(const INoticeSink* sink);
}  // namespace NoticeSinks
