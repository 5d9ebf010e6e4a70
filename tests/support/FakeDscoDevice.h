#pragma once
// A scripted discovery responder on a loopback UDP port, driven from the test's thread:
// each call waits (bounded) for one datagram or sends one. It speaks the datagrams through
// the wire codec; the byte offsets themselves are pinned by CodecTest.

#include <netinet/in.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wire/InfoCodec.h"

namespace DscoTest {

struct SReceived {
  std::vector<uint8_t> vecBytes;
  sockaddr_in struFrom{};
};

class CFakeDevice {
 public:
  CFakeDevice();
  ~CFakeDevice();
  CFakeDevice(const CFakeDevice&) = delete;
  CFakeDevice& operator=(const CFakeDevice&) = delete;

  uint16_t Port() const { return m_wPort; }
  // "127.0.0.1:<port>" for DSCO_SetTargets.
  std::string Target() const;

  // The next datagram, or nothing after dwTimeoutMs.
  std::optional<SReceived> Receive(uint32_t dwTimeoutMs = 2000);
  // Discards every datagram that has arrived.
  void Drain() {
    while (Receive(0)) {
    }
  }
  // Waits for an INQUIRY and remembers its sender as the client; its sequence, or nothing.
  std::optional<uint32_t> AwaitInquiry(uint32_t dwTimeoutMs = 2000);
  // Sends to this client from now on (a second device, or a spoofer, that saw no inquiry).
  void SetClient(const sockaddr_in& struClient) { m_struClient = struClient; }
  const sockaddr_in& Client() const { return m_struClient; }
  void SendRaw(const std::vector<uint8_t>& vecBytes, const sockaddr_in& struTo);
  void SendToClient(const std::vector<uint8_t>& vecBytes) { SendRaw(vecBytes, m_struClient); }
  // ANSWER or ANNOUNCE; |optSequence| answers an inquiry with that sequence.
  void SendInfo(uint8_t byType, const Dsco::wire::SDeviceInfo& struInfo,
                std::optional<uint32_t> optSequence = std::nullopt);
  void SendGoodbye(const std::string& strSerial);

 private:
  int m_iSocket = -1;
  uint16_t m_wPort = 0;
  sockaddr_in m_struClient{};
  uint32_t m_dwSequence = 0;
};

// A device information with every field filled.
Dsco::wire::SDeviceInfo SampleInfo(const std::string& strSerial = "TR0123456789");

}  // namespace DscoTest
