#pragma once
// The grace and hold times of the alerts: 10 s and 30 s, unless the environment variables
// VORLAN_HEALTH_GRACE_S and VORLAN_HEALTH_HOLD_S give others (seconds, a fraction allowed,
// 0 to 86400; anything else keeps the default).
// Thread rules: any thread.

#include <QtGlobal>

#include "AlertPolicy.h"

namespace TranscoderDevicePlugin {

AlertTimes AlertTimesFromEnvironment();
// |pszText| as seconds, in milliseconds; false (|llMs| unchanged) for anything that is not
// a number from 0 to 86400.
bool ParseSeconds(const char* pszText, qint64& llMs);

}  // namespace TranscoderDevicePlugin
