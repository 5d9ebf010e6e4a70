// health.json read back: every member with its type, the times that may be null, times with
// an offset taken as UTC; anything else refused with the member named, and only a regular
// file of bounded size read.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <functional>

#include "HealthFileReader.h"
#include "TempDataHome.h"

namespace {

using TranscoderDevicePlugin::CHealthFileReader;
using TranscoderDevicePlugin::HealthFileContent;
using TranscoderDevicePlugin::HealthFileDevice;

// A device entry that parses: it has every member, "since" is given with an offset of +02:00, and
// "lastBackup" is null, which a time that may be null allows. Each refusal case below spoils
// exactly one member of this object.
QJsonObject Device() {
  return QJsonObject{{"name", "Hall"},
                     {"address", "10.0.0.5"},
                     {"port", 8000},
                     {"serial", "TRC0001"},
                     {"state", "unreachable"},
                     {"reason", "The device did not answer in time."},
                     {"since", "2024-05-01T10:00:00+02:00"},
                     {"failures", 4},
                     {"nextTry", "2024-05-01T08:00:30.250Z"},
                     {"armed", false},
                     {"maintenance", true},
                     {"streamIds", 4096},
                     {"lastRefusedWrite", QJsonObject{{"streamId", "cam1"}}},
                     {"lastBackup", QJsonValue()}};
}

// The top-level object around the given devices; "written" is in UTC with a Z suffix, so it
// parses.
QJsonObject File(const QJsonArray& arrDevices) {
  return QJsonObject{{"written", "2024-05-01T08:00:05Z"}, {"pid", 4242}, {"devices", arrDevices}};
}

bool Parse(const QJsonObject& obj, HealthFileContent& content, QString& strError) {
  return CHealthFileReader::Parse(QJsonDocument(obj).toJson(), content, strError);
}

TEST(HealthFileReaderTest, ReadsEveryMember) {
  HealthFileContent content;
  QString strError;
  ASSERT_TRUE(Parse(File({Device()}), content, strError)) << strError.toStdString();
  EXPECT_EQ(content.dtWritten, QDateTime(QDate(2024, 5, 1), QTime(8, 0, 5), Qt::UTC));
  EXPECT_EQ(content.iPid, 4242);
  ASSERT_EQ(content.vecDevices.size(), 1u);
  const HealthFileDevice& device = content.vecDevices[0];
  EXPECT_EQ(device.strName, "Hall");
  EXPECT_EQ(device.strAddress, "10.0.0.5");
  EXPECT_EQ(device.iPort, 8000);
  EXPECT_EQ(device.strSerial, "TRC0001");
  EXPECT_EQ(device.strState, "unreachable");
  EXPECT_FALSE(device.IsOnline());
  EXPECT_EQ(device.strReason, "The device did not answer in time.");
  // 10:00 at +02:00 is 08:00 UTC, so the reader subtracts the offset and keeps the result as UTC.
  EXPECT_EQ(device.dtSince.toString(Qt::ISODate), "2024-05-01T08:00:00Z");  // as UTC
  EXPECT_EQ(device.iFailures, 4);
  EXPECT_EQ(device.dtNextTry.toString(Qt::ISODateWithMs), "2024-05-01T08:00:30.250Z");
  EXPECT_FALSE(device.bArmed);
  EXPECT_TRUE(device.bMaintenance);
  EXPECT_EQ(device.iStreamIds, 4096);
  // A null "lastBackup" is read as an invalid QDateTime, not as a refusal.
  EXPECT_FALSE(device.dtLastBackup.isValid());
  // The device's whole JSON object is kept as it was given, besides the typed members.
  EXPECT_EQ(device.objDevice, Device());

  // Every state the reader lists must parse, and IsOnline is true for "online" alone; "Online"
  // with a capital is refused further down.
  for (const QString& strState : CHealthFileReader::States()) {
    QJsonObject obj = Device();
    obj["state"] = strState;
    ASSERT_TRUE(Parse(File({obj}), content, strError)) << strError.toStdString();
    EXPECT_EQ(content.vecDevices[0].IsOnline(), strState == "online");
  }
}

TEST(HealthFileReaderTest, RefusesAFileThatIsNotAHealthFile) {
  struct Case {
    const char* szName;
    // Changes the file object or the device object, or both, before they are put together.
    std::function<void(QJsonObject& objFile, QJsonObject& objDevice)> fnSpoil;
    // Errors start with the path of the member, such as "devices[0].port:".
    const char* szError;  // the start of the error
  };
  const std::vector<Case> vecCases = {
      {"written missing", [](QJsonObject& f, QJsonObject&) { f.remove("written"); }, "written:"},
      {"written in local time",
       [](QJsonObject& f, QJsonObject&) { f["written"] = "2024-05-01T08:00:05"; }, "written:"},
      {"written null", [](QJsonObject& f, QJsonObject&) { f["written"] = QJsonValue(); },
       "written:"},
      {"pid zero", [](QJsonObject& f, QJsonObject&) { f["pid"] = 0; }, "pid:"},
      {"pid a text", [](QJsonObject& f, QJsonObject&) { f["pid"] = "4242"; }, "pid:"},
      {"devices an object", [](QJsonObject& f, QJsonObject&) { f["devices"] = QJsonObject(); },
       "devices:"},
      {"name missing", [](QJsonObject&, QJsonObject& d) { d.remove("name"); }, "devices[0].name:"},
      {"port too large", [](QJsonObject&, QJsonObject& d) { d["port"] = 65536; },
       "devices[0].port:"},
      {"port a fraction", [](QJsonObject&, QJsonObject& d) { d["port"] = 80.5; },
       "devices[0].port:"},
      {"state unknown", [](QJsonObject&, QJsonObject& d) { d["state"] = "Online"; },
       "devices[0].state:"},
      {"reason null", [](QJsonObject&, QJsonObject& d) { d["reason"] = QJsonValue(); },
       "devices[0].reason:"},
      {"since not a time", [](QJsonObject&, QJsonObject& d) { d["since"] = "yesterday"; },
       "devices[0].since:"},
      {"failures negative", [](QJsonObject&, QJsonObject& d) { d["failures"] = -1; },
       "devices[0].failures:"},
      {"nextTry missing", [](QJsonObject&, QJsonObject& d) { d.remove("nextTry"); },
       "devices[0].nextTry:"},
      {"armed a number", [](QJsonObject&, QJsonObject& d) { d["armed"] = 1; }, "devices[0].armed:"},
      {"maintenance missing", [](QJsonObject&, QJsonObject& d) { d.remove("maintenance"); },
       "devices[0].maintenance:"},
      {"streamIds a text", [](QJsonObject&, QJsonObject& d) { d["streamIds"] = "4096"; },
       "devices[0].streamIds:"},
      {"lastRefusedWrite a text", [](QJsonObject&, QJsonObject& d) { d["lastRefusedWrite"] = "x"; },
       "devices[0].lastRefusedWrite:"},
      {"lastBackup missing", [](QJsonObject&, QJsonObject& d) { d.remove("lastBackup"); },
       "devices[0].lastBackup:"},
  };
  // Each case starts from a valid file with one valid device and breaks one thing, so the error
  // can only come from that change.
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    QJsonObject objFile = File({});
    QJsonObject objDevice = Device();
    c.fnSpoil(objFile, objDevice);
    // The device array is rebuilt only while "devices" is still an array; the case that turns it
    // into an object must keep that object.
    if (objFile["devices"].isArray()) {
      objFile["devices"] = QJsonArray{objDevice};
    }
    HealthFileContent content;
    // A value that a successful parse would overwrite with 4242; it must still be 7 after a
    // refusal.
    content.iPid = 7;
    QString strError;
    EXPECT_FALSE(Parse(objFile, content, strError));
    EXPECT_TRUE(strError.startsWith(c.szError)) << strError.toStdString();
    EXPECT_EQ(content.iPid, 7);  // nothing read in part
  }
  HealthFileContent content;
  QString strError;
  // A top-level array and cut-off JSON are refused before any member is looked at.
  EXPECT_FALSE(CHealthFileReader::Parse("[]", content, strError));
  EXPECT_FALSE(CHealthFileReader::Parse("{\"pid\": 1", content, strError));
  // A device that is a number, not an object, is refused with just its index, with no member name
  // after it.
  EXPECT_FALSE(CHealthFileReader::Parse(
      QJsonDocument(
          QJsonObject{{"written", "2024-05-01T08:00:05Z"}, {"pid", 1}, {"devices", QJsonArray{1}}})
          .toJson(),
      content, strError));
  EXPECT_TRUE(strError.startsWith("devices[0]:")) << strError.toStdString();
}

TEST(HealthFileReaderTest, ReadsOnlyARegularFileOfBoundedSize) {
  testsupport::CTempDataHome home;
  const QString strDir = QString::fromStdString(home.Dir());
  HealthFileContent content;
  QString strError;
  bool bMissing = false;
  // With no file there, Read fails and sets bMissing, so a caller can tell "no file yet" apart
  // from a bad file.
  EXPECT_FALSE(CHealthFileReader::Read(strDir + "health.json", content, strError, bMissing));
  EXPECT_TRUE(bMissing);

  QFile file(strDir + "health.json");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Two devices: the file that is read matches the parser's format, written as indented JSON by
  // toJson.
  file.write(QJsonDocument(File({Device(), Device()})).toJson());
  file.close();
  EXPECT_TRUE(CHealthFileReader::Read(strDir + "health.json", content, strError, bMissing))
      << strError.toStdString();
  EXPECT_EQ(content.vecDevices.size(), 2u);

  // A FIFO exists but is not a regular file, so it must be refused by its type.
  ASSERT_EQ(mkfifo((home.Dir() + "fifo.json").c_str(), 0600), 0);
  QFile large(strDir + "large.json");  // sparse: its size alone refuses it
  ASSERT_TRUE(large.open(QIODevice::WriteOnly));
  // One byte over the bound is enough for a refusal, and it is judged by size without reading the
  // zeros.
  ASSERT_TRUE(large.resize(CHealthFileReader::kMaxFileBytes + 1));
  large.close();
  struct Case {
    const char* szFile;
    const char* szError;
  };
  for (const Case& c : {Case{"fifo.json", "is not a regular file"},
                        Case{"", "is not a regular file"}, Case{"large.json", "is larger than"}}) {
    SCOPED_TRACE(c.szFile);
    EXPECT_FALSE(CHealthFileReader::Read(strDir + c.szFile, content, strError, bMissing));
    // These files exist, so a refusal here must not be reported as missing.
    EXPECT_FALSE(bMissing);
    EXPECT_TRUE(strError.contains(c.szError)) << strError.toStdString();
  }
}

}  // namespace
