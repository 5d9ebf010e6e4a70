#include "DiscoveryResponder.h"

#include <algorithm>

#include "Crypto.h"
#include "DeviceServer.h"

namespace transim {

namespace {

using boost::asio::ip::udp;

// A nonce is honoured for 30 s after it is issued. A subscriber expires 10 minutes after its last
// INQUIRY. A lock lasts 60 s after the fifth consecutive wrong proof.
constexpr auto kNonceLifetime = std::chrono::seconds(30);
constexpr auto kSubscriberLifetime = std::chrono::minutes(10);
constexpr auto kLockTime = std::chrono::seconds(60);
constexpr int kFailedProofsToLock = 5;

// The IPv4 address a client reaches the device at (a wildcard or IPv6 bind: loopback).
std::string DeviceAddress(const boost::asio::ip::address& bindAddress) {
  if (bindAddress.is_v4() && !bindAddress.is_unspecified()) {
    return bindAddress.to_string();
  }
  return "127.0.0.1";
}

// The HMAC key is the key text's bytes. The message is the request type byte followed by every
// payload byte before the proof, so nonce, port and texts are all covered and the proof is bound
// to its type.
Digest Proof(uint8_t byType, const std::string& strKey, const uint8_t* pPayload,
             size_t nProofOffset) {
  Bytes vecMessage;
  vecMessage.reserve(1 + nProofOffset);
  vecMessage.push_back(byType);
  vecMessage.insert(vecMessage.end(), pPayload, pPayload + nProofOffset);
  return HmacSha256(reinterpret_cast<const uint8_t*>(strKey.data()), strKey.size(), vecMessage);
}

}  // namespace

// m_vecStates is filled in the same order as m_vecDevices, so one index serves both. The mask and
// gateway start from each model's settings.
CDiscoveryResponder::CDiscoveryResponder(boost::asio::io_context& io,
                                         std::vector<CDeviceServer*> vecDevices,
                                         const std::vector<SAnnounceTarget>& vecTargets)
    : m_io(io), m_vecDevices(std::move(vecDevices)), m_socket(io) {
  for (const CDeviceServer* pDevice : m_vecDevices) {
    SDeviceState state;
    state.strMask = pDevice->Model().Settings().strSubnetMask;
    state.strGateway = pDevice->Model().Settings().strGateway;
    m_vecStates.push_back(state);
  }
  for (const SAnnounceTarget& target : vecTargets) {
    // make_address_v4 throws on text that is not IPv4, so a bad target makes construction fail.
    m_vecTargets.emplace_back(boost::asio::ip::make_address_v4(target.strAddress), target.wPort);
  }
}

bool CDiscoveryResponder::Start(uint16_t wPort, std::string& strError) {
  boost::system::error_code error;
  // Only loopback is bound. Port 0 lets the system choose, and m_wPort reads the real port back
  // after binding.
  const udp::endpoint endpoint(boost::asio::ip::address_v4::loopback(), wPort);
  m_socket.open(udp::v4(), error);
  if (!error) {
    m_socket.bind(endpoint, error);
  }
  if (!error) {
    // Non-blocking mode keeps the synchronous send_to in SendTo from stalling the io_context when
    // the send buffer is full.
    m_socket.non_blocking(true, error);
  }
  if (error) {
    boost::system::error_code ignored;
    // Closing on any failure leaves the socket closed, so a later Start can open it again.
    m_socket.close(ignored);
    strError = "discovery: cannot bind UDP port " + std::to_string(wPort) + ": " + error.message();
    return false;
  }
  m_wPort = m_socket.local_endpoint(error).port();
  Receive();
  return true;
}

void CDiscoveryResponder::Stop() {
  boost::system::error_code ignored;
  m_socket.close(ignored);
}

void CDiscoveryResponder::Receive() {
  m_socket.async_receive_from(
      boost::asio::buffer(m_arrBuffer), m_source,
      [this](const boost::system::error_code& error, size_t nSize) {
        // After Stop the handler still runs with operation_aborted, and returning here ends the
        // read chain. Other errors skip the datagram but keep reading.
        if (!m_socket.is_open() || error == boost::asio::error::operation_aborted) {
          return;
        }
        if (!error) {
          ++m_counters.ullReceived;
          if (!Handle(m_arrBuffer.data(), nSize, m_source)) {
            ++m_counters.ullDropped;
          }
        }
        Receive();
      });
}

bool CDiscoveryResponder::Handle(const uint8_t* pData, size_t nSize, const udp::endpoint& source) {
  SDscHeader header;
  // Only loopback senders are served, and requests must carry status 0. Anything else counts as
  // dropped.
  if (!source.address().is_loopback() || !DecodeDscHeader(pData, nSize, header) ||
      header.dwStatus != 0) {
    return false;
  }
  const uint8_t* pPayload = pData + Dsc::kHeaderSize;
  const size_t nPayload = nSize - Dsc::kHeaderSize;
  switch (header.byType) {
    case Dsc::Type::kInquiry:
      if (nPayload != 0) {
        return false;
      }
      OnInquiry(header.dwSequence, source);
      return true;
    case Dsc::Type::kChallenge:
      return OnChallenge(pPayload, nPayload, header.dwSequence, source);
    case Dsc::Type::kSetNetParam:
      return OnSetNetParam(pPayload, nPayload, header.dwSequence, source);
    case Dsc::Type::kResetPassword:
      return OnResetPassword(pPayload, nPayload, header.dwSequence, source);
    default:
      return false;  // answers, unsolicited messages and unknown types
  }
}

void CDiscoveryResponder::OnInquiry(uint32_t dwSequence, const udp::endpoint& source) {
  ++m_counters.ullInquiries;
  // Removing the sender's earlier entry and appending it anew keeps each endpoint once and the
  // deque ordered by last-seen time, which the expiry loop in SendUnsolicited relies on. When 16
  // are held, the least recently seen is evicted.
  for (auto it = m_deqSubscribers.begin(); it != m_deqSubscribers.end();) {
    it = it->endpoint == source ? m_deqSubscribers.erase(it) : it + 1;
  }
  if (m_deqSubscribers.size() >= Dsc::kMaxSubscribers) {
    m_deqSubscribers.pop_front();
  }
  m_deqSubscribers.push_back({source, Clock::now()});
  // One ANSWER per listening device, each carrying the inquiry's sequence number.
  for (size_t i = 0; i < m_vecDevices.size(); ++i) {
    if (m_vecDevices[i]->IsListening()) {
      SendTo(source, EncodeDscMessage(Dsc::Type::kAnswer, dwSequence, Dsc::Status::kOk,
                                      BuildDscDeviceInfo(DeviceInfo(i))));
      ++m_counters.ullAnswers;
    }
  }
}

bool CDiscoveryResponder::OnChallenge(const uint8_t* pPayload, size_t nSize, uint32_t dwSequence,
                                      const udp::endpoint& source) {
  SDscChallenge request;
  if (!ParseDscChallenge(pPayload, nSize, request)) {
    return false;
  }
  ++m_counters.ullChallenges;
  const int iDevice = FindDevice(request.byPurpose, request.strKey);
  if (iDevice < 0) {
    return true;  // not ours: stay silent
  }
  SDeviceState& state = m_vecStates[static_cast<size_t>(iDevice)];
  // A locked device answers with status kLocked and an empty payload, and issues no nonce.
  if (Clock::now() < state.lockedUntil) {
    ++m_counters.ullChallengesLocked;
    SendTo(source,
           EncodeDscMessage(Dsc::Type::kChallengeAnswer, dwSequence, Dsc::Status::kLocked, {}));
    return true;
  }
  // byPurpose is 1 or 2 after ParseDscChallenge, so the slot index is 0 or 1. A new challenge
  // overwrites the slot, so only the latest nonce of a purpose can be spent.
  SNonceSlot& slot = state.arrNonces[request.byPurpose - 1];
  if (!RandomBytes(slot.nonce.data(), slot.nonce.size())) {
    slot.bValid = false;
    return true;  // no random source: no nonce, no answer
  }
  slot.bValid = true;
  slot.issued = Clock::now();
  SendTo(source, EncodeDscMessage(Dsc::Type::kChallengeAnswer, dwSequence, Dsc::Status::kOk,
                                  BuildDscChallengeAnswer(request.byPurpose, slot.nonce)));
  return true;
}

bool CDiscoveryResponder::OnSetNetParam(const uint8_t* pPayload, size_t nSize, uint32_t dwSequence,
                                        const udp::endpoint& source) {
  SDscNetParam request;
  if (!ParseDscNetParam(pPayload, nSize, request)) {
    return false;
  }
  // The MAC text selects the device, and the nonce must come from a purpose-1 challenge to that
  // same device.
  const int iDevice = FindDevice(Dsc::Purpose::kNetParam, request.strMac);
  if (iDevice < 0) {
    return true;
  }
  const size_t nDevice = static_cast<size_t>(iDevice);
  CDeviceServer& device = *m_vecDevices[nDevice];
  SDeviceState& state = m_vecStates[nDevice];
  uint32_t dwStatus = Dsc::Status::kOk;
  uint32_t dwAddress = 0;
  uint32_t dwMask = 0;
  uint32_t dwGateway = 0;
  // The first failing check decides the status, in the order nonce, proof, values. The nonce is
  // spent even when a later check fails, so every attempt needs a fresh challenge.
  if (!SpendNonce(nDevice, Dsc::Purpose::kNetParam, request.nonce)) {
    dwStatus = Dsc::Status::kNonceBad;
  } else if (const Digest expected = Proof(Dsc::Type::kSetNetParam, device.Model().Password(),
                                           pPayload, request.nProofOffset);
             !ConstantTimeEqual(expected.data(), request.proof.data(), expected.size())) {
    // Only a wrong proof counts toward the lock; a bad nonce does not.
    CountFailedProof(nDevice);
    dwStatus = Dsc::Status::kProofWrong;
  } else if (state.iFailedProofs = 0;
             !ParseDottedQuad(request.strAddress, dwAddress) ||
             !ParseDottedQuad(request.strMask, dwMask) || !IsContiguousMask(dwMask) ||
             request.wPort == 0 ||
             (!request.strGateway.empty() && !ParseDottedQuad(request.strGateway, dwGateway))) {
    // Reaching this branch means the proof was right, so the failed-proof count has already been
    // reset even if the values are then refused.
    dwStatus = Dsc::Status::kValueBad;
  } else if ((dwAddress >> 24) != 127) {
    dwStatus = Dsc::Status::kValueBad;  // the simulator stays on loopback
  } else {
    std::string strError;
    const boost::asio::ip::address newAddress =
        device.BindAddress().is_unspecified() && request.strAddress == "127.0.0.1"
            ? device.BindAddress()
            : boost::asio::ip::address(boost::asio::ip::address_v4(dwAddress));
    // MoveListener leaves the device unchanged on failure, so a refused move needs no rollback
    // here.
    if (!device.MoveListener(newAddress, request.wPort, strError)) {
      dwStatus = Dsc::Status::kValueBad;  // the port or address cannot be opened
    }
  }
  // The stored mask and gateway change only after a successful move, and an empty gateway keeps
  // the old one.
  if (dwStatus == Dsc::Status::kOk) {
    state.strMask = request.strMask;
    if (!request.strGateway.empty()) {
      state.strGateway = request.strGateway;
    }
    ++m_counters.ullNetParamOk;
  } else {
    ++m_counters.ullNetParamRefused;
  }
  // The answer goes out before the ANNOUNCE, which reports the new port and address.
  SendTo(source, EncodeDscMessage(Dsc::Type::kSetNetParamAnswer, dwSequence, dwStatus, {}));
  if (dwStatus == Dsc::Status::kOk) {
    Announce(device);
  }
  return true;
}

bool CDiscoveryResponder::OnResetPassword(const uint8_t* pPayload, size_t nSize,
                                          uint32_t dwSequence, const udp::endpoint& source) {
  SDscResetPassword request;
  if (!ParseDscResetPassword(pPayload, nSize, request)) {
    return false;
  }
  const int iDevice = FindDevice(Dsc::Purpose::kPasswordReset, request.strSerial);
  if (iDevice < 0) {
    return true;
  }
  const size_t nDevice = static_cast<size_t>(iDevice);
  CDeviceModel& model = m_vecDevices[nDevice]->Model();
  const SDeviceSettings& settings = model.Settings();
  uint32_t dwStatus = Dsc::Status::kOk;
  if (!SpendNonce(nDevice, Dsc::Purpose::kPasswordReset, request.nonce)) {
    dwStatus = Dsc::Status::kNonceBad;
  } else if (!settings.optSecurityCode) {
    CountFailedProof(nDevice);  // no security code: no proof can be right
    dwStatus = Dsc::Status::kProofWrong;
  } else if (const Digest expected = Proof(Dsc::Type::kResetPassword, *settings.optSecurityCode,
                                           pPayload, request.nProofOffset);
             !ConstantTimeEqual(expected.data(), request.proof.data(), expected.size())) {
    CountFailedProof(nDevice);
    dwStatus = Dsc::Status::kProofWrong;
  } else if (m_vecStates[nDevice].iFailedProofs = 0; !settings.optDefaultPassword) {
    dwStatus = Dsc::Status::kValueBad;  // no default password to restore
  } else {
    model.SetPassword(*settings.optDefaultPassword);
  }
  // Exactly one of the two reset counters rises per well-formed request for a known device.
  ++(dwStatus == Dsc::Status::kOk ? m_counters.ullPasswordResetOk
                                  : m_counters.ullPasswordResetRefused);
  SendTo(source, EncodeDscMessage(Dsc::Type::kResetPasswordAnswer, dwSequence, dwStatus, {}));
  return true;
}

// Returns the first match in list order. Devices that are not listening are skipped even when
// their key matches, so a stopped device ignores challenges and change requests.
int CDiscoveryResponder::FindDevice(uint8_t byPurpose, const std::string& strKey) const {
  for (size_t i = 0; i < m_vecDevices.size(); ++i) {
    const SDeviceSettings& settings = m_vecDevices[i]->Model().Settings();
    const std::string& strOwn =
        byPurpose == Dsc::Purpose::kNetParam ? settings.strMac : settings.strSerial;
    if (m_vecDevices[i]->IsListening() && strOwn == strKey) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// The slot is invalidated whether or not the check passes, so a nonce is spent on its first use,
// right or wrong. A nonce issued at t and presented at t + 31 s fails.
bool CDiscoveryResponder::SpendNonce(size_t nDevice, uint8_t byPurpose, const Nonce& nonce) {
  SNonceSlot& slot = m_vecStates[nDevice].arrNonces[byPurpose - 1];
  const bool bOk = slot.bValid && Clock::now() - slot.issued <= kNonceLifetime &&
                   ConstantTimeEqual(slot.nonce.data(), nonce.data(), nonce.size());
  slot.bValid = false;
  return bOk;
}

// The fifth wrong proof resets the count, starts a 60-second lock, and voids both nonces, so a
// challenge issued before the lock cannot be spent during it.
void CDiscoveryResponder::CountFailedProof(size_t nDevice) {
  SDeviceState& state = m_vecStates[nDevice];
  if (++state.iFailedProofs >= kFailedProofsToLock) {
    state.iFailedProofs = 0;
    state.lockedUntil = Clock::now() + kLockTime;
    for (SNonceSlot& slot : state.arrNonces) {
      slot.bValid = false;
    }
  }
}

// Reports the listener's live port and address, and the mask and gateway from m_vecStates (which
// SET_NET_PARAM updates) rather than the model's settings.
SDscDeviceInfo CDiscoveryResponder::DeviceInfo(size_t nDevice) const {
  const CDeviceServer& device = *m_vecDevices[nDevice];
  const SDeviceSettings& settings = device.Model().Settings();
  SDscDeviceInfo info;
  info.dwClass = settings.dwDeviceClass;
  info.wSdkPort = device.Port();
  info.bGatewayFlag = settings.bGatewaySettable;
  info.strSerial = settings.strSerial;
  info.strMac = settings.strMac;
  info.strAddress = DeviceAddress(device.BindAddress());
  info.strMask = m_vecStates[nDevice].strMask;
  info.strGateway = m_vecStates[nDevice].strGateway;
  info.strSoftwareVersion = settings.strSoftwareVersion;
  info.strHardwareVersion = settings.strHardwareVersion;
  info.strName = settings.strName;
  info.strDescription = settings.strDescription;
  return info;
}

// Returns size() when the device is not in the list, which Announce treats as no device.
size_t CDiscoveryResponder::IndexOf(const CDeviceServer& device) const {
  for (size_t i = 0; i < m_vecDevices.size(); ++i) {
    if (m_vecDevices[i] == &device) {
      return i;
    }
  }
  return m_vecDevices.size();
}

void CDiscoveryResponder::Announce(const CDeviceServer& device) {
  const size_t nDevice = IndexOf(device);
  if (nDevice < m_vecDevices.size() && device.IsListening()) {
    SendUnsolicited(Dsc::Type::kAnnounce, BuildDscDeviceInfo(DeviceInfo(nDevice)),
                    m_counters.ullAnnounces);
  }
}

void CDiscoveryResponder::AnnounceAll() {
  for (const CDeviceServer* pDevice : m_vecDevices) {
    Announce(*pDevice);
  }
}

// Unlike Announce, this sends even for a device that is not listening or not in the list;
// GoodbyeAll is the one that filters to listening devices.
void CDiscoveryResponder::Goodbye(const CDeviceServer& device) {
  SendUnsolicited(Dsc::Type::kGoodbye, BuildDscGoodbye(device.Model().Settings().strSerial),
                  m_counters.ullGoodbyes);
}

void CDiscoveryResponder::GoodbyeAll() {
  for (const CDeviceServer* pDevice : m_vecDevices) {
    if (pDevice->IsListening()) {
      Goodbye(*pDevice);
    }
  }
}

// Expired subscribers are popped from the front, relying on OnInquiry's last-seen order. Targets
// come first, and subscribers already among them are skipped, so no endpoint gets two copies. All
// copies share one sequence number. The counter rises per endpoint, including one that SendTo
// skips as non-loopback.
void CDiscoveryResponder::SendUnsolicited(uint8_t byType, const Bytes& vecPayload,
                                          uint64_t& ullCounter) {
  if (!m_socket.is_open()) {
    return;
  }
  const Clock::time_point now = Clock::now();
  while (!m_deqSubscribers.empty() && now - m_deqSubscribers.front().seen > kSubscriberLifetime) {
    m_deqSubscribers.pop_front();  // the oldest come first
  }
  std::vector<udp::endpoint> vecTargets = m_vecTargets;
  for (const SSubscriber& subscriber : m_deqSubscribers) {
    if (std::find(vecTargets.begin(), vecTargets.end(), subscriber.endpoint) == vecTargets.end()) {
      vecTargets.push_back(subscriber.endpoint);
    }
  }
  const Bytes vecDatagram =
      EncodeDscMessage(byType, ++m_dwUnsolicitedSequence, Dsc::Status::kOk, vecPayload);
  for (const udp::endpoint& target : vecTargets) {
    SendTo(target, vecDatagram);
    ++ullCounter;
  }
}

void CDiscoveryResponder::SendTo(const udp::endpoint& target, const Bytes& vecDatagram) {
  if (!target.address().is_loopback() || !m_socket.is_open()) {
    return;
  }
  boost::system::error_code ignored;  // a full buffer loses the datagram, as UDP may
  m_socket.send_to(boost::asio::buffer(vecDatagram), target, 0, ignored);
}

}  // namespace transim
