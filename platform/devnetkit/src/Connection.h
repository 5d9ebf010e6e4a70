#pragma once
// One TCP connection of the device protocol with bounded blocking operations. The
// connection owns its io_context; every operation runs it on the calling thread until the
// operation completes or its deadline passes. Not thread-safe: its owner serialises calls.
// Any transport or framing failure closes the connection for good.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "wire/FrameCodec.h"

namespace DevNetKit {

class CConnection {
 public:
  using CClock = std::chrono::steady_clock;

  CConnection();
  ~CConnection();
  CConnection(const CConnection&) = delete;
  CConnection& operator=(const CConnection&) = delete;

  // DNK_NOERROR or DNK_NETWORK_FAIL_CONNECT. The address is numeric or a host name.
  uint32_t Connect(const std::string& strAddress, uint16_t wPort,
                   std::chrono::milliseconds timeout);

  // Sends one request and reads its answer. Answers DNK_NOERROR, the answer's non-zero
  // status (connection kept), or a transport/protocol error (connection closed).
  uint32_t Exchange(uint16_t wCommand, uint32_t dwSession, const std::vector<uint8_t>& vecPayload,
                    std::vector<uint8_t>& vecAnswerPayload, std::chrono::milliseconds timeout,
                    wire::SFrameHeader* pAnswerHeader = nullptr);

  // Sends one message that has no answer.
  uint32_t SendOnly(uint16_t wCommand, uint32_t dwSession, const std::vector<uint8_t>& vecPayload,
                    std::chrono::milliseconds timeout);

  // Reads one whole frame before the deadline; closes the connection on failure.
  uint32_t ReadFrame(wire::SFrameHeader& struHeader, std::vector<uint8_t>& vecPayload,
                     CClock::time_point deadline);

  bool IsOpen() const { return m_socket.is_open(); }
  // Without waiting: true when the peer has closed or reset the connection. Bytes that
  // arrived unasked are left for the next read.
  bool PeerHasClosed();
  void Close();

  boost::asio::io_context& IoContext() { return m_io; }
  boost::asio::ip::tcp::socket& Socket() { return m_socket; }

 private:
  // Runs the io_context until bDone or the deadline; on time-out closes the socket, lets
  // the aborted handlers finish and answers false.
  bool RunUntil(CClock::time_point deadline, const bool& bDone);
  uint32_t WriteAll(const std::vector<uint8_t>& vecFrame, CClock::time_point deadline);

  boost::asio::io_context m_io;
  boost::asio::ip::tcp::socket m_socket;
  uint32_t m_dwNextSequence = 1;
};

}  // namespace DevNetKit
