/*
 * Runs discovery on a private io_context thread: Start binds the socket, queues the receive loop,
 * sends the first inquiry and arms the timer before that thread runs. Each datagram is decoded,
 * and answers, announces and goodbyes go to the device table. The table's outcome decides which
 * reports reach the callback, which counters move, and whether a checking inquiry goes to a
 * device's new sender. Each timer tick first reports devices the table forgot, then inquires again
 * and re-arms; SendInquiry posts onto the thread rather than sending from the caller's.
 */
#include "DiscoveryService.h"

#include <openssl/rand.h>

#include <boost/asio/post.hpp>

#include "Log.h"
#include "Stats.h"
#include "wire/DatagramCodec.h"
#include "wire/ReportBuilder.h"

namespace Dsco {
namespace {

// Larger than any valid datagram, so an oversized one arrives whole and is counted.
constexpr size_t kReceiveBufferSize = 65536;

// A sequence an off-path sender cannot guess, for the inquiry that checks a move.
uint32_t FreshSequence() {
  uint32_t dwSequence = 0;
  // RAND_bytes returns 1 on success; on failure the sequence falls back to the steady clock's tick
  // count.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&dwSequence), sizeof(dwSequence)) != 1) {
    dwSequence = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  return dwSequence;
}

// True also for an empty target list, so no targets gives a loopback bind.
bool AllLoopback(const std::vector<CEndpoint>& vecTargets) {
  for (const CEndpoint& target : vecTargets) {
    if (!target.address().is_loopback()) return false;
  }
  return true;
}

}  // namespace

CDiscoveryService::CDiscoveryService(DSCO_REPORT_CALLBACK pfnCallback, void* pUser,
                                     std::vector<CEndpoint> vecTargets,
                                     std::chrono::milliseconds interval)
    : m_pfnCallback(pfnCallback),
      m_pUser(pUser),
      m_vecTargets(std::move(vecTargets)),
      m_interval(interval),
      m_socket(m_ioContext),
      m_timer(m_ioContext),
      m_vecBuffer(kReceiveBufferSize) {}

CDiscoveryService::~CDiscoveryService() { Stop(); }

bool CDiscoveryService::Start() {
  boost::system::error_code ec;
  // Loopback unless the caller configured a target elsewhere.
  const auto bindAddress = AllLoopback(m_vecTargets) ? boost::asio::ip::address_v4::loopback()
                                                     : boost::asio::ip::address_v4::any();
  m_socket.open(boost::asio::ip::udp::v4(), ec);
  if (!ec) m_socket.bind(CEndpoint(bindAddress, 0), ec);
  if (ec) {
    Log(kLogError, "cannot open the discovery socket: %s", ec.message().c_str());
    return false;
  }
  ReceiveNext();
  SendInquiryNow();
  ArmTimer();
  // The receive and the timer were queued before this, so run() has work and does not return at
  // once.
  m_thread = std::thread([this] { m_ioContext.run(); });
  return true;
}

void CDiscoveryService::Stop() {
  // Stopping the context makes run() return; the socket is closed only after the join, so no
  // handler is using it while it closes.
  m_ioContext.stop();
  if (m_thread.joinable()) m_thread.join();
  boost::system::error_code ec;
  m_socket.close(ec);
}

void CDiscoveryService::SendInquiry() {
  boost::asio::post(m_ioContext, [this] { SendInquiryNow(); });
}

void CDiscoveryService::ReceiveNext() {
  m_socket.async_receive_from(boost::asio::buffer(m_vecBuffer), m_sender,
                              [this](const boost::system::error_code& ec, size_t nSize) {
                                // Cancellation ends the loop; any other error skips the datagram
                                // but still re-arms the receive.
                                if (ec == boost::asio::error::operation_aborted) return;
                                if (!ec) OnDatagram(nSize, m_sender);
                                ReceiveNext();
                              });
}

void CDiscoveryService::OnDatagram(size_t nSize, const CEndpoint& sender) {
  CountReceived();
  wire::SDatagram struDatagram;
  wire::SDeviceInfo struInfo;
  const wire::SByteSpan struBytes{m_vecBuffer.data(), nSize};
  // A nonzero status rejects a datagram of any type; byType is read even when decoding failed, but
  // it is only used when bValid holds.
  bool bValid =
      wire::DecodeDatagram(struBytes, struDatagram) && struDatagram.struHeader.dwStatus == 0;
  const uint8_t byType = struDatagram.struHeader.byType;
  if (bValid && (byType == wire::kAnswer || byType == wire::kAnnounce)) {
    bValid =
        wire::DecodeDeviceInfo(struDatagram.struPayload, struInfo) &&
        OnInfo(struInfo, byType == wire::kAnnounce, struDatagram.struHeader.dwSequence, sender);
  } else if (bValid && byType == wire::kGoodbye) {
    std::string strSerial;
    bValid = wire::DecodeGoodbye(struDatagram.struPayload, strSerial);
    // Only a decoded goodbye reaches the table; kUnknown for an unknown serial leaves bValid true,
    // so that goodbye is not counted as dropped.
    const auto eGoodbye = bValid ? m_deviceTable.OnGoodbye(strSerial, sender, struInfo)
                                 : CDeviceTable::EGoodbye::kUnknown;
    if (eGoodbye == CDeviceTable::EGoodbye::kLeft) Report(struInfo, DSCO_RESULT_LEFT);
    // A goodbye for a device from elsewhere than where it answers would hide it.
    if (eGoodbye == CDeviceTable::EGoodbye::kForeignSender) bValid = false;
  } else {
    bValid = false;
  }
  if (!bValid) {
    CountDropped();
    Log(kLogInfo, "dropped a datagram of %zu bytes from %s:%u", nSize,
        sender.address().to_string().c_str(), sender.port());
  }
}

bool CDiscoveryService::OnInfo(const wire::SDeviceInfo& struInfo, bool bAnnounced,
                               uint32_t dwSequence, const CEndpoint& sender) {
  // AnswerTimeout() is called on each report, so a changed timeout applies to the next check
  // started.
  const CDeviceTable::SInfoOutcome outcome = m_deviceTable.OnInfo(
      struInfo, bAnnounced, dwSequence, sender, &FreshSequence, AnswerTimeout());
  if (outcome.bHeld) CountHeldBack();
  if (outcome.bConfirmed) CountMoveConfirmed();
  // The checking inquiry goes only to the new sender, not to the configured targets, and carries
  // an empty payload.
  if (outcome.optVerifySequence) {
    Log(kLogInfo, "device %s: move to %s (%s:%u) held until it answers there",
        struInfo.strSerial.c_str(), struInfo.strAddress.c_str(),
        sender.address().to_string().c_str(), sender.port());
    const auto vecDatagram =
        wire::EncodeDatagram(wire::kInquiry, *outcome.optVerifySequence, 0, {});
    boost::system::error_code ec;
    m_socket.send_to(boost::asio::buffer(vecDatagram), sender, 0, ec);
    if (!ec) CountSent();
  }
  // A held move reports nothing; a confirmed move reports only when the info also changed.
  if (outcome.iReport > 0) Report(struInfo, static_cast<uint32_t>(outcome.iReport));
  return !outcome.bDropped;
}

void CDiscoveryService::SendInquiryNow() {
  // The pre-increment makes the first inquiry carry sequence 1; one encoded datagram is sent to
  // every target.
  const auto vecDatagram = wire::EncodeDatagram(wire::kInquiry, ++m_dwSequence, 0, {});
  for (const CEndpoint& target : m_vecTargets) {
    boost::system::error_code ec;
    m_socket.send_to(boost::asio::buffer(vecDatagram), target, 0, ec);
    if (ec) {
      Log(kLogWarning, "inquiry to %s:%u failed: %s", target.address().to_string().c_str(),
          target.port(), ec.message().c_str());
    } else {
      CountSent();
    }
  }
}

void CDiscoveryService::ArmTimer() {
  m_timer.expires_after(m_interval);
  m_timer.async_wait([this](const boost::system::error_code& ec) {
    if (!ec) OnTimer();
  });
}

void CDiscoveryService::OnTimer() {
  for (const wire::SDeviceInfo& struLeft : m_deviceTable.OnInquiryRound()) {
    Report(struLeft, DSCO_RESULT_LEFT);
  }
  SendInquiryNow();
  ArmTimer();
}

void CDiscoveryService::Report(const wire::SDeviceInfo& struInfo, uint32_t dwResultType) {
  Log(kLogInfo, "device %s: result %u", struInfo.strSerial.c_str(), dwResultType);
  DSCO_DEVICE_REPORT struReport;
  wire::BuildReport(struInfo, dwResultType, struReport);
  CountReport();
  // The callback runs on the service thread with a report that lives on this stack frame.
  if (m_pfnCallback != nullptr) m_pfnCallback(&struReport, m_pUser);
}

}  // namespace Dsco
