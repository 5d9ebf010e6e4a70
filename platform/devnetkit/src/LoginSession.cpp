/*
 * Runs one login and the requests made under it. Login connects and sends HELLO to obtain a nonce.
 * It then computes a proof from password, nonce and user name, derives the session key from
 * password and nonce, and sends LOGIN. The device's session id is taken from the header of the
 * LOGIN answer. Every later request goes through Request under the session mutex, tagged with that
 * session id. The session key is wiped on destruction, on Logout and on any failed login.
 */
#include "LoginSession.h"

#include <cstring>

#include "DevNetKit/DevNetKit.h"
#include "Timeouts.h"
#include "wire/AnswerParser.h"
#include "wire/RequestBuilder.h"

namespace DevNetKit {

CLoginSession::~CLoginSession() { wire::WipeDigest(m_arrSessionKey); }

// Transport and status errors from Exchange are returned unchanged. Of the parser's results, only
// DNK_PROTOCOL_ERROR closes the connection; any other parser error keeps it open.
template <typename TParse>
uint32_t CLoginSession::Request(uint16_t wCommand, const std::vector<uint8_t>& vecPayload,
                                TParse fnParse) {
  std::vector<uint8_t> vecAnswer;
  uint32_t dwError =
      m_connection.Exchange(wCommand, m_dwSession, vecPayload, vecAnswer, ReceiveTimeout());
  if (dwError != DNK_NOERROR) return dwError;
  dwError = fnParse(wire::SByteSpan{vecAnswer.data(), vecAnswer.size()});
  if (dwError == DNK_PROTOCOL_ERROR) m_connection.Close();
  return dwError;
}

uint32_t CLoginSession::Login(const std::string& strAddress, uint16_t wPort,
                              const std::string& strUserName, const std::string& strPassword,
                              void* pDeviceInfo) {
  std::lock_guard<std::mutex> lock(m_mutex);
  uint32_t dwError = m_connection.Connect(strAddress, wPort, ConnectTimeout());
  if (dwError != DNK_NOERROR) return dwError;

  uint8_t arrNonce[wire::kNonceSize] = {};
  // On a new session m_dwSession is still 0, so HELLO is sent with session 0.
  dwError = Request(wire::kCmdHello, {}, [&](wire::SByteSpan struAnswer) {
    return wire::ParseHelloAnswer(struAnswer, arrNonce);
  });
  if (dwError != DNK_NOERROR) {
    m_connection.Close();
    return dwError;
  }

  // Either helper returning false is reported as DNK_ALLOC_ERROR, and the connection is dropped.
  wire::CDigest arrProof{};
  if (!wire::ComputeLoginProof(strPassword, arrNonce, strUserName, arrProof) ||
      !wire::DeriveSessionKey(strPassword, arrNonce, m_arrSessionKey)) {
    m_connection.Close();
    return DNK_ALLOC_ERROR;
  }
  std::vector<uint8_t> vecAnswer;
  wire::SFrameHeader struAnswer;
  // Exchange is called directly, not through Request, because the session id has to be read from
  // the answer header.
  dwError = m_connection.Exchange(wire::kCmdLogin, 0,
                                  wire::BuildLoginPayload(strUserName, arrProof.data()), vecAnswer,
                                  ReceiveTimeout(), &struAnswer);
  // The proof is wiped whatever the outcome, before the answer is looked at.
  wire::WipeDigest(arrProof);
  if (dwError == DNK_NOERROR) {
    uint8_t arrInfo[wire::kDeviceInfoSize] = {};
    dwError = wire::ParseLoginAnswer(wire::SByteSpan{vecAnswer.data(), vecAnswer.size()}, arrInfo);
    // Session 0 means "not logged in" on the wire, so it can never be a valid answer.
    if (dwError == DNK_NOERROR && struAnswer.dwSession == 0) dwError = DNK_PROTOCOL_ERROR;
    if (dwError == DNK_NOERROR) std::memcpy(pDeviceInfo, arrInfo, sizeof(arrInfo));
  }
  // The session key was derived before the result was known, so every failure wipes it.
  if (dwError != DNK_NOERROR) {
    wire::WipeDigest(m_arrSessionKey);
    m_connection.Close();
    return dwError;
  }
  // These fields are set only after a successful login; GetAlarmCredentials hands them out later.
  m_dwSession = struAnswer.dwSession;
  m_strAddress = strAddress;
  m_wPort = wPort;
  return DNK_NOERROR;
}

uint32_t CLoginSession::Logout() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The logout request may fail or close the connection itself; its answer is ignored and the
  // socket is closed anyway.
  if (m_connection.IsOpen()) {
    // The login ends on this side whatever the device answers.
    Request(wire::kCmdLogout, {}, [](wire::SByteSpan) { return uint32_t{DNK_NOERROR}; });
    m_connection.Close();
  }
  wire::WipeDigest(m_arrSessionKey);
  return DNK_NOERROR;
}

// The output buffer size goes into the request as well as to the parser, which fills the status
// list and output buffer from the answer.
uint32_t CLoginSession::GetDeviceConfig(uint32_t dwCommand, uint32_t dwCount,
                                        const void* pCondition, uint32_t dwConditionSize,
                                        void* pStatusList, void* pOutBuffer,
                                        uint32_t dwOutBufferSize) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return Request(wire::kCmdGetDeviceConfig,
                 wire::BuildGetDeviceConfigPayload(dwCommand, dwCount, pCondition, dwConditionSize,
                                                   dwOutBufferSize),
                 [&](wire::SByteSpan struAnswer) {
                   return wire::ParseGetDeviceConfigAnswer(struAnswer, dwCount, pStatusList,
                                                           pOutBuffer, dwOutBufferSize);
                 });
}

uint32_t CLoginSession::SetDeviceConfig(uint32_t dwCommand, uint32_t dwCount,
                                        const void* pCondition, uint32_t dwConditionSize,
                                        void* pStatusList, const void* pInBuffer,
                                        uint32_t dwInBufferSize) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return Request(wire::kCmdSetDeviceConfig,
                 wire::BuildSetDeviceConfigPayload(dwCommand, dwCount, pCondition, dwConditionSize,
                                                   pInBuffer, dwInBufferSize),
                 [&](wire::SByteSpan struAnswer) {
                   return wire::ParseSetDeviceConfigAnswer(struAnswer, dwCount, pStatusList);
                 });
}

uint32_t CLoginSession::GetConfig(uint32_t dwCommand, int32_t lChannel, void* pOutBuffer,
                                  uint32_t dwOutBufferSize, uint32_t* pdwBytesReturned) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return Request(wire::kCmdGetConfig,
                 wire::BuildGetConfigPayload(dwCommand, lChannel, dwOutBufferSize),
                 [&](wire::SByteSpan struAnswer) {
                   return wire::ParseGetConfigAnswer(struAnswer, pOutBuffer, dwOutBufferSize,
                                                     pdwBytesReturned);
                 });
}

uint32_t CLoginSession::SetConfig(uint32_t dwCommand, int32_t lChannel, const void* pInBuffer,
                                  uint32_t dwInBufferSize) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return Request(wire::kCmdSetConfig,
                 wire::BuildSetConfigPayload(dwCommand, lChannel, pInBuffer, dwInBufferSize),
                 [](wire::SByteSpan struAnswer) { return wire::ParseSetConfigAnswer(struAnswer); });
}

// All fields are copied under the session mutex, so the session id and key always come from the
// same login. When the connection is closed, struCredentials is left untouched.
uint32_t CLoginSession::GetAlarmCredentials(SAlarmCredentials& struCredentials) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_connection.IsOpen()) return DNK_NETWORK_CLOSED;
  struCredentials.strAddress = m_strAddress;
  struCredentials.wPort = m_wPort;
  struCredentials.dwSession = m_dwSession;
  struCredentials.arrSessionKey = m_arrSessionKey;
  return DNK_NOERROR;
}

}  // namespace DevNetKit
