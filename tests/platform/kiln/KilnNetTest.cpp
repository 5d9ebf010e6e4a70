/*
 * Compares the Kiln network wrappers with the system calls they wrap. KILN_GetAddressInfo must
 * return the same code as getaddrinfo for the same node, service and hints, and its first result
 * must have the expected family and port 8000. KILN_InetPton must convert only well-formed text,
 * answering 1, 0 or -1, with EAFNOSUPPORT as the last error for an unknown family.
 * KILN_GetLastError reads the calling thread's errno.
 */
#include <Kiln/KilnNet.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

struct ResolveCase {
  const char* pszNode;
  int iFamily;  // AF_UNSPEC: whatever the system answers
  bool bResolves;
};

TEST(KilnNetTest, GetAddressInfoAnswersAsTheSystem) {
  const ResolveCase kCases[] = {
      {"127.0.0.1", AF_INET, true},
      {"::1", AF_INET6, true},
      {"localhost", AF_UNSPEC, true},
      {"no-such-host.invalid", AF_UNSPEC, false},
  };
  for (const ResolveCase& c : kCases) {
    SCOPED_TRACE(c.pszNode);
    addrinfo hints{};
    // The hints allow any family. iFamily checks the first result only where the node itself fixes
    // the family. ".invalid" is a reserved top-level name that never resolves.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* pResult = nullptr;
    const int iAnswer = KILN_GetAddressInfo(c.pszNode, "8000", &hints, &pResult);
    addrinfo* pSystem = nullptr;
    const int iSystem = getaddrinfo(c.pszNode, "8000", &hints, &pSystem);
    EXPECT_EQ(iAnswer, iSystem);
    if (!c.bResolves) {
      EXPECT_NE(iAnswer, 0);
      continue;
    }
    ASSERT_EQ(iAnswer, 0) << gai_strerror(iAnswer);
    ASSERT_NE(pResult, nullptr);
    if (c.iFamily != AF_UNSPEC) {
      EXPECT_EQ(pResult->ai_family, c.iFamily);
    }
    if (pResult->ai_family == AF_INET) {
      const auto* pAddress = reinterpret_cast<const sockaddr_in*>(pResult->ai_addr);
      // The port is stored in network byte order, so ntohs gives 8000 back.
      EXPECT_EQ(ntohs(pAddress->sin_port), 8000);
    }
    KILN_FreeAddressInfo(pResult);
    freeaddrinfo(pSystem);
  }
  KILN_FreeAddressInfo(nullptr);
}

TEST(KilnNetTest, InetPtonConvertsGoodTextOnly) {
  in_addr v4{};
  EXPECT_EQ(KILN_InetPton(AF_INET, "192.168.1.64", &v4), 1);
  EXPECT_EQ(ntohl(v4.s_addr), 0xC0A80140u);
  in6_addr v6{};
  EXPECT_EQ(KILN_InetPton(AF_INET6, "fe80::1", &v6), 1);
  EXPECT_EQ(v6.s6_addr[0], 0xFE);
  EXPECT_EQ(v6.s6_addr[15], 0x01);
  const char* kBad[] = {"256.1.1.1", "1.2.3", "abc", "", "1.2.3.4 "};
  for (const char* pszBad : kBad) {
    EXPECT_EQ(KILN_InetPton(AF_INET, pszBad, &v4), 0) << pszBad;
  }
  EXPECT_EQ(KILN_InetPton(AF_INET6, "fe80:::1", &v6), 0);
  // 12345 is no address family, so the call answers -1 and leaves EAFNOSUPPORT as the last error.
  EXPECT_EQ(KILN_InetPton(12345, "1.2.3.4", &v4), -1);
  EXPECT_EQ(KILN_GetLastError(), EAFNOSUPPORT);
}

TEST(KilnNetTest, LastErrorIsTheCallingThreadsErrno) {
  errno = EADDRINUSE;
  EXPECT_EQ(KILN_GetLastError(), EADDRINUSE);
}

}  // namespace
