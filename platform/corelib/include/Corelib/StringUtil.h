#pragma once

#include <Corelib/CorelibExport.h>

#include <string>

namespace Corelib {
namespace StringUtil {

// A copy of |pszText| with every occurrence of |strFrom| replaced by |strTo|.
CORELIB_EXPORT std::string StringReplace(const char* pszText, const std::string& strFrom,
                                         const std::string& strTo);
CORELIB_EXPORT std::string StringReplace(const std::string& strText, const std::string& strFrom,
                                         const std::string& strTo);

}  // namespace StringUtil
}  // namespace Corelib
