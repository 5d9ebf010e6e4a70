// The SDK against misbehaving peers on loopback: every fault ends in an error number,
// within the time-outs, without a crash.

#include <gtest/gtest.h>

#include <chrono>

#include "DevNetKit/DevNetKit.h"
#include "FakeServer.h"
#include "wire/ByteOrder.h"

using namespace DevNetKitTest;
using namespace DevNetKit::wire;
using CClock = std::chrono::steady_clock;

namespace {

// Restores the default time-outs whatever a test set.
class NetworkFault : public ::testing::Test {
 protected:
  // The time-outs are process-wide SDK settings, so without this reset one test's values would
  // carry into the next.
  void TearDown() override {
    DNK_SetConnectTimeout(0);
    DNK_SetReceiveTimeout(0);
  }
};

// Like the codec test's helper, but with a chosen command and sequence so a test can forge
// answers.
std::vector<uint8_t> HeaderBytes(uint16_t wCommand, uint32_t dwSequence, uint32_t dwLength) {
  SFrameHeader struHeader;
  struHeader.wCommand = wCommand;
  struHeader.dwSequence = dwSequence;
  struHeader.dwPayloadLength = dwLength;
  const auto arr = EncodeFrameHeader(struHeader);
  return {arr.begin(), arr.end()};
}

}  // namespace

TEST_F(NetworkFault, LoginToClosedPortFailsQuicklyWithConnectError) {
  DNK_DEVICEINFO struInfo{};
  const auto start = CClock::now();
  // Nothing listens on this port, so loopback refuses the connect at once. The two-second bound
  // separates a refusal from waiting out a connect time-out.
  EXPECT_EQ(DNK_Login("127.0.0.1", UnusedLoopbackPort(), "admin", "pw", &struInfo), -1);
  EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_NETWORK_FAIL_CONNECT});
  EXPECT_LT(CClock::now() - start, std::chrono::seconds(2));
}

TEST_F(NetworkFault, BrokenHelloAnswersGiveErrorNumbers) {
  using CReply = std::function<void(tcp::socket&, const SFrameHeader&)>;
  struct SCase {
    const char* pszName;
    CReply fnReply;
    uint32_t dwExpected;
  };
  const SCase arrCases[] = {
      {"garbage header",
       [](tcp::socket& s, const SFrameHeader&) { WriteBytes(s, std::vector<uint8_t>(24, 0xEE)); },
       DNK_PROTOCOL_ERROR},
      {"truncated header",
       [](tcp::socket& s, const SFrameHeader& r) {
         // The header announces 32 payload bytes, but only its first 10 bytes are sent before the
         // close.
         auto vec = HeaderBytes(kCmdHello | kAnswerBit, r.dwSequence, 32);
         vec.resize(10);
         WriteBytes(s, vec);
       },
       DNK_PROTOCOL_ERROR},
      {"closed without answer", [](tcp::socket&, const SFrameHeader&) {}, DNK_NETWORK_CLOSED},
      {"oversized payload",
       [](tcp::socket& s, const SFrameHeader& r) {
         // Only the header is sent. Its length alone, one above kMaxPayload, must be enough to
         // refuse it.
         WriteBytes(s, HeaderBytes(kCmdHello | kAnswerBit, r.dwSequence, kMaxPayload + 1));
       },
       DNK_PROTOCOL_ERROR},
      {"cut mid-payload",
       [](tcp::socket& s, const SFrameHeader& r) {
         auto vec = HeaderBytes(kCmdHello | kAnswerBit, r.dwSequence, 32);
         // A full header plus 10 of the 32 announced bytes. End of stream after some bytes is a
         // protocol error, whereas closing before any bytes gives DNK_NETWORK_CLOSED.
         vec.resize(vec.size() + 10, 1);
         WriteBytes(s, vec);
       },
       DNK_PROTOCOL_ERROR},
      {"wrong sequence",
       [](tcp::socket& s, const SFrameHeader& r) {
         SFrameHeader struOther = r;
         ++struOther.dwSequence;
         // A well-formed 32-byte answer to the next sequence number, so only the sequence is
         // wrong.
         WriteAnswer(s, struOther, 0, std::vector<uint8_t>(32, 1));
       },
       DNK_PROTOCOL_ERROR},
      {"nonce too short",
       [](tcp::socket& s, const SFrameHeader& r) {
         // Half the 32 bytes the other answers carry. Correct command and sequence are not enough
         // if the payload is too short.
         WriteAnswer(s, r, 0, std::vector<uint8_t>(16, 1));
       },
       DNK_PROTOCOL_ERROR},
      {"device refuses",
       [](tcp::socket& s, const SFrameHeader& r) { WriteAnswer(s, r, DNK_USER_LOCKED, {}); },
       DNK_USER_LOCKED},
  };
  for (const auto& c : arrCases) {
    // A fresh server per case. Its destructor at the end of each pass joins the handler, so the
    // handler's reference to c never outlives the case.
    CFakeServer server([&](tcp::socket& s, int) {
      SFrameHeader struRequest;
      std::vector<uint8_t> vecPayload;
      if (!ReadFrame(s, struRequest, vecPayload)) return;
      c.fnReply(s, struRequest);
      boost::system::error_code ec;
      // Half-closing the sending side lets the SDK see end of stream right after the reply. A
      // reply that writes nothing thus yields DNK_NETWORK_CLOSED.
      s.shutdown(tcp::socket::shutdown_send, ec);
      DrainUntilClosed(s);
    });
    DNK_DEVICEINFO struInfo{};
    EXPECT_EQ(DNK_Login("127.0.0.1", server.Port(), "admin", "pw", &struInfo), -1) << c.pszName;
    EXPECT_EQ(DNK_GetLastError(), c.dwExpected) << c.pszName;
  }
}

TEST_F(NetworkFault, ReceiveTimeoutIsHonoured) {
  // The server never answers and keeps the connection open, so only the receive time-out can end
  // the login.
  CFakeServer server([](tcp::socket& s, int) { DrainUntilClosed(s); });
  DNK_SetReceiveTimeout(200);
  DNK_DEVICEINFO struInfo{};
  const auto start = CClock::now();
  EXPECT_EQ(DNK_Login("127.0.0.1", server.Port(), "admin", "pw", &struInfo), -1);
  const auto elapsed = CClock::now() - start;
  EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_NETWORK_RECV_TIMEOUT});
  // 180 ms leaves some room below the 200 ms time-out for clock granularity. 2 s shows the SDK did
  // not fall back to a longer default.
  EXPECT_GE(elapsed, std::chrono::milliseconds(180));
  EXPECT_LT(elapsed, std::chrono::milliseconds(2000));
}

TEST_F(NetworkFault, IpServerAnswersAndRefusals) {
  CFakeServer server([](tcp::socket& s, int) {
    SFrameHeader struRequest;
    std::vector<uint8_t> vecPayload;
    if (!ReadFrame(s, struRequest, vecPayload)) return;
    // Known: serial "SN1" (length-prefixed first field).
    const std::vector<uint8_t> vecKnown = {3, 0, 0, 0, 'S', 'N', '1', 0, 0, 0, 0};
    // The trailing four zero bytes are the length of the empty second field, since no name is
    // passed below.
    if (struRequest.wCommand == kCmdResolve && vecPayload == vecKnown) {
      std::vector<uint8_t> vecAnswer;
      // Answer payload: a 32-bit address length of 9, the 9 address bytes, a 16-bit port of 8000,
      // then a zero 16-bit field.
      AppendU32(vecAnswer, 9);
      AppendBytes(vecAnswer, "127.0.0.1", 9);
      AppendU16(vecAnswer, 8000);
      AppendU16(vecAnswer, 0);
      WriteAnswer(s, struRequest, 0, vecAnswer);
    } else {
      WriteAnswer(s, struRequest, DNK_IPSERVER_NOT_FOUND, {});
    }
    DrainUntilClosed(s);
  });
  char szAddress[65] = {};
  uint32_t dwPort = 0;
  const uint8_t arrSerial[] = {'S', 'N', '1'};
  // Succeeds with a non-zero result, filling szAddress and dwPort from the answer.
  ASSERT_NE(DNK_GetDeviceAddressByResolveServer("127.0.0.1", server.Port(), nullptr, 0, arrSerial,
                                                3, szAddress, &dwPort),
            0);
  EXPECT_STREQ(szAddress, "127.0.0.1");
  EXPECT_EQ(dwPort, 8000u);
  const uint8_t arrName[] = {'S', 'N', '1'};
  // The same three bytes sent as a name build a different payload, so the server refuses with
  // DNK_IPSERVER_NOT_FOUND. Each handler answers one frame per connection, so this answer arrives
  // only because the call opens a new connection.
  EXPECT_EQ(DNK_GetDeviceAddressByResolveServer("127.0.0.1", server.Port(), arrName, 3, nullptr, 0,
                                                szAddress, &dwPort),
            0);
  EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_IPSERVER_NOT_FOUND});
}
