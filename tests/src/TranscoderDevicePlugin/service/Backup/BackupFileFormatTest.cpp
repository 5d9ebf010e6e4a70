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
#include "service/Backup/BackupFile.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;

// Sealed values are random (salt, nonces): each becomes "sealed".
QByteArray WithoutSealedValues(QByteArray baFile) {
  // Built once. It matches a quoted salt, check or credentials member whose value holds only
  // Base64 characters, so "salt": "AAAA" becomes "salt": "sealed"; a value with any other
  // character is left as it is.
  static const QRegularExpression s_re(
      QStringLiteral("\"(salt|check|credentials)\": \"[A-Za-z0-9+/=]*\""));
  // The replacement keeps the member name through \1; the text is decoded from UTF-8, replaced,
  // and encoded back.
  return QString::fromUtf8(baFile).replace(s_re, QStringLiteral("\"\\1\": \"sealed\"")).toUtf8();
}

// Compares a decoded backup with the sample it was made from, first the device fields, then each
// stream in order.
void ExpectSameRecords(const DeviceBackup& read, const BackupSample& sample) {
  const DeviceBackup& backup = sample.backup;
  EXPECT_EQ(read.strDeviceName, backup.strDeviceName);
  EXPECT_EQ(read.strSerialNo, backup.strSerialNo);
  EXPECT_EQ(read.strCreated, backup.strCreated);
  // A count mismatch stops the comparison, since the loop indexes both lists by the same position.
  ASSERT_EQ(read.vecStreams.size(), backup.vecStreams.size());
  for (size_t i = 0; i < read.vecStreams.size(); ++i) {
    // Each stream's failures are labeled with its index in the list.
    SCOPED_TRACE(i);
    const StreamBackup& a = backup.vecStreams[i];
    const StreamBackup& b = read.vecStreams[i];
    EXPECT_EQ(b.strStreamID, a.strStreamID);
    EXPECT_EQ(b.strName, a.strName);
    EXPECT_EQ(b.iCameraID, a.iCameraID);
    EXPECT_EQ(b.iIndex, a.iIndex);
    // memcmp compares the whole structure byte by byte, padding included, so both sides must hold
    // identical bytes and not just equal fields.
    EXPECT_EQ(std::memcmp(&a.struParams, &b.struParams, sizeof(TranscodeParams)), 0);
    // A copy, so the sample stays unchanged for the second file in the caller's loop.
    StreamSource expected = a.struSource;
    // Without a passphrase the file carries no credentials, so the expected source gets its
    // credential fields from an empty StreamSource before the byte compare.
    if (sample.strPassphrase.empty()) {
      CopyCredentials(StreamSource{}, expected);  // left out: empty, filled on restore
    }
    EXPECT_EQ(std::memcmp(&expected, &b.struSource, sizeof(StreamSource)), 0);
  }
}

// For each sample: encode it, compare the result with the stored file as parsed JSON and as exact
// text once the random sealed values are masked, then decode both the new file and the stored one.
TEST(BackupFileFormatTest, EachSampleIsWrittenAsBeforeAndReadsBack) {
  for (const BackupSample& sample : BackupSamples()) {
    SCOPED_TRACE(sample.szName);
    QByteArray baFile;
    BackupError error;
    // An encoding failure stops the test for all samples and prints the encoder's error.
    ASSERT_TRUE(CBackupFile::Encode(sample.backup, sample.strPassphrase, baFile, error))
        << error.Text().toStdString();
    const QByteArray baBefore = ReadBackupSample(sample.szName);
    // An empty stored file means there is nothing to compare the new output with, so the test
    // stops here.
    ASSERT_FALSE(baBefore.isEmpty());
    // The JSON comparison shows differing values even when the layout differs; the text comparison
    // that follows also catches spacing, member order and escaping.
    EXPECT_EQ(QJsonDocument::fromJson(WithoutSealedValues(baFile)),
              QJsonDocument::fromJson(WithoutSealedValues(baBefore)));
    EXPECT_EQ(WithoutSealedValues(baFile).toStdString(),
              WithoutSealedValues(baBefore).toStdString());

    // The file written now and the one written before read the same.
    for (const QByteArray& ba : {baFile, baBefore}) {
      DeviceBackup read;
      const bool bRead = CBackupFile::Decode(ba, sample.strPassphrase, read, error);
      // Some samples are expected to be refused; for those bRead must be false and the error text
      // is printed.
      EXPECT_EQ(bRead, sample.bReadsBack) << error.Text().toStdString();
      // Records are compared only for a read that succeeded and was expected to.
      if (bRead && sample.bReadsBack) {
        ExpectSameRecords(read, sample);
      }
    }
  }
}

// |szSample|'s file with the first match of |szPattern| replaced (\1 and the like allowed);
// |szPattern| itself when there is no sample.
QByteArray MalformedFile(const char* szSample, const char* szPattern, const QString& strWith) {
  // Without a sample the pattern is used verbatim as the whole file, with no matching or
  // replacement.
  if (szSample == nullptr) {
    return QByteArray(szPattern);
  }
  // Only the first match in the sample's text is replaced.
  QString strFile = QString::fromUtf8(ReadBackupSample(szSample));
  const QRegularExpressionMatch match =
      QRegularExpression(QString::fromUtf8(szPattern)).match(strFile);
  // A pattern that no longer matches its sample is reported here with the pattern text, so a case
  // cannot quietly test the wrong file.
  EXPECT_TRUE(match.hasMatch()) << szPattern;
  QString strReplacement = strWith;
  // Replaces \N from the highest group down, so \1 cannot eat the start of \10: with ten groups,
  // replacing \1 first would turn "\10" into group 1's text followed by "0".
  for (int i = match.lastCapturedIndex(); i >= 1; --i) {
    strReplacement.replace(QStringLiteral("\\%1").arg(i), match.captured(i));
  }
  // Only the matched span is swapped; the rest of the sample stays byte for byte as stored.
  return strFile.replace(match.capturedStart(), match.capturedLength(), strReplacement).toUtf8();
}

QString Repeated(const char* szText, int iCount) {
  // For example, Repeated("[", 3) gives "[[[".
  return QString::fromUtf8(szText).repeated(iCount);
}

// A table of altered or hand-made files. Each row names the exact error Decode must give, or an
// empty text when the file must read, so both refusals and tolerated oddities are pinned down.
TEST(BackupFileFormatTest, MalformedFilesAreRefusedAsBefore) {
  const char* const kOne = "one";
  const char* const kSealed = "sealed";
  const std::string kPass = "a long passphrase";
  // 1023 brackets inside the top-level object make 1024 levels, the deepest accepted; 1024
  // brackets make 1025 and are refused.
  const QString strDeep1023 = Repeated("[", 1023) + Repeated("]", 1023);
  const QString strDeep1024 = Repeated("[", 1024) + Repeated("]", 1024);
  // 10000 copies of "{}, " plus a final "{}" give 10001 stream objects, one more than the limit.
  const QString strStreams10001 =
      QStringLiteral("\"streams\": [") + Repeated("{}, ", 10000) + QStringLiteral("{}]");
  const struct {
    // Shown by SCOPED_TRACE when the row fails.
    const char* szCase;
    const char* szSample;  // null: szPattern is the whole file
    // A regular expression applied to the sample's text, or the whole file when there is no
    // sample.
    const char* szPattern;
    // Replacement text; \1 and the like insert the match's groups.
    QString strWith;
    // Given to Decode; an empty passphrase is used for the rows whose files carry no sealed
    // credentials.
    std::string strPassphrase;
    const char* szError;  // empty: the file is read
  } vecCases[] = {
      // Not JSON, or not the format.
      {"empty file",
       nullptr,
       "",
       {},
       "",
       "not a transcoder backup: the file is cut short or is not JSON (illegal value at byte 0)"},
      {"not json",
       nullptr,
       "hello, transcoder",
       {},
       "",
       "not a transcoder backup: the file is cut short or is not JSON (illegal value at byte 1)"},
      {"a list",
       nullptr,
       "[]",
       {},
       "",
       "format: not a transcoder backup (expected \"vorlan-transcoder-backup\")"},
      {"other json",
       nullptr,
       "{\"format\": \"photo-album\"}",
       {},
       "",
       "format: not a transcoder backup (expected \"vorlan-transcoder-backup\")"},
      {"cut short", kOne, "\"streamId\"[^$]*", "\"stream", "",
       "not a transcoder backup: the file is cut short or is not JSON (unterminated string at byte "
       "1287)"},
      {"garbage after the end", kOne, "\\}\\n$", "}\nx", "",
       "not a transcoder backup: the file is cut short or is not JSON (garbage at the end of the "
       "document at byte 1336)"},
      {"byte order mark first", kOne, "^\\{", QStringLiteral("\uFEFF{"), "", ""},
      {"1024 levels deep", kOne, "\"version\"", "\"deep\": " + strDeep1023 + ", \"version\"", "",
       ""},
      {"1025 levels deep", kOne, "\"version\"", "\"deep\": " + strDeep1024 + ", \"version\"", "",
       "not a transcoder backup: the file is cut short or is not JSON (too deeply nested document "
       "at byte 2353)"},
      {"comma before the end", kOne, "\"version\": 1", "\"version\": 1,", "",
       "not a transcoder backup: the file is cut short or is not JSON (object is missing after a "
       "comma at byte 1336)"},
      {"no comma", kOne, "\"version\": 1", "\"x\": 1 \"version\": 1", "",
       "not a transcoder backup: the file is cut short or is not JSON (unterminated object at byte "
       "1329)"},
      {"bare control character in a text", kOne, "10\\.0", "10\t0", "", ""},
      {"unknown escape", kOne, "10\\.0", "10\\q0", "", ""},
      {"escaped member name", kOne, "\"format\"", "\"\\u0066ormat\"", "", ""},
      {"bad UTF-8",
       nullptr,
       "{\"format\": \"vorlan-transcoder-backup\xff\"}",
       {},
       "",
       "not a transcoder backup: the file is cut short or is not JSON (invalid UTF8 string at byte "
       "36)"},
      {"format other", kOne, "backup\"", "album\"", "",
       "format: not a transcoder backup (expected \"vorlan-transcoder-backup\")"},
      {"format missing", kOne, "\"format\": [^,]*,", "", "",
       "format: not a transcoder backup (expected \"vorlan-transcoder-backup\")"},
      {"format not a text", kOne, "\"format\": [^,]*,", "\"format\": 1,", "",
       "format: not a transcoder backup (expected \"vorlan-transcoder-backup\")"},
      {"format twice, the last right", kOne, "^\\{", "{\"format\": \"x\",", "", ""},
      {"format twice, the last wrong", kOne, "\"version\": 1", "\"version\": 1, \"format\": 1", "",
       "format: not a transcoder backup (expected \"vorlan-transcoder-backup\")"},
      // Top-level members.
      {"version 2", kOne, "\"version\": 1", "\"version\": 2", "",
       "version: version 2 is not known to this program (it reads version 1)"},
      {"version 1.0", kOne, "\"version\": 1", "\"version\": 1.0", "", ""},
      {"version 1.5", kOne, "\"version\": 1", "\"version\": 1.5", "",
       "version: not a whole number from 0 to 1000000000"},
      {"version text", kOne, "\"version\": 1", "\"version\": \"1\"", "",
       "version: not a whole number from 0 to 1000000000"},
      {"version missing", kOne, ",\\s*\"version\": 1", "", "", "version: missing"},
      {"version huge", kOne, "\"version\": 1", "\"version\": 1e400", "",
       "not a transcoder backup: the file is cut short or is not JSON (illegal number at byte "
       "1337)"},
      {"device missing", kOne, "\"device\"", "\"devices\"", "", "device: missing"},
      {"device a list", kOne, "\"device\": \\{[^}]*\\}", "\"device\": []", "",
       "device: not an object"},
      {"device name missing", kOne, "\"name\": \"Hall\",", "", "", "device.name: missing"},
      {"device name a number", kOne, "\"name\": \"Hall\"", "\"name\": 7", "",
       "device.name: not a text"},
      {"device name 65 bytes", kOne, "\"Hall\"", "\"" + Repeated("d", 65) + "\"", "",
       "device.name: longer than 64 bytes"},
      {"device name 64 bytes", kOne, "\"Hall\"", "\"" + Repeated("\u00e9", 32) + "\"", "", ""},
      {"device name override", kOne, "\"Hall\"", "\"Hall\\u202e\"", "",
       "device.name: holds a control or text-direction character (a NUL, a line break, an escape, "
       "a direction override)"},
      {"device name NUL", kOne, "\"Hall\"", "\"Ha\\u0000ll\"", "",
       "device.name: holds a control or text-direction character (a NUL, a line break, an escape, "
       "a direction override)"},
      {"serial number missing", kOne, ",\\s*\"serialNo\": \"[^\"]*\"", "", "",
       "device.serialNo: missing"},
      {"serial number a number", kOne, "\"serialNo\": \"[^\"]*\"", "\"serialNo\": 5", "",
       "device.serialNo: not a text"},
      {"created a number", kOne, "\"created\": \"[^\"]*\"", "\"created\": 5", "", ""},
      {"credentials missing", kOne, "\"credentials\"", "\"x\"", "", "credentials: missing"},
      {"credentials mode other", kOne, "\"omitted\"", "\"clear\"", "",
       "credentials.mode: expected \"omitted\" or \"encrypted\""},
      {"credentials mode missing", kOne, "\"mode\"", "\"x\"", "",
       "credentials.mode: expected \"omitted\" or \"encrypted\""},
      {"credentials in a file without them", kOne, "\"cameraId\"",
       "\"credentials\": \"AAAA\", \"cameraId\"", "",
       "streams[0].credentials: present, but the backup's credentials are not encrypted"},
      // The list of streams.
      {"streams missing", kOne, "\"streams\"", "\"x\"", "", "streams: missing"},
      {"streams an object", kOne, "\"streams\": \\[[^$]*\\](,\\s*\"version\")",
       "\"streams\": {}\\1", "", "streams: not a list"},
      {"a stream not an object", kOne, "\"streams\": \\[", "\"streams\": [1, ", "",
       "streams[0]: not an object"},
      {"10001 streams", kOne, "\"streams\": \\[[^$]*\\](,\\s*\"version\")", strStreams10001 + "\\1",
       "", "streams: more than 10000 stream IDs"},
      {"stream ID missing", kOne, "\"streamId\"", "\"streamID\"", "",
       "streams[0].streamId: missing"},
      {"stream ID with a dash", kOne, "\"cam101\"", "\"cam-101\"", "",
       "streams[0].streamId: not a stream ID the device takes (1 to 32 characters of 0-9, a-z and "
       "A-Z)"},
      {"stream ID of 33", kOne, "\"cam101\"", "\"" + Repeated("a", 33) + "\"", "",
       "streams[0].streamId: not a stream ID the device takes (1 to 32 characters of 0-9, a-z and "
       "A-Z)"},
      {"stream ID escaped", kOne, "\"cam101\"", "\"\\u0063am101\"", "", ""},
      {"stream ID twice", "layouts", "\"streamId\": \"s2\"", "\"streamId\": \"s1\"", "",
       "streams[1].streamId: appears twice in the backup"},
      {"stream name a list", kOne, "\"name\": \"Gate\"", "\"name\": []", "",
       "streams[0].name: not a text"},
      {"stream name 100 bytes", kOne, "\"Gate\"", "\"" + Repeated("n", 100) + "\"", "",
       "streams[0].name: longer than 99 bytes"},
      {"stream name BEL", kOne, "\"Gate\"", "\"Ga\\u0007te\"", "",
       "streams[0].name: holds a control or text-direction character (a NUL, a line break, an "
       "escape, a direction override)"},
      {"stream name isolate", kOne, "\"Gate\"", QStringLiteral("\"Ga\u2066te\""), "",
       "streams[0].name: holds a control or text-direction character (a NUL, a line break, an "
       "escape, a direction override)"},
      {"camera -2", kOne, "\"cameraId\": 101", "\"cameraId\": -2", "",
       "streams[0].cameraId: not a whole number from -1 to 2147483647"},
      {"camera 2^31", kOne, "\"cameraId\": 101", "\"cameraId\": 2147483648", "",
       "streams[0].cameraId: not a whole number from -1 to 2147483647"},
      {"camera text", kOne, "\"cameraId\": 101", "\"cameraId\": \"101\"", "",
       "streams[0].cameraId: not a whole number from -1 to 2147483647"},
      {"camera -0", kOne, "\"cameraId\": 101", "\"cameraId\": -0", "", ""},
      {"index 0", kOne, "\"index\": 1", "\"index\": 0", "",
       "streams[0].index: not a whole number from 1 to 2147483647"},
      {"index missing", kOne, "\"index\": 1,", "", "", "streams[0].index: missing"},
      // The records.
      {"params missing", kOne, "\"params\"", "\"param\"", "", "streams[0].params: missing"},
      {"params a list", kOne, "\"params\": \\{", "\"params\": [], \"x\": {", "",
       "streams[0].params: not an object"},
      {"params extra missing", kOne, "\"extra\"", "\"extras\"", "",
       "streams[0].params.extra: missing"},
      {"params extra an object", kOne, "\"extra\": \\[\\s*\\]", "\"extra\": {}", "",
       "streams[0].params.extra: not a list"},
      {"params run not an object", kOne, "\"extra\": \\[", "\"extra\": [7", "",
       "streams[0].params.extra[0]: not an object"},
      {"params run offset missing", kOne, "\"extra\": \\[", "\"extra\": [{\"hex\": \"01\"}", "",
       "streams[0].params.extra[0].offset: missing"},
      {"params run offset 116", kOne, "\"extra\": \\[",
       "\"extra\": [{\"offset\": 116, \"hex\": \"01\"}", "",
       "streams[0].params.extra[0].offset: not a whole number from 0 to 115"},
      {"params run past the end", kOne, "\"extra\": \\[",
       "\"extra\": [{\"offset\": 115, \"hex\": \"0102\"}", "",
       "streams[0].params.extra[0]: runs past the end of the 116-byte record"},
      {"params run hex missing", kOne, "\"extra\": \\[", "\"extra\": [{\"offset\": 30}", "",
       "streams[0].params.extra[0].hex: missing"},
      {"params run hex odd", kOne, "\"extra\": \\[",
       "\"extra\": [{\"offset\": 30, \"hex\": \"abc\"}", "",
       "streams[0].params.extra[0].hex: not hexadecimal bytes"},
      {"params run hex empty", kOne, "\"extra\": \\[",
       "\"extra\": [{\"offset\": 30, \"hex\": \"\"}", "",
       "streams[0].params.extra[0].hex: not hexadecimal bytes"},
      {"params run hex not hex", kOne, "\"extra\": \\[",
       "\"extra\": [{\"offset\": 30, \"hex\": \"zz\"}", "",
       "streams[0].params.extra[0].hex: not hexadecimal bytes"},
      {"params run upper-case hex", kOne, "\"extra\": \\[",
       "\"extra\": [{\"offset\": 30, \"hex\": \"AbCd\"}", "", ""},
      // Read as the bytes 0a bc before; a character that is no hex digit is refused now.
      {"params run hex with a non-hex character", kOne, "\"extra\": \\[",
       "\"extra\": [{\"offset\": 30, \"hex\": \"abcx\"}", "",
       "streams[0].params.extra[0].hex: not hexadecimal bytes"},
      {"params resolution 256", kOne, "\"resolution\": 255", "\"resolution\": 256", "",
       "streams[0].params.resolution: not a whole number from 0 to 255"},
      {"params resolution -1", kOne, "\"resolution\": 255", "\"resolution\": -1", "",
       "streams[0].params.resolution: not a whole number from 0 to 255"},
      {"params resolution missing", kOne, "\"resolution\": 255,", "", "",
       "streams[0].params.resolution: missing"},
      {"params resolution true", kOne, "\"resolution\": 255", "\"resolution\": true", "",
       "streams[0].params.resolution: not a whole number from 0 to 255"},
      {"params resolution 2.55e2", kOne, "\"resolution\": 255", "\"resolution\": 2.55e2", "", ""},
      {"params size 117", kOne, "\"size\": 116", "\"size\": 117", "",
       "streams[0].params.size: must be 116"},
      {"params bitrate 2^32", kOne, "\"bitrate\": 4294967294", "\"bitrate\": 4294967296", "",
       "streams[0].params.bitrate: not a whole number from 0 to 4294967295"},
      {"source missing", kOne, "\"source\"", "\"sources\"", "", "streams[0].source: missing"},
      {"source size 303", kOne, "\"size\": 304", "\"size\": 303", "",
       "streams[0].source.size: must be 304"},
      {"source type 256", kOne, "\"sourceType\": 0", "\"sourceType\": 256", "",
       "streams[0].source.sourceType: not a whole number from 0 to 255"},
      {"source type null", kOne, "\"sourceType\": 0", "\"sourceType\": null", "",
       "streams[0].source.sourceType: not a whole number from 0 to 255"},
      {"source address 145", kOne, "\"10\\.0\\.0\\.5\"", "\"" + Repeated("a", 145) + "\"", "",
       "streams[0].source.address: longer than 144 bytes"},
      {"source address 144", kOne, "\"10\\.0\\.0\\.5\"", "\"" + Repeated("\u00ff", 144) + "\"", "",
       ""},
      {"source address beyond 8 bits", kOne, "\"10\\.0\\.0\\.5\"", "\"10\\u01000.5\"", "",
       "streams[0].source.address: holds a character that is not an 8-bit device character"},
      {"source address NUL", kOne, "\"10\\.0\\.0\\.5\"", "\"10\\u00000.5\"", "",
       "streams[0].source.address: holds a character that is not an 8-bit device character"},
      {"source address a surrogate pair", kOne, "\"10\\.0\\.0\\.5\"", "\"\\ud83d\\ude00\"", "",
       "streams[0].source.address: holds a character that is not an 8-bit device character"},
      {"source run on the user name", kOne, "(\"source\": \\{[^\\]]*\"extra\": )\\[",
       "\\1[{\"offset\": 12, \"hex\": \"41\"}", "",
       "streams[0].source.extra[0]: covers a credential field"},
      {"source run of another layout", "layouts", "(\"sourceType\": 3)", "\\1", "", ""},
      // Sealed credentials.
      {"sealed, no passphrase", kSealed, "\"version\"", "\"version\"", "",
       "credentials: the camera credentials are encrypted: give the backup's passphrase"},
      {"sealed, wrong passphrase", kSealed, "\"version\"", "\"version\"", "another one",
       "credentials: wrong passphrase: it does not open this backup's credentials"},
      {"sealed, cipher other", kSealed, "AES-256-GCM", "AES-128-GCM", kPass,
       "credentials: unknown cipher or key derivation (expected AES-256-GCM, scrypt)"},
      {"sealed, kdf missing", kSealed, "\"kdf\"", "\"x\"", kPass,
       "credentials: unknown cipher or key derivation (expected AES-256-GCM, scrypt)"},
      {"sealed, n 3", kSealed, "\"n\": 32768", "\"n\": 3", kPass,
       "credentials.n: not a power of two"},
      {"sealed, n 2^20", kSealed, "\"n\": 32768", "\"n\": 1048576", kPass,
       "credentials: the scrypt cost (n 1048576, r 8, p 1) needs 1024 MiB and 8388608 blocks of "
       "work; this program accepts at most 128 MiB and 1048576 blocks"},
      {"sealed, r 0", kSealed, "\"r\": 8", "\"r\": 0", kPass,
       "credentials.r: not a whole number from 1 to 16"},
      {"sealed, salt missing", kSealed, "\"salt\"", "\"x\"", kPass,
       "credentials.salt: missing or not Base64"},
      {"sealed, salt not Base64", kSealed, "\"salt\": \"[^\"]*\"", "\"salt\": \"!!!!\"", kPass,
       "credentials.salt: missing or not Base64"},
      {"sealed, salt short", kSealed, "\"salt\": \"[^\"]*\"", "\"salt\": \"AAAAAA==\"", kPass,
       "credentials.salt: missing or not Base64"},
      {"sealed, check changed", kSealed, "\"check\": \"X", "\"check\": \"Y", kPass,
       "credentials: wrong passphrase: it does not open this backup's credentials"},
      {"sealed, stream credentials missing", kSealed, "\"credentials\": \"", "\"x\": \"", kPass,
       "streams[0].credentials: missing or not Base64"},
      {"sealed, stream credentials not Base64", kSealed, "\"credentials\": \"",
       "\"credentials\": \"*", kPass, "streams[0].credentials: missing or not Base64"},
      {"sealed, stream credentials changed", kSealed, "\"credentials\": \"z",
       "\"credentials\": \"y", kPass,
       "streams[0].credentials: cannot be decrypted (wrong passphrase or changed file)"},
      {"sealed, stream credentials moved", kSealed, "\"streamId\": \"s1\"", "\"streamId\": \"s9\"",
       kPass, "streams[0].credentials: cannot be decrypted (wrong passphrase or changed file)"},
  };
  // Each row is built, decoded and checked on its own, so one wrong row does not hide the others.
  for (const auto& c : vecCases) {
    SCOPED_TRACE(c.szCase);
    const QByteArray baFile = MalformedFile(c.szSample, c.szPattern, c.strWith);
    DeviceBackup read;
    BackupError error;
    const bool bRead = CBackupFile::Decode(baFile, c.strPassphrase, read, error);
    // A successful read maps to an empty text, so this single check covers both outcomes: an
    // unexpected read shows the expected error against an empty result, and an unexpected refusal
    // shows its error text.
    EXPECT_EQ(bRead ? std::string() : error.Text().toStdString(), std::string(c.szError));
  }
}

}  // namespace
}  // namespace pagetest
