/*
 * Runs one two-step request to a device on a short-lived socket of its own, apart from the
 * discovery socket. A challenge naming the purpose and identity is sent, and its answer yields the
 * nonce. The caller's builder then encodes the request with that nonce, which goes out under a new
 * sequence, and the answer's status becomes the DSCO error. Await drives the socket's private
 * io_context until the deadline, counting and dropping anything from another sender, type or
 * sequence.
 */
#include "RequestExchange.h"

#include <Dsco/Dsco.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <chrono>

#include "Log.h"
#include "Stats.h"
#include "wire/DatagramCodec.h"

namespace Dsco {
namespace {

using CClock = std::chrono::steady_clock;
// Shared by all exchanges; the atomic increment gives concurrent calls distinct sequences.
std::atomic<uint32_t> g_dwSequence{0x40000000};

class CExchangeSocket {
 public:
  explicit CExchangeSocket(const CEndpoint& device)
      : m_socket(m_ioContext), m_device(device), m_vecBuffer(65536) {}

  bool Open() {
    boost::system::error_code ec;
    const auto bindAddress = m_device.address().is_loopback()
                                 ? boost::asio::ip::address_v4::loopback()
                                 : boost::asio::ip::address_v4::any();
    m_socket.open(boost::asio::ip::udp::v4(), ec);
    if (!ec) m_socket.bind(CEndpoint(bindAddress, 0), ec);
    return !ec;
  }

  bool Send(const std::vector<uint8_t>& vecDatagram) {
    boost::system::error_code ec;
    m_socket.send_to(boost::asio::buffer(vecDatagram), m_device, 0, ec);
    if (!ec) CountSent();
    // An empty datagram gives false, so RunExchange returns DSCO_ERR_NETWORK for it.
    return !ec && !vecDatagram.empty();
  }

  // Waits for the answer of this type and sequence from the device; anything else that
  // arrives meanwhile is dropped and counted. False on time-out.
  bool Await(uint8_t byType, uint32_t dwSequence, wire::SDatagram& struAnswer) {
    // The deadline bounds the whole wait, not each datagram: dropped datagrams use up the same
    // time.
    const auto deadline = CClock::now() + AnswerTimeout();
    while (CClock::now() < deadline) {
      size_t nSize = 0;
      CEndpoint sender;
      if (!ReceiveUntil(deadline, nSize, sender)) return false;
      CountReceived();
      const bool bMatch =
          sender == m_device &&
          wire::DecodeDatagram(wire::SByteSpan{m_vecBuffer.data(), nSize}, struAnswer) &&
          struAnswer.struHeader.byType == byType &&
          struAnswer.struHeader.dwSequence == dwSequence &&
          (struAnswer.struHeader.dwStatus == 0 || struAnswer.struPayload.nSize == 0);
      if (bMatch) return true;
      CountDropped();
    }
    return false;
  }

 private:
  bool ReceiveUntil(CClock::time_point deadline, size_t& nSize, CEndpoint& sender) {
    bool bDone = false;
    boost::system::error_code ecResult;
    m_socket.async_receive_from(boost::asio::buffer(m_vecBuffer), sender,
                                [&](const boost::system::error_code& ec, size_t n) {
                                  bDone = true;
                                  ecResult = ec;
                                  nSize = n;
                                });
    // restart() is needed because the context is left stopped after the previous run.
    m_ioContext.restart();
    m_ioContext.run_until(deadline);
    if (!bDone) {
      boost::system::error_code ec;
      m_socket.cancel(ec);
      m_ioContext.restart();
      m_ioContext.run();  // completes the cancelled receive before the locals go
      return false;
    }
    return !ecResult;
  }

  boost::asio::io_context m_ioContext;
  boost::asio::ip::udp::socket m_socket;
  CEndpoint m_device;
  std::vector<uint8_t> m_vecBuffer;  // larger than any datagram: oversized ones are seen whole
};

uint32_t ErrorFromStatus(uint32_t dwStatus) {
  switch (dwStatus) {
    case 0:
      return DSCO_NOERROR;
    case 1:
      return DSCO_ERR_AUTH;
    case 2:
      return DSCO_ERR_NONCE;
    case 3:
      return DSCO_ERR_VALUE;
    case 4:
      return DSCO_ERR_LOCKED;
    default:
      // Unknown status values map to DSCO_ERR_VALUE, as 3 does.
      return DSCO_ERR_VALUE;
  }
}

}  // namespace

uint32_t RunExchange(const SExchange& struExchange, const CBuildRequest& fnBuild) {
  CExchangeSocket exchangeSocket(struExchange.device);
  if (!exchangeSocket.Open()) return DSCO_ERR_NETWORK;

  std::vector<uint8_t> vecPayload;
  if (!wire::EncodeChallenge({struExchange.byPurpose, struExchange.strIdentity}, vecPayload)) {
    return DSCO_ERR_PARAMETER;
  }
  const uint32_t dwChallengeSeq = ++g_dwSequence;
  if (!exchangeSocket.Send(wire::EncodeDatagram(wire::kChallenge, dwChallengeSeq, 0, vecPayload))) {
    return DSCO_ERR_NETWORK;
  }
  wire::SDatagram struAnswer;
  if (!exchangeSocket.Await(wire::kChallengeAnswer, dwChallengeSeq, struAnswer)) {
    return DSCO_ERR_TIMEOUT;
  }
  // A nonzero challenge status ends the exchange with that status's error before any request is
  // built.
  if (struAnswer.struHeader.dwStatus != 0) return ErrorFromStatus(struAnswer.struHeader.dwStatus);
  uint8_t byPurpose = 0;
  wire::CNonce arrNonce{};
  if (!wire::DecodeChallengeAnswer(struAnswer.struPayload, byPurpose, arrNonce) ||
      byPurpose != struExchange.byPurpose) {
    CountDropped();
    return DSCO_ERR_TIMEOUT;
  }

  if (!fnBuild(arrNonce, vecPayload)) return DSCO_ERR_PARAMETER;
  const uint32_t dwRequestSeq = ++g_dwSequence;
  if (!exchangeSocket.Send(
          wire::EncodeDatagram(struExchange.byRequestType, dwRequestSeq, 0, vecPayload))) {
    return DSCO_ERR_NETWORK;
  }
  if (!exchangeSocket.Await(struExchange.byAnswerType, dwRequestSeq, struAnswer)) {
    return DSCO_ERR_TIMEOUT;
  }
  const uint32_t dwError = ErrorFromStatus(struAnswer.struHeader.dwStatus);
  // Only the request type, identity and status are logged.
  Log(dwError == DSCO_NOERROR ? kLogInfo : kLogWarning, "request 0x%02x to %s: status %u",
      struExchange.byRequestType, struExchange.strIdentity.c_str(), struAnswer.struHeader.dwStatus);
  return dwError;
}

}  // namespace Dsco
