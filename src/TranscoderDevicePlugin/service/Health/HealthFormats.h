#pragma once
// The texts of the health files, for scripts and for monitoring:
// - events.jsonl: one JSON object a line: time, device, serial, kind, reason; a "gap" line
//   where events were lost, with their count and kinds;
// - health.json: {"written", "pid", "writeIntervalSeconds", "staleAfterSeconds",
//   "eventsUnwritten", "devices": [one object a device]};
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

// Events that were dropped unwritten: how many, of which kinds, from when to when.
struct EventGap {
  quint64 nLost = 0;
  EventCounts lostByKind{};
  qint64 llFirstMs = 0;
  qint64 llLastMs = 0;
};

// Events waiting to be written, and those dropped since the start.
struct EventBacklog {
  quint64 nUnwritten = 0;
  quint64 ullLostTotal = 0;
};

QString IsoUtc(qint64 llMs);
// One line of events.jsonl, line break included.
QByteArray EventLine(const HealthEvent& event);
// The line of events.jsonl in the place of |gap|'s events: kind "gap", at the time of the
// last one lost, with "lost", "lostKinds" (a count by kind), "lostFrom" and "lostTo".
QByteArray GapLine(const EventGap& gap);
// |nEventsUnwritten|: events the writer holds that events.jsonl could not take yet.
QByteArray HealthJson(const std::vector<DeviceHealth>& vecDevices, qint64 llWrittenMs, qint64 llPid,
                      quint64 nEventsUnwritten = 0);
// |counts| by EHealthEventKind; the time in a state is counted up to |llNowMs|.
QByteArray MetricsText(const std::vector<DeviceHealth>& vecDevices, const EventCounts& counts,
                       qint64 llNowMs, const EventBacklog& backlog = EventBacklog());
// A label value as the text format wants it: backslash, double quote and line feed escaped.
QString EscapeLabelValue(const QString& strValue);

}  // namespace TranscoderDevicePlugin
