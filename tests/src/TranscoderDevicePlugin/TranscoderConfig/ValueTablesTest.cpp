// The value tables of the transcoding parameters and the lists built from a capability.

#include <AbilityKit/AudioVideoCompressInfo.h>
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <set>

#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "service/ParamValueTables.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;

// One row of the table-driven check: the table's name for the failure message, the lookup wrapped
// to take a 64-bit value, the input, and the text expected, which is empty when the value has no
// entry.
struct TextCase {
  const char* szTable;
  std::function<QString(int64_t)> fnText;
  int64_t llValue;
  QString strText;
};

// Every lookup returns an empty string outside its table, at both ends of a range (bitrate 0 and
// 28 around 1 to 27, format 0 and 10 around 1 to 9) and in gaps such as encode type 3.
TEST(ValueTablesTest, NumbersGiveTheirTextsAndUnknownNumbersNone) {
  // The lambdas narrow the 64-bit case value to the int each lookup takes, so one vector can hold
  // all five lookups.
  const auto bitrate = [](int64_t v) { return BitrateText(v); };
  const auto format = [](int64_t v) { return FormatTypeText(static_cast<int>(v)); };
  const auto encode = [](int64_t v) { return VideoEncodeTypeText(static_cast<int>(v)); };
  const auto protocol = [](int64_t v) { return ProtocolText(static_cast<int>(v)); };
  const auto frameRate = [](int64_t v) { return FrameRateText(v); };
  // Bitrate "Auto" is expected both for -2 and for the same bits read as unsigned 32-bit,
  // 0xFFFFFFFE.
  const std::vector<TextCase> vecCases = {
      {"bitrate", bitrate, 0x80000BB8, "3000Kbps"},
      {"bitrate", bitrate, -2, "Auto"},
      {"bitrate", bitrate, 0xFFFFFFFE, "Auto"},
      {"bitrate", bitrate, 1, "16Kbps"},
      {"bitrate", bitrate, 27, "16384Kbps"},
      {"bitrate", bitrate, 28, ""},
      {"bitrate", bitrate, 0, ""},
      {"format", format, 0, ""},
      {"format", format, 1, "No Format"},
      {"format", format, 9, "GB28181"},
      {"format", format, 10, ""},
      {"format", format, 254, "Auto"},
      {"encode", encode, 3, ""},
      {"encode", encode, 7, "M_JPEG"},
      {"encode", encode, 8, "STD_MPEG2"},
      {"encode", encode, 9, ""},
      {"protocol", protocol, 5, "RTP Over HTTP "},
      {"protocol", protocol, 3, ""},
      {"frame rate", frameRate, 14, "15"},
      {"frame rate", frameRate, 17, ""},
  };
  for (const TextCase& textCase : vecCases) {
    // The table name and value streamed with the failure tell which row broke, since every row
    // shares one expectation.
    EXPECT_EQ(textCase.fnText(textCase.llValue), textCase.strText)
        << textCase.szTable << " " << textCase.llValue;
  }
}

// Resolution texts come from a device's loaded capability; a device created offline has none, so
// even 27 gives no text and only 255 still reads "Auto".
TEST(ValueTablesTest, ResolutionNeedsTheDevicesLoadedCapability) {
  TranscoderDeviceLoginInfo struLogin;
  struLogin.LoginAddress = "127.0.0.98";
  struLogin.LoginPort = 30000;
  struLogin.UserName = "admin";
  struLogin.UserPwd = "Tables-Test-3";
  CTranscoderDeviceManager::DeviceRef srDevice;
  ASSERT_TRUE(GetDeviceManagerInstance()->CreateDevice(srDevice, "Offline", struLogin));
  for (int iValue : {0, 19, 27, 254}) {
    EXPECT_EQ(ResolutionText(srDevice->GetID(), iValue), QString()) << iValue;
  }
  EXPECT_EQ(ResolutionText(srDevice->GetID(), 255), "Auto");
  // An ID with no device behind it yields an empty string.
  EXPECT_EQ(ResolutionText(static_cast<vorlan::ID>(987654), 27), QString());
  const vorlan::ID idDevice = srDevice->GetID();
  // The test's own reference is released before the manager is asked to delete the device.
  srDevice = CTranscoderDeviceManager::DeviceRef();
  EXPECT_TRUE(GetDeviceManagerInstance()->DeleteDevice(idDevice));
}

// A parse failure is recorded as a test failure, but the default-constructed info is still
// returned, so later expectations run on it.
AbilityKit::AudioVideoCompressInfo Capability(const char* szJson) {
  AbilityKit::AudioVideoCompressInfo info;
  EXPECT_TRUE(info.Parse(szJson)) << szJson;
  return info;
}

// Two resolutions with their own limits, bitrates and frame rates; codes the tables lack, such as
// frame rate 99 and encode type 3, are expected to drop out.
constexpr const char* kCapability =
    R"({"version":1,"resolutions":[)"
    R"({"value":0,"name":"Same","minBitrate":32,"maxBitrate":8192,"bitrates":[7,23,-1],)"
    R"("frameRates":[0,5,99]},{"value":27,"name":"1920*1080","minBitrate":256,)"
    R"("maxBitrate":16384,"bitrates":[19],"frameRates":[0,10]}],)"
    R"("formatTypes":[1,4,254],"videoEncodeTypes":[1,7,3],"frameTypes":[2,0],)"
    R"("audioEncodeTypes":[7,1],"complexities":[2,0],"autoParameters":[1,6,11,14]})";

// Flattens items to "text=value" so a whole list, order included, compares in one expectation.
QStringList Texts(const ParamValueItems& vecItems) {
  QStringList listTexts;
  for (const ParamValueItem& item : vecItems) {
    listTexts.append(item.strText + "=" + QString::number(item.llValue));
  }
  return listTexts;
}

TEST(ValueTablesTest, ListsFollowTheCapabilityAndTheAutoKeys) {
  const AbilityKit::AudioVideoCompressInfo info = Capability(kCapability);
  // The key set decides whether a list opens with "Auto": this set does so for resolutions,
  // formats and encode types, {12} for audio, {4} for frame rates and {7} for I-frame intervals,
  // while an empty set leaves it out.
  const std::set<int> setAuto = {1, 6, 11, 14};
  // The bitrate limits come from resolution 0, its minBitrate 32 and maxBitrate 8192.
  int iMin = 0;
  int iMax = 0;
  EXPECT_EQ(Texts(ResolutionItems(&info, setAuto)),
            QStringList({"Auto=255", "Same=0", "1920*1080=27"}));
  EXPECT_EQ(Texts(BitrateItems(&info, {}, &iMin, &iMax)),
            QStringList({"128Kbps=7", "2048Kbps=23", "self-define=-1"}));
  EXPECT_EQ(iMin, 32);
  EXPECT_EQ(iMax, 8192);
  EXPECT_EQ(Texts(FormatTypeItems(&info, setAuto)),
            QStringList({"Auto=254", "No Format=1", "TS=4"}));
  // Table order, not the capability's; unknown codes add nothing. "Auto" and STD_MPEG2 would
  // share 8.
  EXPECT_EQ(Texts(VideoEncodeTypeItems(&info, setAuto)),
            QStringList({"Auto=8", "STD_H264=1", "M_JPEG=7"}));
  EXPECT_EQ(Texts(FrameTypeItems(&info, {})), QStringList({"P=2", "BBP=0"}));
  EXPECT_EQ(Texts(AudioEncodeTypeItems(&info, {12})),
            QStringList({"Auto=254", "G711_U=1", "AAC=7"}));
  // 255 is not a resolution in the capability, yet resolution 0's frame rates 0 and 5 are
  // expected.
  EXPECT_EQ(Texts(FrameRateItems(&info, 255, {})), QStringList({"Full Frame=0", "1=5"}));
  // This "Auto" carries 4294967294, not the -2 that the bitrate list uses.
  EXPECT_EQ(Texts(FrameRateItems(&info, 27, {4})),
            QStringList({"Auto=4294967294", "Full Frame=0", "10=10"}));
  EXPECT_EQ(Texts(IFrameIntervalItems({7})), QStringList({"Auto=65534", "self-define=-1"}));

  // Without a capability part the list is empty (and hidden by its user).
  const AbilityKit::AudioVideoCompressInfo bare =
      Capability(R"({"version":1,"resolutions":[{"value":27,"name":"1920*1080","minBitrate":1,)"
                 R"("maxBitrate":2,"bitrates":[19],"frameRates":[0]}]})");
  EXPECT_TRUE(FormatTypeItems(&bare, setAuto).isEmpty());
  EXPECT_TRUE(VideoEncodeTypeItems(&bare, setAuto).isEmpty());
  EXPECT_TRUE(AudioEncodeTypeItems(&bare, {}).isEmpty());
  // Null limit pointers are accepted; with no resolution 0, only the Auto entry remains, although
  // resolution 27 lists bitrate 19.
  EXPECT_EQ(Texts(BitrateItems(&bare, setAuto, nullptr, nullptr)), QStringList({"Auto=-2"}));
}

TEST(ValueTablesTest, SourceNameIsCutOnACharacterBoundary) {
  // 50 one-byte letters and 25 two-byte umlauts fill 100 bytes, so 75 characters survive the limit
  // of 101.
  const QString strUmlauts = QString(50, QLatin1Char('a')) + QString(30, QChar(0x00E4));
  const std::string strCut = CutToLocalBytes(strUmlauts, 101);
  EXPECT_EQ(strCut.size(), 100u);  // the next two-byte character would end at byte 102
  EXPECT_EQ(QString::fromUtf8(strCut.c_str()), strUmlauts.left(75));
  // A character outside the basic plane (a surrogate pair, 4 bytes) is never split.
  const QString strWide = QString(99, QLatin1Char('b')) + QString::fromUcs4(U"\U0001F600");
  // 99 bytes plus the four-byte character would make 103, so the whole pair is dropped.
  EXPECT_EQ(CutToLocalBytes(strWide, 101), std::string(99, 'b'));
  // Text within the limit comes back whole.
  EXPECT_EQ(CutToLocalBytes("short", 101), "short");
}

}  // namespace
}  // namespace pagetest
