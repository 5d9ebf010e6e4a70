// The version files on disk: names the store writes and only those, the gzip reader's bounds,
// and a delta refused with its reason whenever it cannot make its version: its full version
// missing or another text, of another serial number, or the delta itself inconsistent.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "FileContent.h"
#include "service/Versions/VersionFile.h"
#include "service/Versions/VersionGzip.h"
#include "service/Versions/VersionNames.h"

namespace {

using namespace TranscoderDevicePlugin;

// Each case pairs a name with whether ParseVersionFileName accepts it: a number takes at least six
// digits and no extra leading zero, so 12 has one spelling while 1000000 still parses. A delta
// must also name an earlier base than itself.
TEST(VersionFileTest, OnlyTheNamesTheStoreWritesAreVersions) {
  const struct {
    const char* szName;
    bool bVersion;
  } aCases[] = {
      {"v000001-20261212T213000Z.json", true},
      {"v000012-20261212T213000Z.json.gz", true},
      {"v000013-20261212T213000Z-on000012.delta.gz", true},
      {"base-v000012-20261212T213000Z.json.gz", true},
      {"v1000000-20261212T213000Z.json.gz", true},
      {"v0000012-20261212T213000Z.json.gz", false},  // a second name for version 12
      {"v12-20261212T213000Z.json.gz", false},
      {"v000000-20261212T213000Z.json.gz", false},
      {"v000012-20261212T213000Z-on000012.delta.gz", false},  // made on itself
      {"v000012-20261212T213000Z-on000013.delta.gz", false},  // on a later one
      {"v000012-20261212T213000Z.delta.gz", false},
      {"v000012-20261212T213000Z-on000011.json.gz", false},
      {"base-v000013-20261212T213000Z-on000012.delta.gz", false},
      {"v99999999999-20261212T213000Z.json.gz", false},
      {".v000012-20261212T213000Z.json.gz.AbC123", false},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.szName);
    VersionFileName name;
    EXPECT_EQ(ParseVersionFileName(QString::fromLatin1(c.szName), name), c.bVersion);
    // Text() must rebuild the accepted name character for character, so the prefix, the padding,
    // the time stamp and the base number all survive parsing.
    if (c.bVersion) {
      EXPECT_EQ(name.Text(), QString::fromLatin1(c.szName));
    }
  }
}

TEST(VersionFileTest, TheGzipReaderKeepsItsBoundsAndSaysWhy) {
  // 300000 equal bytes compress far below their size, so the cases below can shorten, extend or
  // corrupt one small file. The round trip first shows that a bound equal to the text's size is
  // accepted.
  const QByteArray baText(300000, 'x');
  QByteArray baFile;
  ASSERT_TRUE(GzipText(baText, 6, baFile));
  QByteArray baBack;
  QString strReason;
  ASSERT_TRUE(GunzipText(baFile, baText.size(), baBack, strReason)) << strReason.toStdString();
  EXPECT_EQ(baBack, baText);
  // A gzip file ends in an 8-byte trailer of CRC-32 and size, so dropping 9 bytes cuts into the
  // data. Keeping the first 10 bytes keeps the header but follows it with 0xff bytes that cannot
  // inflate. The first case lowers the bound by exactly one byte.
  const struct {
    const char* szWhat;
    QByteArray baFile;
    qint64 llMax;
    const char* szReason;
  } aCases[] = {
      {"larger than the bound", baFile, baText.size() - 1, "larger than"},
      {"cut short", baFile.left(baFile.size() - 9), baText.size(), "cut short"},
      {"bytes after its end", baFile + "more", baText.size(), "follow the end"},
      {"no gzip", baText, baText.size(), "no gzip header"},
      {"damaged", baFile.left(10) + QByteArray(40, '\xff'), baText.size(), "damaged"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.szWhat);
    QByteArray baOut;
    EXPECT_FALSE(GunzipText(c.baFile, c.llMax, baOut, strReason));
    // A refused input must leave the output empty, never partial text.
    EXPECT_TRUE(baOut.isEmpty());
    EXPECT_TRUE(strReason.contains(QLatin1String(c.szReason))) << strReason.toStdString();
  }
}

// Sets only the ID, the bitrate and the two dwSize members to their structure sizes, so streams
// built alike differ only where a case makes them differ.
StreamBackup Stream(const std::string& strID, uint32_t dwBitrate) {
  StreamBackup stream;
  stream.strStreamID = strID;
  stream.struParams.dwSize = sizeof(TranscodeParams);
  stream.struParams.dwBitrate = dwBitrate;
  stream.struSource.struDirect.dwSize = sizeof(StreamSource);
  return stream;
}

// The name "Hall" lands in the encoded full version, where one case replaces it to change the base
// text without touching its serial number.
DeviceBackup Backup(const std::string& strSerial, std::vector<StreamBackup> vecStreams) {
  DeviceBackup backup;
  backup.strDeviceName = "Hall";
  backup.strSerialNo = strSerial;
  backup.vecStreams = std::move(vecStreams);
  return backup;
}

// A folder with the full version 1 (streams a, b, c) and the delta 2 on it (b changed, c
// removed, d added), each written as |fnEdit| leaves them.
struct Files {
  // GoodFiles takes the delta head's byte count and CRC-32 from this text, so editing it
  // afterwards leaves the head describing another base.
  QByteArray baBase;  // the full version's text
  VersionDeltaHead head;
  DeviceBackup changes;
  // The 1 in both names matches head.iBase; renaming the base or changing iBase breaks that match.
  QString strBaseName = QStringLiteral("v000001-20261212T213000Z.json.gz");
  QString strDeltaName = QStringLiteral("v000002-20261212T213001Z-on000001.delta.gz");
};

// Encodes the delta, gzips both texts and writes them into strDir, which must end in a slash. It
// returns false when encoding or compressing fails.
bool Write(const QString& strDir, const Files& files) {
  BackupError error;
  QByteArray baDelta;
  QByteArray baBaseFile;
  QByteArray baDeltaFile;
  if (!EncodeVersionDelta(files.head, files.changes, "", baDelta, error) ||
      !GzipText(files.baBase, 6, baBaseFile) || !GzipText(baDelta, 6, baDeltaFile)) {
    return false;
  }
  testsupport::WriteWholeFile((strDir + files.strBaseName).toStdString(), baBaseFile.toStdString());
  testsupport::WriteWholeFile((strDir + files.strDeltaName).toStdString(),
                              baDeltaFile.toStdString());
  return true;
}

Files GoodFiles() {
  Files files;
  BackupError error;
  EXPECT_TRUE(CBackupFile::Encode(Backup("TX-7", {Stream("a", 1), Stream("b", 2), Stream("c", 3)}),
                                  "", files.baBase, error));
  // Removed positions count from zero: {2} drops c from a, b, c. The changes then give b bitrate
  // 20 and add d, leaving a, b, d, which is the count of 3.
  files.head.iBase = 1;
  files.head.llBaseBytes = files.baBase.size();
  files.head.dwBaseCrc = TextCrc32(files.baBase);
  files.head.vecRemoved = {2};
  files.head.dwCount = 3;
  files.changes = Backup("TX-7", {Stream("b", 20), Stream("d", 4)});
  return files;
}

TEST(VersionFileTest, ADeltaMakesItsVersionOrIsRefusedWithTheReason) {
  {
    QTemporaryDir dir;
    const QString strDir = dir.path() + '/';
    ASSERT_TRUE(Write(strDir, GoodFiles()));
    DeviceBackup version;
    BackupError error;
    ASSERT_TRUE(ReadVersionFile(strDir + GoodFiles().strDeltaName, "", version, error))
        << error.Text().toStdString();
    // b keeps its place from the base with the changed bitrate, and d follows the kept streams.
    ASSERT_EQ(version.vecStreams.size(), 3u);
    EXPECT_EQ(version.vecStreams[0].strStreamID, "a");
    EXPECT_EQ(version.vecStreams[1].strStreamID, "b");
    EXPECT_EQ(version.vecStreams[1].struParams.dwBitrate, 20u);
    EXPECT_EQ(version.vecStreams[2].strStreamID, "d");
  }
  // Each edit breaks one link between the two files or inside the delta: a base under another
  // number, a base text of the same size but another CRC-32, iBase 3 against the on000001 in the
  // name, position 3 in a three-stream base, c listed while its position is removed, a count of 4
  // where 3 result, a serial number unlike the base's.
  const struct {
    const char* szWhat;
    std::function<void(Files&)> fnEdit;
    const char* szReason;
  } aCases[] = {
      {"its full version missing",
       [](Files& files) { files.strBaseName = "v000003-20261212T213000Z.json.gz"; }, "missing"},
      {"its full version another text",
       [](Files& files) { files.baBase.replace("\"Hall\"", "\"Hale\""); },
       "not the one it was made on"},
      {"named on another base than it says", [](Files& files) { files.head.iBase = 3; },
       "its first line names version 3"},
      {"a removed position past the base", [](Files& files) { files.head.vecRemoved = {3}; },
       "is not in the full version"},
      {"a stream it also removes",
       [](Files& files) { files.changes.vecStreams.push_back(Stream("c", 9)); },
       "also lists as removed"},
      {"another count", [](Files& files) { files.head.dwCount = 4; }, "not the 4 it names"},
      {"a base of another serial number", [](Files& files) { files.changes.strSerialNo = "TX-8"; },
       "serial number"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.szWhat);
    QTemporaryDir dir;
    const QString strDir = dir.path() + '/';
    Files files = GoodFiles();
    c.fnEdit(files);
    ASSERT_TRUE(Write(strDir, files));
    DeviceBackup version;
    BackupError error;
    EXPECT_FALSE(ReadVersionFile(strDir + files.strDeltaName, "", version, error));
    // A refused delta must leave the output without streams.
    EXPECT_TRUE(version.vecStreams.empty());
    EXPECT_TRUE(error.Text().contains(QLatin1String(c.szReason))) << error.Text().toStdString();
  }
}

TEST(VersionFileTest, ADeltasFirstLineIsCheckedMemberByMember) {
  const QByteArray baBackup = [] {
    QByteArray baText;
    BackupError error;
    CBackupFile::Encode(Backup("TX-7", {}), "", baText, error);
    return baText;
  }();
  // Each line is wrong in one member, and error.strField must name it. 4294967296 is one past the
  // largest 32-bit value, [2,2] repeats a position at index 1, 0.5 is no integer position, and a
  // base number of 0 is refused as the name v000000 is. The empty line has no field to name.
  const struct {
    const char* szLine;
    const char* szField;
  } aCases[] = {
      {"", ""},
      {"[1]", "format"},
      {R"({"format":"vorlan-transcoder-backup","version":1})", "format"},
      {R"({"format":"vorlan-transcoder-version-delta","version":2})", "version"},
      {R"({"format":"vorlan-transcoder-version-delta","version":1,"base":1})", "base"},
      {R"({"format":"vorlan-transcoder-version-delta","version":1,"base":{"number":0,"bytes":1,"crc32":1},"removed":[],"count":0})",
       "base.number"},
      {R"({"format":"vorlan-transcoder-version-delta","version":1,"base":{"number":1,"bytes":1,"crc32":4294967296},"removed":[],"count":0})",
       "base.crc32"},
      {R"({"format":"vorlan-transcoder-version-delta","version":1,"base":{"number":1,"bytes":1,"crc32":1},"removed":[2,2],"count":0})",
       "removed[1]"},
      {R"({"format":"vorlan-transcoder-version-delta","version":1,"base":{"number":1,"bytes":1,"crc32":1},"removed":[0.5],"count":0})",
       "removed[0]"},
      {R"({"format":"vorlan-transcoder-version-delta","version":1,"base":{"number":1,"bytes":1,"crc32":1},"removed":[],"count":-1})",
       "count"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.szLine);
    VersionDeltaHead head;
    DeviceBackup changes;
    BackupError error;
    EXPECT_FALSE(
        DecodeVersionDelta(QByteArray(c.szLine) + '\n' + baBackup, "", head, changes, error));
    EXPECT_EQ(error.strField, QLatin1String(c.szField));
    EXPECT_FALSE(error.strReason.isEmpty());
  }
  VersionDeltaHead head;
  DeviceBackup changes;
  BackupError error;
  // With no text at all there is no first line, and the reason says so.
  EXPECT_FALSE(DecodeVersionDelta(baBackup.left(0), "", head, changes, error));
  EXPECT_TRUE(error.strReason.contains(QLatin1String("first line"))) << error.Text().toStdString();
}

// What a restore or diff reads by path: a version file of the serial number asked for (any,
// when none is), never one of another.
TEST(VersionFileTest, ARestoreOfAVersionTakesOnlyItsOwnSerialNumber) {
  QTemporaryDir dir;
  const QString strDir = dir.path() + '/';
  ASSERT_TRUE(Write(strDir, GoodFiles()));
  // Both the full version and the delta are read by path. An empty serial number accepts either,
  // and a wrong one is refused with the file's own serial number quoted in the reason.
  for (const QString& strName : {GoodFiles().strBaseName, GoodFiles().strDeltaName}) {
    SCOPED_TRACE(strName.toStdString());
    DeviceBackup backup;
    BackupError error;
    EXPECT_TRUE(ReadBackupOrVersionFile(strDir + strName, "", "TX-7", backup, error))
        << error.Text().toStdString();
    EXPECT_TRUE(ReadBackupOrVersionFile(strDir + strName, "", "", backup, error))
        << error.Text().toStdString();
    EXPECT_FALSE(ReadBackupOrVersionFile(strDir + strName, "", "TX-8", backup, error));
    EXPECT_TRUE(error.Text().contains(QLatin1String("\"TX-7\""))) << error.Text().toStdString();
  }
}

}  // namespace
