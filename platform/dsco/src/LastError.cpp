/*
 * Keeps one error number per thread, starting at 0, for SetLastError and GetLastError.
 */
#include "LastError.h"

namespace Dsco {
namespace {
thread_local uint32_t t_dwLastError = 0;
}

void SetLastError(uint32_t dwError) { t_dwLastError = dwError; }
uint32_t GetLastError() { return t_dwLastError; }

}  // namespace Dsco
