#pragma once
// The data module's connections, for tests and benchmarks only: they set up fixtures and check what
// the database holds. The program itself reaches the databases only through TDm1's services.

#include "data/dm1.h"

struct TDm1TestAccess {
  static fb::Connection& SqlCon1(TDm1& dm) { return dm.SqlCon1; }
  static fb::Connection& SqlConZangTaoLieBiao(TDm1& dm) { return dm.SqlConZangTaoLieBiao; }
  static fb::Connection& SqlConXiangGuanSeZhi(TDm1& dm) { return dm.SqlConXiangGuanSeZhi; }
};
