#pragma once
// A minimal client of the device protocol over a plain socket, written for these tests from
// docs/protocol.md: frames, login, alarm channel set-up and the IP-server query.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace simtest {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kCmdHello = 0x0001;
constexpr uint16_t kCmdLogin = 0x0002;
constexpr uint16_t kCmdLogout = 0x0003;
constexpr uint16_t kCmdGetDeviceConfig = 0x0010;
constexpr uint16_t kCmdSetDeviceConfig = 0x0011;
constexpr uint16_t kCmdGetConfig = 0x0012;
constexpr uint16_t kCmdSetConfig = 0x0013;
constexpr uint16_t kCmdAlarmSetup = 0x0020;
constexpr uint16_t kCmdAlarmEvent = 0x0021;
constexpr uint16_t kCmdResolve = 0x0030;

struct SFrame {
  uint16_t wCommand = 0;
  uint32_t dwSequence = 0;
  uint32_t dwSession = 0;
  uint32_t dwStatus = 0;
  Bytes vecPayload;
};

enum class ERead {
  Frame,      // a whole, well-formed frame
  Closed,     // the peer closed before the first byte
  Broken,     // the peer closed inside a frame
  BadHeader,  // wrong magic or a payload length above 4 MiB
  Timeout,
};

uint32_t GetU32(const uint8_t* p);
uint16_t GetU16(const uint8_t* p);
void PutU32(Bytes& vecOut, uint32_t dwValue);
void PutU32At(uint8_t* p, uint32_t dwValue);
void PutU16At(uint8_t* p, uint16_t wValue);
std::array<uint8_t, 32> Hmac(const Bytes& vecKey, const Bytes& vecMessage);
Bytes FrameBytes(uint16_t wCommand, uint32_t dwSequence, uint32_t dwSession,
                 const Bytes& vecPayload);

class CRawProtocolClient {
 public:
  CRawProtocolClient() = default;
  ~CRawProtocolClient();
  CRawProtocolClient(const CRawProtocolClient&) = delete;
  CRawProtocolClient& operator=(const CRawProtocolClient&) = delete;

  bool Connect(uint16_t wPort);
  void Disconnect();
  bool SendBytes(const Bytes& vecBytes);
  bool Send(uint16_t wCommand, const Bytes& vecPayload);  // with the next sequence and the session
  ERead Read(SFrame& frame, int iTimeoutMs = 3000);
  // Sends a request and reads its answer; ERead::Frame when one came.
  ERead Call(uint16_t wCommand, const Bytes& vecPayload, SFrame& answer);
  // True when the peer closes the connection within the time.
  bool WaitForClose(int iTimeoutMs = 3000);

  // HELLO then LOGIN; the LOGIN answer (status 0 and the 80-byte block on success).
  ERead Login(const std::string& strUser, const std::string& strPassword, SFrame& answer);
  // HELLO then ALARM_SETUP for a session of a login made with this password and nonce.
  ERead AlarmSetup(uint32_t dwSession, const std::array<uint8_t, 32>& sessionKey, SFrame& answer);

  uint32_t Session() const { return m_dwSession; }
  void SetSession(uint32_t dwSession) { m_dwSession = dwSession; }
  const std::array<uint8_t, 32>& SessionKey() const { return m_sessionKey; }

 private:
  bool ReadExactly(uint8_t* pOut, size_t nCount, int iTimeoutMs, size_t& nGot);

  int m_iSocket = -1;
  uint32_t m_dwSequence = 0;
  uint32_t m_dwSession = 0;
  std::array<uint8_t, 32> m_sessionKey{};
};

// One RESOLVE query to the IP server.
ERead Resolve(uint16_t wPort, const std::string& strSerial, const std::string& strName,
              SFrame& answer);

}  // namespace simtest
