// The plan of a profile on one device's records: which fields the capability takes, which
// it offers a nearest value for, and what a stream that already holds the values gets.

#include <AbilityKit/AudioVideoCompressInfo.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "logical/StreamConfigRecords.h"
#include "service/ParamFieldAccess.h"
#include "service/Profiles/ProfilePlan.h"

namespace {

using namespace TranscoderDevicePlugin;

// Two resolutions with their own bitrates and frame rates; no auto value but the bitrate's.
constexpr const char* kCapability = R"({"version":1,
 "resolutions":[
  {"value":19,"name":"1280*720","minBitrate":64,"maxBitrate":4096,
   "bitrates":[15,19,23,-1],"frameRates":[0,10,13]},
  {"value":27,"name":"1920*1080","minBitrate":256,"maxBitrate":16384,
   "bitrates":[19,23,24,25],"frameRates":[0,13]}],
 "formatTypes":[2,3,4],"videoEncodeTypes":[1,2],"audioEncodeTypes":[1,2,7],
 "frameTypes":[0,2],"complexities":[0,1,2],"autoParameters":[6]})";

// Builds the stream's record as read from the device: the given resolution, bitrate and frame-rate
// codes, with every other field fixed. Format type, frame type, video and audio encode types and
// complexity all take values from kCapability's lists.
TranscodeParams Record(int iResolution, uint32_t dwBitrate, uint32_t dwFrameRate) {
  TranscodeParams struParams{};
  struParams.dwSize = sizeof(TranscodeParams);
  struParams.byResolution = static_cast<uint8_t>(iResolution);
  struParams.dwBitrate = dwBitrate;
  struParams.dwFrameRate = dwFrameRate;
  struParams.wIFrameInterval = 50;
  struParams.byImageQuality = 2;
  struParams.byFrameType = 2;
  struParams.byVideoEncodeType = 1;
  struParams.byAudioEncodeType = 1;
  struParams.byVideoEncodeComplexity = 1;
  struParams.byFormatType = 3;
  struParams.byReserved3[10] = 0x5A;  // a device-private byte: always kept
  return struParams;
}

// One row holds the profile (mapParams, setClamp), the record the stream holds, and what the plan
// must produce. vecClamped lists clamped fields in the order the plan notes them. strFault and
// szOffered are checked only when the outcome is kUnsupported.
struct PlanCase {
  const char* szName;
  std::map<std::string, int64_t> mapParams;
  std::set<std::string> setClamp;
  TranscodeParams struBefore;
  ProfileOutcome eOutcome;
  // kSet, kClamped: the fields of the written record; kUnsupported: the field refused.
  std::map<std::string, int64_t> mapAfter;
  std::vector<std::string> vecClamped;
  std::string strFault;
  const char* szOffered;
};

// Parameterised over PlanCase rows; each row is one capability decision.
class ProfilePlanTest : public ::testing::TestWithParam<PlanCase> {};

// Plans the profile for a single stream "s1" with read error 0. It then checks the outcome, the
// listed fields of struAfter, the clamp notes in order and the device-private byte. An unsupported
// plan must also name the refused field, offer the exact choice text, and leave struAfter
// byte-for-byte equal to struBefore.
TEST_P(ProfilePlanTest, OutcomeAndRecordAsTheCapabilitySays) {
  const PlanCase& testCase = GetParam();
  // The capability is parsed from kCapability for every row, so rows share no state.
  const AbilityKit::AudioVideoCompressInfo capability(kCapability);
  TranscodeProfile profile;
  profile.strName = "p";
  profile.mapParams = testCase.mapParams;
  profile.setClamp = testCase.setClamp;
  const std::vector<StreamPlan> vecPlans =
      PlanProfile(profile, capability, {"s1"}, {testCase.struBefore}, {0});
  ASSERT_EQ(vecPlans.size(), 1u);
  const StreamPlan& plan = vecPlans[0];
  // Compared as words, so a failure prints the outcome's name rather than a number.
  EXPECT_EQ(ProfileOutcomeWord(plan.eOutcome), std::string(ProfileOutcomeWord(testCase.eOutcome)));
  // Fields not listed in mapAfter go unchecked here.
  for (const auto& [strField, llValue] : testCase.mapAfter) {
    int64_t llHeld = -1;
    ASSERT_TRUE(GetParamField(plan.struAfter, strField, llHeld));
    EXPECT_EQ(llHeld, llValue) << strField;
  }
  std::vector<std::string> vecClamped;
  // Only the clamped field names are kept, and their order is compared too: the
  // resolution-then-frame-rate row expects resolution first.
  for (const ClampNote& note : plan.vecClamped) {
    vecClamped.push_back(note.strField);
  }
  EXPECT_EQ(vecClamped, testCase.vecClamped);
  EXPECT_EQ(plan.struAfter.byReserved3[10], 0x5A);
  if (plan.eOutcome == ProfileOutcome::kUnsupported) {
    EXPECT_EQ(std::string(plan.struFault.szField), testCase.strFault);
    EXPECT_EQ(plan.strOffered.toStdString(), testCase.szOffered);
    EXPECT_EQ(std::memcmp(&plan.struAfter, &plan.struBefore, sizeof(TranscodeParams)), 0);
  }
}

// kSelf ORed onto a value marks a self-defined rate. Resolution 19's list has -1 and its range is
// 64 to 4096, so kSelf | 9000 is held to kSelf | 4096. Resolution 27 has no -1, so kSelf | 3000
// becomes the nearest table code, 24.
const uint32_t kSelf = kBitrateSelfDefinedFlag;

// Worked through Record(19, 19, 0): bitrate 23 and frame rate 10 are both in resolution 19's
// lists, so set. Bitrate 19 is already held, so unchanged. Resolution 27 with bitrate 15 is
// refused, as 27's list is 19, 23, 24, 25, unless bitrate may clamp, which gives 19. Resolution 30
// clamps to 27 and the held frame rate 10 to 13, 27's only non-zero rate. With only bitrate
// clampable, that held 10 is refused. Format type 9, outside 2, 3, 4, is refused or clamped to 4.
// Frame rate 15 clamped to a held 13 leaves the stream unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfilePlanTest,
    ::testing::Values(PlanCase{"set",
                               {{"bitrate", 23}, {"frameRate", 10}},
                               {},
                               Record(19, 19, 0),
                               ProfileOutcome::kSet,
                               {{"bitrate", 23}, {"frameRate", 10}, {"resolution", 19}},
                               {},
                               "",
                               ""},
                      PlanCase{"unchanged",
                               {{"bitrate", 19}},
                               {},
                               Record(19, 19, 0),
                               ProfileOutcome::kUnchanged,
                               {{"bitrate", 19}},
                               {},
                               "",
                               ""},
                      PlanCase{"bitrate per resolution unsupported",
                               {{"resolution", 27}, {"bitrate", 15}},
                               {},
                               Record(19, 19, 0),
                               ProfileOutcome::kUnsupported,
                               {},
                               {},
                               "bitrate",
                               "Auto, 1024Kbps, 2048Kbps, 3072Kbps, 4096Kbps"},
                      PlanCase{"bitrate clamped to the nearest of the new resolution",
                               {{"resolution", 27}, {"bitrate", 15}},
                               {"bitrate"},
                               Record(19, 19, 0),
                               ProfileOutcome::kClamped,
                               {{"resolution", 27}, {"bitrate", 19}},
                               {"bitrate"},
                               "",
                               ""},
                      PlanCase{"self-defined rate held within its range",
                               {{"bitrate", kSelf | 9000}},
                               {"bitrate"},
                               Record(19, 19, 0),
                               ProfileOutcome::kClamped,
                               {{"bitrate", kSelf | 4096}},
                               {"bitrate"},
                               "",
                               ""},
                      PlanCase{"self-defined rate where none is taken: the nearest table rate",
                               {{"resolution", 27}, {"bitrate", kSelf | 3000}},
                               {"bitrate"},
                               Record(19, 19, 0),
                               ProfileOutcome::kClamped,
                               {{"bitrate", 24}},
                               {"bitrate"},
                               "",
                               ""},
                      PlanCase{"frame rate by rate, not by code",
                               {{"frameRate", 15}},
                               {"frameRate"},
                               Record(19, 19, 0),
                               ProfileOutcome::kClamped,
                               {{"frameRate", 13}},
                               {"frameRate"},
                               "",
                               ""},
                      PlanCase{"resolution, then the frame rate of its entry",
                               {{"resolution", 30}},
                               {"resolution", "frameRate"},
                               Record(19, 23, 10),
                               ProfileOutcome::kClamped,
                               {{"resolution", 27}, {"frameRate", 13}},
                               {"resolution", "frameRate"},
                               "",
                               ""},
                      PlanCase{"a kept field the new resolution lacks, not clamped",
                               {{"resolution", 27}},
                               {"bitrate"},
                               Record(19, 23, 10),
                               ProfileOutcome::kUnsupported,
                               {},
                               {},
                               "frameRate",
                               "Full Frame, 20"},
                      PlanCase{"an enumeration without a list entry",
                               {{"formatType", 9}},
                               {},
                               Record(19, 19, 0),
                               ProfileOutcome::kUnsupported,
                               {},
                               {},
                               "formatType",
                               "RTP, PS, TS"},
                      PlanCase{"an enumeration clamped by number",
                               {{"formatType", 9}},
                               {"formatType"},
                               Record(19, 19, 0),
                               ProfileOutcome::kClamped,
                               {{"formatType", 4}},
                               {"formatType"},
                               "",
                               ""},
                      PlanCase{"I-frame interval held within 1-400",
                               {{"iFrameInterval", 900}},
                               {"iFrameInterval"},
                               Record(19, 19, 0),
                               ProfileOutcome::kClamped,
                               {{"iFrameInterval", 400}},
                               {"iFrameInterval"},
                               "",
                               ""},
                      PlanCase{"clamped to what the stream holds: unchanged",
                               {{"frameRate", 15}},
                               {"frameRate"},
                               Record(19, 19, 13),
                               ProfileOutcome::kUnchanged,
                               {{"frameRate", 13}},
                               {"frameRate"},
                               "",
                               ""}),
    [](const ::testing::TestParamInfo<PlanCase>& info) {
      // Turns the case name into a test name by replacing each non-alphanumeric character with
      // '_'. For example, "I-frame interval held within 1-400" becomes
      // I_frame_interval_held_within_1_400. The cast to unsigned char keeps isalnum defined for
      // bytes above 127.
      std::string strName;
      for (const char* p = info.param.szName; *p != '\0'; ++p) {
        strName += std::isalnum(static_cast<unsigned char>(*p)) != 0 ? *p : '_';
      }
      return strName;
    });

// A source of |byType| (0 direct, 6 via a stream media server, other: no known layout)
// holding protocol TCP, the main stream and credentials.
StreamSource SourceOf(uint8_t byType) {
  // The header fields are written through struDirect whatever the type.
  StreamSource struSource{};
  struSource.struDirect.dwSize = sizeof(StreamSource);
  struSource.struDirect.bySourceType = byType;
  struSource.struDirect.byEnable = 1;
  // Only kSourceTypeStreamServer fills the via-server members. Every other type, including one
  // with no known layout such as 3, is filled through the direct layout.
  if (byType == kSourceTypeStreamServer) {
    std::memcpy(struSource.struViaServer.szPassword, "secret", 6);
    struSource.struViaServer.wDevicePort = 8000;
  } else {
    std::memcpy(struSource.struDirect.szPassword, "secret", 6);
    struSource.struDirect.wPort = 8000;
  }
  return struSource;
}

// One source row: the profile's parameter and source members, the stream's source as read, and the
// outcome. It also records whether the plan writes the params record and the source, and the exact
// note text.
struct SourcePlanCase {
  const char* szName;
  std::map<std::string, int64_t> mapParams;
  std::map<std::string, int64_t> mapSource;
  StreamSource struSource;
  ProfileOutcome eOutcome;
  bool bParamsChange;
  bool bSourceChange;
  const char* szNotes;
};

class ProfileSourcePlanTest : public ::testing::TestWithParam<SourcePlanCase> {};

TEST_P(ProfileSourcePlanTest, TheSourceTakesTheMembersWhereItsLayoutHoldsThem) {
  const SourcePlanCase& testCase = GetParam();
  const AbilityKit::AudioVideoCompressInfo capability(kCapability);
  TranscodeProfile profile;
  profile.mapParams = testCase.mapParams;
  profile.mapSource = testCase.mapSource;
  // Every row plans against Record(19, 19, 0), so bitrate 23 changes the params and bitrate 19
  // does not. The sixth argument supplies the stream's source.
  const std::vector<StreamPlan> vecPlans =
      PlanProfile(profile, capability, {"s1"}, {Record(19, 19, 0)}, {0}, {testCase.struSource});
  ASSERT_EQ(vecPlans.size(), 1u);
  const StreamPlan& plan = vecPlans[0];
  EXPECT_EQ(ProfileOutcomeWord(plan.eOutcome), std::string(ProfileOutcomeWord(testCase.eOutcome)));
  EXPECT_EQ(plan.bParamsChange, testCase.bParamsChange);
  EXPECT_EQ(plan.bSourceChange, testCase.bSourceChange);
  EXPECT_EQ(plan.strNotes.toStdString(), testCase.szNotes);
  // The plan keeps the source exactly as read.
  EXPECT_EQ(std::memcmp(&plan.spSource->struBefore, &testCase.struSource, sizeof(StreamSource)), 0);
  // The expected result applies the profile's source members to the read source only when the
  // outcome writes. Otherwise struAfter must equal the read source.
  StreamSource struExpected = testCase.struSource;
  if (IsWrite(plan.eOutcome)) {
    ASSERT_TRUE(WithProfileSource(profile, struExpected));
  }
  // What is written is the source with the members set: credentials and the rest as read
  // (an unsupported one stays as read).
  EXPECT_EQ(std::memcmp(&plan.spSource->struAfter, &struExpected, sizeof(StreamSource)), 0);
}

// Sets one raw byte in each of two layout-dependent places to 1. The rows expect a source built
// this way to already hold protocol 1 and stream type 1, so no source write follows.
StreamSource SubStreamUdp(uint8_t byType) {
  StreamSource struSource = SourceOf(byType);
  struSource.byRaw[byType == kSourceTypeDirect ? 276 : 181] = 1;
  struSource.byRaw[byType == kSourceTypeDirect ? 270 : 179] = 1;
  return struSource;
}

StreamSource EmptySource() {
  // Only dwSize is set; type and enable stay zero, whereas SourceOf sets enable to 1.
  StreamSource struSource{};
  struSource.struDirect.dwSize = sizeof(StreamSource);
  return struSource;
}

// A source member the source cannot take makes the whole stream unsupported: the type-3 row asks
// for bitrate 23, which would change the params, yet expects no write to either record. Notes join
// each changed member as 'name: old -> new', separated by '; '.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileSourcePlanTest,
    ::testing::Values(SourcePlanCase{"direct source changed",
                                     {},
                                     {{"protocol", 1}, {"streamType", 1}},
                                     SourceOf(kSourceTypeDirect),
                                     ProfileOutcome::kSet,
                                     false,
                                     true,
                                     "protocol: TCP -> UDP; streamType: Main Stream -> Sub Stream"},
                      SourcePlanCase{"via a server, with a parameter",
                                     {{"bitrate", 23}},
                                     {{"protocol", 5}},
                                     SourceOf(kSourceTypeStreamServer),
                                     ProfileOutcome::kSet,
                                     true,
                                     true,
                                     "protocol: TCP -> RTP Over HTTP "},
                      SourcePlanCase{"source holds the values already",
                                     {{"bitrate", 23}},
                                     {{"protocol", 1}, {"streamType", 1}},
                                     SubStreamUdp(kSourceTypeStreamServer),
                                     ProfileOutcome::kSet,
                                     true,
                                     false,
                                     ""},
                      SourcePlanCase{"both hold the values: unchanged",
                                     {{"bitrate", 19}},
                                     {{"streamType", 1}},
                                     SubStreamUdp(kSourceTypeDirect),
                                     ProfileOutcome::kUnchanged,
                                     false,
                                     false,
                                     ""},
                      SourcePlanCase{
                          "a source of another type",
                          {{"bitrate", 23}},
                          {{"streamType", 1}},
                          SourceOf(3),
                          ProfileOutcome::kUnsupported,
                          false,
                          false,
                          "streamType: its source (type 3) holds no protocol or stream type"},
                      SourcePlanCase{"no source",
                                     {},
                                     {{"protocol", 0}},
                                     EmptySource(),
                                     ProfileOutcome::kUnsupported,
                                     false,
                                     false,
                                     "protocol: the stream ID has no source"}),
    [](const ::testing::TestParamInfo<SourcePlanCase>& info) {
      // Same naming as for ProfilePlanTest, so rows need distinct names after non-alphanumerics
      // become '_'.
      std::string strName;
      for (const char* p = info.param.szName; *p != '\0'; ++p) {
        strName += std::isalnum(static_cast<unsigned char>(*p)) != 0 ? *p : '_';
      }
      return strName;
    });

// PlanProfile gets no sources here, so a profile with a source member cannot plan the stream and
// reports it unread rather than unsupported.
TEST(ProfilePlanReadTest, AStreamWithoutItsSourceReadIsUnread) {
  const AbilityKit::AudioVideoCompressInfo capability(kCapability);
  TranscodeProfile profile;
  profile.mapSource["protocol"] = 1;
  const std::vector<StreamPlan> vecPlans =
      PlanProfile(profile, capability, {"a"}, {Record(19, 19, 0)}, {0});
  ASSERT_EQ(vecPlans.size(), 1u);
  EXPECT_EQ(vecPlans[0].eOutcome, ProfileOutcome::kUnread);
}

// Streams and errors pair by index. The second stream's read error 200 makes it unread with the
// error kept, while the first, read with 0, is still set.
TEST(ProfilePlanReadTest, AStreamTheDeviceDidNotAnswerForIsUnreadAndKeepsItsError) {
  const AbilityKit::AudioVideoCompressInfo capability(kCapability);
  TranscodeProfile profile;
  profile.mapParams["bitrate"] = 23;
  const std::vector<StreamPlan> vecPlans = PlanProfile(
      profile, capability, {"a", "b"}, {Record(19, 19, 0), TranscodeParams{}}, {0, 200});
  ASSERT_EQ(vecPlans.size(), 2u);
  EXPECT_EQ(vecPlans[0].eOutcome, ProfileOutcome::kSet);
  EXPECT_EQ(vecPlans[1].eOutcome, ProfileOutcome::kUnread);
  EXPECT_EQ(vecPlans[1].iError, 200);
}

}  // namespace
