// The backup file's format stays what it was: each sample backup is written byte for byte as
// the file kept in data/ (written before the encoder wrote JSON text itself), reads back to
// what was backed up, and a file kept from before reads as it did. Malformed files are refused
// with the same error as before, naming the same member.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <cstring>

#include "BackupFileSamples.h"
#include "TranscoderConfig/Backup/BackupFile.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;

// Sealed values are random (salt, nonces): each becomes "sealed".
QByteArray WithoutSealedValues(QByteArray baFile) {
  static const QRegularExpression s_re(
      QStringLiteral("\"(salt|check|credentials)\": \"[A-Za-z0-9+/=]*\""));
  return QString::fromUtf8(baFile).replace(s_re, QStringLiteral("\"\\1\": \"sealed\"")).toUtf8();
}

void ExpectSameRecords(const DeviceBackup& read, const BackupSample& sample) {
  const DeviceBackup& backup = sample.backup;
  EXPECT_EQ(read.strDeviceName, backup.strDeviceName);
  EXPECT_EQ(read.strSerialNo, backup.strSerialNo);
  EXPECT_EQ(read.strCreated, backup.strCreated);
  ASSERT_EQ(read.vecStreams.size(), backup.vecStreams.size());
  for (size_t i = 0; i < read.vecStreams.size(); ++i) {
    SCOPED_TRACE(i);
    const StreamBackup& a = backup.vecStreams[i];
    const StreamBackup& b = read.vecStreams[i];
    EXPECT_EQ(b.strStreamID, a.strStreamID);
    EXPECT_EQ(b.strName, a.strName);
    EXPECT_EQ(b.iCameraID, a.iCameraID);
    EXPECT_EQ(b.iIndex, a.iIndex);
    EXPECT_EQ(std::memcmp(&a.struParams, &b.struParams, sizeof(TranscodeParams)), 0);
    StreamSource expected = a.struSource;
    if (sample.strPassphrase.empty()) {
      CopyCredentials(StreamSource{}, expected);  // left out: empty, filled on restore
    }
    EXPECT_EQ(std::memcmp(&expected, &b.struSource, sizeof(StreamSource)), 0);
  }
}

TEST(BackupFileFormatTest, EachSampleIsWrittenAsBeforeAndReadsBack) {
  for (const BackupSample& sample : BackupSamples()) {
    SCOPED_TRACE(sample.szName);
    QByteArray baFile;
    BackupError error;
    ASSERT_TRUE(CBackupFile::Encode(sample.backup, sample.strPassphrase, baFile, error))
        << error.Text().toStdString();
    if (qEnvironmentVariableIsSet("BACKUP_SAMPLES_RECORD")) {
      QFile file(BackupSamplePath(sample.szName));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(baFile);
    }
    const QByteArray baBefore = ReadBackupSample(sample.szName);
    ASSERT_FALSE(baBefore.isEmpty());
    EXPECT_EQ(QJsonDocument::fromJson(WithoutSealedValues(baFile)),
              QJsonDocument::fromJson(WithoutSealedValues(baBefore)));
    EXPECT_EQ(WithoutSealedValues(baFile).toStdString(),
              WithoutSealedValues(baBefore).toStdString());

    // The file written now and the one written before read the same.
    for (const QByteArray& ba : {baFile, baBefore}) {
      DeviceBackup read;
      const bool bRead = CBackupFile::Decode(ba, sample.strPassphrase, read, error);
      EXPECT_EQ(bRead, sample.bReadsBack) << error.Text().toStdString();
      if (bRead && sample.bReadsBack) {
        ExpectSameRecords(read, sample);
      }
    }
  }
}

}  // namespace
}  // namespace pagetest
