#include "HealthSettings.h"

#include <QByteArray>
#include <cmath>
#include <cstdlib>

namespace TranscoderDevicePlugin {

namespace {

constexpr double kMaxSeconds = 86400.0;

qint64 FromEnvironment(const char* pszName, qint64 llDefaultMs) {
  qint64 llMs = llDefaultMs;
  ParseSeconds(std::getenv(pszName), llMs);
  return llMs;
}

}  // namespace

bool ParseSeconds(const char* pszText, qint64& llMs) {
  if (pszText == nullptr || *pszText == '\0') {
    return false;
  }
  bool bOk = false;
  // Always with a decimal point, whatever the locale says.
  const double dSeconds = QByteArray(pszText).trimmed().toDouble(&bOk);
  if (!bOk || !std::isfinite(dSeconds) || dSeconds < 0.0 || dSeconds > kMaxSeconds) {
    return false;
  }
  llMs = static_cast<qint64>(std::llround(dSeconds * 1000.0));
  return true;
}

AlertTimes AlertTimesFromEnvironment() {
  const AlertTimes defaults;
  AlertTimes times;
  times.llGraceMs = FromEnvironment("VORLAN_HEALTH_GRACE_S", defaults.llGraceMs);
  times.llHoldMs = FromEnvironment("VORLAN_HEALTH_HOLD_S", defaults.llHoldMs);
  return times;
}

}  // namespace TranscoderDevicePlugin
