// The comparison of a version with the device: stream IDs added and removed, every field
// that changed by its name, credentials never, bytes outside the named fields always.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "BackupFileSamples.h"
#include "service/Versions/ConfigDiff.h"

namespace {

using namespace TranscoderDevicePlugin;

// Every backup gets the same serial number, so a comparison can differ only in its streams.
DeviceBackup WithStreams(std::vector<StreamBackup> vecStreams) {
  DeviceBackup backup;
  backup.strSerialNo = "SER1";
  backup.vecStreams = std::move(vecStreams);
  return backup;
}

// Keeps the order that CompareConfigurations returned, so the expected vectors below also fix the
// order of the lines.
std::vector<std::string> Lines(const std::vector<ConfigDifference>& vecDifferences) {
  std::vector<std::string> vecLines;
  for (const ConfigDifference& difference : vecDifferences) {
    vecLines.push_back(DifferenceLine(difference));
  }
  return vecLines;
}

TEST(ConfigDiffTest, EachChangeIsNamedByItsField) {
  StreamBackup direct = pagetest::Filled(kSourceTypeDirect, 3);
  // A known address, so the address case can state the old value it expects.
  std::strcpy(direct.struSource.struDirect.szAddress, "192.168.1.5");
  const StreamBackup server = pagetest::Filled(kSourceTypeStreamServer, 5);
  struct SCase {
    const char* pszWhat;
    std::function<void(StreamBackup&)> fnChange;
    std::vector<std::string> vecLines;
  };
  // Each case holds a label, a change made to a copy of the direct stream, and the exact lines
  // expected. In the bitrate case the value is shown whole and unsigned: 0x80000BB8 is 2147483648
  // + 3000, which is 2147486648.
  const SCase arrCases[] = {
      {"nothing", [](StreamBackup&) {}, {}},
      {"bitrate",
       [](StreamBackup& s) { s.struParams.dwBitrate = 0x80000BB8u; },
       {"changed\ts3\tparams.bitrate\t" + std::to_string(direct.struParams.dwBitrate) +
        "\t2147486648"}},
      {"port and address",
       [](StreamBackup& s) {
         // Two fields change, so two lines are expected, and source.address comes before
         // source.port.
         s.struSource.struDirect.wPort = 8001;
         std::strcpy(s.struSource.struDirect.szAddress, "10.0.0.9");
       },
       {"changed\ts3\tsource.address\t" + std::string(direct.struSource.struDirect.szAddress) +
            "\t10.0.0.9",
        "changed\ts3\tsource.port\t" + std::to_string(direct.struSource.struDirect.wPort) +
            "\t8001"}},
      {"camera password only (a version has none)",
       [](StreamBackup& s) { std::strcpy(s.struSource.struDirect.szPassword, "other"); },
       {}},
      {"a reserved byte",
       [](StreamBackup& s) { reinterpret_cast<uint8_t*>(&s.struParams)[115] ^= 0xFF; },
       {}},  // checked below: one "params.extra" line
      {"source type",
       [](StreamBackup& s) { s.struSource.struDirect.bySourceType = kSourceTypeStreamServer; },
       {"changed\ts3\tsource.sourceType\t0\t6"}},
  };
  // Every case starts again from an unchanged copy, and the server stream is the same on both
  // sides, so only lines for s3 can appear.
  for (const SCase& testCase : arrCases) {
    StreamBackup changed = direct;
    testCase.fnChange(changed);
    const std::vector<ConfigDifference> vecDifferences =
        CompareConfigurations(WithStreams({direct, server}), WithStreams({changed, server}));
    // Byte 115 of the parameters lies in no named field. Its two values are text that the case
    // does not fix, so it is checked on its own: one line for params.extra, with values that
    // differ.
    if (std::string(testCase.pszWhat) == "a reserved byte") {
      ASSERT_EQ(vecDifferences.size(), 1u);
      EXPECT_EQ(vecDifferences[0].strField, "params.extra");
      EXPECT_NE(vecDifferences[0].strVersionValue, vecDifferences[0].strDeviceValue);
      continue;
    }
    EXPECT_EQ(Lines(vecDifferences), testCase.vecLines) << testCase.pszWhat;
  }
}

// The first backup is the version and the second is the device. A stream ID found only in the
// version is "removed", and one found only on the device is "added".
TEST(ConfigDiffTest, StreamIDsAddedAndRemoved) {
  const StreamBackup a = pagetest::Filled(kSourceTypeDirect, 1);
  const StreamBackup b = pagetest::Filled(kSourceTypeStreamServer, 2);
  const StreamBackup c = pagetest::Filled(kSourceTypeDirect, 3);
  EXPECT_EQ(Lines(CompareConfigurations(WithStreams({a, b}), WithStreams({b, c}))),
            (std::vector<std::string>{"removed\ts1", "added\ts3"}));
  // Streams are matched by their stream ID, not by their position.
  EXPECT_TRUE(CompareConfigurations(WithStreams({a, b}), WithStreams({b, a})).empty())
      << "the order of the stream IDs is no difference";
  EXPECT_EQ(Lines(CompareConfigurations(WithStreams({}), WithStreams({a}))),
            std::vector<std::string>{"added\ts1"});
}

TEST(ConfigDiffTest, TextValuesAreEscapedInTheLine) {
  StreamBackup version = pagetest::Filled(kSourceTypeDirect, 4);
  StreamBackup device = version;
  // A tab would split the tab-separated line into fields. The difference keeps the raw value, but
  // DifferenceLine must escape it.
  std::strcpy(device.struSource.struDirect.szAddress, "a\tb");
  const std::vector<ConfigDifference> vecDifferences =
      CompareConfigurations(WithStreams({version}), WithStreams({device}));
  ASSERT_EQ(vecDifferences.size(), 1u);
  EXPECT_EQ(vecDifferences[0].strDeviceValue, "a\tb");
  EXPECT_EQ(DifferenceLine(vecDifferences[0]).find("a\tb"), std::string::npos);
}

}  // namespace
