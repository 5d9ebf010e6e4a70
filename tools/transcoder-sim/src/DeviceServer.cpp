/*
 * Runs one device's listening socket. It accepts TCP connections, wraps each in a
 * CDeviceConnection and keeps weak references so all can be closed together. It also owns the
 * session table: each session holds a key and weak references to its alarm channels, and alarm
 * pushes fan out to every live channel of every session. Listening can be stopped, restarted on
 * the last port, or moved. A generation counter makes callbacks from an earlier listener do
 * nothing.
 */
#include "DeviceServer.h"

#include <algorithm>

#include "DeviceConnection.h"
#include "Listener.h"

namespace transim {

namespace {
// Cap on the session table; CreateSession returns null once 64 sessions exist.
constexpr size_t kMaxSessions = 64;
}

CDeviceServer::CDeviceServer(boost::asio::io_context& io, CDeviceModel& model,
                             boost::asio::ip::address bindAddress)
    : m_io(io), m_model(model), m_bindAddress(std::move(bindAddress)), m_acceptor(io) {}

bool CDeviceServer::StartListening(uint16_t wPort, std::string& strError) {
  boost::system::error_code error = OpenListener(m_acceptor, m_bindAddress, wPort);
  if (error) {
    strError = "device " + std::to_string(m_model.Index()) + ": cannot listen on port " +
               std::to_string(wPort) + ": " + error.message();
    return false;
  }
  // Stores the port actually bound, so a request for port 0 keeps the system-chosen port for
  // RestartListening.
  m_wPort = m_acceptor.local_endpoint(error).port();
  // Bumping the generation before Accept makes an accept still pending from a previous listener
  // return without re-arming.
  ++m_dwAcceptGeneration;
  Accept();
  return true;
}

bool CDeviceServer::RestartListening(std::string& strError) {
  // Already listening: nothing changes and no second accept loop starts.
  if (IsListening()) {
    return true;
  }
  return StartListening(m_wPort, strError);
}

bool CDeviceServer::MoveListener(const boost::asio::ip::address& newAddress, uint16_t wPort,
                                 std::string& strError) {
  // Same address, same port and a live listener: nothing is touched and connections stay open.
  if (newAddress == m_bindAddress && wPort == m_wPort && IsListening()) {
    return true;
  }
  // The new listener is opened before the old one is closed. On failure the device keeps listening
  // where it was, and strError holds the reason.
  boost::asio::ip::tcp::acceptor next(m_io);
  const boost::system::error_code error = OpenListener(next, newAddress, wPort);
  if (error) {
    strError = error.message();
    return false;
  }
  // Moving also drops every connection accepted by the old listener.
  StopListening();
  m_acceptor = std::move(next);
  m_bindAddress = newAddress;
  m_wPort = wPort;
  ++m_dwAcceptGeneration;
  Accept();
  return true;
}

void CDeviceServer::StopListening() {
  boost::system::error_code ignored;
  m_acceptor.close(ignored);
  CloseAllConnections();
}

void CDeviceServer::Accept() {
  // Each accept captures the generation it was started under, so its callback can tell whether its
  // listener is still the current one.
  const uint32_t dwGeneration = m_dwAcceptGeneration;
  m_acceptor.async_accept([this, dwGeneration](const boost::system::error_code& error,
                                               boost::asio::ip::tcp::socket socket) {
    if (dwGeneration != m_dwAcceptGeneration || !m_acceptor.is_open()) {
      return;  // the listener was stopped (and maybe started again) meanwhile
    }
    if (!error) {
      // An answer goes out in more than one write (header, payload): without this, Nagle's
      // algorithm holds the second write until the client's delayed acknowledgement.
      boost::system::error_code ignored;
      socket.set_option(boost::asio::ip::tcp::no_delay(true), ignored);
      ++m_model.Counters().ullConnections;
      auto pConnection = std::make_shared<CDeviceConnection>(std::move(socket), *this);
      // Pruning expired entries on each accept keeps the list from growing with finished
      // connections.
      m_vecConnections.erase(
          std::remove_if(m_vecConnections.begin(), m_vecConnections.end(),
                         [](const std::weak_ptr<CDeviceConnection>& p) { return p.expired(); }),
          m_vecConnections.end());
      m_vecConnections.push_back(pConnection);
      pConnection->Start();
    }
    // Re-arms after a failed accept as well, so one error does not end listening.
    Accept();
  });
}

SSession* CDeviceServer::CreateSession(const Digest& key) {
  if (m_mapSessions.size() >= kMaxSessions) {
    return nullptr;
  }
  uint32_t dwId = 0;
  // Draws random IDs until one is nonzero and unused, so 0 never names a session. If RandomBytes
  // fails, the result is null.
  while (dwId == 0 || m_mapSessions.count(dwId) != 0) {
    uint8_t byRandom[4] = {};
    if (!RandomBytes(byRandom, sizeof(byRandom))) {
      return nullptr;
    }
    dwId = ReadU32(byRandom);
  }
  SSession& session = m_mapSessions[dwId];
  session.dwId = dwId;
  session.key = key;
  return &session;
}

SSession* CDeviceServer::FindSession(uint32_t dwId) {
  const auto it = m_mapSessions.find(dwId);
  return it != m_mapSessions.end() ? &it->second : nullptr;
}

void CDeviceServer::EndSession(uint32_t dwId) {
  const auto it = m_mapSessions.find(dwId);
  if (it == m_mapSessions.end()) {
    return;
  }
  // Closing a channel removes it from the session, so walk a copy.
  const std::vector<std::weak_ptr<CDeviceConnection>> vecChannels = it->second.vecAlarmChannels;
  for (const auto& pWeak : vecChannels) {
    if (auto pChannel = pWeak.lock()) {
      pChannel->Close();
    }
  }
  // The session is erased only after its channels closed, so their removal from it still finds the
  // session.
  m_mapSessions.erase(dwId);
}

void CDeviceServer::RemoveAlarmChannel(uint32_t dwSession, const CDeviceConnection* pChannel) {
  SSession* pSession = FindSession(dwSession);
  if (pSession == nullptr) {
    return;
  }
  auto& vecChannels = pSession->vecAlarmChannels;
  // Removes this channel and any whose connection is gone; an unknown session is ignored.
  vecChannels.erase(std::remove_if(vecChannels.begin(), vecChannels.end(),
                                   [pChannel](const std::weak_ptr<CDeviceConnection>& pWeak) {
                                     auto pLocked = pWeak.lock();
                                     return !pLocked || pLocked.get() == pChannel;
                                   }),
                    vecChannels.end());
}

size_t CDeviceServer::PushAlarm(uint32_t dwInput, uint32_t dwState) {
  // Counts the live channels handed the event; expired references are skipped, not removed.
  size_t nReached = 0;
  if (m_model.Faults().bSilent) {
    return nReached;  // a silent device pushes nothing either
  }
  for (auto& [dwId, session] : m_mapSessions) {
    for (const auto& pWeak : session.vecAlarmChannels) {
      if (auto pChannel = pWeak.lock()) {
        pChannel->PushAlarmEvent(dwInput, dwState);
        ++nReached;
      }
    }
  }
  return nReached;
}

void CDeviceServer::CloseAllConnections() {
  const auto vecConnections = m_vecConnections;
  for (const auto& pWeak : vecConnections) {
    // Only connections still alive are closed; the list is then emptied, so later accepts start
    // afresh.
    if (auto pConnection = pWeak.lock()) {
      pConnection->Close();
    }
  }
  m_vecConnections.clear();
}

}  // namespace transim
