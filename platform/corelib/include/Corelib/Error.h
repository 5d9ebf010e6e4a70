#pragma once
// The per-thread last error: an error pair (module, code). Module 0 is the plug-in,
// 1 the device SDK or the capability library, 6 name resolution.

#include <Corelib/CorelibExport.h>

#include <cstdint>

namespace Corelib {

struct ErrorCode {
  uint32_t dwModule = 0;
  uint32_t dwCode = 0;
};

namespace Error {

// Stores |struError| for the calling thread; GetLastError() on the same thread reads it back.
CORELIB_EXPORT void SetLastError(const ErrorCode& struError);
CORELIB_EXPORT ErrorCode GetLastError();

}  // namespace Error
}  // namespace Corelib
