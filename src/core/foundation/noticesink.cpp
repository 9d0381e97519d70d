#include "core/foundation/noticesink.h"

#include <algorithm>

namespace {
std::vector<INoticeSink*>& Sinks() {
  static std::vector<INoticeSink*> sinks;
  return sinks;
}
}  // namespace

namespace NoticeSinks {
void Register(INoticeSink* sink) {
  if (!IsRegistered(sink)) Sinks().push_back(sink);
}
void Unregister(INoticeSink* sink) { std::erase(Sinks(), sink); }
std::vector<INoticeSink*> Snapshot() { return Sinks(); }
bool IsRegistered(const INoticeSink* sink) { return std::find(Sinks().begin(), Sinks().end(), sink) != Sinks().end(); }
}  // namespace NoticeSinks
