// The texts of the health files read back as their readers read them: health.json and the
// lines of events.jsonl parsed as JSON, metrics.prom checked line by line against the text
// format of Prometheus (families with HELP and TYPE, labels escaped, per device, never per
// stream ID).

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <vector>

#include "service/Health/HealthFileReader.h"
#include "service/Health/HealthFormats.h"
#include "service/Health/HealthModel.h"
#include "service/Health/WritePacer.h"

namespace TranscoderDevicePlugin {
namespace {

// Fixed clock value; every expected time below is an offset from it, so all read-back timestamps
// are deterministic.
constexpr qint64 kNowMs = 1714550400000;  // 2024-05-01T08:00:00.000Z

// Builds three devices in three states: online, unreachable and replaced. The names hold a quote,
// a backslash and a line feed, so both JSON escaping and Prometheus label escaping are exercised.
// Fields left unset, such as the second device's serial and the third's address and port, show how
// defaults are written.
std::vector<DeviceHealth> TwoDevices() {
  DeviceHealth online;
  online.id = 1;
  online.strName = QStringLiteral("Hall \"North\"\\1");
  online.strAddress = QStringLiteral("192.0.2.10");
  online.iPort = 8000;
  online.strSerial = QStringLiteral("TRC0001");
  online.eState = EHealthState::kOnline;
  // 90500 ms before now is read back as a since time 90.5 s before the written time, and as the
  // state_seconds sample "90.500".
  online.llSinceMs = kNowMs - 90500;
  online.bArmed = true;
  online.nStreamIDs = 4096;
  online.llLastBackupMs = kNowMs - 3600000;
  online.lastRefused = {QStringLiteral("cam7"), QStringLiteral("bitrate 16384 kbps"),
                        QStringLiteral("Parameter out of range."), kNowMs - 60000};
  DeviceHealth down;
  down.id = 2;
  // JSON keeps this line feed inside the string, and the metric label writes it as \n.
  down.strName = QStringLiteral("Gate\nSouth");
  down.strAddress = QStringLiteral("gate.example");
  down.iPort = 8001;
  down.eState = EHealthState::kUnreachable;
  down.strReason = QStringLiteral("Connection failed: \"no route\"");
  down.llSinceMs = kNowMs - 2000;
  down.nFailures = 3;
  // nFailures counts since the device was last online and ullFailuresTotal since the start. JSON
  // "failures" shows 3, while the login_failures_total counter shows 5.
  down.ullFailuresTotal = 5;
  // 4000 ms after now, read back as a nextTry four seconds after the written time.
  down.llNextTryMs = kNowMs + 4000;
  down.bMaintenance = true;
  down.strDriftReadError = QStringLiteral("The device did not answer in time.");
  DeviceHealth replaced;
  replaced.id = 3;
  replaced.strName = QStringLiteral("Lobby");
  replaced.strSerial = QStringLiteral("TRC0003");
  replaced.eState = EHealthState::kReplaced;
  replaced.strAnsweringSerial = QStringLiteral("TRC9999");
  // The reason comes from the model's own helper, so the test relies only on it naming the
  // answering serial.
  replaced.strReason =
      CHealthModel::ReplacedReason(replaced.strAnsweringSerial, replaced.strSerial);
  replaced.llSinceMs = kNowMs - 1000;
  return {online, down, replaced};
}

TEST(HealthFormatsTest, HealthJsonReadsBackWithEveryMember) {
  // 4242 is the pid and 17 the count of unwritten events; both are expected back verbatim.
  const QByteArray baJson = HealthJson(TwoDevices(), kNowMs, 4242, 17);
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(baJson, &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const QJsonObject root = document.object();
  // QJsonObject::keys returns the keys sorted, so this compares the exact set of members
  // regardless of the order they were written in.
  EXPECT_EQ(root.keys(), (QStringList{"devices", "eventsUnwritten", "pid", "staleAfterSeconds",
                                      "writeIntervalSeconds", "written"}));
  EXPECT_EQ(root["written"].toString(), "2024-05-01T08:00:00.000Z");
  EXPECT_EQ(root["pid"].toInt(), 4242);
  // A reader tells a file that missed a write by the writer's own interval.
  EXPECT_EQ(root["writeIntervalSeconds"].toInt(), CWritePacer::kMaxGapMs / 1000);
  EXPECT_EQ(root["staleAfterSeconds"].toInt(), CWritePacer::kStaleAfterMs / 1000);
  // A file must be allowed to miss at least one write before a reader calls it stale.
  EXPECT_GT(root["staleAfterSeconds"].toInt(), root["writeIntervalSeconds"].toInt());
  EXPECT_LT(root["staleAfterSeconds"].toInt(), 23);
  EXPECT_EQ(root["eventsUnwritten"].toInt(), 17);
  const QJsonArray devices = root["devices"].toArray();
  ASSERT_EQ(devices.size(), 3);

  const QJsonObject online = devices[0].toObject();
  // The online device carries every member, including those that are null or empty for it, so
  // every device object has the same shape.
  EXPECT_EQ(online.keys(),
            (QStringList{"address", "answeringSerial", "armed", "drift", "driftReadError",
                         "failures", "lastBackup", "lastRefusedWrite", "maintenance", "name",
                         "nextTry", "port", "reason", "serial", "since", "state", "streamIds"}));
  EXPECT_EQ(online["name"].toString(), "Hall \"North\"\\1");
  EXPECT_EQ(online["address"].toString(), "192.0.2.10");
  EXPECT_EQ(online["port"].toInt(), 8000);
  EXPECT_EQ(online["serial"].toString(), "TRC0001");
  EXPECT_EQ(online["state"].toString(), "online");
  // An empty reason is written as an empty string, not as null.
  EXPECT_EQ(online["reason"].toString(), "");
  EXPECT_EQ(online["since"].toString(), "2024-05-01T07:58:29.500Z");
  EXPECT_EQ(online["failures"].toInt(), 0);
  // With no next try set, nextTry is JSON null rather than a time.
  EXPECT_TRUE(online["nextTry"].isNull());
  EXPECT_EQ(online["armed"].toBool(), true);
  EXPECT_EQ(online["maintenance"].toBool(), false);
  EXPECT_EQ(online["streamIds"].toInt(), 4096);
  EXPECT_EQ(online["lastBackup"].toString(), "2024-05-01T07:00:00.000Z");
  // No read error is null, which differs from the down device, where the member holds the error
  // text.
  EXPECT_TRUE(online["driftReadError"].isNull());
  // toString("-") returns the default only when the value is not a string. An empty result
  // therefore proves the member is present as an empty string, not null or missing.
  EXPECT_EQ(online["answeringSerial"].toString("-"), "");
  const QJsonObject refused = online["lastRefusedWrite"].toObject();
  EXPECT_EQ(refused["stream"].toString(), "cam7");
  EXPECT_EQ(refused["value"].toString(), "bitrate 16384 kbps");
  EXPECT_EQ(refused["reason"].toString(), "Parameter out of range.");
  EXPECT_EQ(refused["when"].toString(), "2024-05-01T07:59:00.000Z");

  const QJsonObject down = devices[1].toObject();
  EXPECT_EQ(down["name"].toString(), "Gate\nSouth");
  EXPECT_EQ(down["state"].toString(), "unreachable");
  EXPECT_EQ(down["reason"].toString(), "Connection failed: \"no route\"");
  EXPECT_EQ(down["failures"].toInt(), 3);
  EXPECT_EQ(down["nextTry"].toString(), "2024-05-01T08:00:04.000Z");
  EXPECT_EQ(down["maintenance"].toBool(), true);
  // A device with no refused write and no backup gets null for both members.
  EXPECT_TRUE(down["lastRefusedWrite"].isNull());
  EXPECT_TRUE(down["lastBackup"].isNull());
  // An unset serial is written as an empty string.
  EXPECT_EQ(down["serial"].toString(), "");
  // A drift that could not be read is not "no drift".
  EXPECT_EQ(down["driftReadError"].toString(), "The device did not answer in time.");

  // Another unit at the address: a state of its own, the reason and a member naming it.
  const QJsonObject replaced = devices[2].toObject();
  EXPECT_EQ(replaced["state"].toString(), "replaced");
  EXPECT_EQ(replaced["serial"].toString(), "TRC0003");
  EXPECT_EQ(replaced["answeringSerial"].toString(), "TRC9999");
  EXPECT_TRUE(replaced["reason"].toString().contains("TRC9999")) << baJson.toStdString();
}

// What the client writes is what `vorlan-transcoder-config status` reads: one format, held by
// both sides.
TEST(HealthFormatsTest, HealthJsonIsWhatTheStatusReaderReads) {
  HealthFileContent content;
  QString strError;
  // The reader used by the status command parses the writer's output directly. The
  // unwritten-events argument is left out here.
  ASSERT_TRUE(CHealthFileReader::Parse(HealthJson(TwoDevices(), kNowMs, 4242), content, strError))
      << strError.toStdString();
  EXPECT_EQ(content.iPid, 4242);
  // The written time survives the round trip to the millisecond.
  EXPECT_EQ(content.dtWritten.toMSecsSinceEpoch(), kNowMs);
  EXPECT_EQ(content.iStaleAfterSeconds, CWritePacer::kStaleAfterMs / 1000);
  ASSERT_EQ(content.vecDevices.size(), 3u);
  EXPECT_TRUE(content.vecDevices[0].IsOnline());
  EXPECT_EQ(content.vecDevices[0].iStreamIds, 4096);
  EXPECT_EQ(content.vecDevices[1].strState, QStringLiteral("unreachable"));
  EXPECT_EQ(content.vecDevices[1].iFailures, 3);
  EXPECT_EQ(content.vecDevices[1].dtNextTry.toMSecsSinceEpoch(), kNowMs + 4000);
  EXPECT_TRUE(content.vecDevices[1].bMaintenance);
  EXPECT_EQ(content.vecDevices[2].strState, QStringLiteral("replaced"));
  // The replaced state is not online for the reader, even though a unit answered at the address.
  EXPECT_FALSE(content.vecDevices[2].IsOnline());
}

TEST(HealthFormatsTest, AnEventIsOneLineOfJson) {
  HealthEvent event;
  event.llTimeMs = kNowMs + 123;
  event.strDevice = QStringLiteral("Gate\nSouth");
  event.strSerial = QStringLiteral("TRC0002");
  event.eKind = EHealthEventKind::kDown;
  event.strReason = QStringLiteral("Connection failed: \"no route\"\tü");
  // EventLine must escape the name's own line feed inside the JSON string. Otherwise the event
  // would span two lines of events.jsonl.
  const QByteArray baLine = EventLine(event);
  ASSERT_TRUE(baLine.endsWith('\n'));
  // The only line feed is the terminating one.
  EXPECT_EQ(baLine.count('\n'), 1);
  QJsonParseError error;
  const QJsonObject object = QJsonDocument::fromJson(baLine, &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << baLine.toStdString();
  EXPECT_EQ(object.keys(), (QStringList{"device", "kind", "reason", "serial", "time"}));
  EXPECT_EQ(object["time"].toString(), "2024-05-01T08:00:00.123Z");
  EXPECT_EQ(object["device"].toString(), "Gate\nSouth");
  EXPECT_EQ(object["serial"].toString(), "TRC0002");
  EXPECT_EQ(object["kind"].toString(), "down");
  // A tab, an escaped quote and a non-ASCII character all come back unchanged.
  EXPECT_EQ(object["reason"].toString(), event.strReason);
  const char* arrKinds[] = {"down",          "up",    "maintenance-on", "maintenance-off",
                            "write-refused", "drift", "backup-failed",  "drift-read-failed",
                            "replaced"};
  // This ties the list to the enum's count, so adding a kind without a name here fails the build.
  static_assert(sizeof(arrKinds) / sizeof(arrKinds[0]) == kHealthEventKindCount, "every kind");
  for (int i = 0; i < kHealthEventKindCount; ++i) {
    // Casting each index assumes the kinds run from 0 to count minus 1 in the order of arrKinds.
    event.eKind = static_cast<EHealthEventKind>(i);
    EXPECT_EQ(QJsonDocument::fromJson(EventLine(event)).object()["kind"].toString(), arrKinds[i]);
  }
}

// Where events were lost, one line says how many of which kinds, and when.
TEST(HealthFormatsTest, AGapIsOneLineCountingTheLostEventsByKind) {
  EventGap gap;
  gap.nLost = 5;
  // The per-kind counts are indexed by the kind cast to size_t. Here they add up to nLost: 3 + 2 =
  // 5.
  gap.lostByKind[static_cast<size_t>(EHealthEventKind::kDown)] = 3;
  gap.lostByKind[static_cast<size_t>(EHealthEventKind::kUp)] = 2;
  gap.llFirstMs = kNowMs - 60000;
  gap.llLastMs = kNowMs;
  const QByteArray baLine = GapLine(gap);
  ASSERT_TRUE(baLine.endsWith('\n'));
  EXPECT_EQ(baLine.count('\n'), 1);
  QJsonParseError error;
  const QJsonObject object = QJsonDocument::fromJson(baLine, &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << baLine.toStdString();
  EXPECT_EQ(object["kind"].toString(), "gap");
  // The gap line's own time is llLastMs. lostFrom and lostTo give the span, 60 s long.
  EXPECT_EQ(object["time"].toString(), "2024-05-01T08:00:00.000Z");
  EXPECT_EQ(object["lost"].toInt(), 5);
  // Only kinds with a non-zero count appear in lostKinds.
  EXPECT_EQ(object["lostKinds"].toObject(), (QJsonObject{{"down", 3}, {"up", 2}}));
  EXPECT_EQ(object["lostFrom"].toString(), "2024-05-01T07:59:00.000Z");
  EXPECT_EQ(object["lostTo"].toString(), "2024-05-01T08:00:00.000Z");
  // The reason lists the counts in kind order: down before up.
  EXPECT_EQ(object["reason"].toString(),
            "5 event(s) lost while events.jsonl could not be written: 3 down, 2 up");
  // The members every line has, so that a reader of the lines reads this one too.
  for (const char* szMember : {"time", "device", "serial", "kind", "reason"}) {
    // The gap line also carries device and serial, so a reader that expects every member of an
    // event line parses it too.
    EXPECT_TRUE(object.contains(szMember)) << szMember;
  }
}

// One sample line: name{labels} value (or name value), the labels as the text format writes
// them.
const QRegularExpression kSample(QStringLiteral(
    R"re(^([a-z_]+)(?:\{((?:[a-z]+="(?:[^"\\\n]|\\[\\"n])*")(?:,[a-z]+="(?:[^"\\\n]|\\[\\"n])*")*)\})? )re"
    R"re(([0-9]+(?:\.[0-9]+)?)$)re"));
// Pulls each label's name and raw escaped value out of a sample's label text. It accepts any
// backslash escape, but kSample already admits only \\, \" and \n, so a line with another escape
// fails as a sample first.
const QRegularExpression kLabel(QStringLiteral(R"re(([a-z]+)="((?:[^"\\]|\\.)*)")re"));

TEST(HealthFormatsTest, MetricsAreFamiliesOfSamplesLabelledPerDevice) {
  // Value-initialised, so every kind starts at zero and only three are set.
  EventCounts counts{};
  counts[static_cast<size_t>(EHealthEventKind::kDown)] = 3;
  counts[static_cast<size_t>(EHealthEventKind::kWriteRefused)] = 1;
  counts[static_cast<size_t>(EHealthEventKind::kReplaced)] = 2;
  const QString strText =
      QString::fromUtf8(MetricsText(TwoDevices(), counts, kNowMs, EventBacklog{42, 7}));
  ASSERT_TRUE(strText.endsWith('\n'));
  // SkipEmptyParts drops the empty piece after the final line feed.
  const QStringList listLines = strText.split('\n', Qt::SkipEmptyParts);

  // The families must appear in exactly this order, each once, with the matching type from
  // listTypes.
  const QStringList listFamilies = {"vorlan_transcoder_device_up",
                                    "vorlan_transcoder_device_state_seconds",
                                    "vorlan_transcoder_login_failures_total",
                                    "vorlan_transcoder_stream_ids",
                                    "vorlan_transcoder_alerts_total",
                                    "vorlan_transcoder_events_unwritten",
                                    "vorlan_transcoder_events_lost_total"};
  const QStringList listTypes = {"gauge",   "gauge", "counter", "gauge",
                                 "counter", "gauge", "counter"};
  QString strFamily;  // the family whose samples may follow
  QSet<QString> setSeries;
  QMap<QString, QString> mapValues;  // "name{labels}" -> value
  int iFamily = -1;
  // A HELP line opens the next family, and its TYPE line must follow directly. The loop then skips
  // both lines. Every other line must be a sample of the family opened last.
  for (int i = 0; i < listLines.size(); ++i) {
    const QString& strLine = listLines[i];
    if (strLine.startsWith("# HELP ")) {
      ++iFamily;
      ASSERT_LT(iFamily, listFamilies.size()) << strLine.toStdString();
      EXPECT_TRUE(strLine.startsWith("# HELP " + listFamilies[iFamily] + " "))
          << strLine.toStdString();
      ASSERT_LT(i + 1, listLines.size());
      EXPECT_EQ(listLines[i + 1], "# TYPE " + listFamilies[iFamily] + " " + listTypes[iFamily]);
      strFamily = listFamilies[iFamily];
      ++i;
      continue;
    }
    // Capture 1 is the metric name, capture 2 the label text without braces (empty when there are
    // no labels), and capture 3 the value.
    const QRegularExpressionMatch match = kSample.match(strLine);
    ASSERT_TRUE(match.hasMatch()) << "not a sample: " << strLine.toStdString();
    EXPECT_EQ(match.captured(1), strFamily) << strLine.toStdString();
    // The name plus the label text identifies a series, so a repeat means one series was written
    // twice.
    EXPECT_FALSE(setSeries.contains(match.captured(1) + match.captured(2)))
        << "twice: " << strLine.toStdString();
    setSeries.insert(match.captured(1) + match.captured(2));
    QStringList listNames;
    auto it = kLabel.globalMatch(match.captured(2));
    while (it.hasNext()) {
      listNames.append(it.next().captured(1));
    }
    // Alerts are labelled only by kind, and the backlog families carry no labels. State seconds
    // add the state, and the rest are per device and serial. No stream label is accepted anywhere.
    if (strFamily == "vorlan_transcoder_alerts_total") {
      EXPECT_EQ(listNames, QStringList{"kind"});
    } else if (strFamily.startsWith("vorlan_transcoder_events_")) {
      EXPECT_EQ(listNames, QStringList{});
    } else if (strFamily == "vorlan_transcoder_device_state_seconds") {
      EXPECT_EQ(listNames, (QStringList{"device", "serial", "state"}));
    } else {
      EXPECT_EQ(listNames, (QStringList{"device", "serial"}));
    }
    // The key rebuilds the sample's prefix as written. The lookups below must therefore spell the
    // labels in their escaped form.
    mapValues[match.captured(2).isEmpty() ? match.captured(1)
                                          : match.captured(1) + "{" + match.captured(2) + "}"] =
        match.captured(3);
  }
  // Every family was seen, not just a prefix of the list.
  EXPECT_EQ(iFamily, listFamilies.size() - 1);

  const QString strHall = R"(device="Hall \"North\"\\1",serial="TRC0001")";
  // A device without a serial still gets the label, empty, and its line feed is written as \n.
  const QString strGate = R"(device="Gate\nSouth",serial="")";
  const QString strLobby = R"(device="Lobby",serial="TRC0003")";
  EXPECT_EQ(mapValues["vorlan_transcoder_device_up{" + strHall + "}"], "1");
  EXPECT_EQ(mapValues["vorlan_transcoder_device_up{" + strGate + "}"], "0");
  EXPECT_EQ(mapValues["vorlan_transcoder_device_state_seconds{" + strHall + R"(,state="online"})"],
            "90.500");
  EXPECT_EQ(
      mapValues["vorlan_transcoder_device_state_seconds{" + strGate + R"(,state="unreachable"})"],
      "2.000");
  // The counter takes ullFailuresTotal (5), not nFailures (3).
  EXPECT_EQ(mapValues["vorlan_transcoder_login_failures_total{" + strGate + "}"], "5");
  EXPECT_EQ(mapValues["vorlan_transcoder_stream_ids{" + strHall + "}"], "4096");
  EXPECT_EQ(mapValues[R"(vorlan_transcoder_alerts_total{kind="down"})"], "3");
  // Every kind gets a sample, including those still at zero.
  EXPECT_EQ(mapValues[R"(vorlan_transcoder_alerts_total{kind="up"})"], "0");
  EXPECT_EQ(mapValues[R"(vorlan_transcoder_alerts_total{kind="maintenance-on"})"], "0");
  EXPECT_EQ(mapValues[R"(vorlan_transcoder_alerts_total{kind="maintenance-off"})"], "0");
  EXPECT_EQ(mapValues[R"(vorlan_transcoder_alerts_total{kind="write-refused"})"], "1");
  EXPECT_EQ(mapValues[R"(vorlan_transcoder_alerts_total{kind="drift"})"], "0");
  EXPECT_EQ(mapValues[R"(vorlan_transcoder_alerts_total{kind="backup-failed"})"], "0");
  EXPECT_EQ(mapValues[R"(vorlan_transcoder_alerts_total{kind="drift-read-failed"})"], "0");
  EXPECT_EQ(mapValues[R"(vorlan_transcoder_alerts_total{kind="replaced"})"], "2");
  // Another unit at the address: not up, and in its own state.
  EXPECT_EQ(mapValues["vorlan_transcoder_device_up{" + strLobby + "}"], "0");
  EXPECT_EQ(
      mapValues["vorlan_transcoder_device_state_seconds{" + strLobby + R"(,state="replaced"})"],
      "1.000");
  EXPECT_EQ(mapValues["vorlan_transcoder_events_unwritten"], "42");
  EXPECT_EQ(mapValues["vorlan_transcoder_events_lost_total"], "7");
  // 3 devices × 4 per-device families (up, state seconds, login failures, stream IDs) + one alert
  // series per kind + 2 backlog samples. This proves each per-device family has a sample for every
  // device, replaced and unreachable ones included.
  EXPECT_EQ(mapValues.size(), 3 * 4 + kHealthEventKindCount + 2);
}

// Two devices with the same name and no serial would otherwise form one series. The device with id
// 9 is told apart by its id in the label.
TEST(HealthFormatsTest, TwoDevicesOfOneNameWithoutSerialStayTwoSeries) {
  std::vector<DeviceHealth> vecDevices(2);
  vecDevices[0].id = 4;
  vecDevices[1].id = 9;
  vecDevices[0].strName = vecDevices[1].strName = QStringLiteral("New");
  // Called without a backlog. Both devices are checked only for their distinct labels.
  const QString strText = QString::fromUtf8(MetricsText(vecDevices, EventCounts{}, kNowMs));
  EXPECT_TRUE(strText.contains(R"(vorlan_transcoder_device_up{device="New",serial=""} 0)"));
  EXPECT_TRUE(strText.contains(R"(vorlan_transcoder_device_up{device="New #9",serial=""} 0)"));
}

TEST(HealthFormatsTest, LabelValuesEscapeBackslashQuoteAndLineFeed) {
  // Backslash, quote and line feed are escaped in that form, and non-ASCII text passes through
  // unchanged.
  EXPECT_EQ(EscapeLabelValue(QStringLiteral("a\\b\"c\nd é")), QStringLiteral("a\\\\b\\\"c\\nd é"));
}

}  // namespace
}  // namespace TranscoderDevicePlugin
