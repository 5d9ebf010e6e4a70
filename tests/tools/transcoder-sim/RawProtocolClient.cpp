/*
 * Speaks a little-endian, length-framed TCP protocol on loopback. Each frame has a 24-byte header:
 * magic "VDNK", u16 version 1, u16 command, u32 sequence, u32 session, u32 status and u32 payload
 * length. CRawProtocolClient keeps one socket, a sequence counter raised before each send, and the
 * session that Login or AlarmSetup stores for later frames. Call is Send followed by Read. Login
 * proves the password with HMAC-SHA256 over the HELLO nonce and derives the session key that
 * AlarmSetup signs with, so AlarmSetup needs a successful Login first.
 */
#include "RawProtocolClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace simtest {

namespace {
constexpr size_t kHeader = 24;
// Reads reject any header announcing more than 4 MiB (4 × 1024 × 1024 bytes) of payload.
constexpr uint32_t kMaxPayload = 4194304;
}  // namespace

// Little-endian: bytes 01 02 00 00 give 0x0201, which is 513.
uint32_t GetU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t GetU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void PutU32At(uint8_t* p, uint32_t dwValue) {
  for (int i = 0; i < 4; ++i) {
    p[i] = static_cast<uint8_t>(dwValue >> (8 * i));
  }
}

void PutU16At(uint8_t* p, uint16_t wValue) {
  p[0] = static_cast<uint8_t>(wValue);
  p[1] = static_cast<uint8_t>(wValue >> 8);
}

// Grows the vector by four bytes and writes into them in place.
void PutU32(Bytes& vecOut, uint32_t dwValue) {
  vecOut.resize(vecOut.size() + 4);
  PutU32At(vecOut.data() + vecOut.size() - 4, dwValue);
}

// HMAC-SHA256 through OpenSSL. An empty key passes a static byte with length 0, so OpenSSL is
// never handed a null key pointer.
std::array<uint8_t, 32> Hmac(const Bytes& vecKey, const Bytes& vecMessage) {
  std::array<uint8_t, 32> digest{};
  unsigned int uLength = 0;
  static const uint8_t kNoKey = 0;
  HMAC(EVP_sha256(), vecKey.empty() ? &kNoKey : vecKey.data(), static_cast<int>(vecKey.size()),
       vecMessage.data(), vecMessage.size(), digest.data(), &uLength);
  return digest;
}

// The status field at offset 16 stays zero in every frame this client builds.
Bytes FrameBytes(uint16_t wCommand, uint32_t dwSequence, uint32_t dwSession,
                 const Bytes& vecPayload) {
  Bytes vecFrame(kHeader, 0);
  std::memcpy(vecFrame.data(), "VDNK", 4);
  PutU16At(vecFrame.data() + 4, 1);
  PutU16At(vecFrame.data() + 6, wCommand);
  PutU32At(vecFrame.data() + 8, dwSequence);
  PutU32At(vecFrame.data() + 12, dwSession);
  PutU32At(vecFrame.data() + 20, static_cast<uint32_t>(vecPayload.size()));
  vecFrame.insert(vecFrame.end(), vecPayload.begin(), vecPayload.end());
  return vecFrame;
}

CRawProtocolClient::~CRawProtocolClient() { Disconnect(); }

bool CRawProtocolClient::Connect(uint16_t wPort) {
  Disconnect();
  m_iSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(wPort);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (m_iSocket < 0 ||
      ::connect(m_iSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    Disconnect();
    return false;
  }
  // A new connection starts again with no session, and its first frame carries sequence 1.
  m_dwSequence = 0;
  m_dwSession = 0;
  return true;
}

void CRawProtocolClient::Disconnect() {
  if (m_iSocket >= 0) {
    ::close(m_iSocket);
    m_iSocket = -1;
  }
}

// Loops because send may take only part of the buffer. MSG_NOSIGNAL turns a closed peer into a
// false return instead of SIGPIPE.
bool CRawProtocolClient::SendBytes(const Bytes& vecBytes) {
  size_t nSent = 0;
  while (nSent < vecBytes.size()) {
    const ssize_t n =
        ::send(m_iSocket, vecBytes.data() + nSent, vecBytes.size() - nSent, MSG_NOSIGNAL);
    if (n <= 0) {
      return false;
    }
    nSent += static_cast<size_t>(n);
  }
  return true;
}

bool CRawProtocolClient::Send(uint16_t wCommand, const Bytes& vecPayload) {
  return SendBytes(FrameBytes(wCommand, ++m_dwSequence, m_dwSession, vecPayload));
}

// One deadline covers all the recv calls. nGot reports how much arrived, which lets Read tell a
// clean close from a cut frame.
bool CRawProtocolClient::ReadExactly(uint8_t* pOut, size_t nCount, int iTimeoutMs, size_t& nGot) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(iTimeoutMs);
  nGot = 0;
  while (nGot < nCount) {
    const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(
                               deadline - std::chrono::steady_clock::now())
                               .count();
    pollfd poller{m_iSocket, POLLIN, 0};
    if (remaining <= 0 || ::poll(&poller, 1, static_cast<int>(remaining)) <= 0) {
      return false;
    }
    const ssize_t n = ::recv(m_iSocket, pOut + nGot, nCount - nGot, 0);
    if (n <= 0) {
      return false;
    }
    nGot += static_cast<size_t>(n);
  }
  return true;
}

ERead CRawProtocolClient::Read(SFrame& frame, int iTimeoutMs) {
  uint8_t arrHeader[kHeader];
  size_t nGot = 0;
  if (!ReadExactly(arrHeader, kHeader, iTimeoutMs, nGot)) {
    pollfd poller{m_iSocket, POLLIN, 0};
    // The socket is readable but the read failed, so the peer has ended. No bytes means Closed; a
    // partial header means Broken.
    const bool bEnded = ::poll(&poller, 1, 0) > 0;
    if (!bEnded) {
      return ERead::Timeout;
    }
    return nGot == 0 ? ERead::Closed : ERead::Broken;
  }
  const uint32_t dwLength = GetU32(arrHeader + 20);
  // On BadHeader the payload is left unread on the socket.
  if (std::memcmp(arrHeader, "VDNK", 4) != 0 || GetU16(arrHeader + 4) != 1 ||
      dwLength > kMaxPayload) {
    return ERead::BadHeader;
  }
  frame.wCommand = GetU16(arrHeader + 6);
  frame.dwSequence = GetU32(arrHeader + 8);
  frame.dwSession = GetU32(arrHeader + 12);
  frame.dwStatus = GetU32(arrHeader + 16);
  frame.vecPayload.assign(dwLength, 0);
  // The payload read gets its own full timeout, measured from now.
  if (dwLength > 0 && !ReadExactly(frame.vecPayload.data(), dwLength, iTimeoutMs, nGot)) {
    pollfd poller{m_iSocket, POLLIN, 0};
    return ::poll(&poller, 1, 0) > 0 ? ERead::Broken : ERead::Timeout;
  }
  return ERead::Frame;
}

ERead CRawProtocolClient::Call(uint16_t wCommand, const Bytes& vecPayload, SFrame& answer) {
  if (!Send(wCommand, vecPayload)) {
    return ERead::Closed;
  }
  return Read(answer);
}

// Discards incoming data until recv reports end or error, and returns false if the deadline passes
// first.
bool CRawProtocolClient::WaitForClose(int iTimeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(iTimeoutMs);
  uint8_t arrSink[4096];
  for (;;) {
    const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(
                               deadline - std::chrono::steady_clock::now())
                               .count();
    pollfd poller{m_iSocket, POLLIN, 0};
    if (remaining <= 0 || ::poll(&poller, 1, static_cast<int>(remaining)) <= 0) {
      return false;
    }
    if (::recv(m_iSocket, arrSink, sizeof(arrSink), 0) <= 0) {
      return true;
    }
  }
}

ERead CRawProtocolClient::Login(const std::string& strUser, const std::string& strPassword,
                                SFrame& answer) {
  SFrame hello;
  const ERead eHello = Call(kCmdHello, {}, hello);
  if (eHello != ERead::Frame) {
    return eHello;
  }
  // A failed HELLO or a nonce that is not 32 bytes is reported as BadHeader.
  if (hello.dwStatus != 0 || hello.vecPayload.size() != 32) {
    return ERead::BadHeader;
  }
  Bytes vecMessage = hello.vecPayload;
  vecMessage.insert(vecMessage.end(), strUser.begin(), strUser.end());
  // The proof is HMAC keyed by the password over nonce || user. The LOGIN payload is the u32 user
  // length, the user, and the proof.
  const Bytes vecKey(strPassword.begin(), strPassword.end());
  const auto proof = Hmac(vecKey, vecMessage);
  Bytes vecPayload;
  PutU32(vecPayload, static_cast<uint32_t>(strUser.size()));
  vecPayload.insert(vecPayload.end(), strUser.begin(), strUser.end());
  vecPayload.insert(vecPayload.end(), proof.begin(), proof.end());
  const ERead eLogin = Call(kCmdLogin, vecPayload, answer);
  // Only on success are the session id and the session key, HMAC(password, nonce || "session"),
  // stored.
  if (eLogin == ERead::Frame && answer.dwStatus == 0) {
    m_dwSession = answer.dwSession;
    Bytes vecSessionMessage = hello.vecPayload;
    const std::string strLabel = "session";
    vecSessionMessage.insert(vecSessionMessage.end(), strLabel.begin(), strLabel.end());
    m_sessionKey = Hmac(vecKey, vecSessionMessage);
  }
  return eLogin;
}

ERead CRawProtocolClient::AlarmSetup(uint32_t dwSession, const std::array<uint8_t, 32>& sessionKey,
                                     SFrame& answer) {
  SFrame hello;
  const ERead eHello = Call(kCmdHello, {}, hello);
  if (eHello != ERead::Frame) {
    return eHello;
  }
  Bytes vecMessage = hello.vecPayload;
  PutU32(vecMessage, dwSession);
  // The proof is keyed by the session key over the new HELLO nonce followed by the u32 session.
  // The payload is padded with zeros to 52 bytes.
  const auto proof = Hmac(Bytes(sessionKey.begin(), sessionKey.end()), vecMessage);
  Bytes vecPayload(proof.begin(), proof.end());
  vecPayload.resize(52, 0);
  vecPayload[32 + 4] = 3;  // alarm level
  vecPayload[32 + 8] = 1;  // deliver alarm-input state
  // The session is set before the call so the setup frame itself carries it.
  m_dwSession = dwSession;
  return Call(kCmdAlarmSetup, vecPayload, answer);
}

// Opens a one-shot connection and sends the serial and name, each prefixed by its u32 length. A
// failed connect is reported as Closed.
ERead Resolve(uint16_t wPort, const std::string& strSerial, const std::string& strName,
              SFrame& answer) {
  CRawProtocolClient client;
  if (!client.Connect(wPort)) {
    return ERead::Closed;
  }
  Bytes vecPayload;
  PutU32(vecPayload, static_cast<uint32_t>(strSerial.size()));
  vecPayload.insert(vecPayload.end(), strSerial.begin(), strSerial.end());
  PutU32(vecPayload, static_cast<uint32_t>(strName.size()));
  vecPayload.insert(vecPayload.end(), strName.begin(), strName.end());
  return client.Call(kCmdResolve, vecPayload, answer);
}

}  // namespace simtest
