#pragma once
// Misbehaviour a device can be told to show, at start or through the control connection.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace transim {

enum class EReplyFault {
  None,
  DropHeader,   // half the header, then the connection closes
  DropPayload,  // the header and half the payload, then the connection closes
  Truncate,     // the header and half the payload; the connection stays open
  Garbage,      // the whole answer with a wrong magic
  Oversized,    // a header announcing a payload above the bound, nothing more
};

struct SReplyFault {
  EReplyFault eKind = EReplyFault::None;
  uint16_t wCommand = 0;     // request command it applies to; 0 = any
  uint32_t dwRemaining = 1;  // answers still to spoil; 0 = every matching answer
};

struct SBatchRefusal {
  uint32_t dwConfigCommand = 0;
  uint32_t dwNth = 0;  // refuse the Nth batch counted from when the fault was set; 0 = every
  uint32_t dwError = 0;
  uint32_t dwSeen = 0;
};

struct SDeviceFaults {
  uint32_t dwDelayMs = 0;
  uint32_t dwRefuseLogin = 0;  // 0: logins are checked normally
  // Connections are accepted, requests read and dropped, nothing sent: a device that hangs,
  // or a network that swallows its answers.
  bool bSilent = false;
  std::map<std::string, uint32_t> mapRefuseEntry;
  std::vector<SBatchRefusal> vecBatchRefusals;
  SReplyFault replyFault;
};

bool ParseReplyFaultKind(const std::string& strText, EReplyFault& eKind);

}  // namespace transim
