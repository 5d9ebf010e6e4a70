/*
 * Runs a TCP service that answers one resolve query per connection. CIPServer accepts in a loop
 * that re-arms itself and hands each socket to a CResolveConnection. That connection reads and
 * checks a header, reads the payload, gets its answer from CIPServer::Resolve, writes one reply
 * and closes. Each connection stays alive through shared_ptr copies held by its pending handlers,
 * and all of them update the server's counters.
 */
#include "IPServer.h"

#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <memory>

#include "DeviceServer.h"
#include "Frame.h"
#include "Listener.h"

namespace transim {

namespace {

constexpr uint32_t kMaxLookupText = 64;
// The bound is a 4-byte length plus up to 64 serial bytes, then a 4-byte length plus up to 64 name
// bytes, so 136 bytes at most.
constexpr uint32_t kMaxResolvePayload = 4 + kMaxLookupText + 4 + kMaxLookupText;

// One query: read the request, answer, close.
class CResolveConnection : public std::enable_shared_from_this<CResolveConnection> {
 public:
  CResolveConnection(boost::asio::ip::tcp::socket socket, CIPServer& server)
      : m_socket(std::move(socket)), m_server(server) {}

  // Must be called on an object owned by a shared_ptr. After a read error no handler holds the
  // object, so it and its socket are destroyed.
  void Start() {
    boost::asio::async_read(
        m_socket, boost::asio::buffer(m_arrHeader),
        [pSelf = shared_from_this()](const boost::system::error_code& error, size_t) {
          if (!error) {
            pSelf->OnHeader();
          }
        });
  }

 private:
  void OnHeader() {
    if (DecodeHeader(m_arrHeader.data(), m_header) != EHeaderCheck::Ok) {
      ++m_server.Counters().ullBadRequests;
      return;  // protocol error: the socket closes with this object
    }
    // A wrong command or an over-long payload is answered from the header alone. A wrong command
    // takes precedence and gets kNotSupported even when the length is also too large.
    if (m_header.wCommand != Command::kResolve || m_header.dwPayloadLength > kMaxResolvePayload) {
      ++m_server.Counters().ullBadRequests;
      // The request is not read to its end, so say so and close.
      Reply(
          m_header.wCommand != Command::kResolve ? Status::kNotSupported : Status::kParameterError,
          {});
      return;
    }
    // The buffer is sized from the checked header length, so the read completes only after exactly
    // that many payload bytes have arrived.
    m_vecPayload.assign(m_header.dwPayloadLength, 0);
    boost::asio::async_read(
        m_socket, boost::asio::buffer(m_vecPayload),
        [pSelf = shared_from_this()](const boost::system::error_code& error, size_t) {
          if (!error) {
            Bytes vecAnswer;
            const uint32_t dwStatus = pSelf->m_server.Resolve(pSelf->m_vecPayload, vecAnswer);
            pSelf->Reply(dwStatus, vecAnswer);
          }
        });
  }

  void Reply(uint32_t dwStatus, const Bytes& vecPayload) {
    // The reply echoes the request's sequence with the answer bit set and session 0. m_vecAnswer
    // is a member so the buffer outlives the asynchronous write.
    m_vecAnswer = EncodeFrame(static_cast<uint16_t>(m_header.wCommand | kAnswerBit),
                              m_header.dwSequence, 0, dwStatus, vecPayload);
    boost::asio::async_write(
        m_socket, boost::asio::buffer(m_vecAnswer),
        [pSelf = shared_from_this()](const boost::system::error_code&, size_t) {
          // The socket is closed whether or not the write succeeded, so a connection carries only
          // one query.
          boost::system::error_code ignored;
          pSelf->m_socket.shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
          pSelf->m_socket.close(ignored);
        });
  }

  boost::asio::ip::tcp::socket m_socket;
  CIPServer& m_server;
  std::array<uint8_t, kHeaderSize> m_arrHeader{};
  SFrameHeader m_header;
  Bytes m_vecPayload;
  Bytes m_vecAnswer;
};

// The address a client can reach: a wildcard bind is answered with the loopback address.
std::string ReachableAddress(const boost::asio::ip::address& bindAddress) {
  if (bindAddress.is_unspecified()) {
    return bindAddress.is_v6() ? "::1" : "127.0.0.1";
  }
  return bindAddress.to_string();
}

}  // namespace

// The device pointers are not owned and must outlive this server.
CIPServer::CIPServer(boost::asio::io_context& io, boost::asio::ip::address bindAddress,
                     std::vector<CDeviceServer*> vecDevices)
    : m_io(io),
      m_bindAddress(std::move(bindAddress)),
      m_acceptor(io),
      m_vecDevices(std::move(vecDevices)) {}

bool CIPServer::StartListening(uint16_t wPort, std::string& strError) {
  boost::system::error_code error = OpenListener(m_acceptor, m_bindAddress, wPort);
  if (error) {
    strError = "IP server: cannot listen on port " + std::to_string(wPort) + ": " + error.message();
    return false;
  }
  // Reading the bound port back gives the real port when wPort was 0 and the system chose one.
  m_wPort = m_acceptor.local_endpoint(error).port();
  Accept();
  return true;
}

void CIPServer::StopListening() {
  boost::system::error_code ignored;
  m_acceptor.close(ignored);
}

void CIPServer::Accept() {
  m_acceptor.async_accept(
      [this](const boost::system::error_code& error, boost::asio::ip::tcp::socket socket) {
        // StopListening closes the acceptor, which completes the pending accept; this check then
        // ends the loop instead of re-arming it.
        if (!m_acceptor.is_open()) {
          return;
        }
        if (!error) {
          std::make_shared<CResolveConnection>(std::move(socket), *this)->Start();
        }
        // The accept is re-armed after a failed accept too, so one error does not stop the
        // service.
        Accept();
      });
}

// The payload is a 32-bit serial length, the serial bytes, a 32-bit name length, the name bytes,
// and nothing after them. Each length is at most 64 and at least one must be non-zero. When both
// are given, the serial is used.
uint32_t CIPServer::Resolve(const Bytes& vecRequest, Bytes& vecAnswer) {
  ++m_counters.ullQueries;
  CPayloadReader reader(vecRequest.data(), vecRequest.size());
  uint32_t dwSerialLength = 0;
  uint32_t dwNameLength = 0;
  const uint8_t* pSerial = nullptr;
  const uint8_t* pName = nullptr;
  if (!reader.U32(dwSerialLength) || dwSerialLength > kMaxLookupText ||
      !reader.Take(dwSerialLength, pSerial) || !reader.U32(dwNameLength) ||
      dwNameLength > kMaxLookupText || !reader.Take(dwNameLength, pName) ||
      reader.Remaining() != 0 || (dwSerialLength == 0 && dwNameLength == 0)) {
    ++m_counters.ullBadRequests;
    return Status::kParameterError;
  }
  const bool bBySerial = dwSerialLength > 0;
  const std::string strKey = bBySerial ? std::string(pSerial, pSerial + dwSerialLength)
                                       : std::string(pName, pName + dwNameLength);
  ++(bBySerial ? m_counters.ullBySerial : m_counters.ullByName);
  // Devices are searched in list order and the first match wins. A device matches only if it has
  // enabled resolving by that kind of key.
  for (CDeviceServer* pDevice : m_vecDevices) {
    const SDeviceSettings& settings = pDevice->Model().Settings();
    const bool bMatch = bBySerial ? settings.bIpServerBySerial && settings.strSerial == strKey
                                  : settings.bIpServerByName && settings.strName == strKey;
    if (!bMatch) {
      continue;
    }
    ++m_counters.ullFound;
    const std::string strAddress = ReachableAddress(pDevice->BindAddress());
    // The answer is a 32-bit address length, the address text, the device's port, then a 16-bit
    // zero.
    AppendU32(vecAnswer, static_cast<uint32_t>(strAddress.size()));
    vecAnswer.insert(vecAnswer.end(), strAddress.begin(), strAddress.end());
    AppendU16(vecAnswer, pDevice->Port());
    AppendU16(vecAnswer, 0);
    return Status::kOk;
  }
  ++m_counters.ullNotFound;
  return Status::kIPServerNotFound;
}

}  // namespace transim
