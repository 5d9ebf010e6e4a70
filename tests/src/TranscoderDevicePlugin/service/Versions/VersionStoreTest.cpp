// The version store: a version only when the configuration changed, the oldest go past the
// limit, credentials never in a version, every version read back as it was.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>

#include "BackupFileSamples.h"
#include "TempDataHome.h"
#include "service/Versions/ConfigDiff.h"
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
                                                QStringLiteral("backups/SIM_0001/v000002-")));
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
    QFile file(m_store.List("SIM/0001")[static_cast<size_t>(iNumber - 1)].strPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("cam-secret-9"));
  }
  DeviceBackup none;
  BackupError error;
  EXPECT_FALSE(m_store.Read("SIM/0001", 7, none, error));
  EXPECT_FALSE(error.strReason.isEmpty());
  EXPECT_FALSE(m_store.Read("OTHER", 0, none, error));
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

}  // namespace
