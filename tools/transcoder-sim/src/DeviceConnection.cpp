/*
 * Runs one client TCP connection of a simulated device as a state machine. The states go from
 * AwaitHello, through HELLO (which hands out a fresh nonce) to AwaitAuthentication, then by LOGIN
 * to LoggedIn or by ALARM_SETUP to AlarmChannel. The read loop goes ReadHeader, ReadPayload,
 * Dispatch, a handler, Answer, and then ReadHeader again once the answer is queued. Outgoing
 * frames wait in a queue with one write in flight; m_bClosing stops reading and closes the socket
 * once the queue drains. The model's faults (silence, delay, spoiled replies, refusals) act in
 * Dispatch and Answer. Close() hands the session or the alarm channel back to the server.
 */
#include "DeviceConnection.h"

#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <chrono>

#include "ConfigCommands.h"
#include "DeviceServer.h"

namespace transim {

namespace {

// Before login no legitimate request comes near this; bounding it keeps an anonymous
// client from making the device allocate megabytes.
constexpr uint32_t kMaxPayloadBeforeLogin = 1024;
constexpr size_t kNonceSize = 32;
constexpr size_t kProofSize = 32;
constexpr size_t kMaxUserName = 32;
// An ALARM_SETUP payload must be exactly 52 bytes. OnAlarmSetup checks only its first 32 bytes, as
// the proof.
constexpr size_t kAlarmSetupSize = kProofSize + 20;
// Once a session has 8 alarm channels, further setups are refused with kUserLocked.
constexpr size_t kMaxAlarmChannelsPerSession = 8;

// Unknown commands get kNotSupported in any state. Known commands that are not allowed in the
// current state get kParameterError.
bool IsKnownCommand(uint16_t wCommand) {
  switch (wCommand) {
    case Command::kHello:
    case Command::kLogin:
    case Command::kLogout:
    case Command::kGetDeviceConfig:
    case Command::kSetDeviceConfig:
    case Command::kGetConfig:
    case Command::kSetConfig:
    case Command::kAlarmSetup:
    case Command::kAlarmEvent:
    case Command::kAlarmClose:
    case Command::kResolve:
      return true;
    default:
      return false;
  }
}

// Cuts or spoils an encoded answer as the fault says; true when the connection closes after.
bool SpoilFrame(EReplyFault eKind, Bytes& vecFrame) {
  // Assumes the frame holds a full header. For example, a 10-byte payload is cut to the header
  // plus 5 bytes; an empty payload leaves half the header.
  const size_t nPayload = vecFrame.size() - kHeaderSize;
  switch (eKind) {
    case EReplyFault::DropHeader:
      // The client gets half a header, and the connection closes.
      vecFrame.resize(kHeaderSize / 2);
      return true;
    case EReplyFault::DropPayload:
      // DropPayload and Truncate cut the frame the same way. DropPayload closes the connection;
      // Truncate leaves it open.
      vecFrame.resize(nPayload == 0 ? kHeaderSize / 2 : kHeaderSize + nPayload / 2);
      return true;
    case EReplyFault::Truncate:
      vecFrame.resize(nPayload == 0 ? kHeaderSize / 2 : kHeaderSize + nPayload / 2);
      return false;
    case EReplyFault::Garbage:
      // Spoils the first two magic bytes and keeps the connection open.
      vecFrame[HeaderOffset::kMagic] = 'X';
      vecFrame[HeaderOffset::kMagic + 1] = 'X';
      return false;
    case EReplyFault::Oversized:
      // The header claims kMaxPayload + 1 bytes, and no payload follows.
      WriteU32(vecFrame.data() + HeaderOffset::kPayloadLength, kMaxPayload + 1);
      vecFrame.resize(kHeaderSize);
      return false;
    case EReplyFault::None:
      break;
  }
  return false;
}

}  // namespace

CDeviceConnection::CDeviceConnection(boost::asio::ip::tcp::socket socket, CDeviceServer& server)
    : m_socket(std::move(socket)), m_server(server), m_delayTimer(server.Io()) {}

void CDeviceConnection::Start() { ReadHeader(); }

// A second call does nothing. The previous state is saved first so that the cleanup matches what
// the connection was: a LoggedIn connection ends its session, and an alarm channel is removed and
// uncounted.
void CDeviceConnection::Close() {
  if (m_eState == EState::Closed) {
    return;
  }
  const EState ePrevious = m_eState;
  m_eState = EState::Closed;
  m_bClosing = true;
  m_delayTimer.cancel();
  boost::system::error_code ignored;
  m_socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
  m_socket.close(ignored);
  if (ePrevious == EState::LoggedIn) {
    m_server.EndSession(m_dwSession);
  } else if (ePrevious == EState::AlarmChannel) {
    m_server.RemoveAlarmChannel(m_dwSession, this);
    // Mirrors the increment in OnAlarmSetup.
    --m_server.Model().Counters().ullAlarmChannelsOpen;
  }
}

void CDeviceConnection::ReadHeader() {
  if (m_bClosing) {
    return;
  }
  // Closing the socket makes a pending read fail, and Close() then returns at once, so every path
  // ends in a single cleanup.
  boost::asio::async_read(
      m_socket, boost::asio::buffer(m_arrHeader),
      [pSelf = shared_from_this()](const boost::system::error_code& error, size_t) {
        if (error) {
          pSelf->Close();  // the peer left, between messages or inside a header
          return;
        }
        if (pSelf->m_eState == EState::Closed) {
          return;
        }
        if (DecodeHeader(pSelf->m_arrHeader.data(), pSelf->m_header) != EHeaderCheck::Ok) {
          pSelf->OnProtocolError();
          return;
        }
        const bool bLoggedIn = pSelf->m_eState == EState::LoggedIn;
        // Before login, a header announcing more than 1024 bytes closes the connection before any
        // payload memory is allocated.
        if (!bLoggedIn && pSelf->m_header.dwPayloadLength > kMaxPayloadBeforeLogin) {
          pSelf->OnProtocolError();
          return;
        }
        pSelf->ReadPayload();
      });
}

void CDeviceConnection::ReadPayload() {
  // The payload buffer is sized from the header. An empty payload is dispatched at once, with no
  // read.
  m_vecPayload.assign(m_header.dwPayloadLength, 0);
  if (m_vecPayload.empty()) {
    Dispatch();
    return;
  }
  boost::asio::async_read(
      m_socket, boost::asio::buffer(m_vecPayload),
      [pSelf = shared_from_this()](const boost::system::error_code& error, size_t) {
        if (error) {
          // A failed payload read is counted as a protocol error only when the connection was not
          // already closed on purpose.
          if (pSelf->m_eState != EState::Closed) {
            ++pSelf->m_server.Model().Counters().ullProtocolErrors;  // short read
          }
          pSelf->Close();
          return;
        }
        if (pSelf->m_eState != EState::Closed) {
          pSelf->Dispatch();
        }
      });
}

void CDeviceConnection::OnProtocolError() {
  ++m_server.Model().Counters().ullProtocolErrors;
  Close();
}

void CDeviceConnection::Dispatch() {
  // A silent device consumes the request, counts it and goes back to reading. It changes no state,
  // so a HELLO does not advance the login.
  if (m_server.Model().Faults().bSilent) {
    ++m_server.Model().Counters().ullUnanswered;
    ReadHeader();  // nothing changes, nothing is sent
    return;
  }
  const uint16_t wCommand = m_header.wCommand;
  if (!IsKnownCommand(wCommand)) {
    Answer(Status::kNotSupported, {}, false);
    return;
  }
  switch (m_eState) {
    case EState::AwaitHello:
      if (wCommand == Command::kHello) {
        OnHello();
        return;
      }
      break;
    case EState::AwaitAuthentication:
      if (wCommand == Command::kLogin) {
        OnLogin();
        return;
      }
      if (wCommand == Command::kAlarmSetup) {
        OnAlarmSetup();
        return;
      }
      break;
    case EState::LoggedIn:
      // Every known command in LoggedIn goes to OnLoggedInRequest, which rejects the ones not
      // allowed after login.
      OnLoggedInRequest();
      return;
    case EState::AlarmChannel:
      if (wCommand == Command::kAlarmClose) {
        Close();
        return;
      }
      break;
    case EState::Closed:
      return;
  }
  // The connection stays open after this refusal.
  Refuse(Status::kParameterError);  // not allowed in this state
}

void CDeviceConnection::OnHello() {
  // A HELLO with a payload is treated as malformed and closes the connection.
  if (!m_vecPayload.empty()) {
    OnProtocolError();
    return;
  }
  // A new nonce is drawn on every HELLO. If the random source fails, the connection closes without
  // an answer.
  if (!RandomBytes(m_arrNonce.data(), m_arrNonce.size())) {
    Close();
    return;
  }
  m_eState = EState::AwaitAuthentication;
  Answer(Status::kOk, Bytes(m_arrNonce.begin(), m_arrNonce.end()), false);
}

void CDeviceConnection::OnLogin() {
  CDeviceModel& model = m_server.Model();
  CPayloadReader reader(m_vecPayload.data(), m_vecPayload.size());
  uint32_t dwUserLength = 0;
  const uint8_t* pUser = nullptr;
  const uint8_t* pProof = nullptr;
  // The payload must be: a U32 user length of at most 32, the user bytes, a 32-byte proof, and
  // nothing more. Anything else counts as a refused login and closes the connection.
  if (!reader.U32(dwUserLength) || dwUserLength > kMaxUserName ||
      !reader.Take(dwUserLength, pUser) || !reader.Take(kProofSize, pProof) ||
      reader.Remaining() != 0) {
    ++model.Counters().ullLoginsRefused;
    OnProtocolError();
    return;
  }
  // This is set before any outcome. A client that is refused must send HELLO again before
  // retrying; on success the state is overwritten below.
  m_eState = EState::AwaitHello;  // the nonce is spent
  // An empty user name is refused with kParameterError, and the connection stays open.
  if (dwUserLength == 0) {
    ++model.Counters().ullLoginsRefused;
    Refuse(Status::kParameterError);
    return;
  }
  const SDeviceSettings& settings = model.Settings();
  const std::string strUser(reinterpret_cast<const char*>(pUser), dwUserLength);
  // The expected proof is HMAC-SHA256 with the password as key, over the nonce followed by the
  // user bytes.
  Bytes vecMessage(m_arrNonce.begin(), m_arrNonce.end());
  vecMessage.insert(vecMessage.end(), pUser, pUser + dwUserLength);
  const std::string& strPassword = model.Password();
  const auto* pKey = reinterpret_cast<const uint8_t*>(strPassword.data());
  const Digest expected = HmacSha256(pKey, strPassword.size(), vecMessage);
  const bool bProofOk = ConstantTimeEqual(expected.data(), pProof, kProofSize);
  // A nonzero refuse-login fault is returned as the status even for a correct proof. Only when it
  // is 0 do a wrong proof or a wrong user give kPasswordError.
  uint32_t dwRefusal = model.Faults().dwRefuseLogin;
  if (dwRefusal == 0 && (!bProofOk || strUser != settings.strUser)) {
    dwRefusal = Status::kPasswordError;
  }
  SSession* pSession = nullptr;
  if (dwRefusal == 0) {
    // The session key is the HMAC under the password of the nonce followed by the 7 bytes of
    // "session", without its terminator.
    Bytes vecSessionMessage(m_arrNonce.begin(), m_arrNonce.end());
    const char kSessionLabel[] = "session";
    vecSessionMessage.insert(vecSessionMessage.end(), kSessionLabel, kSessionLabel + 7);
    pSession = m_server.CreateSession(HmacSha256(pKey, strPassword.size(), vecSessionMessage));
    // When the server creates no session, the login is refused with kUserLocked.
    if (pSession == nullptr) {
      dwRefusal = Status::kUserLocked;
    }
  }
  if (dwRefusal != 0) {
    ++model.Counters().ullLoginsRefused;
    Refuse(dwRefusal);
    return;
  }
  ++model.Counters().ullLoginsOk;
  m_dwSession = pSession->dwId;
  m_eState = EState::LoggedIn;
  // The OK answer carries the reported info, which set-serial and the other control commands can
  // change.
  Answer(Status::kOk, BuildDeviceInfo(model.ReportedInfo()), false);
}

void CDeviceConnection::OnAlarmSetup() {
  if (m_vecPayload.size() != kAlarmSetupSize) {
    OnProtocolError();
    return;
  }
  m_eState = EState::AwaitHello;  // the nonce is spent
  // The session comes from the ID in the request header, not from this connection, which has not
  // logged in.
  SSession* pSession = m_server.FindSession(m_header.dwSession);
  if (pSession == nullptr) {
    Refuse(Status::kInvalidHandle);
    return;
  }
  // The proof is HMAC-SHA256 under the session key of the nonce followed by the session ID as a
  // U32.
  Bytes vecMessage(m_arrNonce.begin(), m_arrNonce.end());
  AppendU32(vecMessage, pSession->dwId);
  const Digest expected = HmacSha256(pSession->key.data(), pSession->key.size(), vecMessage);
  if (!ConstantTimeEqual(expected.data(), m_vecPayload.data(), kProofSize)) {
    Refuse(Status::kInvalidHandle);
    return;
  }
  if (pSession->vecAlarmChannels.size() >= kMaxAlarmChannelsPerSession) {
    Refuse(Status::kUserLocked);
    return;
  }
  // A weak pointer keeps the session's list from holding the connection alive after it closes.
  pSession->vecAlarmChannels.push_back(weak_from_this());
  m_dwSession = pSession->dwId;
  m_eState = EState::AlarmChannel;
  SDeviceCounters& counters = m_server.Model().Counters();
  ++counters.ullAlarmChannelsOpen;
  ++counters.ullAlarmChannelsOpened;
  Bytes vecChannel;
  AppendU32(vecChannel, m_server.NextAlarmChannelNumber());
  // The current state of every active input follows the OK.
  Answer(Status::kOk, vecChannel, false, [pSelf = shared_from_this()] {
    CDeviceModel& model = pSelf->m_server.Model();
    const std::vector<uint8_t>& vecStates = model.AlarmStates();
    for (uint32_t i = 0; i < model.ReportedInfo().byAlarmInputs; ++i) {
      if (vecStates[i] != 0) {
        pSelf->PushAlarmEvent(i, 1);
      }
    }
  });
}

void CDeviceConnection::OnLoggedInRequest() {
  // A request carrying another session ID is refused, and the connection stays open.
  if (m_header.dwSession != m_dwSession) {
    Refuse(Status::kInvalidHandle);
    return;
  }
  CDeviceModel& model = m_server.Model();
  SAnswer answer;
  switch (m_header.wCommand) {
    case Command::kLogout:
      if (!m_vecPayload.empty()) {
        OnProtocolError();
        return;
      }
      ++model.Counters().ullLogouts;
      // The OK is sent and then the connection closes. Close() ends the session because the state
      // is still LoggedIn.
      Answer(Status::kOk, {}, true);
      return;
    case Command::kGetDeviceConfig:
      answer = HandleGetDeviceConfig(model, m_vecPayload);
      break;
    case Command::kSetDeviceConfig:
      answer = HandleSetDeviceConfig(model, m_vecPayload);
      break;
    case Command::kGetConfig:
      answer = HandleGetConfig(model, m_vecPayload);
      break;
    case Command::kSetConfig:
      answer = HandleSetConfig(model, m_vecPayload);
      break;
    default:
      Refuse(Status::kParameterError);  // HELLO, LOGIN or alarm commands after login
      return;
  }
  if (answer.bProtocolError) {
    OnProtocolError();
    return;
  }
  // An answer with an error status carries no payload.
  Answer(answer.dwStatus, answer.dwStatus == Status::kOk ? answer.vecPayload : Bytes(), false);
}

void CDeviceConnection::Answer(uint32_t dwStatus, const Bytes& vecPayload, bool bCloseAfter,
                               std::function<void()> fnAfter) {
  // The answer uses the request's command with kAnswerBit set and echoes its sequence number.
  Bytes vecFrame = EncodeFrame(static_cast<uint16_t>(m_header.wCommand | kAnswerBit),
                               m_header.dwSequence, m_dwSession, dwStatus, vecPayload);
  SReplyFault& fault = m_server.Model().Faults().replyFault;
  // A fault command of 0 matches every answer.
  if (fault.eKind != EReplyFault::None &&
      (fault.wCommand == 0 || fault.wCommand == m_header.wCommand)) {
    // The connection closes after this answer when the fault demands it or when the caller already
    // asked for it.
    bCloseAfter = SpoilFrame(fault.eKind, vecFrame) || bCloseAfter;
    // A spoiled answer drops its follow-up, such as the alarm replay.
    fnAfter = nullptr;
    // Counts down only from a nonzero start. A count of 2 spoils two matching answers and then
    // turns the fault off; a count of 0 never turns it off.
    if (fault.dwRemaining > 0 && --fault.dwRemaining == 0) {
      fault.eKind = EReplyFault::None;
    }
  }
  if (bCloseAfter) {
    // Stops further reads now, even while the answer waits out a delay.
    m_bClosing = true;  // read nothing more; close once the answer is out
  }
  // The lambda holds a shared pointer, so the connection outlives a delay. Closing and silence are
  // checked again at the moment of sending.
  auto fnSend = [pSelf = shared_from_this(), vecFrame = std::move(vecFrame), bCloseAfter,
                 fnAfter = std::move(fnAfter)]() mutable {
    if (pSelf->m_eState == EState::Closed) {
      return;
    }
    if (pSelf->m_server.Model().Faults().bSilent) {
      // Fell silent while the answer waited out its delay: it is lost, not sent later.
      ++pSelf->m_server.Model().Counters().ullUnanswered;
      pSelf->ReadHeader();
      return;
    }
    pSelf->Send(std::move(vecFrame), bCloseAfter);
    if (fnAfter) {
      fnAfter();
    }
    pSelf->ReadHeader();
  };
  const uint32_t dwDelayMs = m_server.Model().Faults().dwDelayMs;
  if (dwDelayMs == 0) {
    fnSend();
    return;
  }
  // There is one timer per connection, and no new header is read until the answer is sent. Close()
  // cancels the timer, which fails the wait, so nothing is sent.
  m_delayTimer.expires_after(std::chrono::milliseconds(dwDelayMs));
  m_delayTimer.async_wait(
      [fnSend = std::move(fnSend)](const boost::system::error_code& error) mutable {
        if (!error) {
          fnSend();
        }
      });
}

void CDeviceConnection::PushAlarmEvent(uint32_t dwInput, uint32_t dwState) {
  // Events go out only on an alarm channel. A silent device drops them without counting them as
  // unanswered.
  if (m_eState != EState::AlarmChannel || m_server.Model().Faults().bSilent) {
    return;
  }
  Bytes vecPayload;
  AppendU32(vecPayload, dwInput);
  AppendU32(vecPayload, dwState);
  ++m_server.Model().Counters().ullAlarmEventsSent;
  // Pushes use their own pre-incremented sequence counter, separate from the sequence numbers of
  // requests.
  Send(EncodeFrame(Command::kAlarmEvent, ++m_dwPushSequence, m_dwSession, Status::kOk, vecPayload),
       false);
}

// Frames are queued so that writes never overlap. A write starts only when none is in flight.
void CDeviceConnection::Send(Bytes vecBytes, bool bCloseAfter) {
  m_queOutgoing.push_back(std::move(vecBytes));
  if (bCloseAfter) {
    m_bClosing = true;
  }
  if (!m_bWriting) {
    WriteNext();
  }
}

void CDeviceConnection::WriteNext() {
  if (m_eState == EState::Closed) {
    return;
  }
  if (m_queOutgoing.empty()) {
    m_bWriting = false;
    // Once the queue is empty and a close was requested, the connection closes. All queued frames,
    // including the final answer, are written first.
    if (m_bClosing) {
      Close();
    }
    return;
  }
  m_bWriting = true;
  boost::asio::async_write(
      m_socket, boost::asio::buffer(m_queOutgoing.front()),
      [pSelf = shared_from_this()](const boost::system::error_code& error, size_t) {
        if (error) {
          // A failed write closes the connection; the frames still in the queue are dropped with
          // it.
          pSelf->Close();
          return;
        }
        pSelf->m_queOutgoing.pop_front();
        pSelf->WriteNext();
      });
}

}  // namespace transim
