// The discovery responder of the simulator, seen through a raw UDP client written from
// docs/protocol.md 9: inquiries, dropped datagrams, network-parameter changes, default-
// password restores and the goodbye of a stopped device.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QJsonObject>
#include <cstdlib>

#include "SimulatorFixture.h"

namespace simtest {
namespace {

// The security code and default password reach the simulator through the environment variables
// named in Arguments; SetUp exports them before the simulator is launched.
constexpr const char* kSecurityCode = "sim-security-code";
constexpr const char* kDefaultPassword = "sim-default-pass";

// The type byte sits at offset 5 of each datagram. Inquiry, challenge, net-param and
// password-reset requests are each answered with the next value. Announce and goodbye arrive
// unasked.
constexpr uint8_t kInquiry = 0x01;
constexpr uint8_t kAnswer = 0x02;
constexpr uint8_t kAnnounce = 0x03;
constexpr uint8_t kGoodbye = 0x04;
constexpr uint8_t kChallenge = 0x10;
constexpr uint8_t kChallengeAnswer = 0x11;
constexpr uint8_t kSetNetParam = 0x12;
constexpr uint8_t kSetNetParamAnswer = 0x13;
constexpr uint8_t kResetPassword = 0x14;
constexpr uint8_t kResetPasswordAnswer = 0x15;

// One decoded datagram: the type, sequence and status fields of the 16-byte header, and the bytes
// after it.
struct SMessage {
  uint8_t byType = 0;
  uint32_t dwSequence = 0;
  uint32_t dwStatus = 0;
  Bytes vecPayload;
};

// Appends the low byte first, so 0x1234 becomes 0x34 then 0x12.
void PutU16Le(Bytes& vecOut, uint16_t wValue) {
  vecOut.push_back(static_cast<uint8_t>(wValue));
  vecOut.push_back(static_cast<uint8_t>(wValue >> 8));
}

// Writes a one-byte length and then the raw bytes, so texts must fit in 255 bytes. An empty text
// is the single byte 0.
void PutText(Bytes& vecOut, const std::string& strText) {
  vecOut.push_back(static_cast<uint8_t>(strText.size()));
  vecOut.insert(vecOut.end(), strText.begin(), strText.end());
}

// Builds the 16-byte header and then the payload. The header holds the magic "VDSC", version 1,
// the type, a u16 payload length, a u32 sequence and a zero status. An empty inquiry is 16 bytes;
// a challenge naming "02-00-00-00-00-01" carries 4 + 1 + 17 = 22 payload bytes, 38 in all.
Bytes Datagram(uint8_t byType, uint32_t dwSequence, const Bytes& vecPayload) {
  Bytes vecOut = {'V', 'D', 'S', 'C', 1, byType};
  PutU16Le(vecOut, static_cast<uint16_t>(vecPayload.size()));
  PutU32(vecOut, dwSequence);
  PutU32(vecOut, 0);
  vecOut.insert(vecOut.end(), vecPayload.begin(), vecPayload.end());
  return vecOut;
}

// The proof of a request: HMAC-SHA256 over the type byte and the payload so far.
void AppendProof(Bytes& vecPayload, uint8_t byType, const std::string& strKey) {
  // The digest also covers the type byte that Datagram later writes into the header, so a proof
  // made for one request type does not match another. Its 32 bytes are appended after the bytes
  // they cover.
  Bytes vecMessage;
  vecMessage.reserve(1 + vecPayload.size());
  vecMessage.push_back(byType);
  vecMessage.insert(vecMessage.end(), vecPayload.begin(), vecPayload.end());
  const auto proof = Hmac(Bytes(strKey.begin(), strKey.end()), vecMessage);
  vecPayload.insert(vecPayload.end(), proof.begin(), proof.end());
}

// The device description carried by answers and announces.
struct SInfo {
  uint32_t dwClass = 0;
  uint16_t wPort = 0;
  uint8_t byGatewayFlag = 0;
  std::vector<std::string> vecTexts;  // serial, MAC, address, mask, gateway, sw, hw, name, type
};

// Reads an 8-byte head (u32 class, u16 port, gateway flag at byte 6; byte 7 is skipped) and then
// exactly nine length-prefixed texts. It fails unless they end exactly at the payload's end. With
// every text empty the payload is 8 + 9 = 17 bytes. Texts are appended, so a fresh SInfo is
// expected.
bool ParseInfo(const Bytes& vecPayload, SInfo& info) {
  if (vecPayload.size() < 8) {
    return false;
  }
  info.dwClass = GetU32(vecPayload.data());
  info.wPort = GetU16(vecPayload.data() + 4);
  info.byGatewayFlag = vecPayload[6];
  size_t nPos = 8;
  for (int i = 0; i < 9; ++i) {
    // Both the length byte and the text it announces must lie inside the payload; a length of 10
    // with 3 bytes left fails here.
    if (nPos >= vecPayload.size() || nPos + 1 + vecPayload[nPos] > vecPayload.size()) {
      return false;
    }
    const size_t nLength = vecPayload[nPos];
    info.vecTexts.emplace_back(vecPayload.begin() + static_cast<long>(nPos) + 1,
                               vecPayload.begin() + static_cast<long>(nPos + 1 + nLength));
    nPos += 1 + nLength;
  }
  return nPos == vecPayload.size();
}

// A loopback UDP socket bound to a kernel-chosen port, since the zeroed address leaves the port at
// 0. It serves both as an inquiring client and as an announce target whose port LocalPort reports.
class CUdpClient {
 public:
  CUdpClient() {
    m_iSocket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_iSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  }
  ~CUdpClient() { ::close(m_iSocket); }
  // Copying is deleted because the destructor closes the descriptor, and two copies would close it
  // twice.
  CUdpClient(const CUdpClient&) = delete;
  CUdpClient& operator=(const CUdpClient&) = delete;

  uint16_t LocalPort() const {
    sockaddr_in address{};
    socklen_t nLength = sizeof(address);
    ::getsockname(m_iSocket, reinterpret_cast<sockaddr*>(&address), &nLength);
    return ntohs(address.sin_port);
  }

  void Send(uint16_t wPort, const Bytes& vecDatagram) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(wPort);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(m_iSocket, vecDatagram.data(), vecDatagram.size(), 0,
             reinterpret_cast<sockaddr*>(&address), sizeof(address));
  }

  // The next well-formed message, or false after iTimeoutMs without one.
  bool Receive(SMessage& message, int iTimeoutMs = 2000) {
    pollfd poll{m_iSocket, POLLIN, 0};
    if (::poll(&poll, 1, iTimeoutMs) != 1) {
      return false;
    }
    // A datagram larger than this buffer is cut short by recv and then fails the length check
    // below.
    uint8_t arrBuffer[2048];
    const ssize_t nSize = ::recv(m_iSocket, arrBuffer, sizeof(arrBuffer), 0);
    // A datagram that fails these checks is still consumed, and the call returns false at once
    // instead of waiting for a later one. The u16 length must equal the bytes after the 16-byte
    // header.
    if (nSize < 16 || arrBuffer[0] != 'V' || arrBuffer[1] != 'D' || arrBuffer[2] != 'S' ||
        arrBuffer[3] != 'C' || arrBuffer[4] != 1 ||
        GetU16(arrBuffer + 6) != static_cast<size_t>(nSize) - 16) {
      return false;
    }
    message.byType = arrBuffer[5];
    message.dwSequence = GetU32(arrBuffer + 8);
    message.dwStatus = GetU32(arrBuffer + 12);
    message.vecPayload.assign(arrBuffer + 16, arrBuffer + nSize);
    return true;
  }

 private:
  int m_iSocket = -1;
};

// Runs the simulator with discovery on a port it picks itself, and with the secrets passed by
// variable name rather than by value.
class DiscoveryTest : public SimulatorTest {
 protected:
  std::vector<std::string> Arguments() const override {
    std::vector<std::string> vecArgs = SimulatorTest::Arguments();
    // A discovery port of 0 leaves the choice to the simulator; SetUp reads the bound port back
    // from the stats.
    for (const char* pszArg : {"--discovery-port", "0", "--security-code-env", "SIMTEST_DSC_CODE",
                               "--default-password-env", "SIMTEST_DSC_DEFAULT"}) {
      vecArgs.emplace_back(pszArg);
    }
    return vecArgs;
  }

  // The environment is filled before the base SetUp is called, so the variable names passed in
  // Arguments already resolve when it runs.
  void SetUp() override {
    ::setenv("SIMTEST_DSC_CODE", kSecurityCode, 1);
    ::setenv("SIMTEST_DSC_DEFAULT", kDefaultPassword, 1);
    SimulatorTest::SetUp();
    m_wPort = static_cast<uint16_t>(Discovery().value(QLatin1String("port")).toInt());
    // toInt yields 0 when the field is missing or not a number, so this catches a simulator that
    // reported no discovery port.
    ASSERT_NE(m_wPort, 0);
  }

  QJsonObject Discovery() { return m_sim.Stats().value(QLatin1String("discovery")).toObject(); }

  // Reads a number from the discovery stats, one level deeper when pszSub is given (for example
  // "netParamChanges" then "ok"). A missing field reads as -1, which no expected count matches.
  int64_t Counter(const char* pszName, const char* pszSub = nullptr) {
    const QJsonValue value = Discovery().value(QLatin1String(pszName));
    return static_cast<int64_t>(
        (pszSub != nullptr ? value.toObject().value(QLatin1String(pszSub)) : value).toDouble(-1));
  }

  // Sends an inquiry and collects the answers (subscribing the client).
  std::vector<SInfo> Inquire(CUdpClient& client, uint32_t dwSequence, size_t nExpected = 2) {
    client.Send(m_wPort, Datagram(kInquiry, dwSequence, {}));
    std::vector<SInfo> vecInfos;
    SMessage message;
    // Stops at nExpected answers, or at the first Receive that waits 2 s in vain or meets a
    // malformed datagram. A shortfall shows up only in the returned size.
    while (vecInfos.size() < nExpected && client.Receive(message)) {
      EXPECT_EQ(message.byType, kAnswer);
      EXPECT_EQ(message.dwSequence, dwSequence);
      EXPECT_EQ(message.dwStatus, 0u);
      SInfo info;
      EXPECT_TRUE(ParseInfo(message.vecPayload, info));
      vecInfos.push_back(info);
    }
    return vecInfos;
  }

  // A fresh nonce of the purpose for the device named by strKey.
  Bytes Challenge(CUdpClient& client, uint8_t byPurpose, const std::string& strKey) {
    // The request is the purpose byte, three zero bytes and the key text. The answer must be 36
    // bytes: the purpose echoed in byte 0 and the 32-byte nonce from byte 4.
    Bytes vecPayload = {byPurpose, 0, 0, 0};
    PutText(vecPayload, strKey);
    client.Send(m_wPort, Datagram(kChallenge, 500, vecPayload));
    SMessage message;
    EXPECT_TRUE(client.Receive(message));
    EXPECT_EQ(message.byType, kChallengeAnswer);
    EXPECT_EQ(message.dwSequence, 500u);
    EXPECT_EQ(message.dwStatus, 0u);
    if (message.vecPayload.size() != 36 || message.vecPayload[0] != byPurpose) {
      ADD_FAILURE() << "bad challenge answer";
      // A nonce of the right size lets the caller carry on after the failure is recorded.
      return Bytes(32, 0);
    }
    return Bytes(message.vecPayload.begin() + 4, message.vecPayload.end());
  }

  uint32_t SetNetParam(CUdpClient& client, const Bytes& vecNonce, uint16_t wNewPort,
                       const std::string& strPassword,
                       const std::string& strAddress = "127.0.0.1") {
    Bytes vecPayload = vecNonce;
    PutU16Le(vecPayload, wNewPort);
    PutU16Le(vecPayload, 0);
    PutText(vecPayload, "02-00-00-00-00-01");
    PutText(vecPayload, strAddress);
    PutText(vecPayload, "255.255.0.0");
    PutText(vecPayload, "");
    AppendProof(vecPayload, kSetNetParam, strPassword);
    client.Send(m_wPort, Datagram(kSetNetParam, 600, vecPayload));
    SMessage message;
    EXPECT_TRUE(client.Receive(message));
    EXPECT_EQ(message.byType, kSetNetParamAnswer);
    EXPECT_EQ(message.dwSequence, 600u);
    EXPECT_TRUE(message.vecPayload.empty());
    return message.dwStatus;
  }

  // Restores device 0's default password. It sends a purpose-2 challenge named by the serial, the
  // serial again as text, and a proof keyed by strCode instead of a password.
  uint32_t ResetPassword(CUdpClient& client, const std::string& strCode) {
    Bytes vecPayload = Challenge(client, 2, m_sim.DeviceSerial(0));
    PutText(vecPayload, m_sim.DeviceSerial(0));
    AppendProof(vecPayload, kResetPassword, strCode);
    client.Send(m_wPort, Datagram(kResetPassword, 700, vecPayload));
    SMessage message;
    EXPECT_TRUE(client.Receive(message));
    EXPECT_EQ(message.byType, kResetPasswordAnswer);
    EXPECT_TRUE(message.vecPayload.empty());
    return message.dwStatus;
  }

  // The discovery port read in SetUp; every datagram of the fixture is sent there.
  uint16_t m_wPort = 0;
};

// A TCP port that was free a moment ago.
uint16_t FreeTcpPort() {
  // Binding to port 0 makes the kernel pick a port, and closing the socket releases it for the
  // simulator to use.
  const int iSocket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(iSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  socklen_t nLength = sizeof(address);
  ::getsockname(iSocket, reinterpret_cast<sockaddr*>(&address), &nLength);
  ::close(iSocket);
  return ntohs(address.sin_port);
}

TEST_F(DiscoveryTest, InquiryGetsOneAnswerPerDevice) {
  CUdpClient client;
  // The inquiry also subscribes this client to later announces and goodbyes.
  const std::vector<SInfo> vecInfos = Inquire(client, 77);
  ASSERT_EQ(vecInfos.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const SInfo& info = vecInfos[i];
    ASSERT_EQ(info.vecTexts.size(), 9u);
    EXPECT_EQ(info.dwClass, 0x60000u);
    EXPECT_EQ(info.wPort, m_sim.DevicePort(static_cast<int>(i)));
    EXPECT_EQ(info.byGatewayFlag, 1);
    EXPECT_EQ(info.vecTexts[0], m_sim.DeviceSerial(static_cast<int>(i)));
    // The test relies on the answers arriving in device order, with device 0 first.
    EXPECT_EQ(info.vecTexts[1], i == 0 ? "02-00-00-00-00-01" : "02-00-00-00-00-02");
    EXPECT_EQ(info.vecTexts[2], "127.0.0.1");
    EXPECT_EQ(info.vecTexts[3], "255.0.0.0");
    EXPECT_EQ(info.vecTexts[4], "");
    EXPECT_FALSE(info.vecTexts[5].empty());
    EXPECT_EQ(info.vecTexts[7], m_sim.DeviceName(static_cast<int>(i)));
  }
  // A 100 ms wait with nothing more shows that each device answered exactly once.
  SMessage extra;
  EXPECT_FALSE(client.Receive(extra, 100));
  EXPECT_EQ(Counter("inquiries"), 1);
  EXPECT_EQ(Counter("answers"), 2);
}

TEST_F(DiscoveryTest, MalformedDatagramsAreDroppedAndCounted) {
  CUdpClient client;
  // Each of the eight datagrams breaks one rule. They are: too short for a header, wrong magic, a
  // length field of 0 with one byte extra, a nonzero status (byte 12 is its low byte), an answer
  // type sent to the responder, a challenge text claiming 10 bytes but carrying 1, a 1100-byte
  // payload, and an unknown type 0x7F.
  Bytes vecBadMagic = Datagram(kInquiry, 1, {});
  vecBadMagic[0] = 'X';
  Bytes vecBadLength = Datagram(kInquiry, 1, {});
  vecBadLength.push_back(0);
  Bytes vecBadStatus = Datagram(kInquiry, 1, {});
  vecBadStatus[12] = 1;
  Bytes vecTruncatedChallenge = Datagram(kChallenge, 1, {1, 0, 0, 0, 10, 'a'});
  Bytes vecOversized = Datagram(kChallenge, 1, Bytes(1100, 0));
  const std::vector<Bytes> vecBad = {
      Bytes{'V', 'D', 'S'},     vecBadMagic,           vecBadLength, vecBadStatus,
      Datagram(kAnswer, 1, {}), vecTruncatedChallenge, vecOversized, Datagram(0x7F, 1, {})};
  for (const Bytes& vecDatagram : vecBad) {
    client.Send(m_wPort, vecDatagram);
  }
  SMessage message;
  // None may draw a reply. The inquiry after them proves the responder still works, and
  // "inquiries" staying at 1 shows a dropped inquiry is not counted as one.
  EXPECT_FALSE(client.Receive(message, 100));
  EXPECT_EQ(Inquire(client, 9).size(), 2u);
  EXPECT_EQ(Counter("dropped"), static_cast<int64_t>(vecBad.size()));
  EXPECT_EQ(Counter("inquiries"), 1);
}

TEST_F(DiscoveryTest, NetworkParameterChangeMovesTheDevicePort) {
  CUdpClient client;
  ASSERT_EQ(Inquire(client, 1).size(), 2u);
  const uint16_t wOldPort = m_sim.DevicePort(0);
  const uint16_t wNewPort = FreeTcpPort();

  EXPECT_EQ(SetNetParam(client, Challenge(client, 1, "02-00-00-00-00-01"), wNewPort, "wrong"), 1u);
  const Bytes vecNonce = Challenge(client, 1, "02-00-00-00-00-01");
  EXPECT_EQ(SetNetParam(client, vecNonce, wNewPort, kPassword, "10.0.0.1"), 3u);
  EXPECT_EQ(SetNetParam(client, vecNonce, wNewPort, kPassword), 2u);  // spent
  EXPECT_EQ(SetNetParam(client, Challenge(client, 1, "02-00-00-00-00-01"), wNewPort, kPassword),
            0u);
  // The change is announced to this client, which is subscribed by the first inquiry, with the new
  // port and mask.
  SMessage announce;
  ASSERT_TRUE(client.Receive(announce));
  EXPECT_EQ(announce.byType, kAnnounce);
  SInfo info;
  ASSERT_TRUE(ParseInfo(announce.vecPayload, info));
  EXPECT_EQ(info.wPort, wNewPort);
  EXPECT_EQ(info.vecTexts[3], "255.255.0.0");

  // The device now listens on the new port only.
  CRawProtocolClient moved;
  EXPECT_TRUE(moved.Connect(wNewPort));
  CRawProtocolClient old;
  EXPECT_FALSE(old.Connect(wOldPort));
  const std::vector<SInfo> vecInfos = Inquire(client, 2);
  ASSERT_EQ(vecInfos.size(), 2u);
  // Entry 0 is device 0, the device whose MAC the requests named.
  EXPECT_EQ(vecInfos[0].wPort, wNewPort);
  EXPECT_EQ(Counter("netParamChanges", "ok"), 1);
  EXPECT_EQ(Counter("netParamChanges", "refused"), 3);
}

TEST_F(DiscoveryTest, DefaultPasswordRestoreNeedsTheSecurityCode) {
  CUdpClient client;
  // A wrong code is refused with 1. The default password still fails to log in, so nothing was
  // reset.
  EXPECT_EQ(ResetPassword(client, "not-the-code"), 1u);
  CRawProtocolClient before;
  ASSERT_TRUE(before.Connect(m_sim.DevicePort(0)));
  SFrame answer;
  ASSERT_EQ(before.Login(kUser, kDefaultPassword, answer), ERead::Frame);
  EXPECT_EQ(answer.dwStatus, 1u);

  // The right code succeeds, after which the default password logs in.
  EXPECT_EQ(ResetPassword(client, kSecurityCode), 0u);
  CRawProtocolClient after;
  ASSERT_TRUE(after.Connect(m_sim.DevicePort(0)));
  ASSERT_EQ(after.Login(kUser, kDefaultPassword, answer), ERead::Frame);
  EXPECT_EQ(answer.dwStatus, 0u);
  EXPECT_EQ(Counter("passwordResets", "ok"), 1);
  EXPECT_EQ(Counter("passwordResets", "refused"), 1);
}

TEST_F(DiscoveryTest, FiveWrongProofsLockTheDevice) {
  CUdpClient client;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(ResetPassword(client, "wrong"), 1u);
  }
  // After five refused proofs, a purpose-2 challenge is answered with status 4 and no nonce. It is
  // sent raw because Challenge would record the empty payload as a failure.
  Bytes vecPayload = {2, 0, 0, 0};
  PutText(vecPayload, m_sim.DeviceSerial(0));
  client.Send(m_wPort, Datagram(kChallenge, 3, vecPayload));
  SMessage message;
  ASSERT_TRUE(client.Receive(message));
  EXPECT_EQ(message.byType, kChallengeAnswer);
  EXPECT_EQ(message.dwStatus, 4u);
  EXPECT_TRUE(message.vecPayload.empty());
}

TEST_F(DiscoveryTest, StoppedDeviceSaysGoodbyeAndStartedDeviceAnnounces) {
  CUdpClient client;
  // The inquiry subscribes the client, so it hears the goodbye and the later announce.
  ASSERT_EQ(Inquire(client, 1).size(), 2u);
  EXPECT_EQ(m_sim.Control("stop-device 1"), "ok");
  SMessage message;
  ASSERT_TRUE(client.Receive(message));
  EXPECT_EQ(message.byType, kGoodbye);
  EXPECT_EQ(message.dwStatus, 0u);
  Bytes vecExpected;
  PutText(vecExpected, m_sim.DeviceSerial(1));
  // A goodbye carries only the stopped device's serial as one text.
  EXPECT_EQ(message.vecPayload, vecExpected);
  const uint32_t dwGoodbyeSequence = message.dwSequence;
  EXPECT_EQ(Inquire(client, 2, 1).size(), 1u);  // only the listening device answers

  // rfind at position 0 checks that the reply begins with "ok port ".
  EXPECT_EQ(m_sim.Control("start-device 1").rfind("ok port ", 0), 0u);
  ASSERT_TRUE(client.Receive(message));
  EXPECT_EQ(message.byType, kAnnounce);
  // The announce follows the goodbye with the next sequence number.
  EXPECT_EQ(message.dwSequence, dwGoodbyeSequence + 1);
  SInfo info;
  ASSERT_TRUE(ParseInfo(message.vecPayload, info));
  EXPECT_EQ(info.vecTexts[0], m_sim.DeviceSerial(1));
  EXPECT_EQ(Counter("goodbyes"), 1);
}

TEST(DiscoveryAnnounceTest, AnnouncesAtStartToTheTargetsAndSaysGoodbyeAtQuit) {
  CUdpClient listener;
  CSimulatorProcess sim;
  // The listener's own port is named as the announce target, so it hears announces without ever
  // inquiring.
  const std::string strTarget = "127.0.0.1:" + std::to_string(listener.LocalPort());
  ASSERT_TRUE(sim.Start({"--devices", "2", "--password", kPassword, "--discovery-port", "0",
                         "--discovery-announce", strTarget}))
      << sim.StartOutput();
  // At start each of the two devices announces once, with sequences 1 and 2.
  for (int i = 0; i < 2; ++i) {
    SMessage message;
    ASSERT_TRUE(listener.Receive(message));
    EXPECT_EQ(message.byType, kAnnounce);
    EXPECT_EQ(message.dwSequence, static_cast<uint32_t>(i + 1));
  }
  // The control command makes device 0 announce again on demand.
  EXPECT_EQ(sim.Control("discovery-announce 0"), "ok");
  SMessage message;
  ASSERT_TRUE(listener.Receive(message));
  EXPECT_EQ(message.byType, kAnnounce);
  EXPECT_EQ(sim.Stop(), 0);
  // Stopping the process brings one goodbye per device.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(listener.Receive(message));
    EXPECT_EQ(message.byType, kGoodbye);
  }
}

}  // namespace
}  // namespace simtest
