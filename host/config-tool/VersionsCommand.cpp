/*
 * Parses and runs the versions, accept, diff and restore-by-version commands against
 * ITranscoderConfigVersions. ParseCommand maps the command word, and ParseOptions then checks
 * which of --file, --version and --json go with it. Handles decides whether Run takes a parsed
 * line; restore belongs here only with a version above 0. Run hands diff to CDiffCommand;
 * otherwise it calls one interface method, prints the lines and failure it returns, and maps its
 * Result to the tool's exit code.
 */
#include "VersionsCommand.h"

#include <cstdio>

#include "ConfigToolExitCodes.h"
#include "DiffCommand.h"

namespace VorlanClient {

using TranscoderDevicePlugin::ITranscoderConfigVersions;

bool CVersionsCommand::ParseCommand(const QString& strCommand,
                                    ConfigToolOptions::ECommand& eCommand) {
  if (strCommand == QLatin1String("versions")) {
    eCommand = ConfigToolOptions::ECommand::kVersions;
  } else if (strCommand == QLatin1String("diff")) {
    eCommand = ConfigToolOptions::ECommand::kDiff;
  } else if (strCommand == QLatin1String("accept")) {
    eCommand = ConfigToolOptions::ECommand::kAccept;
  } else {
    return false;
  }
  return true;
}

bool CVersionsCommand::ParseOptions(const QCommandLineParser& parser,
                                    const QCommandLineOption& optFile,
                                    const QCommandLineOption& optVersion,
                                    const QCommandLineOption& optJson,
                                    ConfigToolOptions& struOptions, QString& strError) {
  using ECommand = ConfigToolOptions::ECommand;
  const ECommand eCommand = struOptions.eCommand;
  // eCommand must already be set by the caller; --json is checked against every command, status
  // included.
  if (parser.isSet(optJson) && eCommand != ECommand::kStatus && eCommand != ECommand::kDiff) {
    strError = tr("--json goes with status and diff only");
    return false;
  }
  if (parser.isSet(optVersion)) {
    bool bOk = false;
    // The value is stored before the command is checked, so iVersion may be set even when the
    // option is then refused.
    struOptions.iVersion = parser.value(optVersion).toInt(&bOk);
    if (eCommand != ECommand::kDiff && eCommand != ECommand::kRestore) {
      strError = tr("--version goes with diff and restore only");
      return false;
    }
    // Example: "--version 0" and "--version x" are refused; "--version 3" gives 3.
    if (!bOk || struOptions.iVersion < 1) {
      strError = tr("--version takes a version number (see versions)");
      return false;
    }
    if (parser.isSet(optFile)) {
      strError = tr("give --version or --file, not both");
      return false;
    }
  }
  if (parser.isSet(optFile) && (eCommand == ECommand::kVersions || eCommand == ECommand::kAccept)) {
    // The message names the first positional argument, or an empty string when there is none.
    strError = tr("--file does not go with %1").arg(parser.positionalArguments().value(0));
    return false;
  }
  return true;
}

bool CVersionsCommand::Handles(const ConfigToolOptions& struOptions) {
  using ECommand = ConfigToolOptions::ECommand;
  return struOptions.eCommand == ECommand::kVersions || struOptions.eCommand == ECommand::kDiff ||
         struOptions.eCommand == ECommand::kAccept ||
         (struOptions.eCommand == ECommand::kRestore && struOptions.iVersion > 0);
}

int CVersionsCommand::ExitCodeOf(ITranscoderConfigVersions::Result eResult) {
  switch (eResult) {
    case ITranscoderConfigVersions::kDone:
      return kExitDone;
    case ITranscoderConfigVersions::kNoDevice:
      return kExitNoDevice;
    case ITranscoderConfigVersions::kBadFile:
      return kExitBadFile;
    case ITranscoderConfigVersions::kDeviceFailed:
      return kExitDeviceFailed;
    case ITranscoderConfigVersions::kSomeRefused:
      return kExitSomeRefused;
    case ITranscoderConfigVersions::kDrift:
      return kExitDrift;
    case ITranscoderConfigVersions::kVersionNotKept:
      return kExitVersionNotKept;
    case ITranscoderConfigVersions::kReplaced:
      return kExitReplaced;
  }
  // Reached only for a value outside the enumerators, which counts as a device failure.
  return kExitDeviceFailed;
}

void CVersionsCommand::Print(const std::vector<std::string>& vecLines,
                             const std::string& strFailure) {
  for (const std::string& strLine : vecLines) {
    std::fprintf(stdout, "%s\n", strLine.c_str());
  }
  // stdout is flushed before the failure goes to stderr, so the lines come first when both streams
  // share one terminal.
  std::fflush(stdout);
  if (!strFailure.empty()) {
    std::fprintf(stderr, "vorlan-transcoder-config: %s\n", strFailure.c_str());
  }
}

int CVersionsCommand::Run(ITranscoderConfigVersions* pVersions,
                          const ConfigToolOptions& struOptions) {
  if (pVersions == nullptr) {
    // A plug-in without this interface ends as a start failure.
    Print({}, tr("the plug-in offers no versions").toStdString());
    return kExitStart;
  }
  if (struOptions.eCommand == ConfigToolOptions::ECommand::kDiff) {
    return CDiffCommand::Run(*pVersions, struOptions);
  }
  std::vector<std::string> vecLines;
  std::string strFailure;
  const std::string strDevice = struOptions.strDevice.toStdString();
  // Only an initial value; every branch below overwrites it.
  ITranscoderConfigVersions::Result eResult = ITranscoderConfigVersions::kDone;
  switch (struOptions.eCommand) {
    case ConfigToolOptions::ECommand::kVersions:
      eResult = pVersions->ListVersions(strDevice, vecLines, strFailure);
      break;
    case ConfigToolOptions::ECommand::kAccept:
      eResult = pVersions->AcceptDevice(strDevice, struOptions.bForce, struOptions.iLoginTimeoutMs,
                                        vecLines, strFailure);
      break;
    // On a line that Handles accepted, the only command left here is restore with a version, since
    // diff has already returned.
    default:
      eResult = pVersions->RestoreVersion(strDevice, struOptions.iVersion, struOptions.bDryRun,
                                          struOptions.iLoginTimeoutMs, vecLines, strFailure);
      break;
  }
  // The lines are printed whatever the result, with the failure text after them.
  Print(vecLines, strFailure);
  return ExitCodeOf(eResult);
}

}  // namespace VorlanClient
