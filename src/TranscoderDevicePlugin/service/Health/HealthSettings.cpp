/*
 * Reads the alert times from the environment and the event-file rotation from health.ini.
 * ParseSeconds turns a text of seconds into milliseconds, and both readers keep a value's default
 * whenever its text does not parse or is out of range. Only the INI reader reports what it
 * rejected.
 */
#include "HealthSettings.h"

#include <QByteArray>
#include <QSettings>
#include <cmath>
#include <cstdlib>

namespace TranscoderDevicePlugin {

namespace {

// The upper bound of a time in seconds; ParseSeconds rejects anything above it.
constexpr double kMaxSeconds = 86400.0;

qint64 FromEnvironment(const char* pszName, qint64 llDefaultMs) {
  qint64 llMs = llDefaultMs;
  // An unset variable makes getenv return null, which ParseSeconds rejects, so the default stays.
  ParseSeconds(std::getenv(pszName), llMs);
  return llMs;
}

// The whole number of |szKey| from |llMin| to |llMax| into |llValue|; anything else leaves it.
void ReadWhole(const QSettings& settings, const char* szKey, qint64 llMin, qint64 llMax,
               qint64& llValue, QStringList& listProblems) {
  const QVariant value = settings.value(QLatin1String(szKey));
  // A missing key keeps the default without being reported as a problem.
  if (!value.isValid()) {
    return;
  }
  bool bOk = false;
  // Whitespace is trimmed; a fraction such as "4096.5" fails toLongLong and is reported.
  const qint64 llRead = value.toString().trimmed().toLongLong(&bOk);
  if (!bOk || llRead < llMin || llRead > llMax) {
    // The message names the value that stays in use, which is still the default at this point.
    listProblems << QStringLiteral("%1=%2 is not a whole number from %3 to %4; %5 is used")
                        .arg(QLatin1String(szKey), value.toString())
                        .arg(llMin)
                        .arg(llMax)
                        .arg(llValue);
    return;
  }
  llValue = llRead;
}

}  // namespace

bool ParseSeconds(const char* pszText, qint64& llMs) {
  if (pszText == nullptr || *pszText == '\0') {
    return false;
  }
  bool bOk = false;
  // Always with a decimal point, whatever the locale says.
  const double dSeconds = QByteArray(pszText).trimmed().toDouble(&bOk);
  // Rejects NaN and infinities explicitly, as well as negative values and values above 86400.
  if (!bOk || !std::isfinite(dSeconds) || dSeconds < 0.0 || dSeconds > kMaxSeconds) {
    return false;
  }
  // Rounds to the nearest millisecond: "1.5" gives 1500 and "0.0004" gives 0.
  llMs = static_cast<qint64>(std::llround(dSeconds * 1000.0));
  return true;
}

EventFileSettings ReadEventFileSettings(const QString& strIniPath, QStringList& listProblems) {
  const QSettings settings(strIniPath, QSettings::IniFormat);
  EventFileSettings events;
  ReadWhole(settings, "events/rotateAtBytes", 4096, 1024LL * 1024 * 1024, events.llRotateAtBytes,
            listProblems);
  // Read through a qint64 because ReadWhole takes one; the range 1 to 99 fits an int.
  qint64 llKeep = events.nKeep;
  ReadWhole(settings, "events/keep", 1, 99, llKeep, listProblems);
  events.nKeep = static_cast<int>(llKeep);
  return events;
}

AlertTimes AlertTimesFromEnvironment() {
  // A default-built AlertTimes supplies the fallback for each variable separately, so one bad
  // variable does not affect the other.
  const AlertTimes defaults;
  AlertTimes times;
  times.llGraceMs = FromEnvironment("VORLAN_HEALTH_GRACE_S", defaults.llGraceMs);
  times.llHoldMs = FromEnvironment("VORLAN_HEALTH_HOLD_S", defaults.llHoldMs);
  return times;
}

}  // namespace TranscoderDevicePlugin
