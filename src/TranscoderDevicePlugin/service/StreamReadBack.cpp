/*
 * Reads back the stream configurations a write may have changed, first through the write's login
 * and then through a login it opens itself. Read repeats until every status is the device's own
 * answer, and OpenOwnLogin replaces the user ID at most once, so there are at most two attempts.
 * The destructor logs out only that own login and wipes the stored password.
 */
#include "StreamReadBack.h"

#include <DevNetKit/DevNetKit.h>
#include <openssl/crypto.h>

#include <algorithm>

#include "logical/DeviceSdkAdapter.h"

namespace TranscoderDevicePlugin {
namespace {

// Every answer of |struRead| is the device's (none is a lost answer or a dead login).
bool Answered(const StreamConfigRead& struRead) {
  return std::none_of(struRead.vecStatus.begin(), struRead.vecStatus.end(), [](int32_t iStatus) {
    return IsAnswerLost(iStatus) || iStatus == DNK_INVALID_HANDLE;
  });
}

}  // namespace

bool AnyAnswerLost(const std::vector<int32_t>& vecStatus) {
  return std::any_of(vecStatus.begin(), vecStatus.end(), IsAnswerLost);
}

CReadBackLogin::CReadBackLogin(int32_t lUserID, const TranscoderDeviceLoginInfo& struLogin)
    : m_lUserID(lUserID), m_struLogin(struLogin) {}

CReadBackLogin::~CReadBackLogin() {
  // Only the login opened here is logged out; the write's login belongs to the caller.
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
  for (;;) {
    // Reset on each attempt, so statuses from a failed try never mix into the next one.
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
