/*
 * A loopback UDP peer that a test drives one step at a time. The constructor binds to port 0 and
 * reads back the port the system chose. Receive waits with poll and reads one datagram.
 * AwaitInquiry keeps receiving until it gets an inquiry and records its sender as the client. The
 * send calls encode through the wire codec and go to that client, with sequence numbers from a
 * counter of their own unless the caller passes one.
 */
#include "FakeDscoDevice.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "wire/DatagramCodec.h"

namespace DscoTest {

using namespace Dsco::wire;

CFakeDevice::CFakeDevice() {
  m_iSocket = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in struAddress{};
  struAddress.sin_family = AF_INET;
  // The port is left at zero so the system picks a free one, and getsockname below is the only way
  // to learn which.
  struAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(m_iSocket, reinterpret_cast<sockaddr*>(&struAddress), sizeof(struAddress));
  socklen_t nLength = sizeof(struAddress);
  getsockname(m_iSocket, reinterpret_cast<sockaddr*>(&struAddress), &nLength);
  m_wPort = ntohs(struAddress.sin_port);
}

CFakeDevice::~CFakeDevice() { close(m_iSocket); }

std::string CFakeDevice::Target() const { return "127.0.0.1:" + std::to_string(m_wPort); }

std::optional<SReceived> CFakeDevice::Receive(uint32_t dwTimeoutMs) {
  pollfd struPoll{m_iSocket, POLLIN, 0};
  // poll gives 0 on timeout and -1 on error; anything other than 1 means no datagram is ready.
  if (poll(&struPoll, 1, static_cast<int>(dwTimeoutMs)) != 1) return std::nullopt;
  SReceived struOut;
  // 65536 bytes is more than any UDP payload, so no datagram is cut short; the buffer is then
  // trimmed to the real size.
  struOut.vecBytes.resize(65536);
  socklen_t nLength = sizeof(struOut.struFrom);
  const ssize_t nSize = recvfrom(m_iSocket, struOut.vecBytes.data(), struOut.vecBytes.size(), 0,
                                 reinterpret_cast<sockaddr*>(&struOut.struFrom), &nLength);
  if (nSize < 0) return std::nullopt;
  struOut.vecBytes.resize(static_cast<size_t>(nSize));
  return struOut;
}

std::optional<uint32_t> CFakeDevice::AwaitInquiry(uint32_t dwTimeoutMs) {
  // Each Receive gets the full timeout again, so stray datagrams can stretch the total wait past
  // dwTimeoutMs.
  while (auto optReceived = Receive(dwTimeoutMs)) {
    SDatagram struDatagram;
    if (DecodeDatagram({optReceived->vecBytes.data(), optReceived->vecBytes.size()},
                       struDatagram) &&
        struDatagram.struHeader.byType == kInquiry) {
      m_struClient = optReceived->struFrom;
      return struDatagram.struHeader.dwSequence;
    }
  }
  return std::nullopt;
}

void CFakeDevice::SendRaw(const std::vector<uint8_t>& vecBytes, const sockaddr_in& struTo) {
  sendto(m_iSocket, vecBytes.data(), vecBytes.size(), 0, reinterpret_cast<const sockaddr*>(&struTo),
         sizeof(struTo));
}

void CFakeDevice::SendInfo(uint8_t byType, const SDeviceInfo& struInfo,
                           std::optional<uint32_t> optSequence) {
  std::vector<uint8_t> vecPayload;
  EncodeDeviceInfo(struInfo, vecPayload);
  // A given sequence leaves the counter alone; otherwise it is pre-incremented, so the first
  // sequence the device picks itself is 1.
  SendToClient(EncodeDatagram(byType, optSequence ? *optSequence : ++m_dwSequence, 0, vecPayload));
}

void CFakeDevice::SendGoodbye(const std::string& strSerial) {
  std::vector<uint8_t> vecPayload;
  EncodeGoodbye(strSerial, vecPayload);
  SendToClient(EncodeDatagram(kGoodbye, ++m_dwSequence, 0, vecPayload));
}

SDeviceInfo SampleInfo(const std::string& strSerial) {
  SDeviceInfo struInfo;
  struInfo.dwDeviceClass = 0x60003;
  struInfo.wPort = 8000;
  struInfo.byGatewayFlag = 1;
  struInfo.strSerial = strSerial;
  struInfo.strMac = "02-00-00-00-00-01";
  struInfo.strAddress = "127.0.0.10";
  struInfo.strMask = "255.255.255.0";
  struInfo.strGateway = "127.0.0.1";
  struInfo.strSoftwareVersion = "V1.2.0 build 240101";
  struInfo.strHardwareVersion = "HW-2";
  struInfo.strName = "Transcoder A";
  struInfo.strDescription = "DS-TRANS-16";
  return struInfo;
}

}  // namespace DscoTest
