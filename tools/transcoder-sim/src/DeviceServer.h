#pragma once
// The SDK port of one device: its listener, its login sessions and their alarm channels.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Crypto.h"
#include "DeviceModel.h"

namespace transim {

class CDeviceConnection;

struct SSession {
  uint32_t dwId = 0;
  Digest key{};
  std::vector<std::weak_ptr<CDeviceConnection>> vecAlarmChannels;
};

class CDeviceServer {
 public:
  CDeviceServer(boost::asio::io_context& io, CDeviceModel& model,
                boost::asio::ip::address bindAddress);

  // The first call chooses the port (0: the system's choice); later starts reuse it.
  bool StartListening(uint16_t wPort, std::string& strError);
  bool RestartListening(std::string& strError);
  // Closes the listener and every connection: the device is gone from the network.
  void StopListening();
  bool IsListening() const { return m_acceptor.is_open(); }
  uint16_t Port() const { return m_wPort; }
  const boost::asio::ip::address& BindAddress() const { return m_bindAddress; }
  // Moves the listening device to another address and port (new network parameters): the
  // new listener opens first, then the old one and every connection close. Unchanged on
  // failure.
  bool MoveListener(const boost::asio::ip::address& newAddress, uint16_t wPort,
                    std::string& strError);

  CDeviceModel& Model() { return m_model; }
  const CDeviceModel& Model() const { return m_model; }
  boost::asio::io_context& Io() { return m_io; }

  // A new session, or nullptr when the device holds its maximum number of sessions.
  SSession* CreateSession(const Digest& key);
  SSession* FindSession(uint32_t dwId);
  // Ends the session and closes its alarm channels.
  void EndSession(uint32_t dwId);
  void RemoveAlarmChannel(uint32_t dwSession, const CDeviceConnection* pChannel);
  uint32_t NextAlarmChannelNumber() { return ++m_dwAlarmChannelNumbers; }

  // Sends the state change to every open alarm channel; the number of channels reached.
  size_t PushAlarm(uint32_t dwInput, uint32_t dwState);
  void CloseAllConnections();

 private:
  void Accept();

  boost::asio::io_context& m_io;
  CDeviceModel& m_model;
  boost::asio::ip::address m_bindAddress;
  boost::asio::ip::tcp::acceptor m_acceptor;
  uint16_t m_wPort = 0;
  uint32_t m_dwAcceptGeneration = 0;
  uint32_t m_dwAlarmChannelNumbers = 0;
  std::map<uint32_t, SSession> m_mapSessions;
  std::vector<std::weak_ptr<CDeviceConnection>> m_vecConnections;
};

}  // namespace transim
