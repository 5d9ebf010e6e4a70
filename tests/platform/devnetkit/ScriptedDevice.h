#pragma once
// A minimal device for the session tests: HELLO, LOGIN with proof check, then requests
// handed to the test's callback; alarm connections proven with the session key.

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "FakeServer.h"
#include "wire/Proof.h"

namespace DevNetKitTest {

class CScriptedDevice {
 public:
  // Answers one request after login; false = stop serving (close the connection).
  using CRequestHandler = std::function<bool(tcp::socket&, const DevNetKit::wire::SFrameHeader&,
                                             const std::vector<uint8_t>&)>;
  static constexpr uint32_t kSession = 0x1234;

  CScriptedDevice(std::string strPassword, CRequestHandler fnHandler);
  uint16_t Port() const { return m_server.Port(); }
  // The setup record of the last alarm channel, once one was set up.
  std::vector<uint8_t> LastSetupRecord();

 private:
  void Serve(tcp::socket& socket);
  void ServeAlarm(tcp::socket& socket, const std::array<uint8_t, 32>& arrNonce,
                  const DevNetKit::wire::SFrameHeader& struRequest,
                  const std::vector<uint8_t>& vecPayload);

  std::string m_strPassword;
  CRequestHandler m_fnHandler;
  std::mutex m_mutex;
  DevNetKit::wire::CDigest m_arrSessionKey{};
  std::vector<uint8_t> m_vecSetupRecord;
  std::atomic<uint8_t> m_byNonceSeed{1};
  CFakeServer m_server;  // last: its threads use the members above
};

}  // namespace DevNetKitTest
