#pragma once
// The texts of the health files, for scripts and for monitoring:
// - events.jsonl: one JSON object a line: time, device, serial, kind, reason;
// - health.json: {"written", "pid", "devices": [one object a device]};
// - metrics.prom: Prometheus' text format (node_exporter's textfile collector), labelled by
//   device, never by stream ID.
// Times are ISO 8601 in UTC with milliseconds ("2024-05-01T08:30:00.000Z").
// Thread rules: any thread; no shared state.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

#include "HealthRecords.h"

namespace TranscoderDevicePlugin {

using EventCounts = std::array<quint64, kHealthEventKindCount>;

QString IsoUtc(qint64 llMs);
// One line of events.jsonl, line break included.
QByteArray EventLine(const HealthEvent& event);
QByteArray HealthJson(const std::vector<DeviceHealth>& vecDevices, qint64 llWrittenMs,
                      qint64 llPid);
// |counts| by EHealthEventKind; the time in a state is counted up to |llNowMs|.
QByteArray MetricsText(const std::vector<DeviceHealth>& vecDevices, const EventCounts& counts,
                       qint64 llNowMs);
// A label value as the text format wants it: backslash, double quote and line feed escaped.
QString EscapeLabelValue(const QString& strValue);

}  // namespace TranscoderDevicePlugin
