#pragma once
// The LAN discovery responder (docs/protocol.md 9): one UDP socket on 127.0.0.1 that
// answers for every listening device, announces devices to its subscribers and targets,
// and changes a device's network parameters or restores its default password when the
// request carries the right proof. It sends to loopback addresses only.

#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "DiscoveryRecords.h"
#include "SimSettings.h"

namespace transim {

class CDeviceServer;

struct SDiscoveryCounters {
  uint64_t ullReceived = 0;
  uint64_t ullDropped = 0;
  uint64_t ullInquiries = 0;
  uint64_t ullAnswers = 0;    // ANSWER datagrams sent
  uint64_t ullAnnounces = 0;  // ANNOUNCE datagrams sent
  uint64_t ullGoodbyes = 0;   // GOODBYE datagrams sent
  uint64_t ullChallenges = 0;
  uint64_t ullChallengesLocked = 0;
  uint64_t ullNetParamOk = 0;
  uint64_t ullNetParamRefused = 0;
  uint64_t ullPasswordResetOk = 0;
  uint64_t ullPasswordResetRefused = 0;
};

class CDiscoveryResponder {
 public:
  using Clock = std::chrono::steady_clock;

  CDiscoveryResponder(boost::asio::io_context& io, std::vector<CDeviceServer*> vecDevices,
                      const std::vector<SAnnounceTarget>& vecTargets);

  bool Start(uint16_t wPort, std::string& strError);
  void Stop();
  uint16_t Port() const { return m_wPort; }

  // ANNOUNCE of one device (or of every listening one) to the subscribers and targets.
  void Announce(const CDeviceServer& device);
  void AnnounceAll();
  // GOODBYE of one device (or of every listening one).
  void Goodbye(const CDeviceServer& device);
  void GoodbyeAll();

  SDiscoveryCounters& Counters() { return m_counters; }

 private:
  struct SNonceSlot {
    bool bValid = false;
    Nonce nonce{};
    Clock::time_point issued;
  };
  struct SDeviceState {
    std::string strMask;
    std::string strGateway;
    std::array<SNonceSlot, 2> arrNonces;  // by purpose - 1
    int iFailedProofs = 0;
    Clock::time_point lockedUntil;
  };
  struct SSubscriber {
    boost::asio::ip::udp::endpoint endpoint;
    Clock::time_point seen;
  };

  void Receive();
  // False: the datagram is malformed and dropped.
  bool Handle(const uint8_t* pData, size_t nSize, const boost::asio::ip::udp::endpoint& source);
  void OnInquiry(uint32_t dwSequence, const boost::asio::ip::udp::endpoint& source);
  bool OnChallenge(const uint8_t* pPayload, size_t nSize, uint32_t dwSequence,
                   const boost::asio::ip::udp::endpoint& source);
  bool OnSetNetParam(const uint8_t* pPayload, size_t nSize, uint32_t dwSequence,
                     const boost::asio::ip::udp::endpoint& source);
  bool OnResetPassword(const uint8_t* pPayload, size_t nSize, uint32_t dwSequence,
                       const boost::asio::ip::udp::endpoint& source);

  // The listening device with this MAC text or serial number, or -1.
  int FindDevice(uint8_t byPurpose, const std::string& strKey) const;
  // Checks and spends the device's nonce of the purpose.
  bool SpendNonce(size_t nDevice, uint8_t byPurpose, const Nonce& nonce);
  // Counts a wrong proof; the fifth in a row locks the device.
  void CountFailedProof(size_t nDevice);
  SDscDeviceInfo DeviceInfo(size_t nDevice) const;
  size_t IndexOf(const CDeviceServer& device) const;
  void SendUnsolicited(uint8_t byType, const Bytes& vecPayload, uint64_t& ullCounter);
  // Sends to loopback endpoints only; anything else is not sent.
  void SendTo(const boost::asio::ip::udp::endpoint& target, const Bytes& vecDatagram);

  boost::asio::io_context& m_io;
  std::vector<CDeviceServer*> m_vecDevices;
  std::vector<SDeviceState> m_vecStates;
  std::vector<boost::asio::ip::udp::endpoint> m_vecTargets;
  std::deque<SSubscriber> m_deqSubscribers;
  boost::asio::ip::udp::socket m_socket;
  uint16_t m_wPort = 0;
  uint32_t m_dwUnsolicitedSequence = 0;
  // One byte more than the largest datagram, so that a longer one shows.
  std::array<uint8_t, Dsc::kMaxDatagram + 1> m_arrBuffer{};
  boost::asio::ip::udp::endpoint m_source;
  SDiscoveryCounters m_counters;
};

}  // namespace transim
