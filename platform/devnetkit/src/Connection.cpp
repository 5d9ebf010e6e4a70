/*
 * Implements blocking TCP operations for the device protocol on top of asynchronous Boost.Asio
 * calls. Each operation starts one async step whose handler writes into the caller's locals.
 * RunUntil then drives the private io_context on the calling thread until that handler sets bDone
 * or the deadline passes. Connect opens the socket and resets the sequence counter to 1; SendOnly
 * and Exchange stamp each request with the next number and pass the frame to WriteAll, and
 * Exchange then reads the answer with ReadFrame. A failed or timed-out step closes the socket, so
 * later calls find IsOpen() false.
 */
#include "Connection.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include "DevNetKit/DevNetKit.h"

namespace DevNetKit {

namespace asio = boost::asio;
using asio::ip::tcp;

CConnection::CConnection() : m_socket(m_io) {}

CConnection::~CConnection() { Close(); }

// Uses the error_code overload, so closing an already closed socket does not throw; the destructor
// and every failure path rely on that.
void CConnection::Close() {
  boost::system::error_code ec;
  m_socket.close(ec);
}

// Non-blocking mode is switched on only for this one peek. A clean peek (data waiting) or
// would_block/try_again (nothing yet) mean the peer is still there. Any other error, end of file
// included, means it is gone, and so does failing to switch the mode.
bool CConnection::PeerHasClosed() {
  boost::system::error_code ec;
  m_socket.non_blocking(true, ec);
  if (ec) return true;
  uint8_t byPeek = 0;
  m_socket.receive(asio::buffer(&byPeek, 1), tcp::socket::message_peek, ec);
  boost::system::error_code ecRestore;
  m_socket.non_blocking(false, ecRestore);
  return ec && ec != asio::error::would_block && ec != asio::error::try_again;
}

bool CConnection::RunUntil(CClock::time_point deadline, const bool& bDone) {
  // restart() is needed because an earlier run may have left the io_context stopped. Each wait
  // gets only the time that remains: if the deadline is 800 ms away and a handler fires after 300
  // ms, the next wait is at most 500 ms.
  m_io.restart();
  while (!bDone) {
    const auto now = CClock::now();
    if (now >= deadline) break;
    m_io.run_one_for(deadline - now);
  }
  // bDone is checked again here because the handler may have completed in the same wait that
  // reached the deadline.
  if (bDone) return true;
  Close();
  m_io.restart();
  m_io.run();  // the aborted handlers still refer to the caller's locals
  return false;
}

// A single deadline covers both name resolution and connecting. For example, with 3000 ms, a
// resolve that takes 1200 ms leaves 1800 ms for the connect.
uint32_t CConnection::Connect(const std::string& strAddress, uint16_t wPort,
                              std::chrono::milliseconds timeout) {
  const auto deadline = CClock::now() + timeout;
  // Dropping any earlier socket first makes a second Connect start from a closed state.
  Close();
  boost::system::error_code ecResult;
  bool bDone = false;
  tcp::resolver resolver(m_io);
  std::vector<tcp::endpoint> vecEndpoints;
  boost::system::error_code ecAddress;
  const auto address = asio::ip::make_address(strAddress, ecAddress);
  // A numeric address skips the resolver entirely.
  if (!ecAddress) {
    vecEndpoints.emplace_back(address, wPort);
  } else {
    resolver.async_resolve(strAddress, std::to_string(wPort),
                           [&](const boost::system::error_code& ec, tcp::resolver::results_type r) {
                             ecResult = ec;
                             for (const auto& entry : r) vecEndpoints.push_back(entry.endpoint());
                             bDone = true;
                           });
    if (!RunUntil(deadline, bDone)) {
      resolver.cancel();
      return DNK_NETWORK_FAIL_CONNECT;
    }
    // A resolve that succeeds but yields no endpoints is still a failed connect.
    if (ecResult || vecEndpoints.empty()) return DNK_NETWORK_FAIL_CONNECT;
  }
  bDone = false;
  // async_connect tries the endpoints in order until one accepts.
  asio::async_connect(m_socket, vecEndpoints,
                      [&](const boost::system::error_code& ec, const tcp::endpoint&) {
                        ecResult = ec;
                        bDone = true;
                      });
  if (!RunUntil(deadline, bDone) || ecResult) {
    Close();
    return DNK_NETWORK_FAIL_CONNECT;
  }
  boost::system::error_code ecOption;
  // A failure to set the option is ignored; small protocol frames are simply not delayed when it
  // succeeds.
  m_socket.set_option(tcp::no_delay(true), ecOption);
  // Every new connection numbers its requests from 1 again.
  m_dwNextSequence = 1;
  return DNK_NOERROR;
}

uint32_t CConnection::WriteAll(const std::vector<uint8_t>& vecFrame, CClock::time_point deadline) {
  boost::system::error_code ecResult;
  bool bDone = false;
  asio::async_write(m_socket, asio::buffer(vecFrame),
                    [&](const boost::system::error_code& ec, size_t) {
                      ecResult = ec;
                      bDone = true;
                    });
  // Both a write error and a time-out close the socket, so a partly written frame is never
  // followed by another.
  if (!RunUntil(deadline, bDone) || ecResult) {
    Close();
    return DNK_NETWORK_SEND_ERROR;
  }
  return DNK_NOERROR;
}

uint32_t CConnection::ReadFrame(wire::SFrameHeader& struHeader, std::vector<uint8_t>& vecPayload,
                                CClock::time_point deadline) {
  std::array<uint8_t, wire::kHeaderSize> arrHeader{};
  boost::system::error_code ecResult;
  size_t nRead = 0;
  bool bDone = false;
  auto onRead = [&](const boost::system::error_code& ec, size_t n) {
    ecResult = ec;
    nRead = n;
    bDone = true;
  };
  asio::async_read(m_socket, asio::buffer(arrHeader), onRead);
  // On time-out, RunUntil has already closed the socket.
  if (!RunUntil(deadline, bDone)) return DNK_NETWORK_RECV_TIMEOUT;
  if (ecResult) {
    Close();
    // A clean end between two messages is a closed connection; inside a header it is a
    // short read.
    return nRead == 0 ? DNK_NETWORK_CLOSED : DNK_PROTOCOL_ERROR;
  }
  const uint32_t dwError =
      wire::DecodeFrameHeader(wire::SByteSpan{arrHeader.data(), arrHeader.size()}, struHeader);
  if (dwError != DNK_NOERROR) {
    Close();
    return dwError;
  }
  // The payload buffer is sized from the decoded header; a zero length returns at once with an
  // empty vector.
  vecPayload.assign(struHeader.dwPayloadLength, 0);
  if (vecPayload.empty()) return DNK_NOERROR;
  bDone = false;
  // The same handler and the same deadline serve both reads, so header and payload share one time
  // budget.
  asio::async_read(m_socket, asio::buffer(vecPayload), onRead);
  if (!RunUntil(deadline, bDone)) return DNK_NETWORK_RECV_TIMEOUT;
  if (ecResult) {
    Close();
    // Any failure once the header has arrived, end of file included, leaves a truncated frame and
    // counts as a protocol error.
    return DNK_PROTOCOL_ERROR;
  }
  return DNK_NOERROR;
}

uint32_t CConnection::SendOnly(uint16_t wCommand, uint32_t dwSession,
                               const std::vector<uint8_t>& vecPayload,
                               std::chrono::milliseconds timeout) {
  if (!IsOpen()) return DNK_NETWORK_CLOSED;
  wire::SFrameHeader struRequest;
  struRequest.wCommand = wCommand;
  // The sequence number is used up even if the write then fails.
  struRequest.dwSequence = m_dwNextSequence++;
  struRequest.dwSession = dwSession;
  return WriteAll(wire::EncodeFrame(struRequest, vecPayload), CClock::now() + timeout);
}

uint32_t CConnection::Exchange(uint16_t wCommand, uint32_t dwSession,
                               const std::vector<uint8_t>& vecPayload,
                               std::vector<uint8_t>& vecAnswerPayload,
                               std::chrono::milliseconds timeout,
                               wire::SFrameHeader* pAnswerHeader) {
  if (!IsOpen()) return DNK_NETWORK_CLOSED;
  // One deadline spans the write and the read. With 5000 ms and a 100 ms write, the answer has
  // 4900 ms left.
  const auto deadline = CClock::now() + timeout;
  wire::SFrameHeader struRequest;
  struRequest.wCommand = wCommand;
  struRequest.dwSequence = m_dwNextSequence++;
  struRequest.dwSession = dwSession;
  uint32_t dwError = WriteAll(wire::EncodeFrame(struRequest, vecPayload), deadline);
  if (dwError != DNK_NOERROR) return dwError;
  wire::SFrameHeader struAnswer;
  dwError = ReadFrame(struAnswer, vecAnswerPayload, deadline);
  if (dwError != DNK_NOERROR) return dwError;
  // The header is copied before it is checked, so the caller also sees the header of an answer
  // that carries an error status.
  if (pAnswerHeader != nullptr) *pAnswerHeader = struAnswer;
  dwError = wire::CheckAnswerHeader(struAnswer, wCommand, struRequest.dwSequence);
  // Only a protocol error closes the connection; a device status code leaves it usable for the
  // next request.
  if (dwError == DNK_PROTOCOL_ERROR) Close();
  return dwError;
}

}  // namespace DevNetKit
