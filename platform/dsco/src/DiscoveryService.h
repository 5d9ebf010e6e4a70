#pragma once
// One running discovery: a UDP socket on loopback (or on all interfaces when a target is
// not loopback), a thread of its own running the socket and the inquiry timer, and the
// table of found devices. Reports are handed to the callback on that thread.

#include <Dsco/Dsco.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "DeviceTable.h"
#include "Settings.h"

namespace Dsco {

class CDiscoveryService {
 public:
  CDiscoveryService(DSCO_REPORT_CALLBACK pfnCallback, void* pUser,
                    std::vector<CEndpoint> vecTargets, std::chrono::milliseconds interval);
  ~CDiscoveryService();
  CDiscoveryService(const CDiscoveryService&) = delete;
  CDiscoveryService& operator=(const CDiscoveryService&) = delete;

  // Binds, sends the first inquiry and starts the thread. False when the socket fails.
  bool Start();
  // Stops the thread and waits for it; no callback runs afterwards.
  void Stop();
  void SendInquiry();
  void Clear() { m_deviceTable.Clear(); }
  bool IsOwnThread() const { return std::this_thread::get_id() == m_thread.get_id(); }
  const CDeviceTable& Devices() const { return m_deviceTable; }

 private:
  void ReceiveNext();
  void OnDatagram(size_t nSize, const CEndpoint& sender);
  // False when the information is dropped (the table is full).
  bool OnInfo(const wire::SDeviceInfo& struInfo, bool bAnnounced, uint32_t dwSequence,
              const CEndpoint& sender);
  void SendInquiryNow();
  void ArmTimer();
  void OnTimer();
  void Report(const wire::SDeviceInfo& struInfo, uint32_t dwResultType);

  DSCO_REPORT_CALLBACK m_pfnCallback;
  void* m_pUser;
  std::vector<CEndpoint> m_vecTargets;
  std::chrono::milliseconds m_interval;
  boost::asio::io_context m_ioContext;
  boost::asio::ip::udp::socket m_socket;
  boost::asio::steady_timer m_timer;
  std::vector<uint8_t> m_vecBuffer;
  CEndpoint m_sender;
  uint32_t m_dwSequence = 0;
  CDeviceTable m_deviceTable;
  std::thread m_thread;
};

}  // namespace Dsco
