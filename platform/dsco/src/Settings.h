#pragma once
// Process-wide settings: where inquiries go, the answer time-out and the inquiry period.

#include <boost/asio/ip/udp.hpp>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Dsco {

using CEndpoint = boost::asio::ip::udp::endpoint;

// Parses "a.b.c.d:port,..." (numeric IPv4, port 1-65535, at most 16 entries). Entries that
// do not parse are skipped; bAllParsed tells whether any was.
std::vector<CEndpoint> ParseTargets(const std::string& strList, bool& bAllParsed);

// false when the list does not parse completely (the setting is then unchanged).
bool SetTargetOverride(const char* pszList);
bool AddTargetPort(uint16_t wPort);
// The override, else VORLAN_DSCO_TARGET, else 127.0.0.1:37020; plus the added ports.
std::vector<CEndpoint> CurrentTargets();

void SetAnswerTimeout(uint32_t dwMilliseconds);
std::chrono::milliseconds AnswerTimeout();
void SetInquiryInterval(uint32_t dwMilliseconds);
std::chrono::milliseconds InquiryInterval();

}  // namespace Dsco
