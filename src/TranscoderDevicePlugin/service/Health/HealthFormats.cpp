/*
 * Renders health records into the three texts the health files hold: compact one-line JSON objects
 * for the event log, one JSON document listing every device for the health file, and metric
 * families in the Prometheus text format. The JSON texts go through a CJsonWriter that appends
 * into the returned QByteArray, with small helpers that write strings as UTF-8, times as ISO UTC
 * or null, and each device as one object. The metrics text is built by hand: each family's HELP
 * and TYPE lines come before its samples, and each per-device sample starts from one label set
 * computed once per call, which keeps devices with equal names distinct. Nothing is kept between
 * calls.
 */
#include "HealthFormats.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>
#include <algorithm>

#include "WritePacer.h"
#include "service/Backup/BackupJsonWriter.h"

namespace TranscoderDevicePlugin {

namespace {

using details::CJsonWriter;

// Every string goes through here: the text is converted to UTF-8 and handed to the writer together
// with its byte length, so the writer gets the exact bytes rather than a terminated C string.
void Text(CJsonWriter& writer, const QString& strText) {
  const QByteArray baUtf8 = strText.toUtf8();
  writer.Utf8(baUtf8.constData(), static_cast<size_t>(baUtf8.size()));
}

// An ISO time, or null for 0 (none).
void TimeOrNull(CJsonWriter& writer, qint64 llMs) {
  // Zero and negative times both mean "not known" and are written as JSON null rather than as a
  // date near the epoch.
  if (llMs <= 0) {
    writer.Null();
    return;
  }
  Text(writer, IsoUtc(llMs));
}

void RefusedWriteOrNull(CJsonWriter& writer, const RefusedWrite& refused) {
  // A refusal with no time counts as none, so the whole field becomes null; a reader then checks
  // one value instead of four empty strings.
  if (refused.llWhenMs <= 0) {
    writer.Null();
    return;
  }
  writer.BeginObject();
  writer.Name("stream");
  Text(writer, refused.strStream);
  writer.Name("value");
  Text(writer, refused.strValue);
  writer.Name("reason");
  Text(writer, refused.strReason);
  writer.Name("when");
  Text(writer, IsoUtc(refused.llWhenMs));
  writer.EndObject();
}

// Writes one element of the "devices" array, with its keys in the order readers see in the file.
// Unset times and an empty drift read error come out as null, while the other strings stay empty
// strings.
void DeviceObject(CJsonWriter& writer, const DeviceHealth& device) {
  writer.BeginObject();
  writer.Name("name");
  Text(writer, device.strName);
  writer.Name("address");
  Text(writer, device.strAddress);
  writer.Name("port");
  writer.Integer(device.iPort);
  writer.Name("serial");
  Text(writer, device.strSerial);
  writer.Name("state");
  writer.Ascii(HealthStateName(device.eState));
  writer.Name("reason");
  Text(writer, device.strReason);
  writer.Name("since");
  TimeOrNull(writer, device.llSinceMs);
  writer.Name("failures");
  writer.Integer(device.nFailures);
  writer.Name("nextTry");
  TimeOrNull(writer, device.llNextTryMs);
  writer.Name("armed");
  writer.Bool(device.bArmed);
  writer.Name("maintenance");
  writer.Bool(device.bMaintenance);
  writer.Name("streamIds");
  writer.Integer(device.nStreamIDs);
  writer.Name("lastRefusedWrite");
  RefusedWriteOrNull(writer, device.lastRefused);
  writer.Name("lastBackup");
  TimeOrNull(writer, device.llLastBackupMs);
  writer.Name("drift");
  writer.Bool(device.bDrift);
  writer.Name("driftReadError");
  // An empty error means the last drift check read the device, so the field is null rather than
  // "".
  if (device.strDriftReadError.isEmpty()) {
    writer.Null();
  } else {
    Text(writer, device.strDriftReadError);
  }
  writer.Name("answeringSerial");
  Text(writer, device.strAnsweringSerial);
  writer.EndObject();
}

// Writes the two header lines a metric family needs before its samples. For example, name x and
// type gauge give "# HELP x <help>" and then "# TYPE x gauge"; both lines must carry the same
// name.
void Family(QByteArray& baOut, const char* szName, const char* szType, const char* szHelp) {
  baOut += "# HELP ";
  baOut += szName;
  baOut += ' ';
  baOut += szHelp;
  baOut += "\n# TYPE ";
  baOut += szName;
  baOut += ' ';
  baOut += szType;
  baOut += '\n';
}

// A sample without labels.
void Sample(QByteArray& baOut, const char* szName, const QByteArray& baValue) {
  baOut += szName;
  baOut += ' ';
  baOut += baValue;
  baOut += '\n';
}

// The labelled form puts the labels, already escaped and comma-joined, between braces:
// device="A",serial="1" gives name{device="A",serial="1"} value.
void Sample(QByteArray& baOut, const char* szName, const QByteArray& baLabels,
            const QByteArray& baValue) {
  baOut += szName;
  baOut += '{';
  baOut += baLabels;
  baOut += "} ";
  baOut += baValue;
  baOut += '\n';
}

// Builds name="value", with the value escaped for the text format and converted to UTF-8. The name
// is passed as a literal and is not escaped.
QByteArray Label(const char* szName, const QString& strValue) {
  return QByteArray(szName) + "=\"" + EscapeLabelValue(strValue).toUtf8() + '"';
}

// The device and serial labels of each device. Two devices of one name without a serial
// number (never logged in) would give one series twice, and the collector would drop the
// whole file: the second one's name gets its ID.
std::vector<QByteArray> DeviceLabels(const std::vector<DeviceHealth>& vecDevices) {
  // The result runs parallel to vecDevices: entry i labels device i, and MetricsText pairs them by
  // that index.
  std::vector<QByteArray> vecLabels;
  vecLabels.reserve(vecDevices.size());
  QSet<QByteArray> setSeen;
  for (const DeviceHealth& device : vecDevices) {
    QByteArray baLabels = Label("device", device.strName) + ',' + Label("serial", device.strSerial);
    // Example: two devices named "Enc" with empty serials. The first gets device="Enc",serial="",
    // and the second, with ID 7, gets device="Enc #7",serial="".
    if (setSeen.contains(baLabels)) {
      baLabels = Label("device", QStringLiteral("%1 #%2").arg(device.strName).arg(device.id)) +
                 ',' + Label("serial", device.strSerial);
    }
    setSeen.insert(baLabels);
    vecLabels.push_back(baLabels);
  }
  return vecLabels;
}

}  // namespace

// Takes milliseconds since the epoch and renders them in UTC with a milliseconds part. Callers
// that may hold 0 for "none" go through TimeOrNull instead.
QString IsoUtc(qint64 llMs) {
  return QDateTime::fromMSecsSinceEpoch(llMs, Qt::UTC).toString(Qt::ISODateWithMs);
}

// The compact layout keeps the object on one line, since each event is one line of the log. The
// keys are fixed, so scripts can read every line alike.
QByteArray EventLine(const HealthEvent& event) {
  QByteArray baLine;
  CJsonWriter writer(baLine, CJsonWriter::ELayout::kCompact);
  writer.BeginObject();
  writer.Name("time");
  Text(writer, IsoUtc(event.llTimeMs));
  writer.Name("device");
  Text(writer, event.strDevice);
  writer.Name("serial");
  Text(writer, event.strSerial);
  writer.Name("kind");
  writer.Ascii(HealthEventKindName(event.eKind));
  writer.Name("reason");
  Text(writer, event.strReason);
  writer.EndObject();
  writer.Finish();
  return baLine;
}

// Keeps the same first keys as an event line (time, device, serial, kind), with device and serial
// empty, so a reader can parse it like any event and then read its extra keys.
QByteArray GapLine(const EventGap& gap) {
  QStringList listKinds;
  QByteArray baLine;
  CJsonWriter writer(baLine, CJsonWriter::ELayout::kCompact);
  writer.BeginObject();
  writer.Name("time");
  Text(writer, IsoUtc(gap.llLastMs));
  writer.Name("device");
  Text(writer, QString());
  writer.Name("serial");
  Text(writer, QString());
  writer.Name("kind");
  writer.Ascii("gap");
  writer.Name("lost");
  writer.Integer(static_cast<qint64>(gap.nLost));
  writer.Name("lostKinds");
  writer.BeginObject();
  // Kinds are visited in enum order. Only kinds with a nonzero lost count are written, both into
  // "lostKinds" and into the reason text.
  for (int iKind = 0; iKind < kHealthEventKindCount; ++iKind) {
    const quint64 nLost = gap.lostByKind[static_cast<size_t>(iKind)];
    if (nLost == 0) {
      continue;
    }
    const char* szKind = HealthEventKindName(static_cast<EHealthEventKind>(iKind));
    writer.Name(szKind);
    writer.Integer(static_cast<qint64>(nLost));
    listKinds << QStringLiteral("%1 %2").arg(nLost).arg(QLatin1String(szKind));
  }
  writer.EndObject();
  writer.Name("lostFrom");
  Text(writer, IsoUtc(gap.llFirstMs));
  writer.Name("lostTo");
  Text(writer, IsoUtc(gap.llLastMs));
  writer.Name("reason");
  // Example: 3 lost events, two of kind down and one of kind up, give "3 event(s) lost while
  // events.jsonl could not be written: 2 down, 1 up".
  Text(writer, QStringLiteral("%1 event(s) lost while events.jsonl could not be written: %2")
                   .arg(gap.nLost)
                   .arg(listKinds.join(QStringLiteral(", "))));
  writer.EndObject();
  writer.Finish();
  return baLine;
}

QByteArray HealthJson(const std::vector<DeviceHealth>& vecDevices, qint64 llWrittenMs, qint64 llPid,
                      quint64 nEventsUnwritten) {
  QByteArray baJson;
  CJsonWriter writer(baJson);
  writer.BeginObject();
  writer.Name("written");
  Text(writer, IsoUtc(llWrittenMs));
  writer.Name("pid");
  writer.Integer(llPid);
  // How often the file is written whatever happens, and when a reader takes it for stale:
  // a client that stopped writing it (a full disk, a hung client) is told by its age.
  writer.Name("writeIntervalSeconds");
  // This is integer division, so an interval that is not a whole number of seconds is rounded down
  // here; the same holds for the stale time below.
  writer.Integer(CWritePacer::kMaxGapMs / 1000);
  writer.Name("staleAfterSeconds");
  writer.Integer(CWritePacer::kStaleAfterMs / 1000);
  writer.Name("eventsUnwritten");
  writer.Integer(static_cast<qint64>(nEventsUnwritten));
  writer.Name("devices");
  writer.BeginArray();
  // Writes one object per device, in the order of vecDevices; an empty vector gives an empty
  // array.
  for (const DeviceHealth& device : vecDevices) {
    DeviceObject(writer, device);
  }
  writer.EndArray();
  writer.EndObject();
  writer.Finish();
  return baJson;
}

QByteArray MetricsText(const std::vector<DeviceHealth>& vecDevices, const EventCounts& counts,
                       qint64 llNowMs, const EventBacklog& backlog) {
  // Computed once, so every family labels a given device the same way.
  const std::vector<QByteArray> vecLabels = DeviceLabels(vecDevices);
  QByteArray baOut;
  // A rough size guess that spares reallocations; it is only a reserve, and longer text still
  // fits.
  baOut.reserve(static_cast<int>(1024 + vecDevices.size() * 512));

  Family(baOut, "vorlan_transcoder_device_up", "gauge",
         "Whether the client is logged in to the transcoder and it transcodes (1) or not (0).");
  for (size_t i = 0; i < vecDevices.size(); ++i) {
    Sample(baOut, "vorlan_transcoder_device_up", vecLabels[i],
           IsHealthy(vecDevices[i].eState) ? "1" : "0");
  }
  Family(baOut, "vorlan_transcoder_device_state_seconds", "gauge",
         "Seconds the transcoder has been in its present state (online, connecting, offline, "
         "refused, unreachable, wrong-mode, replaced).");
  for (size_t i = 0; i < vecDevices.size(); ++i) {
    const DeviceHealth& device = vecDevices[i];
    // The age of the present state, clamped at zero when llSinceMs lies after llNowMs. For
    // example, now at 10500 ms and since at 1000 ms give 9.500 seconds, written with three
    // decimals.
    const qint64 llMs = std::max<qint64>(0, llNowMs - device.llSinceMs);
    Sample(baOut, "vorlan_transcoder_device_state_seconds",
           vecLabels[i] + ',' + Label("state", QString::fromLatin1(HealthStateName(device.eState))),
           QByteArray::number(static_cast<double>(llMs) / 1000.0, 'f', 3));
  }
  Family(baOut, "vorlan_transcoder_login_failures_total", "counter",
         "Logins to the transcoder that failed since the client started.");
  for (size_t i = 0; i < vecDevices.size(); ++i) {
    Sample(baOut, "vorlan_transcoder_login_failures_total", vecLabels[i],
           QByteArray::number(vecDevices[i].ullFailuresTotal));
  }
  Family(baOut, "vorlan_transcoder_stream_ids", "gauge",
         "Stream IDs the client manages on the transcoder.");
  for (size_t i = 0; i < vecDevices.size(); ++i) {
    Sample(baOut, "vorlan_transcoder_stream_ids", vecLabels[i],
           QByteArray::number(vecDevices[i].nStreamIDs));
  }
  Family(baOut, "vorlan_transcoder_alerts_total", "counter",
         "Events of the transcoders since the client started, by kind (down, up, "
         "maintenance-on, maintenance-off, write-refused, drift, backup-failed, "
         "drift-read-failed, replaced).");
  // Writes one sample for every kind, zero counts included, so each kind's series exists from the
  // start.
  for (int iKind = 0; iKind < kHealthEventKindCount; ++iKind) {
    Sample(baOut, "vorlan_transcoder_alerts_total",
           Label("kind",
                 QString::fromLatin1(HealthEventKindName(static_cast<EHealthEventKind>(iKind)))),
           QByteArray::number(counts[static_cast<size_t>(iKind)]));
  }
  Family(baOut, "vorlan_transcoder_events_unwritten", "gauge",
         "Events held in memory because events.jsonl could not be written (a full disk).");
  // These two are process-wide values without labels, taken from backlog; the default backlog
  // reports 0 for both.
  Sample(baOut, "vorlan_transcoder_events_unwritten", QByteArray::number(backlog.nUnwritten));
  Family(baOut, "vorlan_transcoder_events_lost_total", "counter",
         "Events dropped unwritten since the client started, each counted in a gap line of "
         "events.jsonl.");
  Sample(baOut, "vorlan_transcoder_events_lost_total", QByteArray::number(backlog.ullLostTotal));
  return baOut;
}

// Example: a"b\c becomes a\"b\\c, and a line feed becomes the two characters \n. Every other
// character is kept as it is.
QString EscapeLabelValue(const QString& strValue) {
  QString strOut;
  strOut.reserve(strValue.size());
  for (const QChar ch : strValue) {
    if (ch == QLatin1Char('\\')) {
      strOut += QLatin1String("\\\\");
    } else if (ch == QLatin1Char('"')) {
      strOut += QLatin1String("\\\"");
    } else if (ch == QLatin1Char('\n')) {
      strOut += QLatin1String("\\n");
    } else {
      strOut += ch;
    }
  }
  return strOut;
}

}  // namespace TranscoderDevicePlugin
