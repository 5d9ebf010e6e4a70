#pragma once
// A scripted peer on 127.0.0.1 for the SDK's network tests: every accepted connection
// runs the test's handler on a thread of its own.

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "wire/FrameCodec.h"

namespace DevNetKitTest {

using boost::asio::ip::tcp;

class CFakeServer {
 public:
  using CHandler = std::function<void(tcp::socket& socket, int iConnection)>;

  explicit CFakeServer(CHandler fnHandler);
  ~CFakeServer();

  uint16_t Port() const { return m_wPort; }

 private:
  void AcceptLoop();

  CHandler m_fnHandler;
  boost::asio::io_context m_io;
  tcp::acceptor m_acceptor;
  uint16_t m_wPort = 0;
  std::atomic<bool> m_bStopping{false};
  std::thread m_acceptThread;
  std::mutex m_mutex;
  std::vector<std::shared_ptr<tcp::socket>> m_vecSockets;
  std::vector<std::thread> m_vecHandlers;
};

// Blocking helpers for handlers. ReadFrame answers false when the peer has gone.
bool ReadFrame(tcp::socket& socket, DevNetKit::wire::SFrameHeader& struHeader,
               std::vector<uint8_t>& vecPayload);
void WriteBytes(tcp::socket& socket, const std::vector<uint8_t>& vecBytes);
void WriteAnswer(tcp::socket& socket, const DevNetKit::wire::SFrameHeader& struRequest,
                 uint32_t dwStatus, const std::vector<uint8_t>& vecPayload, uint32_t dwSession = 0);
// Reads until the peer closes (a device that never answers).
void DrainUntilClosed(tcp::socket& socket);

// A port on 127.0.0.1 that nothing listens on.
uint16_t UnusedLoopbackPort();

}  // namespace DevNetKitTest
