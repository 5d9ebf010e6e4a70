#pragma once
// What the device holds after a write whose answer was lost (a dropped or garbled reply, a
// time-out, a device that went away): such a write may or may not have been applied, so the
// writer reads the stream IDs back and reports that. The login of the write usually died with
// its connection; the read then goes through a login of its own, closed again at the end.
// Thread rules: a worker (every call blocks on the device).

#include <cstdint>
#include <string>
#include <vector>

#include "StreamIDExchange.h"
#include "logical/DeviceLoginRecords.h"

namespace TranscoderDevicePlugin {

// Whether any status is an answer that was lost (IsAnswerLost): those writes may have been
// applied all the same.
bool AnyAnswerLost(const std::vector<int32_t>& vecStatus);

class CReadBackLogin {
 public:
  // |lUserID|: the login of the write; |struLogin|: how to log in anew when it is gone.
  CReadBackLogin(int32_t lUserID, const TranscoderDeviceLoginInfo& struLogin);
  ~CReadBackLogin();
  CReadBackLogin(const CReadBackLogin&) = delete;
  CReadBackLogin& operator=(const CReadBackLogin&) = delete;

  // Both blocks of |vecStreamID|; false when no login could read them (the outcome stays
  // unknown). A stream ID the device does not hold reads with its "not found" status.
  bool Read(const std::vector<std::string>& vecStreamID, StreamConfigRead& struRead);
  // The login that answered last (for writes that follow a read back).
  int32_t UserID() const { return m_lUserID; }

 private:
  bool OpenOwnLogin();

  int32_t m_lUserID;
  int32_t m_lOwnUserID = -1;
  TranscoderDeviceLoginInfo m_struLogin;
};

}  // namespace TranscoderDevicePlugin
