#pragma once
// The command line of vorlan-transcoder-config.

#include <Corelib/SecretMemory.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <string>

namespace VorlanClient {

struct ConfigToolOptions {
  ConfigToolOptions() = default;
  ConfigToolOptions(const ConfigToolOptions&) = delete;
  ConfigToolOptions& operator=(const ConfigToolOptions&) = delete;
  ~ConfigToolOptions() { Corelib::SecretMemory::Cleanse(strPassphrase); }

  enum class ECommand { kBackup, kRestore, kStatus, kVersions, kDiff, kAccept, kProfile };

  ECommand eCommand = ECommand::kBackup;
  QString strDataDir;  // the plug-in's data directory (its database)
  QString strDevice;   // the stored transcoder's name
  QString strFile;     // the backup file
  int iVersion = 0;    // diff, restore: the version (0: diff the last one; restore the file)
  std::string
      strPassphrase;  // from --passphrase-env; empty: credentials left out / taken from cameras
  bool bDryRun = false;
  bool bForce = false;  // accept: also a replaced transcoder
  QString strHostData;  // the client's cameras (credentials a backup left out)
  QString strPluginDir;
  int iLoginTimeoutMs = 15000;  // status: for every device, all at once
  bool bJson = false;           // status, diff, profile: one JSON object instead of lines
  // profile (ProfileCommand.h): list, show, apply or undo, and their options.
  QString strProfileAction;
  QString strProfile;
  QStringList lstDevices;
  bool bAllDevices = false;
  QString strStreams;
  QString strSnapshot;
};

class CConfigToolOptionsParser {
  Q_DECLARE_TR_FUNCTIONS(CConfigToolOptionsParser)

 public:
  // False with the reason in |strError|; --help exits from inside (--version is the
  // configuration version of diff and restore).
  static bool Parse(const QStringList& lstArguments, ConfigToolOptions& struOptions,
                    QString& strError);
};

}  // namespace VorlanClient
