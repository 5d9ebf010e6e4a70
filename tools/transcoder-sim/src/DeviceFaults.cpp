/*
 * Maps a reply-fault name such as "truncate" to its EReplyFault kind by exact, case-sensitive
 * lookup. An unknown name returns false and leaves eKind as it was.
 */
#include "DeviceFaults.h"

namespace transim {

bool ParseReplyFaultKind(const std::string& strText, EReplyFault& eKind) {
  static const std::map<std::string, EReplyFault> kKinds = {
      {"none", EReplyFault::None},
      {"drop-header", EReplyFault::DropHeader},
      {"drop-payload", EReplyFault::DropPayload},
      {"truncate", EReplyFault::Truncate},
      {"garbage", EReplyFault::Garbage},
      {"oversized", EReplyFault::Oversized}};
  const auto it = kKinds.find(strText);
  if (it == kKinds.end()) {
    return false;
  }
  eKind = it->second;
  return true;
}

}  // namespace transim
