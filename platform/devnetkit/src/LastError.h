#pragma once
// The per-thread error number behind DNK_GetLastError().

#include <cstdint>

namespace DevNetKit {

void SetLastError(uint32_t dwError);
uint32_t GetLastError();

}  // namespace DevNetKit
