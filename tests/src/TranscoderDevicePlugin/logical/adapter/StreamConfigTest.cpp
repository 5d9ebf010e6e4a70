// Reading and writing stream configuration through the adapter against the simulator.

#include <AbilityKit/AudioVideoCompressInfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QJsonArray>
#include <cstring>
#include <set>

#include "AdapterTestFixture.h"

namespace adaptertest {
namespace {

using namespace TranscoderDevicePlugin;

// Reads device 0's statistics for one command key and returns the size of each batch it received,
// in order; a key never used gives an empty vector.
std::vector<int> BatchSizes(simtest::CSimulatorProcess& sim, const char* pszCommand) {
  const QJsonObject batches = sim.DeviceStats(0).value("batches").toObject();
  std::vector<int> vecSizes;
  for (const QJsonValue& value :
       batches.value(QLatin1String(pszCommand)).toObject().value("sizes").toArray()) {
    vecSizes.push_back(value.toInt());
  }
  return vecSizes;
}

// A setting the simulator accepts: nStreamServerID -1 selects a direct source, and resolution 27
// is one the capability test finds listed.
TranscodeSetting ValidSetting() {
  TranscodeSetting struSetting;
  struSetting.nResolution = 27;
  struSetting.nBitrate = 24;
  struSetting.nFormatType = 1;
  struSetting.nVideoEncType = 0;
  struSetting.nStreamType = 1;
  struSetting.nProtocol = 0;
  struSetting.nStreamServerID = -1;
  struSetting.nAdvStreamType = 0;
  struSetting.nBitrateType = 1;
  struSetting.nImageQuality = 2;
  struSetting.nFrameRate = 10;
  struSetting.wIFrameInterval = 50;
  struSetting.nFrameType = 0;
  struSetting.nAudioEncType = 1;
  struSetting.nComplexity = 1;
  return struSetting;
}

TEST_F(AdapterTest, ThreeHundredIDsTravelAsTwoBatches) {
  const int32_t lUserID = LogIn();
  const std::vector<std::string> vecStreamIDs = ImportCameras(lUserID, 300);
  ASSERT_EQ(vecStreamIDs.size(), 300u);
  // With 300 IDs the import goes out as a full batch of 256 and a remainder of 44.
  EXPECT_EQ(BatchSizes(m_sim, "6018"), (std::vector<int>{256, 44}));

  // Refuses the second batch of the parameter read on device 0 with device error 23, which the
  // statuses expect as DNK_NOT_SUPPORT.
  ASSERT_EQ(m_sim.Control("refuse-batch 0 9101 2 23"), "ok");
  std::vector<TranscodeParams> vecParams;
  std::vector<int32_t> vecStatus;
  // The call still succeeds; a refused batch shows only in its IDs' statuses.
  ASSERT_TRUE(GetTranscodeParams(lUserID, vecStreamIDs, vecParams, vecStatus));
  ASSERT_EQ(vecStatus.size(), 300u);
  ASSERT_EQ(vecParams.size(), 300u);
  EXPECT_EQ(std::vector<int32_t>(vecStatus.begin(), vecStatus.begin() + 256),
            std::vector<int32_t>(256, 0));
  EXPECT_EQ(std::vector<int32_t>(vecStatus.begin() + 256, vecStatus.end()),
            std::vector<int32_t>(44, DNK_NOT_SUPPORT));
  // A record that was read carries its size, 116.
  EXPECT_EQ(vecParams[0].dwSize, 116u);
  EXPECT_EQ(vecParams[299].dwSize, 0u);  // the refused batch gives zeroed records
  // The read is split the same way as the import, into 256 and 44.
  EXPECT_EQ(BatchSizes(m_sim, "9101"), (std::vector<int>{256, 44}));
}

TEST_F(AdapterTest, EmptyListsMakeNoCall) {
  const int32_t lUserID = LogIn();
  std::vector<TranscodeParams> vecParams;
  std::vector<StreamSource> vecSources;
  std::vector<int32_t> vecStatus;
  // Empty ID lists return true with empty outputs before any request is made.
  EXPECT_TRUE(GetTranscodeParams(lUserID, {}, vecParams, vecStatus));
  EXPECT_TRUE(GetStreamSources(lUserID, {}, vecSources, vecStatus));
  EXPECT_TRUE(SaveStreamConfig(lUserID, {}, {}, vecStatus));
  EXPECT_TRUE(vecParams.empty() && vecSources.empty() && vecStatus.empty());
  const QJsonObject batches = m_sim.DeviceStats(0).value("batches").toObject();
  // None of the three keys appears among device 0's batches, so no request reached it.
  EXPECT_FALSE(batches.contains("9101"));
  EXPECT_FALSE(batches.contains("6017"));
  EXPECT_FALSE(batches.contains("9102"));
  // A negative handle answers false at once.
  EXPECT_FALSE(GetTranscodeParams(-1, {"abc"}, vecParams, vecStatus));
}

TEST_F(AdapterTest, SaveWritesParametersAndASelfDefinedBitrate) {
  const int32_t lUserID = LogIn();
  const std::vector<std::string> vecStreamIDs = ImportCameras(lUserID, 1);
  TranscodeSetting struSetting = ValidSetting();
  // 3000 is 0xBB8; the expected read-back 0x80000BB8 shows the flag as the top bit, stored
  // together with the value.
  struSetting.nBitrate = static_cast<int32_t>(kBitrateSelfDefinedFlag | 3000);
  std::vector<int32_t> vecStatus;
  ASSERT_TRUE(SaveStreamConfig(lUserID, vecStreamIDs, {struSetting}, vecStatus));
  EXPECT_EQ(vecStatus, std::vector<int32_t>{0});

  TranscodeParams struParams;
  ASSERT_TRUE(GetTranscodeParam(lUserID, vecStreamIDs[0], struParams));
  EXPECT_EQ(struParams.dwBitrate, 0x80000BB8u);
  EXPECT_EQ(struParams.byResolution, 27);
  EXPECT_EQ(struParams.dwFrameRate, 10u);
  EXPECT_EQ(struParams.wIFrameInterval, 50);
  EXPECT_EQ(struParams.byImageQuality, 2);
  EXPECT_EQ(struParams.byAudioEncodeType, 1);

  // An out-of-range value is refused for that stream ID only.
  struSetting.wIFrameInterval = 401;
  // The save call still returns true; the refusal appears only in this stream's status.
  vecStatus.clear();
  ASSERT_TRUE(SaveStreamConfig(lUserID, vecStreamIDs, {struSetting}, vecStatus));
  EXPECT_EQ(vecStatus, std::vector<int32_t>{DNK_PARAM_OUT_OF_RANGE});
}

TEST_F(AdapterTest, SwitchingToAStreamMediaServerAndBackKeepsTheCamera) {
  const int32_t lUserID = LogIn();
  const std::vector<std::string> vecStreamIDs = ImportCameras(lUserID, 1);
  const CFakeCamera& camera = *m_vecCameras[0];
  PanelModel::CPublicClientController::Instance()
      ->GetStreamMediaServerMgrModel()
      ->AddStreamMediaServer(PanelModel::CStreamMediaServer(5, "SMS", "127.0.0.20", 554, 1));

  TranscodeSetting struSetting = ValidSetting();
  struSetting.nStreamServerID = 5;
  std::vector<int32_t> vecStatus;
  ASSERT_TRUE(SaveStreamConfig(lUserID, vecStreamIDs, {struSetting}, vecStatus));
  ASSERT_EQ(vecStatus, std::vector<int32_t>{0});
  StreamSource struSource;
  ASSERT_TRUE(GetStreamSource(lUserID, vecStreamIDs[0], struSource));
  const StreamSourceViaServer& via = struSource.struViaServer;
  EXPECT_EQ(via.bySourceType, kSourceTypeStreamServer);
  EXPECT_STREQ(via.szServerAddress, "127.0.0.20");
  EXPECT_EQ(via.wServerPort, 554);
  EXPECT_EQ(via.byServerMode, 1);
  EXPECT_STREQ(via.szDeviceAddress, "127.0.0.1");
  EXPECT_EQ(via.wDevicePort, 8000);
  EXPECT_EQ(via.byChannel, camera.iChannelNo);
  EXPECT_EQ(via.byTransportCompanyType, 3);
  EXPECT_EQ(std::string(via.szUserName), "camuser");
  EXPECT_EQ(std::string(via.szPassword), "campass");
  EXPECT_EQ(via.byStreamType, 1);

  // -1 goes back to a direct source; the camera's address, channel and login stay as before.
  struSetting.nStreamServerID = -1;
  vecStatus.clear();
  ASSERT_TRUE(SaveStreamConfig(lUserID, vecStreamIDs, {struSetting}, vecStatus));
  ASSERT_EQ(vecStatus, std::vector<int32_t>{0});
  ASSERT_TRUE(GetStreamSource(lUserID, vecStreamIDs[0], struSource));
  const StreamSourceDirect& direct = struSource.struDirect;
  EXPECT_EQ(direct.bySourceType, kSourceTypeDirect);
  EXPECT_EQ(direct.byEnable, 1);
  EXPECT_STREQ(direct.szAddress, "127.0.0.1");
  EXPECT_EQ(direct.wPort, 8000);
  EXPECT_EQ(direct.dwChannel, static_cast<uint32_t>(camera.iChannelNo));
  EXPECT_EQ(direct.byTransportCompanyType, 3);
  EXPECT_EQ(std::string(direct.szUserName), "camuser");
  // The read stops at 16 bytes, so a password that fills the field without a terminator still
  // compares.
  EXPECT_EQ(std::string(direct.szPassword, strnlen(direct.szPassword, 16)), "campass");
}

TEST_F(AdapterTest, UnknownStreamMediaServerClearsTheSource) {
  const int32_t lUserID = LogIn();
  const std::vector<std::string> vecStreamIDs = ImportCameras(lUserID, 1);
  TranscodeSetting struSetting = ValidSetting();
  // No stream media server 99 is registered.
  struSetting.nStreamServerID = 99;
  std::vector<int32_t> vecStatus;
  ASSERT_TRUE(SaveStreamConfig(lUserID, vecStreamIDs, {struSetting}, vecStatus));
  std::vector<std::string> vecOnDevice;
  // The save still returns true, and afterwards the device lists no stream ID at all, the imported
  // one included.
  ASSERT_TRUE(GetStreamIDList(lUserID, vecOnDevice));
  EXPECT_TRUE(vecOnDevice.empty());
}

TEST_F(AdapterTest, SourcesOfCamerasThatCannotBeReached) {
  CFakeCamera* pCamera = AddCamera(77);
  pCamera->struDeviceLogin.LoginAddress = "no-such-host.invalid";
  // The camera is known but its address does not resolve, so the source stays direct with an empty
  // address and port 0.
  StreamSource struSource = BuildStreamSource(77);
  EXPECT_EQ(struSource.struDirect.bySourceType, kSourceTypeDirect);
  EXPECT_EQ(struSource.struDirect.szAddress[0], '\0');
  EXPECT_EQ(struSource.struDirect.wPort, 0);
  // An unknown camera gives the empty source: only its size.
  struSource = BuildStreamSource(4242);
  StreamSource struEmpty;
  // Zeroing the whole struct first makes padding compare equal in the memcmp below; the size goes
  // into struDirect.dwSize.
  std::memset(&struEmpty, 0, sizeof(struEmpty));
  struEmpty.struDirect.dwSize = sizeof(StreamSource);
  EXPECT_EQ(std::memcmp(&struSource, &struEmpty, sizeof(StreamSource)), 0);
}

TEST_F(AdapterTest, WorkModeAndCapability) {
  const int32_t lUserID = LogIn();
  bool bTranscode = false;
  ASSERT_TRUE(IsTranscodeWorkMode(lUserID, bTranscode));
  EXPECT_TRUE(bTranscode);
  // Once device 0 is set to mode 1, the same handle no longer reports transcode mode.
  ASSERT_EQ(m_sim.Control("set-work-mode 0 1"), "ok");
  ASSERT_TRUE(IsTranscodeWorkMode(lUserID, bTranscode));
  EXPECT_FALSE(bTranscode);
  bool bUntouched = true;
  // A negative handle fails without writing the output.
  EXPECT_FALSE(IsTranscodeWorkMode(-1, bUntouched));
  EXPECT_TRUE(bUntouched);

  AbilityKit::AudioVideoCompressInfo info;
  int iError = -1;
  ASSERT_TRUE(AbilityKit::AudioVideoCompressInfo::GetAudioVideoCompressInfo(info, iError, lUserID,
                                                                            1, 1, 1));
  ASSERT_TRUE(info.Resolutions().bLoaded);
  // Resolution 27, the one ValidSetting uses, must be listed with its name and top bitrate.
  const AbilityKit::ResolutionEntry* pEntry = info.FindResolution(27);
  ASSERT_NE(pEntry, nullptr);
  EXPECT_EQ(pEntry->strName, "1920*1080");
  EXPECT_EQ(pEntry->iMaxBitrate, 16384);
  EXPECT_TRUE(info.FormatTypes().bLoaded);
  EXPECT_TRUE(info.AcceptsAuto(AbilityKit::kAutoResolution));
  // A handle of -1 fails and reports DNK_INVALID_HANDLE through iError.
  EXPECT_FALSE(
      AbilityKit::AudioVideoCompressInfo::GetAudioVideoCompressInfo(info, iError, -1, 1, 1, 1));
  EXPECT_EQ(iError, DNK_INVALID_HANDLE);
}

// A device that answers badly gives every caller an error number and never a crash.
TEST_F(AdapterTest, BadRepliesGiveErrorNumbers) {
  const char* kFaults[] = {"truncate", "garbage", "oversized", "drop-payload", "drop-header"};
  // A truncated answer keeps the connection open: the receive time-out ends the wait.
  DNK_SetReceiveTimeout(300);
  for (const char* pszFault : kFaults) {
    SCOPED_TRACE(pszFault);
    // Each fault gets a fresh login, since the previous handle was left broken.
    const int32_t lUserID = LogIn();
    ASSERT_GE(lUserID, 0);
    // The fault hits device 0's reply to get-device-config, which the stream-ID list read uses.
    ASSERT_EQ(m_sim.Control(std::string("reply-fault 0 ") + pszFault + " get-device-config"), "ok");
    std::vector<std::string> vecStreamIDs;
    EXPECT_FALSE(GetStreamIDList(lUserID, vecStreamIDs));
    const uint32_t dwError = DNK_GetLastError();
    // Any of the three errors is accepted, whichever one the fault produces.
    EXPECT_TRUE(dwError == DNK_PROTOCOL_ERROR || dwError == DNK_NETWORK_CLOSED ||
                dwError == DNK_NETWORK_RECV_TIMEOUT)
        << dwError;
    // The broken handle keeps failing cleanly.
    bool bMode = false;
    EXPECT_FALSE(IsTranscodeWorkMode(lUserID, bMode));
    ASSERT_EQ(m_sim.Control("clear-faults 0"), "ok");
  }
  DNK_SetReceiveTimeout(0);  // back to the default
}

// "Auto" of an advanced field leaves each stream's own value.
TEST_F(AdapterTest, AutoValuesKeepEachStreamsOwnValue) {
  const int32_t lUserID = LogIn();
  const std::vector<std::string> vecStreamIDs = ImportCameras(lUserID, 1);
  TranscodeSetting struSetting = ValidSetting();
  // The first save stores 77 and 4; the frame rate 10 comes from ValidSetting.
  struSetting.wIFrameInterval = 77;
  struSetting.nImageQuality = 4;
  std::vector<int32_t> vecStatus;
  ASSERT_TRUE(SaveStreamConfig(lUserID, vecStreamIDs, {struSetting}, vecStatus));
  // These values, as the expectations below show, leave each stored field as it was, while the
  // bitrate 19 is written as given.
  struSetting.wIFrameInterval = 0xFFFE;
  struSetting.nImageQuality = 0xFE;
  struSetting.nFrameRate = static_cast<int32_t>(0xFFFFFFFE);
  struSetting.nBitrate = 19;
  vecStatus.clear();
  ASSERT_TRUE(SaveStreamConfig(lUserID, vecStreamIDs, {struSetting}, vecStatus));
  EXPECT_EQ(vecStatus, std::vector<int32_t>{0});
  TranscodeParams struParams;
  ASSERT_TRUE(GetTranscodeParam(lUserID, vecStreamIDs[0], struParams));
  EXPECT_EQ(struParams.wIFrameInterval, 77);
  EXPECT_EQ(struParams.byImageQuality, 4);
  EXPECT_EQ(struParams.dwFrameRate, 10u);
  EXPECT_EQ(struParams.dwBitrate, 19u);
}

// A save never writes a block it could not read: the stream keeps its source and parameters
// and carries the device's error.
TEST_F(AdapterTest, SaveLeavesWhatItCouldNotRead) {
  const int32_t lUserID = LogIn();
  const std::vector<std::string> vecStreamIDs = ImportCameras(lUserID, 2);
  StreamSource struBefore;
  // Stream 1's source is recorded before any fault, so it can be compared after each failed save.
  ASSERT_TRUE(GetStreamSource(lUserID, vecStreamIDs[1], struBefore));
  PanelModel::CPublicClientController::Instance()
      ->GetStreamMediaServerMgrModel()
      ->AddStreamMediaServer(PanelModel::CStreamMediaServer(5, "SMS", "127.0.0.20", 554, 1));
  TranscodeSetting struSetting = ValidSetting();
  struSetting.nStreamServerID = 5;

  struct Case {
    const char* szFault;
    int32_t iExpected;
  };
  // Each case refuses the first batch, which holds both IDs, of one of the reads a save makes;
  // device error 23 comes back as DNK_NOT_SUPPORT for both streams.
  for (const Case& c : {Case{"refuse-batch 0 6017 1 23", DNK_NOT_SUPPORT},
                        Case{"refuse-batch 0 9101 1 23", DNK_NOT_SUPPORT}}) {
    SCOPED_TRACE(c.szFault);
    // Resetting the statistics each round means the check after the loop covers the last round's
    // requests.
    ASSERT_EQ(m_sim.Control("reset-stats"), "ok");
    ASSERT_EQ(m_sim.Control(c.szFault), "ok");
    std::vector<int32_t> vecStatus;
    ASSERT_TRUE(SaveStreamConfig(lUserID, vecStreamIDs, {struSetting, struSetting}, vecStatus));
    EXPECT_EQ(vecStatus, (std::vector<int32_t>{c.iExpected, c.iExpected}));
    ASSERT_EQ(m_sim.Control("clear-faults 0"), "ok");
    StreamSource struAfter;
    ASSERT_TRUE(GetStreamSource(lUserID, vecStreamIDs[1], struAfter));
    // Byte-for-byte equality shows the failed save left stream 1's source as it was.
    EXPECT_EQ(std::memcmp(&struBefore, &struAfter, sizeof(StreamSource)), 0);
  }
  // Neither a failed source read nor a failed parameter read wrote that block.
  const QJsonObject batches = m_sim.DeviceStats(0).value("batches").toObject();
  EXPECT_FALSE(batches.contains("9102"));
}

// New stream IDs are checked against the device's list; an unreadable list stops the import.
TEST_F(AdapterTest, ImportNeedsTheDevicesCurrentList) {
  const int32_t lUserID = LogIn();
  AddCamera(500);
  // Device 0 refuses the first batch of the read under 9105 with error 23.
  ASSERT_EQ(m_sim.Control("refuse-batch 0 9105 1 23"), "ok");
  std::vector<std::string> vecNew;
  std::vector<int32_t> vecStatus;
  EXPECT_FALSE(AddStreamSources(lUserID, {500}, vecNew, vecStatus));
  EXPECT_TRUE(vecNew.empty());
  // 6018 is the key that import batches are counted under in the 300-ID test; its absence shows
  // nothing was imported.
  EXPECT_FALSE(m_sim.DeviceStats(0).value("batches").toObject().contains("6018"));
  ASSERT_EQ(m_sim.Control("clear-faults 0"), "ok");
  // Once the fault is cleared, the same camera imports with status 0.
  EXPECT_TRUE(AddStreamSources(lUserID, {500}, vecNew, vecStatus));
  EXPECT_EQ(vecStatus, std::vector<int32_t>{0});
}

// Stream IDs come from the cryptographic random source: a second process (here a fork, which
// copies the first one's state) makes other IDs, and the alphabet's last letter never occurs.
TEST(StreamIDTest, ASecondProcessMakesOtherIDs) {
  constexpr int kCount = 64;
  int iPipe[2];
  ASSERT_EQ(pipe(iPipe), 0);
  // The child starts from a copy of the parent's memory, so only fresh randomness keeps its IDs
  // apart from the parent's.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::string strAll;
    for (int i = 0; i < kCount; ++i) {
      strAll += TranscoderDevicePlugin::MakeRandomStreamID();
    }
    const ssize_t nWritten = write(iPipe[1], strAll.data(), strAll.size());
    // _exit skips the exit handlers and test reporting the child inherited; the exit code tells
    // whether the whole string was written.
    _exit(nWritten == static_cast<ssize_t>(strAll.size()) ? 0 : 1);
  }
  // Closing the parent's write end lets the read loop see end of file once the child exits.
  close(iPipe[1]);
  std::set<std::string> setParent;
  for (int i = 0; i < kCount; ++i) {
    const std::string strID = TranscoderDevicePlugin::MakeRandomStreamID();
    ASSERT_EQ(strID.size(), 16u);
    EXPECT_EQ(strID.find('Z'), std::string::npos);
    setParent.insert(strID);
  }
  std::string strChild;
  char buffer[256];
  for (ssize_t n; (n = read(iPipe[0], buffer, sizeof(buffer))) > 0;) {
    strChild.append(buffer, static_cast<size_t>(n));
  }
  close(iPipe[0]);
  int iStatus = 0;
  waitpid(pid, &iStatus, 0);
  // 64 IDs of 16 letters make 1024 bytes.
  ASSERT_EQ(strChild.size(), 16u * kCount);
  for (int i = 0; i < kCount; ++i) {
    EXPECT_EQ(setParent.count(strChild.substr(16 * i, 16)), 0u);
  }
  // This also shows the parent drew 64 distinct IDs.
  EXPECT_EQ(setParent.size(), static_cast<size_t>(kCount));
}

// An import draws its stream IDs at once: as many as asked, each of 16 letters of the
// alphabet without its last, no two alike.
TEST(StreamIDTest, ManyDrawnAtOnceAreDistinctAndOfTheAlphabet) {
  // 4096 IDs of 16 letters make 65 536 draws from the 61-letter alphabet.
  const std::vector<std::string> vecIDs = TranscoderDevicePlugin::MakeRandomStreamIDs(4096);
  ASSERT_EQ(vecIDs.size(), 4096u);
  std::set<std::string> setSeen;
  std::set<char> setLetters;
  for (const std::string& strID : vecIDs) {
    ASSERT_EQ(strID.size(), 16u);
    EXPECT_EQ(
        strID.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXY"),
        std::string::npos)
        << strID;
    setSeen.insert(strID);
    setLetters.insert(strID.begin(), strID.end());
  }
  EXPECT_EQ(setSeen.size(), vecIDs.size());
  EXPECT_EQ(setLetters.size(), 61u);  // every letter but the last occurs in 65 536 draws
  // A count of 0 gives an empty list.
  EXPECT_TRUE(TranscoderDevicePlugin::MakeRandomStreamIDs(0).empty());
}

}  // namespace
}  // namespace adaptertest
