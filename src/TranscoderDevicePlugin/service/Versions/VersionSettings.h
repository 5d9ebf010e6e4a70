#pragma once
// The settings of the versions, from versions.ini in the data directory:
//   [versions]
//   keep=30          versions kept per device (1 to 1000)
//   dailyAt=02:00    time of day (local) of the scheduled check of every online device;
//                    "off" for none
//   passphraseEnv=V  environment variable holding the passphrase that encrypts the camera
//                    credentials in the versions; none (or an empty one): they are left out
// A missing or unreadable value keeps its default.
// Thread rules: any thread.

#include <QString>
#include <QTime>
#include <string>

namespace TranscoderDevicePlugin {

struct VersionSettings {
  int iKeep = 30;
  QTime dailyAt{2, 0};  // invalid: no scheduled run
  QString strPassphraseEnv;
};

VersionSettings LoadVersionSettings(const QString& strDataDir);
// The passphrase of the versions (the variable's value), empty when none is set. The first
// read takes the variable out of the process's environment; the value is kept for the
// process's later reads. The caller cleanses its copy when done
// (Corelib::SecretMemory::Cleanse).
std::string VersionPassphrase(const VersionSettings& settings);

}  // namespace TranscoderDevicePlugin
