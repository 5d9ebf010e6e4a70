/*
 * Listens on a loopback port chosen by the system. An accept thread gives each connection, with
 * its index counted from 0, to the test's handler on a thread of its own, and shuts the socket
 * down when the handler returns. The destructor sets the stop flag, wakes the blocking accept with
 * a throwaway connection and joins the accept thread. It then shuts down every accepted socket, so
 * handlers blocked in reads return, and joins them. The free functions are blocking frame helpers
 * for handlers.
 */
#include "FakeServer.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

namespace DevNetKitTest {

namespace asio = boost::asio;
using namespace DevNetKit::wire;

CFakeServer::CFakeServer(CHandler fnHandler)
    : m_fnHandler(std::move(fnHandler)),
      m_acceptor(m_io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
  // The bound port is known before the accept thread starts, so Port() is valid as soon as the
  // constructor returns.
  m_wPort = m_acceptor.local_endpoint().port();
  m_acceptThread = std::thread([this] { AcceptLoop(); });
}

CFakeServer::~CFakeServer() {
  // This must be set before the wake connection, or AcceptLoop would treat that connection as a
  // real one and start a handler for it.
  m_bStopping = true;
  {
    // Wake the blocking accept with a connection of our own.
    asio::io_context io;
    tcp::socket wake(io);
    boost::system::error_code ec;
    wake.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), m_wPort), ec);
  }
  m_acceptThread.join();
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Runs under m_mutex because handler threads shut down their own sockets under the same lock.
    // Shutting down makes any read a handler is blocked in return an error.
    for (auto& spSocket : m_vecSockets) {
      boost::system::error_code ec;
      spSocket->shutdown(tcp::socket::shutdown_both, ec);
    }
  }
  // The accept thread has been joined, so m_vecHandlers can no longer grow.
  for (auto& thread : m_vecHandlers) thread.join();
}

void CFakeServer::AcceptLoop() {
  for (int iConnection = 0;; ++iConnection) {
    auto spSocket = std::make_shared<tcp::socket>(m_io);
    boost::system::error_code ec;
    m_acceptor.accept(*spSocket, ec);
    // On stop, the wake connection's socket is dropped with spSocket.
    if (ec || m_bStopping) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecSockets.push_back(spSocket);
    // The lambda's copy of spSocket keeps the socket alive while the handler runs, and
    // m_vecSockets keeps it reachable for the destructor.
    m_vecHandlers.emplace_back([this, spSocket, iConnection] {
      m_fnHandler(*spSocket, iConnection);
      // The handler is done: the peer sees the connection end.
      std::lock_guard<std::mutex> lockSocket(m_mutex);
      boost::system::error_code ecShutdown;
      spSocket->shutdown(tcp::socket::shutdown_both, ecShutdown);
    });
  }
}

// Reads exactly one header, decodes it, then reads exactly the announced payload. Any short read,
// end of stream or non-zero decode result gives false. A zero-length payload needs no bytes.
bool ReadFrame(tcp::socket& socket, SFrameHeader& struHeader, std::vector<uint8_t>& vecPayload) {
  std::array<uint8_t, kHeaderSize> arrHeader{};
  boost::system::error_code ec;
  asio::read(socket, asio::buffer(arrHeader), ec);
  if (ec) return false;
  if (DecodeFrameHeader(SByteSpan{arrHeader.data(), arrHeader.size()}, struHeader) != 0)
    return false;
  vecPayload.assign(struHeader.dwPayloadLength, 0);
  asio::read(socket, asio::buffer(vecPayload), ec);
  return !ec;
}

void WriteBytes(tcp::socket& socket, const std::vector<uint8_t>& vecBytes) {
  boost::system::error_code ec;
  // Write errors are ignored. A handler learns the peer has gone from its next ReadFrame.
  asio::write(socket, asio::buffer(vecBytes), ec);
}

void WriteAnswer(tcp::socket& socket, const SFrameHeader& struRequest, uint32_t dwStatus,
                 const std::vector<uint8_t>& vecPayload, uint32_t dwSession) {
  SFrameHeader struAnswer;
  // The answer carries the request's command with kAnswerBit set and the same sequence, which is
  // what CheckAnswerHeader demands.
  struAnswer.wCommand = static_cast<uint16_t>(struRequest.wCommand | kAnswerBit);
  struAnswer.dwSequence = struRequest.dwSequence;
  struAnswer.dwSession = dwSession;
  struAnswer.dwStatus = dwStatus;
  WriteBytes(socket, EncodeFrame(struAnswer, vecPayload));
}

void DrainUntilClosed(tcp::socket& socket) {
  uint8_t arrBuffer[256];
  boost::system::error_code ec;
  while (!ec) socket.read_some(asio::buffer(arrBuffer), ec);
}

uint16_t UnusedLoopbackPort() {
  asio::io_context io;
  tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
  return acceptor.local_endpoint().port();  // closed again when the acceptor goes
}

}  // namespace DevNetKitTest
