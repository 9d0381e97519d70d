/*
 * Keeps the one installed service pointer, null until it is set.
 */
#include "core/foundation/queryservice.h"

namespace {
IQueryService* g_service = nullptr;
}

IQueryService* QueryService() { return g_service; }

void SetQueryService(IQueryService* service) { g_service = service; }
