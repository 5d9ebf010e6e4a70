#pragma once

#include <Corelib/CorelibExport.h>

#include <string>

namespace Corelib {
namespace FileUtil {

// The data directory, UTF-8, always ending with '/': the value of the environment
// variable VORLAN_HOME when it is set and not empty, else the directory of the running
// executable. Callers append file names directly.
CORELIB_EXPORT std::string GetCurExeDirUtf8();

}  // namespace FileUtil
}  // namespace Corelib
