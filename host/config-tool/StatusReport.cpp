/*
 * Renders a StatusReport either as one tab-separated line per device or as a single compact JSON
 * object on stdout. Names, addresses and reasons pass through Escaped, so no control or direction
 * character reaches a terminal or a line-splitting script. Devices read from the client's health
 * file keep their JSON object as read; devices of a login round get one from HealthDeviceJson.
 * stdout is flushed after every report.
 */
#include "StatusReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <cstdio>

namespace VorlanClient {

using TranscoderDevicePlugin::HealthFileDevice;

namespace {

// A character a terminal or a line-reading script would obey: a tab or line break in a
// name, a direction override.
bool IsUnsafe(uint uCodePoint) {
  // Tab and line break lie below 0x20, DEL and the C1 controls in 0x7F to 0x9F, and the
  // bidirectional embedding, override and isolate marks in the two upper ranges.
  return uCodePoint < 0x20 || (uCodePoint >= 0x7F && uCodePoint <= 0x9F) ||
         (uCodePoint >= 0x202A && uCodePoint <= 0x202E) ||
         (uCodePoint >= 0x2066 && uCodePoint <= 0x2069);
}

QString Escaped(const QString& strText) {
  QString strOut;
  // Works on code points, not UTF-16 units, so a character outside the Basic Multilingual Plane is
  // kept whole.
  for (const uint uCodePoint : strText.toUcs4()) {
    if (IsUnsafe(uCodePoint)) {
      strOut += QStringLiteral("\\u%1").arg(uCodePoint, 4, 16, QLatin1Char('0'));
    } else {
      strOut += QString::fromUcs4(&uCodePoint, 1);
    }
  }
  return strOut;
}

QString TimeText(const QDateTime& dtTime) {
  // Invalid (unset) times print as "-"; valid times are converted to UTC, so every line uses one
  // zone.
  return dtTime.isValid() ? dtTime.toUTC().toString(Qt::ISODate) : QStringLiteral("-");
}

QJsonValue TimeJson(const QDateTime& dtTime) {
  // An invalid time becomes JSON null instead of a string.
  return dtTime.isValid() ? QJsonValue(dtTime.toUTC().toString(Qt::ISODate)) : QJsonValue();
}

}  // namespace

bool StatusReport::AllOnline() const {
  // The loop returns true for an empty list.
  for (const HealthFileDevice& device : vecDevices) {
    if (!device.IsOnline()) {
      return false;
    }
  }
  return true;
}

QString StatusLine(const HealthFileDevice& device) {
  // An IPv6 address in brackets, so that its port stays apart.
  const QString strAddress = device.strAddress.contains(QLatin1Char(':'))
                                 ? QLatin1Char('[') + device.strAddress + QLatin1Char(']')
                                 : device.strAddress;
  // Seven fields joined by tabs; the free text is escaped so that a tab in a name cannot shift the
  // columns. The state is printed as it is.
  return QStringList{Escaped(device.strName),
                     Escaped(strAddress) + QLatin1Char(':') + QString::number(device.iPort),
                     device.strState,
                     Escaped(device.strReason),
                     TimeText(device.dtSince),
                     QString::number(device.iFailures),
                     TimeText(device.dtNextTry)}
      .join(QLatin1Char('\t'));
}

QJsonObject HealthDeviceJson(const HealthFileDevice& device) {
  // lastRefusedWrite is always null here, and an unset time is null.
  return QJsonObject{{QStringLiteral("name"), device.strName},
                     {QStringLiteral("address"), device.strAddress},
                     {QStringLiteral("port"), device.iPort},
                     {QStringLiteral("serial"), device.strSerial},
                     {QStringLiteral("state"), device.strState},
                     {QStringLiteral("reason"), device.strReason},
                     {QStringLiteral("since"), TimeJson(device.dtSince)},
                     {QStringLiteral("failures"), device.iFailures},
                     {QStringLiteral("nextTry"), TimeJson(device.dtNextTry)},
                     {QStringLiteral("armed"), device.bArmed},
                     {QStringLiteral("maintenance"), device.bMaintenance},
                     {QStringLiteral("streamIds"), device.iStreamIds},
                     {QStringLiteral("lastRefusedWrite"), QJsonValue()},
                     {QStringLiteral("lastBackup"), TimeJson(device.dtLastBackup)}};
}

QJsonObject StatusJson(const StatusReport& report) {
  QJsonArray arrDevices;
  for (const HealthFileDevice& device : report.vecDevices) {
    // A non-empty objDevice is passed through exactly as read; otherwise the object is built from
    // the fields.
    arrDevices.append(device.objDevice.isEmpty() ? HealthDeviceJson(device) : device.objDevice);
  }
  const bool bClient = report.eSource == StatusReport::ESource::kClient;
  // pid and staleAfterSeconds are null for a login round; ageSeconds and stale are written for
  // both sources.
  return QJsonObject{{QStringLiteral("source"),
                      bClient ? QStringLiteral("client") : QStringLiteral("login-round")},
                     {QStringLiteral("pid"), bClient ? QJsonValue(report.iPid) : QJsonValue()},
                     {QStringLiteral("written"), TimeJson(report.dtWritten)},
                     {QStringLiteral("ageSeconds"), report.iAgeSeconds},
                     {QStringLiteral("stale"), report.bStale},
                     {QStringLiteral("staleAfterSeconds"),
                      bClient ? QJsonValue(report.iStaleAfterSeconds) : QJsonValue()},
                     {QStringLiteral("devices"), arrDevices}};
}

void PrintStatusReport(const StatusReport& report, bool bJson) {
  if (bJson) {
    // Compact JSON keeps the whole report on one line.
    std::fprintf(stdout, "%s\n",
                 QJsonDocument(StatusJson(report)).toJson(QJsonDocument::Compact).constData());
  } else {
    for (const HealthFileDevice& device : report.vecDevices) {
      std::fprintf(stdout, "%s\n", StatusLine(device).toLocal8Bit().constData());
    }
  }
  std::fflush(stdout);
}

}  // namespace VorlanClient
