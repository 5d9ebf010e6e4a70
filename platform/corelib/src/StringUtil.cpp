/*
 * Replaces every non-overlapping occurrence of one string with another, scanning left to right;
 * the C-string overload treats null as empty text and forwards to the std::string version.
 */
#include <Corelib/StringUtil.h>

namespace Corelib {
namespace StringUtil {

std::string StringReplace(const char* pszText, const std::string& strFrom,
                          const std::string& strTo) {
  return StringReplace(std::string(pszText != nullptr ? pszText : ""), strFrom, strTo);
}

std::string StringReplace(const std::string& strText, const std::string& strFrom,
                          const std::string& strTo) {
  if (strFrom.empty()) {
    return strText;
  }
  std::string strResult;
  strResult.reserve(strText.size());
  size_t iStart = 0;
  // Each search resumes after the previous match, so "aaa" with "aa" replaced by "b" gives "ba",
  // and inserted text is never searched again.
  for (size_t iHit = strText.find(strFrom); iHit != std::string::npos;
       iHit = strText.find(strFrom, iStart)) {
    strResult.append(strText, iStart, iHit - iStart);
    strResult.append(strTo);
    iStart = iHit + strFrom.size();
  }
  strResult.append(strText, iStart, std::string::npos);
  return strResult;
}

}  // namespace StringUtil
}  // namespace Corelib
