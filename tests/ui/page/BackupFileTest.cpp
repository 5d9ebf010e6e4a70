// The backup file without a device: every byte of both records comes back, whatever the
// layout (reserved bytes, texts that fill their field, bytes after a text's end, a source
// type without a known layout), and credentials never appear in the file.

#include <gtest/gtest.h>

#include <cstring>

#include "TranscoderConfig/Backup/BackupFile.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;

StreamBackup Filled(uint8_t bySourceType, uint8_t bySeed) {
  StreamBackup stream;
  stream.strStreamID = "s" + std::to_string(bySeed);
  stream.strName = "Name " + std::to_string(bySeed);
  stream.iCameraID = bySeed;
  auto* pParams = reinterpret_cast<uint8_t*>(&stream.struParams);
  for (size_t i = 0; i < sizeof(TranscodeParams); ++i) {
    pParams[i] = static_cast<uint8_t>(i * 7 + bySeed);  // reserved bytes too
  }
  stream.struParams.dwSize = sizeof(TranscodeParams);
  for (size_t i = 0; i < sizeof(StreamSource); ++i) {
    stream.struSource.byRaw[i] = static_cast<uint8_t>(i * 13 + bySeed) | 1;  // no NUL anywhere
  }
  stream.struSource.struDirect.dwSize = sizeof(StreamSource);
  stream.struSource.struDirect.bySourceType = bySourceType;
  if (bySourceType == kSourceTypeDirect) {
    stream.struSource.struDirect.szAddress[9] = '\0';  // a text with bytes after its end
  }
  stream.bCredentials = true;
  return stream;
}

TEST(BackupFileTest, EveryByteComesBackAndNoCredentialIsInTheFile) {
  DeviceBackup backup;
  backup.strDeviceName = "Hall";
  for (int iType : {int{kSourceTypeDirect}, int{kSourceTypeStreamServer}, 3}) {
    const auto byType = static_cast<uint8_t>(iType);
    backup.vecStreams.push_back(Filled(byType, static_cast<uint8_t>(backup.vecStreams.size() + 1)));
  }
  std::memcpy(backup.vecStreams[0].struSource.struDirect.szUserName, "operator-x", 11);
  std::memcpy(backup.vecStreams[0].struSource.struDirect.szPassword, "Pw0rd!Pw0rd!Pw0r", 16);

  for (const std::string strPassphrase : {"", "a long passphrase"}) {
    SCOPED_TRACE(strPassphrase);
    QByteArray baFile;
    BackupError error;
    ASSERT_TRUE(CBackupFile::Encode(backup, strPassphrase, baFile, error));
    EXPECT_FALSE(baFile.contains("operator-x"));
    EXPECT_FALSE(baFile.contains("Pw0rd!Pw0rd!Pw0r"));
    EXPECT_FALSE(baFile.contains(QByteArray("Pw0rd!Pw0rd!Pw0r").toHex()));
    DeviceBackup read;
    ASSERT_TRUE(CBackupFile::Decode(baFile, strPassphrase, read, error))
        << error.Text().toStdString();
    ASSERT_EQ(read.vecStreams.size(), backup.vecStreams.size());
    for (size_t i = 0; i < read.vecStreams.size(); ++i) {
      const StreamBackup& a = backup.vecStreams[i];
      const StreamBackup& b = read.vecStreams[i];
      EXPECT_EQ(b.strStreamID, a.strStreamID);
      EXPECT_EQ(b.strName, a.strName);
      EXPECT_EQ(b.iCameraID, a.iCameraID);
      EXPECT_EQ(std::memcmp(&a.struParams, &b.struParams, sizeof(TranscodeParams)), 0) << i;
      StreamSource expected = a.struSource;
      if (strPassphrase.empty() && i < 2) {
        // Left out: the credential fields come back empty, to be filled on restore.
        EXPECT_FALSE(b.bCredentials);
        const size_t nUser = i == 0 ? 12 : 184;
        std::memset(expected.byRaw + nUser, 0, 32);
        std::memset(expected.byRaw + (i == 0 ? 44 : 216), 0, 16);
      }
      EXPECT_EQ(std::memcmp(&expected, &b.struSource, sizeof(StreamSource)), 0) << i;
    }
  }
}

}  // namespace
}  // namespace pagetest
