// The version store: a version only when the configuration changed, the oldest go past the
// limit, credentials never in clear in a version (left out, or encrypted with the passphrase
// versions.ini names), every version read back as it was; one folder per serial number and
// only versions of that serial number taken from it; a few changed stream IDs kept as a small
// delta on a full version; hashes, not records, in memory; files read never through a link.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <set>

#include "BackupFileSamples.h"
#include "FileContent.h"
#include "TempDataHome.h"
#include "service/Versions/ConfigDiff.h"
#include "service/Versions/VersionFile.h"
#include "service/Versions/VersionSettings.h"
#include "service/Versions/VersionStore.h"

namespace {

using namespace TranscoderDevicePlugin;

DeviceBackup Configuration(uint32_t dwBitrate) {
  DeviceBackup backup;
  backup.strDeviceName = "Hall";
  backup.strSerialNo = "SIM/0001";  // a character no folder name may carry
  backup.vecStreams = {pagetest::Filled(kSourceTypeDirect, 1),
                       pagetest::Filled(kSourceTypeStreamServer, 2)};
  backup.vecStreams[0].struParams.dwBitrate = dwBitrate;
  std::strcpy(backup.vecStreams[0].struSource.struDirect.szPassword, "cam-secret-9");
  return backup;
}

// A version file's text, inflated when it is compressed.
QByteArray VersionText(const QString& strPath) {
  QByteArray baText;
  qint64 llBytes = 0;
  BackupError error;
  EXPECT_TRUE(ReadVersionText(strPath, baText, llBytes, error)) << error.Text().toStdString();
  return baText;
}

class VersionStoreTest : public ::testing::Test {
 protected:
  testsupport::CTempDataHome m_home;
  CVersionStore m_store{QString::fromStdString(m_home.Dir())};
};

TEST_F(VersionStoreTest, AVersionOnlyWhenSomethingChanged) {
  const VersionRecordResult first = m_store.Record(Configuration(5), 30);
  ASSERT_TRUE(first.bOk) << first.error.Text().toStdString();
  EXPECT_TRUE(first.bWritten);
  EXPECT_EQ(first.iNumber, 1);

  DeviceBackup same = Configuration(5);
  std::strcpy(same.vecStreams[0].struSource.struDirect.szPassword, "another");
  const VersionRecordResult again = m_store.Record(same, 30);
  EXPECT_TRUE(again.bOk);
  EXPECT_FALSE(again.bWritten) << "credentials are no part of a version";
  EXPECT_EQ(again.iNumber, 1);

  const VersionRecordResult changed = m_store.Record(Configuration(6), 30);
  EXPECT_TRUE(changed.bWritten);
  EXPECT_EQ(changed.iNumber, 2);

  // A fresh store (the next start) finds the last version in its file.
  CVersionStore reopened(QString::fromStdString(m_home.Dir()));
  EXPECT_FALSE(reopened.Record(Configuration(6), 30).bWritten);
  const std::vector<VersionInfo> vecVersions = reopened.List("SIM/0001");
  ASSERT_EQ(vecVersions.size(), 2u);
  EXPECT_EQ(vecVersions[0].iNumber, 1);
  EXPECT_TRUE(vecVersions[1].strPath.startsWith(QString::fromStdString(m_home.Dir()) +
                                                QStringLiteral("backups/SIM%2F0001/v000002-")));
  EXPECT_TRUE(vecVersions[1].strCreated.endsWith(QLatin1Char('Z')));
}

TEST_F(VersionStoreTest, EachVersionReadsBackWithoutCredentials) {
  ASSERT_TRUE(m_store.Record(Configuration(5), 30).bOk);
  ASSERT_TRUE(m_store.Record(Configuration(6), 30).bOk);
  for (int iNumber : {1, 2}) {
    DeviceBackup version;
    BackupError error;
    ASSERT_TRUE(m_store.Read("SIM/0001", iNumber, version, error)) << error.Text().toStdString();
    EXPECT_TRUE(CompareConfigurations(version, Configuration(iNumber == 1 ? 5 : 6)).empty());
    EXPECT_EQ(version.vecStreams[0].struSource.struDirect.szPassword[0], '\0');
    EXPECT_FALSE(VersionText(m_store.List("SIM/0001")[static_cast<size_t>(iNumber - 1)].strPath)
                     .contains("cam-secret-9"));
  }
  DeviceBackup none;
  BackupError error;
  EXPECT_FALSE(m_store.Read("SIM/0001", 7, none, error));
  EXPECT_FALSE(error.strReason.isEmpty());
  EXPECT_FALSE(m_store.Read("OTHER", 0, none, error));
}

// With the passphrase versions.ini names, the credentials are kept, encrypted, and read back
// with it; without it the version is refused for what it needs, never read as if it had none.
TEST_F(VersionStoreTest, WithAPassphraseTheCredentialsAreKeptEncrypted) {
  const QString strDir = QString::fromStdString(m_home.Dir());
  QFile settings(strDir + QStringLiteral("versions.ini"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write("[versions]\npassphraseEnv=VERSIONS_TEST_PASSPHRASE\n");
  settings.close();
  setenv("VERSIONS_TEST_PASSPHRASE", "versions-pass-1", 1);
  const std::shared_ptr<CVersionStore> spStore = OpenVersionStore(strDir);
  unsetenv("VERSIONS_TEST_PASSPHRASE");
  const VersionRecordResult result = spStore->Record(Configuration(5), 30);
  ASSERT_TRUE(result.bOk) << result.error.Text().toStdString();
  const QByteArray baFile = VersionText(spStore->List("SIM/0001")[0].strPath);
  EXPECT_TRUE(baFile.contains("\"encrypted\""));
  EXPECT_FALSE(baFile.contains("cam-secret-9"));

  DeviceBackup version;
  BackupError error;
  ASSERT_TRUE(CVersionStore(strDir, "versions-pass-1").Read("SIM/0001", 1, version, error))
      << error.Text().toStdString();
  EXPECT_STREQ(version.vecStreams[0].struSource.struDirect.szPassword, "cam-secret-9");
  EXPECT_FALSE(CVersionStore(strDir).Read("SIM/0001", 1, version, error));
  EXPECT_TRUE(error.Text().contains(QStringLiteral("passphrase"))) << error.Text().toStdString();
}

TEST_F(VersionStoreTest, TheOldestGoPastTheLimit) {
  for (uint32_t dwBitrate = 1; dwBitrate <= 5; ++dwBitrate) {
    ASSERT_TRUE(m_store.Record(Configuration(dwBitrate), 3).bWritten);
  }
  std::vector<int> vecNumbers;
  for (const VersionInfo& info : m_store.List("SIM/0001")) {
    vecNumbers.push_back(info.iNumber);
  }
  EXPECT_EQ(vecNumbers, (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(QDir(m_store.DeviceDir("SIM/0001")).entryList(QDir::Files).size(), 3);
}

TEST_F(VersionStoreTest, NoVersionWithoutASerialNumber) {
  DeviceBackup backup = Configuration(5);
  backup.strSerialNo.clear();
  const VersionRecordResult result = m_store.Record(backup, 30);
  EXPECT_FALSE(result.bOk);
  EXPECT_FALSE(QDir(QString::fromStdString(m_home.Dir()) + QStringLiteral("backups")).exists());
}

// ---- many stream IDs: deltas, their bases, memory -----------------------------------------

// A stream as a device answers it: few fields set, credentials in the source.
StreamBackup StreamAt(int i) {
  StreamBackup stream;
  stream.strStreamID = "st" + std::to_string(i);
  stream.strName = "Stream " + std::to_string(i);
  stream.iCameraID = 1000 + i;
  stream.struParams.dwSize = sizeof(TranscodeParams);
  stream.struParams.byResolution = 19;
  stream.struParams.dwBitrate = 23;
  stream.struParams.wIFrameInterval = 50;
  stream.struSource.struDirect.dwSize = sizeof(StreamSource);
  stream.struSource.struDirect.byEnable = 1;
  const std::string strAddress = "10.0." + std::to_string(i / 250) + '.' + std::to_string(i % 250);
  std::memcpy(stream.struSource.struDirect.szAddress, strAddress.data(), strAddress.size());
  std::strcpy(stream.struSource.struDirect.szUserName, "admin");
  std::strcpy(stream.struSource.struDirect.szPassword, "cam-secret-9");
  stream.struSource.struDirect.wPort = 8000;
  stream.struSource.struDirect.dwChannel = static_cast<uint32_t>(1 + i % 32);
  stream.bCredentials = true;
  return stream;
}

DeviceBackup Device(const std::string& strSerial, int nStreams) {
  DeviceBackup backup;
  backup.strDeviceName = "Hall";
  backup.strSerialNo = strSerial;
  for (int i = 0; i < nStreams; ++i) {
    backup.vecStreams.push_back(StreamAt(i));
  }
  return backup;
}

// Everything a version keeps of |a| and |b| is equal, stream for stream, in their order.
void ExpectSameVersion(const DeviceBackup& a, const DeviceBackup& b) {
  EXPECT_EQ(a.strDeviceName, b.strDeviceName);
  EXPECT_EQ(a.strSerialNo, b.strSerialNo);
  ASSERT_EQ(a.vecStreams.size(), b.vecStreams.size());
  for (size_t i = 0; i < a.vecStreams.size(); ++i) {
    const StreamBackup& x = a.vecStreams[i];
    const StreamBackup& y = b.vecStreams[i];
    SCOPED_TRACE(x.strStreamID);
    EXPECT_EQ(x.strStreamID, y.strStreamID);
    EXPECT_EQ(x.strName, y.strName);
    EXPECT_EQ(x.iCameraID, y.iCameraID);
    EXPECT_EQ(std::memcmp(&x.struParams, &y.struParams, sizeof(TranscodeParams)), 0);
    EXPECT_EQ(std::memcmp(&x.struSource, &y.struSource, sizeof(StreamSource)), 0);
  }
}

// What a version without a passphrase keeps of |backup|.
DeviceBackup Kept(DeviceBackup backup) {
  for (StreamBackup& stream : backup.vecStreams) {
    stream.struSource = WithoutCredentials(stream.struSource);
  }
  return backup;
}

QString FileNameOf(const QString& strPath) { return QFileInfo(strPath).fileName(); }

// Two serial numbers never share a folder: one device's versions are never another's, and
// a serial number of plain characters keeps the folder earlier releases used.
TEST_F(VersionStoreTest, DistinctSerialNumbersNeverShareAFolder) {
  const std::vector<std::string> vecSerials = {"X/1",
                                               "X_1",
                                               "X%2F1",
                                               "X%1",
                                               "X 1",
                                               "X\\1",
                                               ".",
                                               "..",
                                               "%2E",
                                               "_",
                                               "X\x01"
                                               "1",
                                               "X\xC3\xA9"};
  std::set<QString> setDirs;
  for (const std::string& strSerial : vecSerials) {
    const QString strDir = m_store.DeviceDir(strSerial);
    SCOPED_TRACE(strDir.toStdString());
    EXPECT_TRUE(setDirs.insert(strDir).second) << "shared with another serial number";
    const QString strName = QDir(strDir).dirName();
    EXPECT_NE(strName, QStringLiteral("."));
    EXPECT_NE(strName, QStringLiteral(".."));
    EXPECT_FALSE(strName.contains(QLatin1Char('/')));
  }
  EXPECT_EQ(QDir(m_store.DeviceDir("TX-1000_0042.b")).dirName(), QStringLiteral("TX-1000_0042.b"));

  // The device seen second is not found drifted against the first one's version.
  DeviceBackup first = Configuration(5);
  first.strSerialNo = "X/1";
  DeviceBackup second = Configuration(6);
  second.strSerialNo = "X_1";
  ASSERT_TRUE(m_store.Record(first, 30).bWritten);
  const VersionRecordResult result = m_store.Record(second, 30);
  EXPECT_TRUE(result.bWritten);
  EXPECT_EQ(result.iNumber, 1);
  ASSERT_EQ(m_store.List("X_1").size(), 1u);
  DeviceBackup read;
  BackupError error;
  ASSERT_TRUE(m_store.Read("X_1", 0, read, error)) << error.Text().toStdString();
  EXPECT_EQ(read.vecStreams[0].struParams.dwBitrate, 6u);
  ASSERT_TRUE(m_store.Read("X/1", 0, read, error)) << error.Text().toStdString();
  EXPECT_EQ(read.vecStreams[0].struParams.dwBitrate, 5u);
}

// A version found in a device's folder that holds another serial number (as the folders
// earlier releases shared) is refused with the reason, never read as the device's, in every
// form a version takes.
TEST_F(VersionStoreTest, AVersionOfAnotherSerialNumberIsRefused) {
  struct Case {
    const char* szForm;
    int nStreams;  // 4 or more: a second version is a delta
    bool bDelta;
  };
  for (const Case& c :
       {Case{"full", 2, false}, Case{"delta", 16, true}, Case{"backup file", 2, false}}) {
    SCOPED_TRACE(c.szForm);
    testsupport::CTempDataHome home;
    CVersionStore store(QString::fromStdString(home.Dir()));
    DeviceBackup other = Device("X/1", c.nStreams);
    ASSERT_TRUE(store.Record(other, 30).bWritten);
    if (c.bDelta) {
      other.vecStreams[3].struParams.dwBitrate = 9;
      ASSERT_TRUE(store.Record(other, 30).bWritten);
    }
    // The other device's files, put into this device's folder.
    QDir().mkpath(store.DeviceDir("X_1"));
    for (const QFileInfo& info : QDir(store.DeviceDir("X/1")).entryInfoList(QDir::Files)) {
      QString strName = info.fileName();
      if (std::string(c.szForm) == "backup file") {
        strName.chop(3);  // the form earlier releases wrote: the text as it is
        testsupport::WriteWholeFile((store.DeviceDir("X_1") + strName).toStdString(),
                                    VersionText(info.filePath()).toStdString());
        continue;
      }
      ASSERT_TRUE(QFile::copy(info.filePath(), store.DeviceDir("X_1") + strName));
    }
    DeviceBackup read;
    BackupError error;
    EXPECT_FALSE(store.Read("X_1", 0, read, error));
    EXPECT_TRUE(error.Text().contains(QStringLiteral("\"X/1\""))) << error.Text().toStdString();
    EXPECT_TRUE(read.vecStreams.empty());
    int iNumber = 0;
    EXPECT_EQ(store.Last("X_1", iNumber, error), nullptr);
    EXPECT_TRUE(error.Text().contains(QStringLiteral("serial number")))
        << error.Text().toStdString();
    std::vector<ConfigDifference> vecDifferences;
    EXPECT_EQ(
        store.CompareWithLast("X_1", Device("X_1", c.nStreams), iNumber, vecDifferences, error),
        CVersionStore::ELastComparison::kFailed);
    // Its own first version is then kept whole.
    const VersionRecordResult result = store.Record(Device("X_1", c.nStreams), 30);
    EXPECT_TRUE(result.bWritten);
    ASSERT_TRUE(store.Read("X_1", 0, read, error)) << error.Text().toStdString();
    EXPECT_EQ(read.strSerialNo, "X_1");
  }
}

// A version that differs in a few stream IDs is a delta on the full version before it: each
// reads back as it was kept, also from a fresh store (the next start), and costs a small part
// of a full version on disk.
TEST_F(VersionStoreTest, AFewChangedStreamIDsMakeASmallDeltaThatReadsBackWhole) {
  const std::string strSerial = "TX-2000";
  std::vector<DeviceBackup> vecKept;
  DeviceBackup device = Device(strSerial, 400);
  auto keep = [&](const char* szWhat) {
    SCOPED_TRACE(szWhat);
    const VersionRecordResult result = m_store.Record(device, 30);
    ASSERT_TRUE(result.bWritten) << result.error.Text().toStdString();
    vecKept.push_back(Kept(device));
    EXPECT_EQ(result.iNumber, static_cast<int>(vecKept.size()));
  };
  keep("first: full");
  device.vecStreams[7].struParams.dwBitrate = 24;
  keep("one parameter");
  device.vecStreams.erase(device.vecStreams.begin() + 100);
  device.vecStreams.push_back(StreamAt(5000));
  keep("one removed, one added");
  device.vecStreams[0].strName = "Renamed";
  device.vecStreams[0].struParams.wIFrameInterval = 60;
  device.strDeviceName = "Hall 2";
  keep("a name and a parameter, the device renamed");

  const std::vector<VersionInfo> vecVersions = m_store.List(strSerial);
  ASSERT_EQ(vecVersions.size(), 4u);
  EXPECT_TRUE(FileNameOf(vecVersions[0].strPath).endsWith(QLatin1String(".json.gz")));
  const qint64 llFull = QFileInfo(vecVersions[0].strPath).size();
  for (size_t i = 1; i < vecVersions.size(); ++i) {
    EXPECT_TRUE(FileNameOf(vecVersions[i].strPath).endsWith(QLatin1String("-on000001.delta.gz")))
        << vecVersions[i].strPath.toStdString();
    EXPECT_LT(QFileInfo(vecVersions[i].strPath).size() * 10, llFull);
  }
  for (const CVersionStore* pStore :
       {&m_store, new CVersionStore(QString::fromStdString(m_home.Dir()))}) {
    for (int iNumber = 1; iNumber <= 4; ++iNumber) {
      SCOPED_TRACE(iNumber);
      DeviceBackup read;
      BackupError error;
      ASSERT_TRUE(pStore->Read(strSerial, iNumber, read, error)) << error.Text().toStdString();
      ExpectSameVersion(read, vecKept[static_cast<size_t>(iNumber - 1)]);
    }
    if (pStore != &m_store) {
      delete pStore;
    }
  }
  // The next start finds the last version equal from the files, and goes on with deltas.
  CVersionStore reopened(QString::fromStdString(m_home.Dir()));
  EXPECT_FALSE(reopened.Record(device, 30).bWritten);
  device.vecStreams[9].struParams.dwBitrate = 25;
  const VersionRecordResult result = reopened.Record(device, 30);
  ASSERT_TRUE(result.bWritten);
  const QString strLast = FileNameOf(reopened.List(strSerial).back().strPath);
  EXPECT_TRUE(strLast.startsWith(QLatin1String("v000005-")) &&
              strLast.endsWith(QLatin1String("-on000001.delta.gz")))
      << strLast.toStdString();
}

// When a delta would hold more than a quarter of the base's stream IDs, a full version is
// written instead, and the deltas after it are made on it.
TEST_F(VersionStoreTest, ALargeChangeStartsANewFullVersion) {
  DeviceBackup device = Device("TX-2001", 200);
  ASSERT_TRUE(m_store.Record(device, 30).bWritten);
  for (int i = 0; i < 51; ++i) {
    device.vecStreams[static_cast<size_t>(i)].struParams.dwBitrate = 24;
  }
  ASSERT_TRUE(m_store.Record(device, 30).bWritten);
  device.vecStreams[60].struParams.dwBitrate = 24;
  ASSERT_TRUE(m_store.Record(device, 30).bWritten);
  const std::vector<VersionInfo> vecVersions = m_store.List("TX-2001");
  ASSERT_EQ(vecVersions.size(), 3u);
  EXPECT_TRUE(FileNameOf(vecVersions[1].strPath).endsWith(QLatin1String(".json.gz")));
  EXPECT_TRUE(FileNameOf(vecVersions[2].strPath).endsWith(QLatin1String("-on000002.delta.gz")));
  DeviceBackup read;
  BackupError error;
  ASSERT_TRUE(m_store.Read("TX-2001", 3, read, error)) << error.Text().toStdString();
  ExpectSameVersion(read, Kept(device));
}

// Past the limit a full version that a kept delta is made on stays, not listed; it goes
// once no kept delta needs it.
TEST_F(VersionStoreTest, PruningKeepsTheFullVersionAKeptDeltaNeeds) {
  const std::string strSerial = "TX-2002";
  DeviceBackup device = Device(strSerial, 200);
  for (uint32_t dwBitrate = 1; dwBitrate <= 5; ++dwBitrate) {
    device.vecStreams[0].struParams.dwBitrate = dwBitrate;
    ASSERT_TRUE(m_store.Record(device, 3).bWritten);
  }
  std::vector<int> vecNumbers;
  for (const VersionInfo& info : m_store.List(strSerial)) {
    vecNumbers.push_back(info.iNumber);
  }
  EXPECT_EQ(vecNumbers, (std::vector<int>{3, 4, 5}));
  const QStringList lstFiles =
      QDir(m_store.DeviceDir(strSerial)).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(lstFiles.size(), 4) << lstFiles.join(' ').toStdString();
  EXPECT_TRUE(lstFiles[0].startsWith(QLatin1String("base-v000001-")));
  for (int iNumber : vecNumbers) {
    DeviceBackup read;
    BackupError error;
    ASSERT_TRUE(m_store.Read(strSerial, iNumber, read, error)) << error.Text().toStdString();
    EXPECT_EQ(read.vecStreams[0].struParams.dwBitrate, static_cast<uint32_t>(iNumber));
  }
  // A full version again: the deltas on the old base age out, and the base with them.
  for (auto& stream : device.vecStreams) {
    stream.struParams.wIFrameInterval = 25;
  }
  for (uint32_t dwBitrate = 6; dwBitrate <= 8; ++dwBitrate) {
    device.vecStreams[0].struParams.dwBitrate = dwBitrate;
    ASSERT_TRUE(m_store.Record(device, 3).bWritten);
  }
  EXPECT_EQ(QDir(m_store.DeviceDir(strSerial)).entryList(QDir::Files).size(), 3);
}

// The version files of earlier releases (plain backup files) still read, and a new version
// is a delta on such a file.
TEST_F(VersionStoreTest, VersionsOfEarlierReleasesStillRead) {
  DeviceBackup sample;
  BackupError error;
  ASSERT_TRUE(CBackupFile::Decode(pagetest::ReadBackupSample("layouts"), "", sample, error))
      << error.Text().toStdString();
  const std::string strSerial = sample.strSerialNo;
  ASSERT_TRUE(QDir().mkpath(m_store.DeviceDir(strSerial)));
  ASSERT_TRUE(QFile::copy(pagetest::BackupSamplePath("layouts"),
                          m_store.DeviceDir(strSerial) + "v000001-20261212T213000Z.json"));
  DeviceBackup read;
  ASSERT_TRUE(m_store.Read(strSerial, 1, read, error)) << error.Text().toStdString();
  ExpectSameVersion(read, sample);
  EXPECT_EQ(m_store.List(strSerial)[0].strCreated, QStringLiteral("2026-12-12T21:30:00Z"));
  // Unchanged: nothing written.
  EXPECT_FALSE(m_store.Record(sample, 30).bWritten);
}

// Past 999999 the numbers go on and sort as numbers; versions kept within one second never
// share a file, and each reads back as it was kept.
TEST_F(VersionStoreTest, NumbersPastSixDigitsKeepTheirOrderAndNeverShareAFile) {
  ASSERT_TRUE(m_store.Record(Configuration(1), 30).bWritten);
  const QString strFirst = m_store.List("SIM/0001")[0].strPath;
  QString strName = FileNameOf(strFirst);
  strName.replace(0, 7, QStringLiteral("v999998"));
  ASSERT_TRUE(QFile::rename(strFirst, m_store.DeviceDir("SIM/0001") + strName));
  CVersionStore store(QString::fromStdString(m_home.Dir()));
  for (uint32_t dwBitrate = 2; dwBitrate <= 4; ++dwBitrate) {
    const VersionRecordResult result = store.Record(Configuration(dwBitrate), 30);
    ASSERT_TRUE(result.bWritten) << result.error.Text().toStdString();
    EXPECT_EQ(result.iNumber, static_cast<int>(999997 + dwBitrate));
  }
  const std::vector<VersionInfo> vecVersions = store.List("SIM/0001");
  std::vector<int> vecNumbers;
  std::set<QString> setPaths;
  for (const VersionInfo& info : vecVersions) {
    vecNumbers.push_back(info.iNumber);
    setPaths.insert(info.strPath);
  }
  EXPECT_EQ(vecNumbers, (std::vector<int>{999998, 999999, 1000000, 1000001}));
  EXPECT_EQ(setPaths.size(), 4u);
  for (const VersionInfo& info : vecVersions) {
    DeviceBackup read;
    BackupError error;
    ASSERT_TRUE(store.Read("SIM/0001", info.iNumber, read, error)) << error.Text().toStdString();
    EXPECT_EQ(read.vecStreams[0].struParams.dwBitrate,
              static_cast<uint32_t>(info.iNumber - 999997));
  }
}

// A version file that is a symbolic link is refused as the writer refuses one, and a FIFO
// or another non-regular file is refused with its reason, without waiting on it.
TEST_F(VersionStoreTest, AVersionReaderRefusesLinksAndNonRegularFiles) {
  ASSERT_TRUE(m_store.Record(Configuration(5), 30).bWritten);
  const QString strDir = m_store.DeviceDir("SIM/0001");
  const QString strTarget = m_store.List("SIM/0001")[0].strPath;
  // Named as versions of earlier releases: every release lists them.
  const std::string strLink = (strDir + "v000002-20300101T000000Z.json").toStdString();
  const std::string strFifo = (strDir + "v000003-20300101T000000Z.json").toStdString();
  struct Case {
    const char* szWhat;
    std::function<void()> fnMake;
    std::string strPath;
    const char* szReason;
  };
  const Case aCases[] = {
      {"a link to a version",
       [&] { ASSERT_EQ(symlink(strTarget.toLocal8Bit().constData(), strLink.c_str()), 0); },
       strLink, "symbolic link"},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(strFifo.c_str(), 0600), 0); }, strFifo,
       "not a regular file"},
  };
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.szWhat);
    c.fnMake();
    DeviceBackup read;
    BackupError error;
    auto future =
        std::async(std::launch::async, [&] { return m_store.Read("SIM/0001", 0, read, error); });
    if (future.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      ADD_FAILURE() << "the read blocks";
      close(open(strFifo.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_FALSE(future.get());
    EXPECT_TRUE(error.Text().contains(QString::fromStdString(c.strPath)))
        << error.Text().toStdString();
    EXPECT_TRUE(error.Text().contains(QLatin1String(c.szReason))) << error.Text().toStdString();
    EXPECT_FALSE(error.Text().contains(QLatin1String("Success"))) << error.Text().toStdString();
    unlink(c.strPath.c_str());
  }
}

// In memory the store keeps hashes of the last version, not its records: at 4096 stream IDs
// a few dozen bytes each, where the decoded records take 496.
TEST_F(VersionStoreTest, TheStoreKeepsHashesNotRecordsInMemory) {
  DeviceBackup device = Device("TX-4096", 4096);
  ASSERT_TRUE(m_store.Record(device, 30).bWritten);
  device.vecStreams[1].struParams.dwBitrate = 24;
  ASSERT_TRUE(m_store.Record(device, 30).bWritten);
  EXPECT_LT(m_store.MemoryBytes(), 4096u * 32u);
  // Comparing with the last version on the hashes alone, and with it decoded when it differs.
  int iNumber = 0;
  std::vector<ConfigDifference> vecDifferences;
  BackupError error;
  EXPECT_EQ(m_store.CompareWithLast("TX-4096", device, iNumber, vecDifferences, error),
            CVersionStore::ELastComparison::kCompared);
  EXPECT_TRUE(vecDifferences.empty());
  EXPECT_EQ(iNumber, 2);
  device.vecStreams[2].struParams.dwBitrate = 24;
  EXPECT_EQ(m_store.CompareWithLast("TX-4096", device, iNumber, vecDifferences, error),
            CVersionStore::ELastComparison::kCompared);
  ASSERT_EQ(vecDifferences.size(), 1u);
  EXPECT_EQ(vecDifferences[0].strStreamID, "st2");
  EXPECT_EQ(vecDifferences[0].strField, "params.bitrate");
}

}  // namespace
