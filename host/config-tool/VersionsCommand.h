#pragma once
// The commands of the configuration versions: "versions" (the versions kept of a transcoder),
// "accept" (what it holds becomes a new version), "restore --version N" (a version put back)
// and, in DiffCommand.h, "diff". They reach the plug-in through ITranscoderConfigVersions.
// GUI thread of the tool.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "ConfigToolOptions.h"
#include "TranscoderDevicePlugin/ITranscoderConfigVersions.h"

namespace VorlanClient {

class CVersionsCommand {
  Q_DECLARE_TR_FUNCTIONS(CVersionsCommand)

 public:
  // versions, diff or accept; false for another word.
  static bool ParseCommand(const QString& strCommand, ConfigToolOptions::ECommand& eCommand);
  // --version and --json, and what does not go with the command; false with the reason.
  static bool ParseOptions(const QCommandLineParser& parser, const QCommandLineOption& optFile,
                           const QCommandLineOption& optVersion, const QCommandLineOption& optJson,
                           ConfigToolOptions& struOptions, QString& strError);
  // Whether Run answers the command line (instead of the backup's commands).
  static bool Handles(const ConfigToolOptions& struOptions);
  // Prints the lines and gives the exit code (ConfigToolExitCode); null: the plug-in offers
  // no versions.
  static int Run(TranscoderDevicePlugin::ITranscoderConfigVersions* pVersions,
                 const ConfigToolOptions& struOptions);

  static int ExitCodeOf(TranscoderDevicePlugin::ITranscoderConfigVersions::Result eResult);
  // The lines on standard output, the failure (when any) on standard error.
  static void Print(const std::vector<std::string>& vecLines, const std::string& strFailure);
};

}  // namespace VorlanClient
