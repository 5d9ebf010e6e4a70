#include "AlarmChannel.h"

#include <boost/asio/post.hpp>
#include <chrono>

#include "AlarmCallback.h"
#include "DevNetKit/DevNetKit.h"
#include "ExceptionReporter.h"
#include "Timeouts.h"
#include "wire/AnswerParser.h"
#include "wire/RequestBuilder.h"

namespace DevNetKit {

CAlarmChannel::~CAlarmChannel() { Close(); }

uint32_t CAlarmChannel::Open(const SAlarmCredentials& struCredentials, const void* pSetupRecord) {
  uint32_t dwError =
      m_connection.Connect(struCredentials.strAddress, struCredentials.wPort, ConnectTimeout());
  if (dwError != DNK_NOERROR) return dwError;

  std::vector<uint8_t> vecAnswer;
  dwError = m_connection.Exchange(wire::kCmdHello, 0, {}, vecAnswer, ReceiveTimeout());
  uint8_t arrNonce[wire::kNonceSize] = {};
  if (dwError == DNK_NOERROR) {
    dwError = wire::ParseHelloAnswer(wire::SByteSpan{vecAnswer.data(), vecAnswer.size()}, arrNonce);
  }
  wire::CDigest arrProof{};
  if (dwError == DNK_NOERROR && !wire::ComputeAlarmProof(struCredentials.arrSessionKey, arrNonce,
                                                         struCredentials.dwSession, arrProof)) {
    dwError = DNK_ALLOC_ERROR;
  }
  if (dwError == DNK_NOERROR) {
    dwError = m_connection.Exchange(wire::kCmdAlarmSetup, struCredentials.dwSession,
                                    wire::BuildAlarmSetupPayload(arrProof.data(), pSetupRecord),
                                    vecAnswer, ReceiveTimeout());
  }
  wire::WipeDigest(arrProof);
  uint32_t dwChannelNo = 0;
  if (dwError == DNK_NOERROR) {
    dwError = wire::ParseAlarmSetupAnswer(wire::SByteSpan{vecAnswer.data(), vecAnswer.size()},
                                          dwChannelNo);
  }
  if (dwError != DNK_NOERROR) {
    m_connection.Close();
    return dwError;
  }
  m_dwSession = struCredentials.dwSession;
  return DNK_NOERROR;
}

void CAlarmChannel::Start(int32_t lAlarmHandle) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_lAlarmHandle = lAlarmHandle;
  // The thread keeps the channel alive while it runs, also after a close from inside
  // a callback has detached it.
  m_thread = std::thread([spSelf = shared_from_this()] { spSelf->ReadLoop(); });
}

void CAlarmChannel::ReadLoop() {
  ReadUntilEnd();
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bClosed) return;  // closed by its owner: nothing to report
  }
  ReportException(DNK_EXCEPTION_ALARM_LOST, m_lAlarmHandle);
}

void CAlarmChannel::ReadUntilEnd() {
  for (;;) {
    wire::SFrameHeader struHeader;
    std::vector<uint8_t> vecPayload;
    // A push can come at any time: the deadline only bounds a single frame in a year.
    const auto deadline = CConnection::CClock::now() + std::chrono::hours(24 * 365);
    if (m_connection.ReadFrame(struHeader, vecPayload, deadline) != DNK_NOERROR) return;
    if (struHeader.wCommand != wire::kCmdAlarmEvent) continue;
    uint32_t dwInput = 0;
    uint32_t dwState = 0;
    if (wire::ParseAlarmEvent(wire::SByteSpan{vecPayload.data(), vecPayload.size()}, dwInput,
                              dwState) != DNK_NOERROR) {
      m_connection.Close();
      return;
    }
    InvokeAlarmCallback(m_lAlarmHandle, dwInput, dwState);
  }
}

void CAlarmChannel::Close() {
  std::thread thread;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bClosed) return;
    m_bClosed = true;
    thread = std::move(m_thread);
  }
  if (!thread.joinable()) {
    m_connection.Close();  // never started: no other thread uses the connection
    return;
  }
  // The socket belongs to the reader thread: close it there. ALARM_CLOSE is optional,
  // closing the socket is enough for the device.
  boost::asio::post(m_connection.IoContext(), [this] { m_connection.Close(); });
  if (thread.get_id() == std::this_thread::get_id()) {
    thread.detach();
  } else {
    thread.join();
  }
}

}  // namespace DevNetKit
