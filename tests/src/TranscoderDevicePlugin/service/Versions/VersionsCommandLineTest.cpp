// vorlan-transcoder-config's versions, diff, accept and restore --version against
// transcoder-sim: a change made on the device by someone else (set-stream, remove-stream) is
// found by diff at once with its field named, accepting it makes a new version, putting the
// version back makes the device hold it again, and versions are kept only when something
// changed, the oldest going past the limit.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "BackupTestSupport.h"
#include "ToolProcess.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "service/Versions/VersionStore.h"

namespace pagetest {
namespace {

class VersionsCommandLineTest : public CBackupTest {
 protected:
  using Run = testsupport::ToolRun;

  Run Tool(const char* szCommand, QStringList listMore = {}) {
    QStringList listArgs = {szCommand, "--data-dir", qEnvironmentVariable("VORLAN_HOME"),
                            "--device", "Backup-0"};
    listArgs << listMore;
    return testsupport::RunTool(QStringLiteral(CONFIG_TOOL_PATH), listArgs);
  }

  // The first stream ID's parameters with another self-defined bitrate, as set-stream takes them.
  std::string ParamsWithBitrate(const std::string& strHeld, uint32_t dwBitrate) {
    QByteArray baParams = QByteArray::fromHex(QByteArray::fromStdString(strHeld.substr(609)));
    for (int i = 0; i < 4; ++i) {
      baParams[8 + i] = static_cast<char>((dwBitrate >> (8 * i)) & 0xFF);
    }
    return baParams.toHex().toStdString();
  }

  static uint32_t BitrateOf(const std::string& strHeld) {
    const QByteArray baParams = QByteArray::fromHex(QByteArray::fromStdString(strHeld.substr(609)));
    uint32_t dwBitrate = 0;
    for (int i = 3; i >= 0; --i) {
      dwBitrate = (dwBitrate << 8) | static_cast<uint8_t>(baParams[8 + i]);
    }
    return dwBitrate;
  }

  QStringList VersionNumbers() {
    QStringList listNumbers;
    for (const QString& strLine : Tool("versions").listLines) {
      listNumbers << strLine.section('\t', 0, 0);
    }
    return listNumbers;
  }
};

TEST_F(VersionsCommandLineTest, DriftIsFoundAcceptedAndPutBack) {
  FillDeviceA();
  const std::map<std::string, std::string> mapBefore = Held(0);
  ASSERT_EQ(mapBefore.size(), 3u);
  const std::string strFirst = mapBefore.begin()->first;
  const std::string strSecond = std::next(mapBefore.begin())->first;

  Run run = Tool("accept");
  ASSERT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  EXPECT_EQ(run.listLines, QStringList{"1\tkept"});
  run = Tool("accept");
  EXPECT_EQ(run.listLines, QStringList{"1\tunchanged"}) << "nothing changed: no new version";
  run = Tool("diff");
  EXPECT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  EXPECT_TRUE(run.listLines.isEmpty());

  // Someone else changes a bitrate and removes a stream ID on the device.
  const uint32_t dwOther = 0x80000000u | 2000;
  ASSERT_EQ(m_sim.Control("set-stream 0 " + strFirst + " params " +
                          ParamsWithBitrate(mapBefore.at(strFirst), dwOther)),
            "ok changed");
  ASSERT_EQ(m_sim.Control("remove-stream 0 " + strSecond), "ok");
  run = Tool("diff");
  EXPECT_EQ(run.iExitCode, 9) << run.strError.toStdString();
  EXPECT_EQ(run.listLines.join('\n').toStdString(),
            "changed\t" + strFirst + "\tparams.bitrate\t" +
                std::to_string(BitrateOf(mapBefore.at(strFirst))) + "\t2147485648\nremoved\t" +
                strSecond);
  run = Tool("diff", {"--json"});
  EXPECT_EQ(run.iExitCode, 9);
  ASSERT_EQ(run.listLines.size(), 1);
  const QJsonObject json = QJsonDocument::fromJson(run.listLines[0].toUtf8()).object();
  EXPECT_TRUE(json["drift"].toBool());
  EXPECT_EQ(json["version"].toInt(), 1);
  EXPECT_EQ(json["differences"].toArray()[0].toObject()["field"].toString(), "params.bitrate");

  // Put back: the device holds version 1 again, and that is no new version.
  run = Tool("restore", {"--version", "1"});
  EXPECT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  EXPECT_EQ(Held(0).at(strFirst), mapBefore.at(strFirst));
  EXPECT_EQ(StreamIDs(0).size(), 3u);
  run = Tool("diff");
  EXPECT_EQ(run.iExitCode, 0) << run.listLines.join('\n').toStdString();
  EXPECT_EQ(VersionNumbers(), QStringList{"1"});
  // A backup file of this state, for diff --file.
  const QString strFile = Path("as-version-1.json");
  ASSERT_EQ(Tool("backup", {"--file", strFile}).iExitCode, 0);
  EXPECT_EQ(Tool("diff", {"--file", strFile}).iExitCode, 0);

  // Accepted: a new version, and diff answers 0 against it but 9 against the first.
  ASSERT_EQ(m_sim.Control("set-stream 0 " + strFirst + " params " +
                          ParamsWithBitrate(mapBefore.at(strFirst), dwOther)),
            "ok changed");
  run = Tool("accept");
  EXPECT_EQ(run.listLines, QStringList{"2\tkept"});
  EXPECT_EQ(Tool("diff").iExitCode, 0);
  EXPECT_EQ(Tool("diff", {"--version", "1"}).iExitCode, 9);
  run = Tool("diff", {"--file", strFile});
  EXPECT_EQ(run.iExitCode, 9);
  EXPECT_EQ(run.listLines.size(), 1) << run.listLines.join('\n').toStdString();
  EXPECT_EQ(VersionNumbers(), QStringList({"1", "2"}));
}

TEST_F(VersionsCommandLineTest, TheOldestVersionsGoPastTheLimit) {
  FillDeviceA();
  QFile settings(qEnvironmentVariable("VORLAN_HOME") + "/versions.ini");
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write("[versions]\nkeep=2\n");
  settings.close();
  const std::map<std::string, std::string> mapBefore = Held(0);
  const std::string strFirst = mapBefore.begin()->first;
  for (uint32_t dwKbps : {1000u, 1500u, 2000u, 2500u}) {
    ASSERT_EQ(m_sim.Control("set-stream 0 " + strFirst + " params " +
                            ParamsWithBitrate(mapBefore.at(strFirst), 0x80000000u | dwKbps)),
              "ok changed");
    ASSERT_EQ(Tool("accept").iExitCode, 0);
  }
  EXPECT_EQ(VersionNumbers(), QStringList({"3", "4"}));
}

// A version keeps each stream ID's name and camera as a backup does, so that a stream ID put
// back from it is bound to its camera (whose credentials fill the source) and named.
TEST_F(VersionsCommandLineTest, AVersionKeepsTheNamesAndCamerasOfTheStreamIDs) {
  FillDeviceA();
  ASSERT_EQ(Tool("accept").listLines, QStringList{"1\tkept"});
  TranscoderDevicePlugin::DeviceBackup version;
  TranscoderDevicePlugin::BackupError error;
  ASSERT_TRUE(TranscoderDevicePlugin::OpenVersionStore(qEnvironmentVariable("VORLAN_HOME") + '/')
                  ->Read(m_vecDevices[0]->GetSerialNo(), 1, version, error))
      << error.Text().toStdString();
  std::vector<TranscoderDevicePlugin::CTranscoderDevice::StreamIDRef> vecStreams;
  m_vecDevices[0]->GetStreamIDInfos(vecStreams);
  ASSERT_EQ(version.vecStreams.size(), vecStreams.size());
  for (const auto& srStream : vecStreams) {
    const auto it = std::find_if(
        version.vecStreams.begin(), version.vecStreams.end(),
        [&](const auto& stream) { return stream.strStreamID == srStream->GetStreamID(); });
    ASSERT_NE(it, version.vecStreams.end()) << srStream->GetStreamID();
    EXPECT_EQ(it->strName, srStream->GetStreamIDName());
    EXPECT_EQ(it->iCameraID, srStream->GetCameraID());
    EXPECT_EQ(it->iIndex, srStream->GetStreamIDIndex());
  }
}

TEST_F(VersionsCommandLineTest, AReplacedDeviceIsNeitherComparedNorKeptUntilTakenOver) {
  FillDeviceA();
  ASSERT_EQ(Tool("accept").listLines, QStringList{"1\tkept"});
  const std::map<std::string, std::string> mapBefore = Held(0);
  // Another unit answers at the address, holding other stream IDs.
  ASSERT_EQ(m_sim.Control("set-serial 0 OTHER-UNIT-9"), "ok");
  ASSERT_EQ(m_sim.Control("remove-stream 0 " + mapBefore.begin()->first), "ok");
  for (const auto& [szCommand, listMore] : std::vector<std::pair<const char*, QStringList>>{
           {"diff", {}}, {"accept", {}}, {"restore", {"--version", "1"}}}) {
    SCOPED_TRACE(szCommand);
    const Run run = Tool(szCommand, listMore);
    EXPECT_EQ(run.iExitCode, 12) << run.strError.toStdString();
    EXPECT_TRUE(run.strError.contains("replaced")) << run.strError.toStdString();
    EXPECT_TRUE(run.strError.contains("OTHER-UNIT-9")) << run.strError.toStdString();
  }
  EXPECT_EQ(StreamIDs(0).size(), 2u) << "nothing of the stored device was put on the other one";
  EXPECT_EQ(VersionNumbers(), QStringList{"1"});

  // Taken over on purpose: the unit is the device now, with a first version of its own.
  Run run = Tool("accept", {"--force"});
  EXPECT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  EXPECT_EQ(run.listLines, QStringList{"1\tkept"});
  run = Tool("diff");
  EXPECT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  EXPECT_EQ(Tool("accept", {"--force"}).listLines, QStringList{"1\tunchanged"});
}

// A version that changes one stream ID of many is a delta on the first; diff and restore take
// it by number, and diff --file by its path, as they take a full version.
TEST_F(VersionsCommandLineTest, ADeltaVersionIsComparedAndPutBack) {
  FillDeviceA();
  std::map<std::string, std::string> mapHeld = Held(0);
  const std::string strFirst = mapHeld.begin()->first;
  const std::string strRecords = mapHeld.at(strFirst);
  for (int i = 0; i < 61; ++i) {  // 64 stream IDs: one changed is a small delta
    ASSERT_EQ(m_sim.Control("set-stream 0 more" + std::to_string(i) + " source " +
                            strRecords.substr(0, 608) + " params " + strRecords.substr(609)),
              "ok created");
  }
  ASSERT_EQ(Tool("accept").listLines, QStringList{"1\tkept"});
  const uint32_t dwSecond = 0x80000000u | 2200;
  ASSERT_EQ(m_sim.Control("set-stream 0 " + strFirst + " params " +
                          ParamsWithBitrate(strRecords, dwSecond)),
            "ok changed");
  ASSERT_EQ(Tool("accept").listLines, QStringList{"2\tkept"});
  const QStringList listVersions = Tool("versions").listLines;
  ASSERT_EQ(listVersions.size(), 2);
  const QString strDelta = listVersions[1].section('\t', 2);
  EXPECT_TRUE(strDelta.endsWith(QLatin1String("-on000001.delta.gz"))) << strDelta.toStdString();

  ASSERT_EQ(m_sim.Control("set-stream 0 " + strFirst + " params " +
                          ParamsWithBitrate(strRecords, 0x80000000u | 2400)),
            "ok changed");
  Run run = Tool("diff", {"--version", "2"});
  EXPECT_EQ(run.iExitCode, 9);
  EXPECT_EQ(run.listLines.size(), 1) << run.listLines.join('\n').toStdString();
  EXPECT_EQ(Tool("diff", {"--file", strDelta}).iExitCode, 9);
  run = Tool("restore", {"--version", "2"});
  EXPECT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  EXPECT_EQ(BitrateOf(Held(0).at(strFirst)), dwSecond);
  EXPECT_EQ(Held(0).size(), 64u);
  EXPECT_EQ(Tool("diff").iExitCode, 0);
}

TEST_F(VersionsCommandLineTest, WrongUseIsRefusedWithItsExitCode) {
  struct Case {
    const char* szName;
    const char* szCommand;
    QStringList listMore;
    int iExitCode;
    const char* szError;
  };
  const std::vector<Case> vecCases = {
      {"no version kept yet", "diff", {}, 4, "no version"},
      {"version not kept", "restore", {"--version", "7"}, 4, "version 7"},
      {"version and file", "diff", {"--version", "1", "--file", "x"}, 1, "not both"},
      {"version of a backup", "backup", {"--version", "1"}, 1, "--version"},
      {"version zero", "diff", {"--version", "0"}, 1, "--version"},
      {"json of versions", "versions", {"--json"}, 1, "--json"},
      {"file of accept", "accept", {"--file", "x"}, 1, "--file"},
      {"force of diff", "diff", {"--force"}, 1, "--force"},
  };
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    const Run run = Tool(c.szCommand, c.listMore);
    EXPECT_EQ(run.iExitCode, c.iExitCode) << run.strError.toStdString();
    EXPECT_TRUE(run.strError.contains(QLatin1String(c.szError))) << run.strError.toStdString();
  }
}

}  // namespace
}  // namespace pagetest
