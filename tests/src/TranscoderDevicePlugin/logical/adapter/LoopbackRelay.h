#pragma once
// A TCP relay on loopback that forwards one or more connections to a target port and keeps
// every byte it forwarded in both directions, so a test can inspect what crossed the wire.

#include <atomic>
#include <boost/asio.hpp>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace adaptertest {

class CLoopbackRelay {
 public:
  explicit CLoopbackRelay(uint16_t wTargetPort);
  ~CLoopbackRelay();

  uint16_t Port() const { return m_wPort; }
  // Everything forwarded so far, both directions appended in arrival order.
  std::string Captured() const;

 private:
  void AcceptLoop();
  void Pump(std::shared_ptr<boost::asio::ip::tcp::socket> pFrom,
            std::shared_ptr<boost::asio::ip::tcp::socket> pTo);

  boost::asio::io_context m_context;
  boost::asio::ip::tcp::acceptor m_acceptor;
  uint16_t m_wTargetPort;
  uint16_t m_wPort = 0;
  std::atomic<bool> m_bStopping{false};
  mutable std::mutex m_mutex;
  std::string m_strCaptured;
  std::vector<std::shared_ptr<boost::asio::ip::tcp::socket>> m_vecSockets;
  std::vector<std::thread> m_vecThreads;
  std::thread m_acceptThread;
};

}  // namespace adaptertest
