/*
 * Parses and runs the profile command. ParseOptions is reached when the first argument is
 * "profile"; it checks which options go with the action and fills the profile fields of
 * ConfigToolOptions. Run then calls the matching ITranscoderProfiles method with those fields. The
 * plug-in returns output lines, an error text and, for apply, a snapshot ID. Run prints the lines
 * to standard output and the error to standard error, and maps the result to an exit code of
 * ConfigToolExitCodes.h.
 */
#include "ProfileCommand.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <cstdio>
#include <string>
#include <vector>

#include "ClientOptions.h"
#include "ConfigToolExitCodes.h"
#include "TranscoderDevicePlugin/ITranscoderProfiles.h"

namespace VorlanClient {
namespace {

using TranscoderDevicePlugin::ITranscoderProfiles;

// Default login wait for the transcoders an action reaches, all logging in at once;
// --login-timeout-ms replaces it.
constexpr int kLoginTimeoutMs = 15000;

// kNoMatch becomes the usage code 1, as the help text gives for a --streams pattern that matches
// nothing; a value outside the enum falls past the switch to kExitDeviceFailed.
int ExitCodeOf(ITranscoderProfiles::Result eResult) {
  switch (eResult) {
    case ITranscoderProfiles::kDone:
      return kExitDone;
    case ITranscoderProfiles::kNoDevice:
      return kExitNoDevice;
    case ITranscoderProfiles::kBadFile:
      return kExitBadFile;
    case ITranscoderProfiles::kDeviceFailed:
      return kExitDeviceFailed;
    case ITranscoderProfiles::kSomeRefused:
      return kExitSomeRefused;
    case ITranscoderProfiles::kVersionNotKept:
      return VorlanClient::kExitVersionNotKept;
    case ITranscoderProfiles::kNoMatch:
      return kExitUsage;
  }
  return kExitDeviceFailed;
}

}  // namespace

bool CProfileCommand::ParseOptions(const QStringList& lstArguments, ConfigToolOptions& struOptions,
                                   QString& strError) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      tr("Transcoding profiles (profiles/NAME.json in the data directory) applied to the stream "
         "IDs of many stored transcoders.\n"
         "list: one profile name per line. show: one line per field: member, value (keep when "
         "the profile leaves it), its text, clamp when it may take the nearest value the device "
         "offers; the source's protocol and main/sub stream as source.protocol and "
         "source.streamType.\n"
         "apply: first a snapshot of every transcoder it writes to (backups/ in the data "
         "directory), then the writes; one line per stream ID: outcome (set, clamped, "
         "unsupported, unchanged, offline, unread, refused, unknown, not-written), transcoder, "
         "stream ID, notes (tab-separated), and last \"snapshot\" and its ID. --dry-run: the "
         "preview only.\n"
         "undo: restores the stream IDs an apply wrote, from its snapshot (default: the last "
         "apply); one line per stream ID: outcome (restored, unchanged, created, skipped, "
         "refused, incomplete, unknown, not-restored), transcoder, stream ID, reason.\n"
         "Exit codes: 0 done, 1 bad command line, 2 the plug-in or its data could not start, 3 "
         "no such transcoder, 4 no such profile or snapshot, or one that cannot be read, 5 some "
         "transcoder or stream ID could not be reached or read, 6 some stream IDs were "
         "unsupported or refused (the others were done), 7 another program uses the data "
         "directory, 11 written, but no version of what was written could be kept (the client's "
         "next check keeps it instead of reporting drift); --streams that is no valid pattern "
         "or matches no stream ID of the transcoders reached: 1."));
  parser.addHelpOption();
  // The parser gets the whole argument list, so the first positional is the word "profile" itself
  // and the action is the second.
  parser.addPositionalArgument(QStringLiteral("profile"), tr("profile"));
  parser.addPositionalArgument(QStringLiteral("action"), tr("list, show, apply or undo"));
  const QCommandLineOption optDataDir(
      QStringLiteral("data-dir"), tr("The plug-in's data directory (its database)."), tr("dir"));
  const QCommandLineOption optProfile(QStringLiteral("profile"), tr("show, apply: the profile."),
                                      tr("name"));
  const QCommandLineOption optDevices(
      QStringLiteral("devices"), tr("apply: the stored transcoders, by name, comma-separated."),
      tr("names"));
  const QCommandLineOption optAll(QStringLiteral("all"), tr("apply: every stored transcoder."));
  const QCommandLineOption optStreams(
      QStringLiteral("streams"),
      tr("apply: only the stream IDs that match this pattern (wildcards * and ?)."), tr("glob"));
  const QCommandLineOption optSnapshot(QStringLiteral("snapshot"),
                                       tr("undo: the snapshot's ID (default: the last apply)."),
                                       tr("id"));
  const QCommandLineOption optDryRun(QStringLiteral("dry-run"),
                                     tr("apply, undo: only show what would be written."));
  const QCommandLineOption optJson(QStringLiteral("json"),
                                   tr("show, apply, undo: one JSON object on standard output."));
  const QCommandLineOption optPluginDir(
      QStringLiteral("plugin-dir"),
      tr("Folder with the plug-in (default: %1).").arg(CClientOptionsParser::DefaultPluginDir()),
      tr("dir"));
  const QCommandLineOption optTimeout(
      QStringLiteral("login-timeout-ms"),
      tr("How long to wait for the logins, of every transcoder at once (default %1).")
          .arg(kLoginTimeoutMs),
      tr("ms"));
  parser.addOptions({optDataDir, optProfile, optDevices, optAll, optStreams, optSnapshot, optDryRun,
                     optJson, optPluginDir, optTimeout});
  if (!parser.parse(lstArguments)) {
    strError = parser.errorText();
    return false;
  }
  if (parser.isSet(QStringLiteral("help"))) {
    parser.showHelp(0);
  }
  const QStringList lstPositional = parser.positionalArguments();
  // Exactly two positionals are needed: "profile apply" gives "apply", while "profile" alone or
  // "profile apply x" gives an empty action, which is refused below.
  const QString strAction = lstPositional.size() == 2 ? lstPositional[1] : QString();
  const QStringList lstActions = {QStringLiteral("list"), QStringLiteral("show"),
                                  QStringLiteral("apply"), QStringLiteral("undo")};
  if (!lstActions.contains(strAction)) {
    strError = tr("give one action: profile list, show, apply or undo");
    return false;
  }
  // Each option goes with the actions that take it; anything else is a mistake.
  const std::vector<std::pair<const QCommandLineOption*, QStringList>> vecTakenBy = {
      {&optProfile, {"show", "apply"}},
      {&optDevices, {"apply"}},
      {&optAll, {"apply"}},
      {&optStreams, {"apply"}},
      {&optSnapshot, {"undo"}},
      {&optDryRun, {"apply", "undo"}},
      {&optJson, {"show", "apply", "undo"}}};
  // For example, --snapshot with apply, or --json with list, is refused here with a message naming
  // both the option and the action.
  for (const auto& [pOption, lstTaking] : vecTakenBy) {
    if (parser.isSet(*pOption) && !lstTaking.contains(strAction)) {
      strError = tr("--%1 does not go with profile %2").arg(pOption->names().first(), strAction);
      return false;
    }
  }
  // --data-dir is needed by every action, list included.
  if (parser.value(optDataDir).isEmpty()) {
    strError = tr("--%1 is required").arg(optDataDir.names().first());
    return false;
  }
  if ((strAction == QLatin1String("show") || strAction == QLatin1String("apply")) &&
      parser.value(optProfile).isEmpty()) {
    strError = tr("--%1 is required").arg(optProfile.names().first());
    return false;
  }
  // Exactly one of the two is required. With --all and no --devices the sides are true and false
  // and pass; neither gives false == false, and both give true == true, and each of those is
  // refused.
  if (strAction == QLatin1String("apply") &&
      parser.isSet(optAll) == !parser.value(optDevices).isEmpty()) {
    strError = tr("apply takes either --devices or --all");
    return false;
  }
  struOptions.eCommand = ConfigToolOptions::ECommand::kProfile;
  struOptions.strProfileAction = strAction;
  struOptions.strDataDir = parser.value(optDataDir);
  struOptions.strProfile = parser.value(optProfile);
  // Empty pieces are dropped: "a,,b," gives a and b. For any action other than apply the value is
  // empty, and so is the list.
  struOptions.lstDevices = parser.value(optDevices).split(QLatin1Char(','), Qt::SkipEmptyParts);
  struOptions.bAllDevices = parser.isSet(optAll);
  struOptions.strStreams = parser.value(optStreams);
  // A --streams given as an empty string is refused like an invalid pattern; the pattern is only
  // checked here and is passed on as text.
  if (parser.isSet(optStreams) &&
      (struOptions.strStreams.isEmpty() ||
       !QRegularExpression(QRegularExpression::wildcardToRegularExpression(struOptions.strStreams))
            .isValid())) {
    strError = tr("--streams \"%1\" is no valid pattern (wildcards * and ?, [set])")
                   .arg(struOptions.strStreams);
    return false;
  }
  struOptions.strSnapshot = parser.value(optSnapshot);
  struOptions.bDryRun = parser.isSet(optDryRun);
  struOptions.bJson = parser.isSet(optJson);
  struOptions.strPluginDir = parser.isSet(optPluginDir) ? parser.value(optPluginDir)
                                                        : CClientOptionsParser::DefaultPluginDir();
  // Unlike the other commands, the default does not depend on the action.
  struOptions.iLoginTimeoutMs = kLoginTimeoutMs;
  if (parser.isSet(optTimeout)) {
    bool bOk = false;
    struOptions.iLoginTimeoutMs = parser.value(optTimeout).toInt(&bOk);
    if (!bOk || struOptions.iLoginTimeoutMs < 0) {
      strError = tr("--login-timeout-ms takes a whole number of milliseconds");
      return false;
    }
  }
  return true;
}

int CProfileCommand::Run(const ConfigToolOptions& struOptions,
                         TranscoderDevicePlugin::ITranscoderProfiles* pProfiles) {
  // A plug-in without the profiles interface ends with kExitStart before anything is printed to
  // standard output.
  if (pProfiles == nullptr) {
    std::fprintf(stderr, "vorlan-transcoder-config: %s\n",
                 tr("the plug-in offers no profiles").toLocal8Bit().constData());
    return kExitStart;
  }
  std::vector<std::string> vecLines;
  std::string strError;
  std::string strSnapshot;
  ITranscoderProfiles::Result eResult = ITranscoderProfiles::kDone;
  const QString& strAction = struOptions.strProfileAction;
  if (strAction == QLatin1String("list")) {
    eResult = pProfiles->ListProfiles(vecLines, strError);
  } else if (strAction == QLatin1String("show")) {
    eResult = pProfiles->ShowProfile(struOptions.strProfile.toStdString(), struOptions.bJson,
                                     vecLines, strError);
  } else if (strAction == QLatin1String("apply")) {
    // Both the device names and the --all flag are passed; ParseOptions has already made sure
    // exactly one of them is set.
    ITranscoderProfiles::ApplyRequest request;
    request.strProfile = struOptions.strProfile.toStdString();
    for (const QString& strDevice : struOptions.lstDevices) {
      request.vecDevices.push_back(strDevice.toStdString());
    }
    request.bAllDevices = struOptions.bAllDevices;
    request.strStreamGlob = struOptions.strStreams.toStdString();
    request.bDryRun = struOptions.bDryRun;
    request.bJson = struOptions.bJson;
    request.iLoginTimeoutMs = struOptions.iLoginTimeoutMs;
    eResult = pProfiles->ApplyProfile(request, vecLines, strSnapshot, strError);
    // The snapshot ID becomes a last "snapshot<TAB>id" line only in plain text and only when the
    // plug-in returned one; with --json the lines are printed as they came.
    if (!struOptions.bJson && !strSnapshot.empty()) {
      vecLines.push_back("snapshot\t" + strSnapshot);
    }
  } else {
    eResult =
        pProfiles->UndoApply(struOptions.strSnapshot.toStdString(), struOptions.bDryRun,
                             struOptions.bJson, struOptions.iLoginTimeoutMs, vecLines, strError);
  }
  for (const std::string& strLine : vecLines) {
    std::fprintf(stdout, "%s\n", strLine.c_str());
  }
  // Standard output is flushed before the error goes to standard error, so the lines come first
  // when both streams share a terminal.
  std::fflush(stdout);
  // An error text is printed whatever the result, and the exit code comes from the result alone,
  // not from whether an error text was set.
  if (!strError.empty()) {
    std::fprintf(stderr, "vorlan-transcoder-config: %s\n", strError.c_str());
  }
  return ExitCodeOf(eResult);
}

}  // namespace VorlanClient
