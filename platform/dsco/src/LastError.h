#pragma once
// The per-thread error number behind DSCO_GetLastError().

#include <cstdint>

namespace Dsco {

void SetLastError(uint32_t dwError);
uint32_t GetLastError();

}  // namespace Dsco
