#pragma once
// What "status" tells: where the states come from (the running client's health.json or a
// login round of the tool's own) and one entry per transcoder, printed as tab-separated lines
// or as one JSON object on stdout.

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <vector>

#include "HealthFileReader.h"

namespace VorlanClient {

struct StatusReport {
  enum class ESource { kClient, kLoginRound };

  ESource eSource = ESource::kClient;
  qint64 iPid = 0;      // kClient: the client that wrote the file
  QDateTime dtWritten;  // when the states were taken
  qint64 iAgeSeconds = 0;
  bool bStale = false;            // kClient: the file is older than the client writes it
  qint64 iStaleAfterSeconds = 0;  // kClient: the age that makes the file stale
  std::vector<TranscoderDevicePlugin::HealthFileDevice> vecDevices;

  bool AllOnline() const;
};

// One transcoder's line: name, address:port, state, reason, since, failed tries, next try,
// tab-separated; times in ISO 8601 (UTC) or "-"; no control or direction character raw.
QString StatusLine(const TranscoderDevicePlugin::HealthFileDevice& device);
// The whole report as one JSON object: "source" ("client" or "login-round"), "pid" (null for
// a login round), "written", "ageSeconds", "stale", "staleAfterSeconds" (null for a login
// round) and "devices", each as health.json holds it.
QJsonObject StatusJson(const StatusReport& report);
// The device's object as health.json writes it, for a device that this tool logged in.
QJsonObject HealthDeviceJson(const TranscoderDevicePlugin::HealthFileDevice& device);
// The lines, or with |bJson| the JSON object, on stdout.
void PrintStatusReport(const StatusReport& report, bool bJson);

}  // namespace VorlanClient
