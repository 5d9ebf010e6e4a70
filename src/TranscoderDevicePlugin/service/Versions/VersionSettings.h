#pragma once
// The settings of the versions, from versions.ini in the data directory:
//   [versions]
//   keep=30          versions kept per device (1 to 1000)
//   dailyAt=02:00    time of day (local) of the scheduled check of every online device;
//                    "off" for none
// A missing or unreadable value keeps its default.
// Thread rules: any thread.

#include <QString>
#include <QTime>

namespace TranscoderDevicePlugin {

struct VersionSettings {
  int iKeep = 30;
  QTime dailyAt{2, 0};  // invalid: no scheduled run
};

VersionSettings LoadVersionSettings(const QString& strDataDir);

}  // namespace TranscoderDevicePlugin
