#pragma once
// The grace and hold times of the alerts: 10 s and 30 s, unless the environment variables
// VORLAN_HEALTH_GRACE_S and VORLAN_HEALTH_HOLD_S give others (seconds, a fraction allowed,
// 0 to 86400; anything else keeps the default). The rotation of events.jsonl, from the
// section [events] of health.ini in the data directory.
// Thread rules: any thread.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "AlertPolicy.h"

namespace TranscoderDevicePlugin {

struct EventFileSettings {
  static constexpr qint64 kDefaultRotateAtBytes = 10 * 1024 * 1024;
  static constexpr int kDefaultKeep = 5;

  // events.jsonl is renamed events.jsonl.1 before a write would take it past this size...
  qint64 llRotateAtBytes = kDefaultRotateAtBytes;
  // ...and the older ones move up to events.jsonl.<nKeep>; the one beyond is deleted.
  int nKeep = kDefaultKeep;
};

// events/rotateAtBytes (4096 to 1073741824) and events/keep (1 to 99) of the settings file
// |strIniPath|; a key that is missing keeps its default, one that is not a whole number in
// its range does too and is named, with its value, in |listProblems|.
EventFileSettings ReadEventFileSettings(const QString& strIniPath, QStringList& listProblems);

AlertTimes AlertTimesFromEnvironment();
// |pszText| as seconds, in milliseconds; false (|llMs| unchanged) for anything that is not
// a number from 0 to 86400.
bool ParseSeconds(const char* pszText, qint64& llMs);

}  // namespace TranscoderDevicePlugin
