#pragma once
// One TCP connection to a device's SDK port: HELLO, then either a login connection
// (LOGIN, configuration commands, LOGOUT) or an alarm channel (ALARM_SETUP, pushes).

#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <deque>
#include <functional>
#include <memory>

#include "Crypto.h"
#include "Frame.h"

namespace transim {

class CDeviceServer;

class CDeviceConnection : public std::enable_shared_from_this<CDeviceConnection> {
 public:
  CDeviceConnection(boost::asio::ip::tcp::socket socket, CDeviceServer& server);

  void Start();
  // Idempotent; ends the login session or leaves the alarm session.
  void Close();
  void PushAlarmEvent(uint32_t dwInput, uint32_t dwState);

 private:
  enum class EState { AwaitHello, AwaitAuthentication, LoggedIn, AlarmChannel, Closed };

  void ReadHeader();
  void ReadPayload();
  void Dispatch();
  void OnHello();
  void OnLogin();
  void OnAlarmSetup();
  void OnLoggedInRequest();
  void OnProtocolError();

  // Answers the current request (after the device's delay, spoiled by a reply fault when
  // one is set), then reads the next request unless bCloseAfter.
  void Answer(uint32_t dwStatus, const Bytes& vecPayload, bool bCloseAfter,
              std::function<void()> fnAfter = nullptr);
  void Refuse(uint32_t dwStatus) { Answer(dwStatus, {}, true); }
  void Send(Bytes vecBytes, bool bCloseAfter);
  void WriteNext();

  boost::asio::ip::tcp::socket m_socket;
  CDeviceServer& m_server;
  boost::asio::steady_timer m_delayTimer;
  EState m_eState = EState::AwaitHello;
  bool m_bClosing = false;
  std::array<uint8_t, kHeaderSize> m_arrHeader{};
  SFrameHeader m_header;
  Bytes m_vecPayload;
  std::array<uint8_t, 32> m_arrNonce{};
  uint32_t m_dwSession = 0;
  uint32_t m_dwPushSequence = 0;
  std::deque<Bytes> m_queOutgoing;
  bool m_bWriting = false;
};

}  // namespace transim
