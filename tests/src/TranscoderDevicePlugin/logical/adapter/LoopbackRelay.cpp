/*
 * Forwards TCP connections from a loopback port the system picks to a fixed loopback target port,
 * and copies every forwarded chunk into one shared capture. One thread accepts connections. Each
 * accepted connection gets its own target connection and two pump threads, one for each direction.
 * The destructor must wake the accept thread, then shut down every socket so the pumps' blocking
 * reads return before it joins them.
 */
#include "LoopbackRelay.h"

namespace adaptertest {

using boost::asio::ip::tcp;

CLoopbackRelay::CLoopbackRelay(uint16_t wTargetPort)
    : m_acceptor(m_context, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)),
      m_wTargetPort(wTargetPort) {
  // Binding to port 0 lets the system choose a free port; it is read here, so Port() is ready once
  // construction ends.
  m_wPort = m_acceptor.local_endpoint().port();
  m_acceptThread = std::thread([this] { AcceptLoop(); });
}

CLoopbackRelay::~CLoopbackRelay() {
  m_bStopping = true;
  boost::system::error_code error;
  {
    // A blocked accept() is not woken by closing its socket: a last connection wakes it.
    tcp::socket wake(m_context);
    wake.connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), m_wPort), error);
  }
  m_acceptThread.join();
  m_acceptor.close(error);
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    for (auto& pSocket : m_vecSockets) {
      // Shutting down both sockets of every pair makes each pump's blocking read fail, so the
      // joins below return.
      pSocket->shutdown(tcp::socket::shutdown_both, error);
      pSocket->close(error);
    }
  }
  for (std::thread& thread : m_vecThreads) {
    thread.join();
  }
}

std::string CLoopbackRelay::Captured() const {
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_strCaptured;
}

void CLoopbackRelay::AcceptLoop() {
  while (!m_bStopping) {
    auto pClient = std::make_shared<tcp::socket>(m_context);
    boost::system::error_code error;
    m_acceptor.accept(*pClient, error);
    if (error || m_bStopping) {
      return;
    }
    auto pTarget = std::make_shared<tcp::socket>(m_context);
    pTarget->connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), m_wTargetPort),
                     error);
    if (error) {
      // The accepted client is released with pClient here, which closes it.
      continue;
    }
    std::lock_guard<std::mutex> guard(m_mutex);
    m_vecSockets.push_back(pClient);
    m_vecSockets.push_back(pTarget);
    m_vecThreads.emplace_back([this, pClient, pTarget] { Pump(pClient, pTarget); });
    m_vecThreads.emplace_back([this, pClient, pTarget] { Pump(pTarget, pClient); });
  }
}

void CLoopbackRelay::Pump(std::shared_ptr<tcp::socket> pFrom, std::shared_ptr<tcp::socket> pTo) {
  char buffer[4096];
  boost::system::error_code error;
  for (;;) {
    const size_t nRead = pFrom->read_some(boost::asio::buffer(buffer), error);
    if (error) {
      break;
    }
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      // Chunks from both directions share one string, appended under the lock in the order the
      // reads finish.
      m_strCaptured.append(buffer, nRead);
    }
    boost::asio::write(*pTo, boost::asio::buffer(buffer, nRead), error);
    if (error) {
      break;
    }
  }
  // Half-closing passes end of stream on, while the opposite pump keeps running.
  pTo->shutdown(tcp::socket::shutdown_send, error);
}

}  // namespace adaptertest
