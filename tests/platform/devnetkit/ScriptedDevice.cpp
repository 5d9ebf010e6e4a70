/*
 * Plays the device side of each TCP connection a test opens. Every connection starts with HELLO,
 * which is answered with a 32-byte nonce, and the second frame decides what the connection
 * becomes: a login session or an alarm channel. A login checks the proof against the password and
 * stores a session key under m_mutex. It then sends fixed device information and passes each
 * further request to the test's handler until LOGOUT or a false return. An alarm connection must
 * prove the session key of the most recent login, so a test logs in before setting up an alarm
 * channel; its setup record is kept for LastSetupRecord and one alarm event is pushed.
 */
#include "ScriptedDevice.h"

#include <cstring>

#include "DevNetKit/DevNetKit.h"
#include "wire/ByteOrder.h"

namespace DevNetKitTest {

using namespace DevNetKit::wire;

CScriptedDevice::CScriptedDevice(std::string strPassword, CRequestHandler fnHandler)
    : m_strPassword(std::move(strPassword)),
      m_fnHandler(std::move(fnHandler)),
      m_server([this](tcp::socket& s, int) { Serve(s); }) {}

std::vector<uint8_t> CScriptedDevice::LastSetupRecord() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_vecSetupRecord;
}

void CScriptedDevice::Serve(tcp::socket& socket) {
  SFrameHeader struRequest;
  std::vector<uint8_t> vecPayload;
  if (!ReadFrame(socket, struRequest, vecPayload) || struRequest.wCommand != kCmdHello) return;
  std::array<uint8_t, 32> arrNonce{};
  // Each connection gets a nonce filled with a new byte value, so proofs made on two connections
  // differ; the uint8_t seed wraps after 256 connections.
  arrNonce.fill(m_byNonceSeed++);
  WriteAnswer(socket, struRequest, 0, {arrNonce.begin(), arrNonce.end()});
  if (!ReadFrame(socket, struRequest, vecPayload)) return;
  if (struRequest.wCommand == kCmdAlarmSetup) {
    ServeAlarm(socket, arrNonce, struRequest, vecPayload);
    return;
  }
  // LOGIN: uint32 name length, name, 32-byte proof.
  if (vecPayload.size() < 4) return;
  const uint32_t dwNameLength = LoadU32(vecPayload.data());
  // For user "admin" the payload must be exactly 4 + 5 + kProofSize bytes; any other size drops
  // the connection without an answer.
  if (vecPayload.size() != 4 + dwNameLength + kProofSize) return;
  const std::string strUser(vecPayload.begin() + 4, vecPayload.begin() + 4 + dwNameLength);
  CDigest arrExpected{};
  ComputeLoginProof(m_strPassword, arrNonce.data(), strUser, arrExpected);
  if (std::memcmp(arrExpected.data(), vecPayload.data() + 4 + dwNameLength, kProofSize) != 0) {
    WriteAnswer(socket, struRequest, DNK_PASSWORD_ERROR, {});
    return;
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Overwritten by every successful login, so an alarm channel must prove the key of the latest
    // login on this device.
    DeriveSessionKey(m_strPassword, arrNonce.data(), m_arrSessionKey);
  }
  std::vector<uint8_t> vecInfo(kDeviceInfoSize, 0);
  std::memcpy(vecInfo.data(), "SERIAL-0001", 11);
  vecInfo[48] = 4;     // alarm inputs
  vecInfo[61] = 0xB1;  // capability B
  vecInfo[62] = 0x29;  // device type 9001, little-endian
  vecInfo[63] = 0x23;
  vecInfo[65] = 0xA1;  // capability A
  WriteAnswer(socket, struRequest, 0, vecInfo, kSession);
  while (ReadFrame(socket, struRequest, vecPayload)) {
    if (struRequest.wCommand == kCmdLogout) {
      WriteAnswer(socket, struRequest, 0, {}, kSession);
      return;
    }
    if (!m_fnHandler(socket, struRequest, vecPayload)) return;
  }
}

void CScriptedDevice::ServeAlarm(tcp::socket& socket, const std::array<uint8_t, 32>& arrNonce,
                                 const SFrameHeader& struRequest,
                                 const std::vector<uint8_t>& vecPayload) {
  CDigest arrKey{};
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    arrKey = m_arrSessionKey;
  }
  CDigest arrExpected{};
  ComputeAlarmProof(arrKey, arrNonce.data(), struRequest.dwSession, arrExpected);
  // The size check is evaluated first, so a short payload never reaches memcmp; on success the 20
  // bytes after the proof become the setup record.
  if (vecPayload.size() != 52 || struRequest.dwSession != kSession ||
      std::memcmp(arrExpected.data(), vecPayload.data(), kProofSize) != 0) {
    WriteAnswer(socket, struRequest, DNK_INVALID_HANDLE, {});
    return;
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecSetupRecord.assign(vecPayload.begin() + 32, vecPayload.end());
  }
  std::vector<uint8_t> vecChannel;
  AppendU32(vecChannel, 1);
  WriteAnswer(socket, struRequest, 0, vecChannel, kSession);
  SFrameHeader struEvent;
  struEvent.wCommand = kCmdAlarmEvent;
  struEvent.dwSequence = 1;
  struEvent.dwSession = kSession;
  std::vector<uint8_t> vecEvent;
  AppendU32(vecEvent, 2);
  AppendU32(vecEvent, 1);
  WriteBytes(socket, EncodeFrame(struEvent, vecEvent));
  // Keeps the alarm connection open after the pushed event until the client closes it.
  DrainUntilClosed(socket);
}

}  // namespace DevNetKitTest
