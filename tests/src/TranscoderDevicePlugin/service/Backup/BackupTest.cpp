// Backup and restore of a transcoder's stream configuration against transcoder-sim: the
// round trip onto an empty device (records equal byte for byte, read back through the
// simulator's control port), a second restore that changes nothing, no credential in clear
// in the file, the bad files that must change nothing, and a device that refuses entries.

#include <PanelModel/PublicClientController.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include "BackupTestSupport.h"
#include "SimulatorRecords.h"
#include "TranscoderConfig/TranscoderStreamIDInfoMgrModel.h"
#include "logical/DatabaseSession/RecordText.h"
#include "logical/DatabaseSession/SessionSQL.h"
#include "logical/DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "logical/StreamConfigExchange.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "service/Backup/BackupJobs.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;

constexpr const char* kPassphrase = "correct horse 9";

class BackupRestoreTest : public CBackupTest {
 protected:
  RestoreJob Plan(int iDevice, const QString& strFile, const std::string& strPassphrase) {
    RestoreJob job;
    job.strFile = strFile;
    job.strPassphrase = strPassphrase;
    job.exchange.struLogin = m_vecDevices[static_cast<size_t>(iDevice)]->GetLoginParam();
    RunRestorePlan(m_vecDevices[static_cast<size_t>(iDevice)]->GetUserID(), job);
    return job;
  }
  std::vector<RestoreResult> Restore(int iDevice, RestoreJob& job) {
    const auto& srDevice = m_vecDevices[static_cast<size_t>(iDevice)];
    RunRestoreWrite(srDevice->GetUserID(), job);
    EXPECT_TRUE(job.bWritten) << job.strError.toStdString();
    return ApplyRestore(srDevice, job);
  }
  static std::vector<RestoreResult::Outcome> Outcomes(const std::vector<RestoreResult>& vec) {
    std::vector<RestoreResult::Outcome> vecOut;
    for (const RestoreResult& result : vec) {
      vecOut.push_back(result.eOutcome);
    }
    return vecOut;
  }
  // name|camera|index of every entity of the device, sorted by stream ID.
  std::map<std::string, std::string> Entities(int iDevice) {
    std::vector<CTranscoderDevice::StreamIDRef> vecStreams;
    m_vecDevices[static_cast<size_t>(iDevice)]->GetStreamIDInfos(vecStreams);
    std::map<std::string, std::string> mapOut;
    for (const auto& sr : vecStreams) {
      mapOut[sr->GetStreamID()] = sr->GetStreamIDName() + "|" + std::to_string(sr->GetCameraID()) +
                                  "|" + std::to_string(sr->GetStreamIDIndex());
    }
    return mapOut;
  }
  // The IDs of the device's entities and of its rows, each sorted.
  std::pair<std::vector<int>, std::vector<int>> EntityAndRowIDs(int iDevice) {
    const auto& srDevice = m_vecDevices[static_cast<size_t>(iDevice)];
    std::vector<CTranscoderDevice::StreamIDRef> vecStreams;
    srDevice->GetStreamIDInfos(vecStreams);
    std::vector<StreamIDInfo> vecRows;
    EXPECT_TRUE(TranscoderStreamIDInfoSession::Query(vecRows, static_cast<int>(srDevice->GetID())));
    std::pair<std::vector<int>, std::vector<int>> ids;
    for (const auto& sr : vecStreams) {
      ids.first.push_back(static_cast<int>(sr->GetID()));
    }
    for (const StreamIDInfo& struRow : vecRows) {
      ids.second.push_back(struRow.ID);
    }
    std::sort(ids.first.begin(), ids.first.end());
    std::sort(ids.second.begin(), ids.second.end());
    return ids;
  }
  QByteArray ReadFile(const QString& strFile) {
    QFile file(strFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  void WriteFile(const QString& strFile, const QByteArray& baContent) {
    QFile file(strFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(baContent);
  }
};

using Outcome = RestoreResult::Outcome;

TEST_F(BackupRestoreTest, RoundTripOntoAnEmptyDeviceIsByteForByteAndRepeatable) {
  FillDeviceA();
  const std::map<std::string, std::string> mapA = Held(0);
  ASSERT_EQ(mapA.size(), 3u);
  BackUp(Path("sealed.json"), kPassphrase);
  BackUp(Path("plain.json"), "");

  // No credential in clear, neither as text nor as hex, with and without a passphrase.
  for (const char* szFile : {"sealed.json", "plain.json"}) {
    const QByteArray baFile = ReadFile(Path(szFile));
    for (const char* szSecret : {kCameraUser, kCameraPassword}) {
      EXPECT_FALSE(baFile.contains(szSecret)) << szFile;
      EXPECT_FALSE(baFile.contains(QByteArray(szSecret).toHex())) << szFile;
    }
    EXPECT_FALSE(baFile.contains(QByteArray(kPassphrase))) << szFile;
  }
  const QJsonObject objSealed = QJsonDocument::fromJson(ReadFile(Path("sealed.json"))).object();
  EXPECT_EQ(objSealed.value("credentials").toObject().value("mode").toString(), "encrypted");
  EXPECT_EQ(objSealed.value("streams").toArray().size(), 3);

  // Onto the empty device 1 with the passphrase: every stream created, records equal.
  const auto CountRestoreLogs = [] {
    int n = 0;
    for (const auto& entry : PanelModel::CPublicClientController::Instance()->GetOperationLog()) {
      n += entry.Type == 2206 ? 1 : 0;
    }
    return n;
  };
  const int iRestoreLogs = CountRestoreLogs();
  RestoreJob job = Plan(1, Path("sealed.json"), kPassphrase);
  ASSERT_TRUE(job.bPlanned) << job.strError.toStdString();
  EXPECT_EQ(job.exchange.vecAction, std::vector<RestoreAction>(3, RestoreAction::kCreate));
  EXPECT_EQ(Outcomes(Restore(1, job)), std::vector<Outcome>(3, RestoreResult::kCreated));
  EXPECT_EQ(Held(1), mapA);
  EXPECT_EQ(Entities(1), Entities(0));
  EXPECT_EQ(CountRestoreLogs(), iRestoreLogs + 3);  // logged as restores

  // Again: nothing to write, nothing written.
  const int iSources = SetCalls(1, "6018");
  const int iParams = SetCalls(1, "9102");
  RestoreJob again = Plan(1, Path("sealed.json"), kPassphrase);
  ASSERT_TRUE(again.bPlanned) << again.strError.toStdString();
  EXPECT_EQ(again.exchange.vecAction, std::vector<RestoreAction>(3, RestoreAction::kKeep));
  EXPECT_EQ(Outcomes(Restore(1, again)), std::vector<Outcome>(3, RestoreResult::kUnchanged));
  EXPECT_EQ(SetCalls(1, "6018") + SetCalls(1, "9102"), iSources + iParams);
  EXPECT_EQ(Held(1), mapA);
  EXPECT_EQ(Entities(1).size(), 3u);
  EXPECT_EQ(CountRestoreLogs(), iRestoreLogs + 3);  // nothing written, nothing logged

  // The file without credentials takes them from the host's cameras, as an import does.
  RestoreJob plain = Plan(2, Path("plain.json"), "");
  ASSERT_TRUE(plain.bPlanned) << plain.strError.toStdString();
  EXPECT_TRUE(plain.vecWithoutCredentials.empty());
  Restore(2, plain);
  EXPECT_EQ(Held(2), mapA);
}

// One bad file per row: the plan fails naming the field, and nothing reaches the device or
// the database.
TEST_F(BackupRestoreTest, BadFilesChangeNothingAndNameTheField) {
  FillDeviceA();
  BackUp(Path("good.json"), kPassphrase);
  const QByteArray baGood = ReadFile(Path("good.json"));
  using Edit = std::function<void(QJsonObject&)>;
  auto Stream = [](QJsonObject& objRoot, int i, const std::function<void(QJsonObject&)>& fn) {
    QJsonArray arr = objRoot["streams"].toArray();
    QJsonObject obj = arr[i].toObject();
    fn(obj);
    arr[i] = obj;
    objRoot["streams"] = arr;
  };
  // The first stream taken straight from its camera's device (layout 0).
  int iDirect = -1;
  const QJsonArray arrGood = QJsonDocument::fromJson(baGood).object()["streams"].toArray();
  for (int i = 0; i < arrGood.size() && iDirect < 0; ++i) {
    iDirect = arrGood[i].toObject()["source"].toObject()["sourceType"].toInt() == 0 ? i : -1;
  }
  ASSERT_GE(iDirect, 0);
  auto Part = [&](const char* szPart, const char* szField, const QJsonValue& value) {
    return Edit([=](QJsonObject& objRoot) {
      Stream(objRoot, iDirect, [&](QJsonObject& objStream) {
        QJsonObject obj = objStream[szPart].toObject();
        if (value.isUndefined()) {
          obj.remove(szField);
        } else {
          obj[szField] = value;
        }
        objStream[szPart] = obj;
      });
    });
  };
  auto Both = [](const Edit& first, const Edit& second) {
    return Edit([=](QJsonObject& objRoot) {
      first(objRoot);
      second(objRoot);
    });
  };
  struct Case {
    const char* szName;
    QByteArray baRaw;  // used when edit is empty
    Edit edit;
    std::string strPassphrase;
    const char* szExpected;  // in the error text
  };
  const std::vector<Case> vecCases = {
      {"not json", "hello, transcoder", {}, kPassphrase, "not a transcoder backup"},
      {"other json", "{\"format\": \"photo-album\"}", {}, kPassphrase, "format:"},
      {"truncated", baGood.left(baGood.size() / 2), {}, kPassphrase, "cut short"},
      {"unknown version", {}, [](QJsonObject& o) { o["version"] = 2; }, kPassphrase, "version:"},
      {"streams missing",
       {},
       [](QJsonObject& o) { o.remove("streams"); },
       kPassphrase,
       "streams: missing"},
      {"resolution not offered",
       {},
       Part("params", "resolution", 99),
       kPassphrase,
       "streams[D].params.resolution:"},
      {"self-defined bitrate too high",
       {},
       Part("params", "bitrate", static_cast<double>(0x80000000u | 99999u)),
       kPassphrase,
       "streams[D].params.bitrate:"},
      {"format not offered",
       {},
       Part("params", "formatType", 9),
       kPassphrase,
       "streams[D].params.formatType:"},
      {"frame rate not offered",
       {},
       Part("params", "frameRate", 16),
       kPassphrase,
       "streams[D].params.frameRate:"},
      {"audio type not offered",
       {},
       Part("params", "audioEncodeType", 0),
       kPassphrase,
       "streams[D].params.audioEncodeType:"},
      {"frame type not offered",
       {},
       Part("params", "frameType", 1),
       kPassphrase,
       "streams[D].params.frameType:"},
      {"I-frame interval zero",
       {},
       Part("params", "iFrameInterval", 0),
       kPassphrase,
       "streams[D].params.iFrameInterval:"},
      {"stream type unknown",
       {},
       Part("params", "streamType", 2),
       kPassphrase,
       "streams[D].params.streamType:"},
      {"bitrate type unknown",
       {},
       Part("params", "bitrateType", 2),
       kPassphrase,
       "streams[D].params.bitrateType:"},
      {"image quality unknown",
       {},
       Part("params", "imageQuality", 6),
       kPassphrase,
       "streams[D].params.imageQuality:"},
      {"complexity not offered",
       {},
       Part("params", "complexity", 3),
       kPassphrase,
       "streams[D].params.complexity:"},
      {"bitrate not offered at that resolution",
       {},
       Both(Part("params", "resolution", 27), Part("params", "bitrate", 7)),
       kPassphrase,
       "streams[D].params.bitrate:"},
      {"self-defined bitrate below that resolution's range",
       {},
       Both(Part("params", "resolution", 27),
            Part("params", "bitrate", static_cast<double>(0x80000000u | 100u))),
       kPassphrase,
       "streams[D].params.bitrate:"},
      {"frame rate not offered at that resolution",
       {},
       Both(Part("params", "resolution", 27), Part("params", "frameRate", 5)),
       kPassphrase,
       "streams[D].params.frameRate:"},
      {"value wider than its field",
       {},
       Part("params", "iFrameInterval", 70000),
       kPassphrase,
       "streams[D].params.iFrameInterval:"},
      {"port missing",
       {},
       Part("source", "port", QJsonValue::Undefined),
       kPassphrase,
       "streams[D].source.port: missing"},
      {"address too long",
       {},
       Part("source", "address", QString(145, 'a')),
       kPassphrase,
       "streams[D].source.address:"},
      {"extra over the credentials",
       {},
       Part("source", "extra", QJsonArray{QJsonObject{{"offset", 44}, {"hex", "41"}}}),
       kPassphrase,
       "streams[D].source.extra[0]:"},
      {"stream ID twice",
       {},
       [&](QJsonObject& o) {
         const QString strFirst = o["streams"].toArray()[0].toObject()["streamId"].toString();
         Stream(o, 1, [&](QJsonObject& s) { s["streamId"] = strFirst; });
       },
       kPassphrase,
       "streams[1].streamId:"},
      {"wrong passphrase", baGood, {}, "horse battery 9", "wrong passphrase"},
      {"no passphrase for sealed credentials", baGood, {}, "", "credentials:"},
      {"sealed credentials changed",
       {},
       [&](QJsonObject& o) {
         Stream(o, 0, [](QJsonObject& s) {
           QByteArray ba = QByteArray::fromBase64(s["credentials"].toString().toLatin1());
           ba[20] = static_cast<char>(ba[20] ^ 1);
           s["credentials"] = QString::fromLatin1(ba.toBase64());
         });
       },
       kPassphrase,
       "streams[0].credentials:"},
  };
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    QByteArray baFile = c.baRaw;
    if (c.edit) {
      QJsonObject objRoot = QJsonDocument::fromJson(baGood).object();
      c.edit(objRoot);
      baFile = QJsonDocument(objRoot).toJson();
    }
    WriteFile(Path("bad.json"), baFile);
    RestoreJob job = Plan(1, Path("bad.json"), c.strPassphrase);
    EXPECT_FALSE(job.bPlanned);
    const QString strExpected =
        QString::fromLatin1(c.szExpected).replace("[D]", QStringLiteral("[%1]").arg(iDirect));
    EXPECT_TRUE(job.strError.contains(strExpected)) << job.strError.toStdString();
    RunRestoreWrite(m_vecDevices[1]->GetUserID(), job);
    EXPECT_FALSE(job.bWritten);
  }
  EXPECT_TRUE(StreamIDs(1).empty());
  EXPECT_EQ(SetCalls(1, "6018") + SetCalls(1, "9102"), 0);
  EXPECT_TRUE(Entities(1).empty());
}

TEST_F(BackupRestoreTest, RefusedEntriesAreListedTheRestRestoredNothingLost) {
  FillDeviceA();
  BackUp(Path("backup.json"), kPassphrase);
  // Device 1 already holds a stream of its own, which the backup does not know.
  CTranscoderStreamIDInfoMgrModel model(m_vecDevices[1]);
  m_modelCheck.Attach(&model);
  CTranscoderStreamIDInfoMgrModel::ErrorMap mapErrors;
  ASSERT_TRUE(model.Import({103}, mapErrors));
  const std::map<std::string, std::string> mapOwn = Held(1);
  ASSERT_EQ(mapOwn.size(), 1u);

  const std::vector<std::string> vecA = StreamIDs(0);
  RestoreJob job = Plan(1, Path("backup.json"), kPassphrase);
  ASSERT_TRUE(job.bPlanned) << job.strError.toStdString();
  const std::string strRefused = job.exchange.backup.vecStreams[1].strStreamID;
  ASSERT_EQ(m_sim.Control("refuse-entry 1 " + strRefused + " 299").rfind("ok", 0), 0u);
  const std::vector<RestoreResult> vecResults = Restore(1, job);
  ASSERT_EQ(vecResults.size(), 3u);
  EXPECT_EQ(vecResults[0].eOutcome, RestoreResult::kCreated);
  EXPECT_EQ(vecResults[1].eOutcome, RestoreResult::kRefused);
  EXPECT_EQ(vecResults[1].iError, 299);
  EXPECT_EQ(vecResults[2].eOutcome, RestoreResult::kCreated) << vecResults[2].iError;
  EXPECT_TRUE(OutcomeText(vecResults[1]).startsWith("refused: "));

  const std::map<std::string, std::string> mapA = Held(0);
  const std::map<std::string, std::string> mapB = Held(1);
  EXPECT_EQ(mapB.size(), 3u);
  EXPECT_EQ(mapB.at(mapOwn.begin()->first), mapOwn.begin()->second);
  EXPECT_EQ(mapB.count(strRefused), 0u);
  EXPECT_EQ(mapB.at(vecResults[0].strStreamID), mapA.at(vecResults[0].strStreamID));
  EXPECT_EQ(mapB.at(vecResults[2].strStreamID), mapA.at(vecResults[2].strStreamID));
  EXPECT_FALSE(m_vecDevices[1]->GetStreamIDInfoByStreamID(strRefused));
  EXPECT_EQ(Entities(1).size(), 3u);
}

// A backup without credentials, restored onto the device it came from after the client lost
// its cameras: the device keeps its own credentials, so nothing changes.
TEST_F(BackupRestoreTest, CredentialsNoCameraSuppliesStayAsTheDeviceHasThem) {
  FillDeviceA();
  const std::map<std::string, std::string> mapA = Held(0);
  BackUp(Path("plain.json"), "");
  for (const auto& pCamera : m_vecCameras) {
    PanelModel::CPublicClientController::Instance()->UnregisterCamera(pCamera->idCamera);
  }
  RestoreJob job = Plan(0, Path("plain.json"), "");
  ASSERT_TRUE(job.bPlanned) << job.strError.toStdString();
  EXPECT_EQ(job.vecWithoutCredentials.size(), 3u);
  EXPECT_EQ(job.exchange.vecAction, std::vector<RestoreAction>(3, RestoreAction::kKeep));
  Restore(0, job);
  EXPECT_EQ(Held(0), mapA);
}

// A restore never writes over a record it could not read (without a passphrase it would
// keep the device's credentials from it): the plan stops before anything is written.
TEST_F(BackupRestoreTest, RecordsTheDeviceCannotReadStopTheRestoreBeforeAnyWrite) {
  FillDeviceA();
  BackUp(Path("plain.json"), "");
  // Device 0 changes afterwards, so that the restore has something to write.
  const std::string strChanged = StreamIDs(0).back();
  TranscodeParams struParams{};
  ASSERT_TRUE(GetTranscodeParam(m_vecDevices[0]->GetUserID(), strChanged, struParams));
  struParams.dwBitrate = 19;
  std::vector<int32_t> vecStatus;
  ASSERT_TRUE(
      SetTranscodeParams(m_vecDevices[0]->GetUserID(), {strChanged}, {struParams}, vecStatus));
  const std::map<std::string, std::string> mapBefore = Held(0);
  const int iWrites = SetCalls(0, "6018") + SetCalls(0, "9102");
  for (const char* szFault : {"refuse-batch 0 6017 1 17", "refuse-batch 0 9101 1 17"}) {
    SCOPED_TRACE(szFault);
    ASSERT_EQ(m_sim.Control(szFault), "ok");
    RestoreJob job = Plan(0, Path("plain.json"), "");
    EXPECT_FALSE(job.bPlanned);
    EXPECT_TRUE(job.bDeviceFailed);
    EXPECT_TRUE(job.strError.contains(QString::fromStdString(strChanged)))
        << job.strError.toStdString();
    RunRestoreWrite(m_vecDevices[0]->GetUserID(), job);
    EXPECT_FALSE(job.bWritten);
    EXPECT_EQ(Held(0), mapBefore);
  }
  EXPECT_EQ(SetCalls(0, "6018") + SetCalls(0, "9102"), iWrites);
}

TEST_F(BackupRestoreTest, StreamIDsLeftByADeviceThatRestartedHalfWayAreListedToTakeOver) {
  // 300 stream IDs on device 0 (two batches), backed up; device 1 holds none.
  const std::string strSource = simtest::DirectSourceHex();
  for (int i = 0; i < 300; ++i) {
    ASSERT_EQ(
        m_sim.Control("set-stream 0 left" + std::to_string(1000 + i) + " source " + strSource),
        "ok created");
  }
  BackUp(Path("three-hundred.json"), "");
  RestoreJob job = Plan(1, Path("three-hundred.json"), "");
  ASSERT_TRUE(job.bPlanned) << job.strError.toStdString();
  // The device restarts after the first batch, whose last answer it never sent: it is away
  // for a second and a half, so the client cannot read back what it holds at once.
  ASSERT_EQ(m_sim.Control("reply-fault 1 drop-header set-device-config 1"), "ok");
  std::thread restart;
  job.exchange.fnWritten = [this, &restart](size_t nDone, size_t) {
    if (nDone == kStreamConfigBatchSize) {
      m_sim.Control("stop-device 1");
      restart = std::thread([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        m_sim.Control("start-device 1");
      });
    }
  };
  RunRestoreWrite(m_vecDevices[1]->GetUserID(), job);
  ASSERT_TRUE(restart.joinable());
  restart.join();
  ApplyRestore(m_vecDevices[1], job);
  EXPECT_EQ(StreamIDs(1).size(), kStreamConfigBatchSize);
  // What the device holds and the client does not is listed, with the way to take it over.
  EXPECT_EQ(job.vecLeftOnDevice.size(), kStreamConfigBatchSize);
  EXPECT_EQ(m_vecDevices[1]->GetUnmanagedStreamIDs().size(), kStreamConfigBatchSize);
  EXPECT_TRUE(LeftOnDeviceText(job).contains("Take Over")) << LeftOnDeviceText(job).toStdString();
}

// A stream without a source (the empty source a device reports for a stream ID without one)
// is never restored by writing that source, which would delete the stream ID: where the
// device holds the stream ID only its parameters are written, elsewhere it is skipped, and
// the preview says so before.
TEST_F(BackupRestoreTest, AStreamWithoutASourceIsNeverDeleted) {
  FillDeviceA();
  BackUp(Path("plain.json"), "");
  QJsonObject objRoot = QJsonDocument::fromJson(ReadFile(Path("plain.json"))).object();
  QJsonArray arrStreams = objRoot["streams"].toArray();
  QJsonObject objStream = arrStreams[0].toObject();
  const std::string strSourceless = objStream["streamId"].toString().toStdString();
  objStream["source"] = QJsonObject{{"size", 304},      {"sourceType", 0},      {"enabled", 0},
                                    {"companyType", 0}, {"channelZero", 0},     {"address", ""},
                                    {"port", 0},        {"streamType", 0},      {"channel", 0},
                                    {"protocol", 0},    {"extra", QJsonArray()}};
  QJsonObject objParams = objStream["params"].toObject();
  objParams["bitrate"] = 19;
  objStream["params"] = objParams;
  arrStreams[0] = objStream;
  objRoot["streams"] = arrStreams;
  WriteFile(Path("nosource.json"), QJsonDocument(objRoot).toJson());
  const std::string strSourceBefore = Held(0).at(strSourceless).substr(0, 608);

  struct Case {
    int iDevice;
    Outcome eExpected;
    bool bHeldAfter;
  };
  for (const Case& c :
       {Case{0, RestoreResult::kChanged, true}, Case{1, RestoreResult::kSkipped, false}}) {
    SCOPED_TRACE(c.iDevice);
    RestoreJob job = Plan(c.iDevice, Path("nosource.json"), "");
    ASSERT_TRUE(job.bPlanned) << job.strError.toStdString();
    const std::vector<RestoreResult> vecPreview = PlannedResults(job.exchange);
    EXPECT_EQ(vecPreview[0].eOutcome, c.eExpected);
    const std::vector<RestoreResult> vecResults = Restore(c.iDevice, job);
    EXPECT_EQ(vecResults[0].eOutcome, c.eExpected);  // the result agrees with the preview
    const std::map<std::string, std::string> mapHeld = Held(c.iDevice);
    ASSERT_EQ(mapHeld.count(strSourceless), c.bHeldAfter ? 1u : 0u);
    EXPECT_EQ(mapHeld.size(), 3u - (c.bHeldAfter ? 0u : 1u));
    if (c.bHeldAfter) {
      EXPECT_EQ(mapHeld.at(strSourceless).substr(0, 608), strSourceBefore);  // source kept
      EXPECT_EQ(mapHeld.at(strSourceless).substr(609 + 16, 8), "13000000");  // bitrate 19
    }
  }
}

// After a write whose answer was lost (dropped, garbled) or a device that went away during
// the writes, the results are what the device holds: stream IDs created with the backup's
// records are "created", the one created without its parameters is removed again and
// "refused", and one that cannot be read again is "unknown", never "refused".
TEST_F(BackupRestoreTest, AfterALostAnswerTheResultsAreWhatTheDeviceHolds) {
  FillDeviceA();
  BackUp(Path("sealed.json"), kPassphrase);
  const std::map<std::string, std::string> mapA = Held(0);
  struct Case {
    const char* szName;
    int iDevice;
    std::string strFault;
    std::string strAfter;
    Outcome eSelfDefined;  // the stream whose parameters differ from the device's defaults
    Outcome eOthers;
    size_t nHeld;
  };
  const std::vector<Case> vecCases = {
      {"answer dropped", 1, "reply-fault 1 drop-payload set-device-config", "clear-faults 1",
       RestoreResult::kRefused, RestoreResult::kCreated, 2},
      {"answer garbled", 2, "reply-fault 2 garbage set-device-config", "clear-faults 2",
       RestoreResult::kRefused, RestoreResult::kCreated, 2},
      {"device gone", 1, "stop-device 1", "start-device 1", RestoreResult::kUnknown,
       RestoreResult::kUnchanged, 2},
  };
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    const auto& srDevice = m_vecDevices[static_cast<size_t>(c.iDevice)];
    // A login lost by an earlier case comes back first.
    ASSERT_TRUE(PumpUntil(
        [&] {
          std::vector<std::string> vecIDs;
          return GetStreamIDList(srDevice->GetUserID(), vecIDs);
        },
        20000));
    RestoreJob job = Plan(c.iDevice, Path("sealed.json"), kPassphrase);
    ASSERT_TRUE(job.bPlanned) << job.strError.toStdString();
    ASSERT_EQ(m_sim.Control(c.strFault).rfind("ok", 0), 0u);
    RunRestoreWrite(srDevice->GetUserID(), job);
    EXPECT_TRUE(job.bWritten) << job.strError.toStdString();
    const std::vector<RestoreResult> vecResults = ApplyRestore(srDevice, job);
    ASSERT_EQ(m_sim.Control(c.strAfter).rfind("ok", 0), 0u);
    const std::vector<StreamBackup>& vecStreams = job.exchange.backup.vecStreams;
    for (size_t i = 0; i < vecResults.size(); ++i) {
      const bool bSelfDefined = (vecStreams[i].struParams.dwBitrate & kBitrateSelfDefinedFlag) != 0;
      EXPECT_EQ(vecResults[i].eOutcome, bSelfDefined ? c.eSelfDefined : c.eOthers) << i;
    }
    const std::map<std::string, std::string> mapHeld = Held(c.iDevice);
    EXPECT_EQ(mapHeld.size(), c.nHeld);
    for (const auto& [strID, strRecords] : mapHeld) {
      EXPECT_EQ(strRecords, mapA.at(strID));  // nothing half restored stays
    }
  }
}

TEST_F(BackupRestoreTest, AStreamTheDeviceCannotReadFailsTheBackupWithoutAFile) {
  FillDeviceA();
  const std::string strStream = StreamIDs(0).front();
  ASSERT_EQ(m_sim.Control("refuse-entry 0 " + strStream + " 204").rfind("ok", 0), 0u);
  BackupJob job;
  job.strFile = Path("none.json");
  job.exchange = PrepareBackup(m_vecDevices[0]);
  RunBackup(m_vecDevices[0]->GetUserID(), job);
  EXPECT_FALSE(job.bOk);
  EXPECT_TRUE(job.strError.contains(QString::fromStdString(strStream)));
  EXPECT_FALSE(QFile::exists(Path("none.json")));
}

// The database rolls the restore's rows back at the second stream's row: no entity is left
// without its row, none is made, and a restore the database takes makes them all.
TEST_F(BackupRestoreTest, RowsRolledBackLeaveNoEntityWithoutItsRow) {
  FillDeviceA();
  BackUp(Path("backup.json"), kPassphrase);
  RestoreJob job = Plan(1, Path("backup.json"), kPassphrase);
  ASSERT_TRUE(job.bPlanned) << job.strError.toStdString();
  const std::string strSecond = job.exchange.backup.vecStreams[1].strStreamID;
  ASSERT_TRUE(
      ExecSQL("CREATE TRIGGER RollBackRestore BEFORE INSERT ON TranscoderStreamIDInfo "
              "WHEN NEW.StreamID = '" +
              strSecond + "' BEGIN SELECT RAISE(ROLLBACK, 'rolled back'); END"));
  Restore(1, job);
  EXPECT_EQ(Held(1), Held(0));  // the device took them
  EXPECT_TRUE(Entities(1).empty());
  const auto ids = EntityAndRowIDs(1);
  EXPECT_EQ(ids.first, ids.second);
  ASSERT_TRUE(ExecSQL("DROP TRIGGER RollBackRestore"));

  RestoreJob again = Plan(1, Path("backup.json"), kPassphrase);
  ASSERT_TRUE(again.bPlanned) << again.strError.toStdString();
  Restore(1, again);
  EXPECT_EQ(Entities(1), Entities(0));  // every index free again
  const auto idsAfter = EntityAndRowIDs(1);
  EXPECT_EQ(idsAfter.first.size(), 3u);
  EXPECT_EQ(idsAfter.first, idsAfter.second);
}

// The longest stream ID the device takes fills the condition's 32 bytes: it is backed up,
// restored and stored whole.
TEST_F(BackupRestoreTest, AStreamIDOfThirtyTwoCharactersIsRestoredAndStoredWhole) {
  FillDeviceA();
  const std::string strLong = "Long32CharacterStreamIDabcdef012";
  ASSERT_EQ(strLong.size(), 32u);
  const int32_t lUserID = m_vecDevices[0]->GetUserID();
  const std::string strFirst = StreamIDs(0).front();
  StreamSource struSource{};
  TranscodeParams struParams{};
  ASSERT_TRUE(GetStreamSource(lUserID, strFirst, struSource));
  ASSERT_TRUE(GetTranscodeParam(lUserID, strFirst, struParams));
  std::vector<int32_t> vecStatus;
  ASSERT_TRUE(SetStreamSources(lUserID, {strLong}, {struSource}, vecStatus));
  ASSERT_TRUE(SetTranscodeParams(lUserID, {strLong}, {struParams}, vecStatus));
  ASSERT_EQ(vecStatus, std::vector<int32_t>({0, 0}));  // source, parameters
  CTranscoderDevice::StreamIDRef srEntity;
  m_vecDevices[0]->AddStreamIDInfo(
      srEntity, static_cast<vorlan::ID>(TranscoderStreamIDInfoSession::GetMaxID() + 1), 101, "Long",
      strLong);
  ASSERT_TRUE(srEntity);

  BackUp(Path("long.json"), kPassphrase);
  RestoreJob job = Plan(1, Path("long.json"), kPassphrase);
  ASSERT_TRUE(job.bPlanned) << job.strError.toStdString();
  EXPECT_EQ(Outcomes(Restore(1, job)), std::vector<Outcome>(4, RestoreResult::kCreated));
  EXPECT_EQ(Held(1), Held(0));
  const std::map<std::string, std::string> mapEntities = Entities(1);
  ASSERT_EQ(mapEntities.count(strLong), 1u);
  EXPECT_EQ(mapEntities.at(strLong).rfind("Long|101|", 0), 0u);  // the index is the next free
  std::vector<StreamIDInfo> vecRows;
  ASSERT_TRUE(
      TranscoderStreamIDInfoSession::Query(vecRows, static_cast<int>(m_vecDevices[1]->GetID())));
  std::set<std::string> setStored;
  for (const StreamIDInfo& struRow : vecRows) {
    setStored.insert(TextOf(struRow.StreamID));
  }
  EXPECT_EQ(setStored.count(strLong), 1u);
}

}  // namespace
}  // namespace pagetest
