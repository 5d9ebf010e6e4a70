/*
 * Reads stream configs after a write. It first uses the caller's login; if that call fails or any
 * stream's outcome is unknown, it tries once more through a login of its own. CReadBackLogin keeps
 * a copy of the login data, logs out its own login and wipes the password copy when destroyed.
 */
#include "StreamReadBack.h"

#include <DevNetKit/DevNetKit.h>
#include <openssl/crypto.h>

#include <algorithm>

#include "logical/DeviceSdkAdapter.h"

namespace TranscoderDevicePlugin {
namespace {

// Every answer of |struRead| is a device's answer (none is a connection failure).
bool Answered(const StreamConfigRead& struRead) { return !AnyUnknownOutcome(struRead.vecStatus); }

}  // namespace

// Connection errors and an invalid handle make a stream's outcome unknown; any other status counts
// as answered.
bool IsUnknownOutcome(int32_t iStatus) {
  switch (iStatus) {
    case DNK_NETWORK_SEND_ERROR:
    case DNK_NETWORK_RECV_TIMEOUT:
    case DNK_NETWORK_CLOSED:
    case DNK_PROTOCOL_ERROR:
    case DNK_INVALID_HANDLE:
      return true;
    default:
      return false;
  }
}

bool AnyUnknownOutcome(const std::vector<int32_t>& vecStatus) {
  return std::any_of(vecStatus.begin(), vecStatus.end(), IsUnknownOutcome);
}

CReadBackLogin::CReadBackLogin(int32_t lUserID, const TranscoderDeviceLoginInfo& struLogin)
    : m_lUserID(lUserID), m_struLogin(struLogin) {}

CReadBackLogin::~CReadBackLogin() {
  if (m_lOwnUserID >= 0) {
    DNK_Logout(m_lOwnUserID);
  }
  OPENSSL_cleanse(&m_struLogin.UserPwd[0], m_struLogin.UserPwd.size());
}

bool CReadBackLogin::OpenOwnLogin() {
  if (m_lOwnUserID >= 0) {
    return false;  // already tried with a fresh login
  }
  DeviceLoginData struData;
  if (!LoginDevice(struData, m_struLogin)) {
    return false;
  }
  m_lOwnUserID = struData.lUserID;
  m_lUserID = m_lOwnUserID;
  return true;
}

bool CReadBackLogin::Read(const std::vector<std::string>& vecStreamID, StreamConfigRead& struRead) {
  if (vecStreamID.empty()) {
    struRead = StreamConfigRead();
    return true;
  }
  // There are at most two rounds. The first uses the given login, skipped when it is negative; the
  // second uses a fresh login. OpenOwnLogin refuses a second fresh login, which ends the loop with
  // false.
  for (;;) {
    struRead = StreamConfigRead();
    if (m_lUserID >= 0 && ReadStreamConfigs(m_lUserID, vecStreamID, struRead) &&
        Answered(struRead)) {
      return true;
    }
    if (!OpenOwnLogin()) {
      return false;
    }
  }
}

}  // namespace TranscoderDevicePlugin
