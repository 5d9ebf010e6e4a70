#pragma once
// One login: its connection, session id and session key. Every operation takes the
// session's mutex, so calls on one handle run one at a time.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "Connection.h"
#include "wire/Proof.h"

namespace DevNetKit {

// What an alarm channel needs to prove the session on a connection of its own.
struct SAlarmCredentials {
  std::string strAddress;
  uint16_t wPort = 0;
  uint32_t dwSession = 0;
  wire::CDigest arrSessionKey{};
};

class CLoginSession {
 public:
  CLoginSession() = default;
  ~CLoginSession();
  CLoginSession(const CLoginSession&) = delete;
  CLoginSession& operator=(const CLoginSession&) = delete;

  // Connects and logs in; fills the 80-byte device information block.
  uint32_t Login(const std::string& strAddress, uint16_t wPort, const std::string& strUserName,
                 const std::string& strPassword, void* pDeviceInfo);
  uint32_t Logout();

  uint32_t GetDeviceConfig(uint32_t dwCommand, uint32_t dwCount, const void* pCondition,
                           uint32_t dwConditionSize, void* pStatusList, void* pOutBuffer,
                           uint32_t dwOutBufferSize);
  uint32_t SetDeviceConfig(uint32_t dwCommand, uint32_t dwCount, const void* pCondition,
                           uint32_t dwConditionSize, void* pStatusList, const void* pInBuffer,
                           uint32_t dwInBufferSize);
  uint32_t GetConfig(uint32_t dwCommand, int32_t lChannel, void* pOutBuffer,
                     uint32_t dwOutBufferSize, uint32_t* pdwBytesReturned);
  uint32_t SetConfig(uint32_t dwCommand, int32_t lChannel, const void* pInBuffer,
                     uint32_t dwInBufferSize);

  // DNK_NETWORK_CLOSED when the login connection is gone.
  uint32_t GetAlarmCredentials(SAlarmCredentials& struCredentials);

 private:
  // Sends a request and decodes its answer with fnParse; a malformed answer closes the
  // connection so that the stream cannot be misread later.
  template <typename TParse>
  uint32_t Request(uint16_t wCommand, const std::vector<uint8_t>& vecPayload, TParse fnParse);

  std::mutex m_mutex;
  CConnection m_connection;
  std::string m_strAddress;
  uint16_t m_wPort = 0;
  uint32_t m_dwSession = 0;
  wire::CDigest m_arrSessionKey{};
};

}  // namespace DevNetKit
