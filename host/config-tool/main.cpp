// vorlan-transcoder-config: backup and restore of a transcoder's stream configuration from
// the command line. Loads the transcoder device plug-in as the client does, hands it the
// host services and the client's cameras, starts it on the given data directory and asks
// it, through its ITranscoderConfigBackup interface, for the backup or the restore.
// Results go to stdout (one line per stream ID), everything else to stderr.
// "status", the state of every stored transcoder, is StatusCommand.h; the versions and the
// drift (versions, diff, accept, restore --version) are VersionsCommand.h and DiffCommand.h;
// "profile", transcoding profiles across transcoders, ProfileCommand.h.

#include <Corelib/SecretMemory.h>
#include <PanelModel/GroupManager.h>
#include <PanelModel/HostInterface5.h>
#include <PanelModel/PublicClientController.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "ConfigToolExitCodes.h"
#include "ConfigToolOptions.h"
#include "ConsoleOut.h"
#include "HostData.h"
#include "PluginHost.h"
#include "ProfileCommand.h"
#include "StatusCommand.h"
#include "TranscoderDevicePlugin/ITranscoderConfigBackup.h"
#include "TranscoderDevicePlugin/ITranscoderProfiles.h"
#include "VersionsCommand.h"

namespace {

using TranscoderDevicePlugin::ITranscoderConfigBackup;
using VorlanClient::kExitBadFile;
using VorlanClient::kExitDataDirInUse;
using VorlanClient::kExitDeviceFailed;
using VorlanClient::kExitDone;
using VorlanClient::kExitNoDevice;
using VorlanClient::kExitSomeRefused;
using VorlanClient::kExitStart;
using VorlanClient::kExitUsage;

int ExitCodeOf(ITranscoderConfigBackup::Result eResult) {
  switch (eResult) {
    case ITranscoderConfigBackup::kDone:
      return kExitDone;
    case ITranscoderConfigBackup::kNoDevice:
      return kExitNoDevice;
    case ITranscoderConfigBackup::kBadFile:
      return kExitBadFile;
    case ITranscoderConfigBackup::kDeviceFailed:
      return kExitDeviceFailed;
    case ITranscoderConfigBackup::kSomeRefused:
      return kExitSomeRefused;
    case ITranscoderConfigBackup::kVersionNotKept:
      return VorlanClient::kExitVersionNotKept;
  }
  return kExitDeviceFailed;
}

void PrintError(const QString& strText) {
  std::fprintf(stderr, "vorlan-transcoder-config: %s\n", strText.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[]) {
  // The process holds device and camera passwords (and a backup passphrase): no core dump
  // or other process of this user may read them out of its memory.
  Corelib::SecretMemory::KeepSecretsOutOfDumps();
  // No window is shown; the host's models still want a GUI application.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vorlan-transcoder-config"));
  VorlanClient::PrintLinesToStandardError();

  VorlanClient::ConfigToolOptions struOptions;
  QString strError;
  if (!VorlanClient::CConfigToolOptionsParser::Parse(QApplication::arguments(), struOptions,
                                                     strError)) {
    PrintError(strError);
    return kExitUsage;
  }
  // The plug-in keeps its database in the data directory; one that holds none is a typo,
  // not a place to start an empty database.
  const QDir dirData(struOptions.strDataDir);
  if (!dirData.exists() ||
      !QFileInfo::exists(dirData.filePath(QStringLiteral("TranscoderDevice")))) {
    PrintError(QApplication::translate("main", "%1 holds no transcoder database")
                   .arg(struOptions.strDataDir));
    return kExitStart;
  }
  qputenv("VORLAN_HOME", QFile::encodeName(dirData.absolutePath()));
  if (struOptions.eCommand == VorlanClient::ConfigToolOptions::ECommand::kStatus) {
    return VorlanClient::CStatusCommand::Run(struOptions);
  }

  PanelModel::CGroupManager groupManager;
  PanelModel::CHostInterface5 hostInterface5;
  VorlanClient::CHostData hostData(groupManager);
  if (!struOptions.strHostData.isEmpty() && !hostData.Load(struOptions.strHostData, strError)) {
    PrintError(strError);
    return kExitStart;
  }
  VorlanClient::CPluginHost pluginHost;
  if (!pluginHost.Start(struOptions.strPluginDir, &hostInterface5, &groupManager)) {
    return pluginHost.IsDataDirInUse() ? kExitDataDirInUse : kExitStart;
  }
  auto* pBackup = pluginHost.GetInterface<ITranscoderConfigBackup>();
  if (pBackup == nullptr) {
    PrintError(QApplication::translate("main", "the plug-in offers no backup"));
    return kExitStart;
  }
  PanelModel::CPublicClientController::Instance()->SetTranscoderDeviceManager(
      pluginHost.GetDeviceManager());
  if (struOptions.eCommand == VorlanClient::ConfigToolOptions::ECommand::kProfile) {
    const int iExit = VorlanClient::CProfileCommand::Run(
        struOptions, pluginHost.GetInterface<TranscoderDevicePlugin::ITranscoderProfiles>());
    PanelModel::CPublicClientController::Instance()->SetTranscoderDeviceManager(nullptr);
    pluginHost.Uninit();
    return iExit;
  }
  if (VorlanClient::CVersionsCommand::Handles(struOptions)) {
    const int iExit = VorlanClient::CVersionsCommand::Run(
        pluginHost.GetInterface<TranscoderDevicePlugin::ITranscoderConfigVersions>(), struOptions);
    PanelModel::CPublicClientController::Instance()->SetTranscoderDeviceManager(nullptr);
    pluginHost.Uninit();
    return iExit;
  }

  std::vector<std::string> vecLines;
  std::string strFailure;
  const std::string strDevice = struOptions.strDevice.toStdString();
  const std::string strFile = QFile::encodeName(struOptions.strFile).toStdString();
  const ITranscoderConfigBackup::Result eResult =
      struOptions.eCommand == VorlanClient::ConfigToolOptions::ECommand::kRestore
          ? pBackup->RestoreDevice(strDevice, strFile, struOptions.strPassphrase,
                                   struOptions.bDryRun, struOptions.iLoginTimeoutMs, vecLines,
                                   strFailure)
          : pBackup->BackupDevice(strDevice, strFile, struOptions.strPassphrase,
                                  struOptions.iLoginTimeoutMs, vecLines, strFailure);
  for (const std::string& strLine : vecLines) {
    std::fprintf(stdout, "%s\n", strLine.c_str());
  }
  std::fflush(stdout);
  if (!strFailure.empty()) {
    PrintError(QString::fromStdString(strFailure));
  }
  PanelModel::CPublicClientController::Instance()->SetTranscoderDeviceManager(nullptr);
  pluginHost.Uninit();
  return ExitCodeOf(eResult);
}
