/*
 * Keeps the last error per thread: each thread sets and reads only its own copy.
 */
#include <Corelib/Error.h>

namespace Corelib {
namespace Error {

namespace {
thread_local ErrorCode t_struLastError;
}

void SetLastError(const ErrorCode& struError) { t_struLastError = struError; }

ErrorCode GetLastError() { return t_struLastError; }

}  // namespace Error
}  // namespace Corelib
