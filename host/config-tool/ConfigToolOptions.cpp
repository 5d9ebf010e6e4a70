/*
 * Turns the tool's command line into ConfigToolOptions: the profile command is handed whole to its
 * own parser, and everything else goes through one QCommandLineParser here. Once the command is
 * named, CVersionsCommand::ParseOptions reads the file, version and JSON options, and the checks
 * that follow depend on its iVersion: which options are required, which are refused for the
 * command, then the passphrase from the environment and the login timeout. Each refusal returns
 * false with a translated message in strError and leaves struOptions partly filled.
 */
#include "ConfigToolOptions.h"

#include <Corelib/SecretMemory.h>

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <vector>

#include "ClientOptions.h"
#include "ProfileCommand.h"
#include "VersionsCommand.h"

namespace VorlanClient {

namespace {
// Default login waits: one for a single device, and a shorter one for status, where every
// transcoder logs in at the same time.
constexpr int kBackupLoginTimeoutMs = 15000;
constexpr int kStatusLoginTimeoutMs = 5000;
}  // namespace

bool CConfigToolOptionsParser::Parse(const QStringList& lstArguments,
                                     ConfigToolOptions& struOptions, QString& strError) {
  // Index 0 is the program name, so only "profile" as the very first argument selects the profile
  // parser with its own options and help; "--data-dir x profile" does not.
  if (lstArguments.size() > 1 && lstArguments[1] == QLatin1String("profile")) {
    return CProfileCommand::ParseOptions(lstArguments, struOptions, strError);
  }
  QCommandLineParser parser;
  parser.setApplicationDescription(
      tr("Backs up the stream configuration of a stored transcoder to a file, or restores it "
         "onto a transcoder (the same or another); or tells the state of every stored "
         "transcoder (status); or lists the versions of a transcoder's configuration kept "
         "in the data directory (versions), compares the transcoder with a version or a backup "
         "file (diff), keeps what it holds as a new version (accept), or puts a version back "
         "(restore --version); or applies a transcoding profile across transcoders (profile "
         "list|show|apply|undo, see profile --help).\n"
         "diff: one line per difference: added or removed and the stream ID, or changed, the "
         "stream ID, the field, the version's value and the transcoder's (tab-separated; with "
         "--json one JSON object).\n"
         "backup and restore: one line per stream ID on standard output: outcome, stream ID, "
         "name (tab-separated).\n"
         "status: one line per transcoder: name, address:port, state, reason, since, failed "
         "tries, next try (tab-separated; with --json one JSON object), from the running "
         "client's health.json, or, when no client runs, from a login round of its own.\n"
         "Exit codes: 0 done (status: every transcoder online), 1 bad command line, 2 the "
         "plug-in or its data could not start, 3 no such transcoder or no login, 4 bad backup "
         "file or wrong passphrase (nothing written); status: the running client's health.json "
         "cannot be read or is stale (older than the age it gives, 45 s when it gives none), 5 the "
         "device call "
         "failed (or its answer was lost and what it holds is not known), 6 some stream IDs "
         "were refused, taken in part or skipped (the others were restored), 7 another program "
         "(the client, or this tool) uses the data directory: one program uses a data "
         "directory at a time (status: a program that writes no health.json), 8 status: some "
         "transcoder is not online, 9 diff: the transcoder differs from the version or the "
         "file, 11 written, but no version of what was written could be kept (the client's "
         "next check keeps it instead of reporting drift), 12 diff, accept, restore --version: "
         "another device answers at the transcoder's address (replaced; accept --force takes "
         "it over)."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("command"),
                               tr("backup, restore, status, versions, diff, accept or profile"));
  const QCommandLineOption optDataDir(
      QStringLiteral("data-dir"), tr("The plug-in's data directory (its database)."), tr("dir"));
  const QCommandLineOption optDevice(QStringLiteral("device"), tr("Name of the stored transcoder."),
                                     tr("name"));
  const QCommandLineOption optFile(QStringLiteral("file"), tr("The backup file."), tr("file"));
  const QCommandLineOption optPassphrase(
      QStringLiteral("passphrase-env"),
      tr("Environment variable holding the passphrase that encrypts (backup) or opens (restore) "
         "the camera credentials. Without it a backup leaves them out and a restore takes them "
         "from the client's cameras."),
      tr("var"));
  const QCommandLineOption optDryRun(QStringLiteral("dry-run"),
                                     tr("Restore: only show what would be created or changed."));
  const QCommandLineOption optHostData(
      QStringLiteral("host-data"), tr("The client's data file (cameras, stream media servers)."),
      tr("file"));
  const QCommandLineOption optPluginDir(
      QStringLiteral("plugin-dir"),
      tr("Folder with the plug-in (default: %1).").arg(CClientOptionsParser::DefaultPluginDir()),
      tr("dir"));
  const QCommandLineOption optTimeout(
      QStringLiteral("login-timeout-ms"),
      tr("How long to wait for the login (default %1; status: %2, for every transcoder at once).")
          .arg(kBackupLoginTimeoutMs)
          .arg(kStatusLoginTimeoutMs),
      tr("ms"));
  const QCommandLineOption optJson(QStringLiteral("json"),
                                   tr("status, diff: one JSON object on standard output."));
  const QCommandLineOption optVersion(
      QStringLiteral("version"),
      tr("diff, restore: the version of the transcoder's configuration (see versions)."),
      tr("number"));
  const QCommandLineOption optForce(
      QStringLiteral("force"),
      tr("accept: also when another device answers at the transcoder's address (replaced): "
         "that device becomes the transcoder, and what it holds its first version."));
  // Options not listed here are rejected by parse() as unknown, so a new option must be added to
  // this list as well.
  parser.addOptions({optDataDir, optDevice, optFile, optPassphrase, optDryRun, optHostData,
                     optPluginDir, optTimeout, optJson, optVersion, optForce});
  // parse() rather than process(): an unknown option or a missing value comes back as text for the
  // caller instead of ending the program.
  if (!parser.parse(lstArguments)) {
    strError = parser.errorText();
    return false;
  }
  if (parser.isSet(QStringLiteral("help"))) {
    // showHelp ends the process with exit code 0, so nothing below runs for --help.
    parser.showHelp(0);
  }
  const QStringList lstPositional = parser.positionalArguments();
  // Zero or several positional arguments give an empty command. Backup, restore and status are
  // recognised here; any other word is left to CVersionsCommand::ParseCommand, and its refusal
  // gives the error.
  const QString strCommand = lstPositional.size() == 1 ? lstPositional[0] : QString();
  if (strCommand == QLatin1String("backup")) {
    struOptions.eCommand = ConfigToolOptions::ECommand::kBackup;
  } else if (strCommand == QLatin1String("restore")) {
    struOptions.eCommand = ConfigToolOptions::ECommand::kRestore;
  } else if (strCommand == QLatin1String("status")) {
    struOptions.eCommand = ConfigToolOptions::ECommand::kStatus;
  } else if (!CVersionsCommand::ParseCommand(strCommand, struOptions.eCommand)) {
    strError = tr("give one command: backup, restore, status, versions, diff, accept or profile");
    return false;
  }
  // Runs for every command, so the values it stores, iVersion among them, are set before bFile
  // below reads it.
  if (!CVersionsCommand::ParseOptions(parser, optFile, optVersion, optJson, struOptions,
                                      strError)) {
    return false;
  }
  const bool bStatus = struOptions.eCommand == ConfigToolOptions::ECommand::kStatus;
  if (bStatus) {
    // What only a backup or a restore takes is a mistake here, not something to ignore.
    for (const QCommandLineOption* pOption :
         {&optDevice, &optFile, &optPassphrase, &optDryRun, &optHostData}) {
      if (parser.isSet(*pOption)) {
        strError = tr("--%1 does not go with status").arg(pOption->names().first());
        return false;
      }
    }
  }
  // Only a backup and a restore of a file take one.
  const bool bFile = (struOptions.eCommand == ConfigToolOptions::ECommand::kBackup ||
                      struOptions.eCommand == ConfigToolOptions::ECommand::kRestore) &&
                     struOptions.iVersion == 0;
  // Status needs only the data directory. A backup, or a restore with iVersion 0, also needs the
  // device and the file. Every other command needs the data directory and the device, so a restore
  // with a nonzero iVersion needs no --file.
  const std::vector<const QCommandLineOption*> vecRequired =
      bStatus ? std::vector<const QCommandLineOption*>{&optDataDir}
      : bFile ? std::vector<const QCommandLineOption*>{&optDataDir, &optDevice, &optFile}
              : std::vector<const QCommandLineOption*>{&optDataDir, &optDevice};
  for (const QCommandLineOption* pOption : vecRequired) {
    // value() is empty both for an absent option and for one given as an empty string, so
    // "--device=" counts as missing.
    if (parser.value(*pOption).isEmpty()) {
      strError = tr("--%1 is required").arg(pOption->names().first());
      return false;
    }
  }
  struOptions.strDataDir = parser.value(optDataDir);
  struOptions.strDevice = parser.value(optDevice);
  struOptions.strFile = parser.value(optFile);
  struOptions.bDryRun = parser.isSet(optDryRun);
  struOptions.bJson = parser.isSet(optJson);
  // Checked only after the command is known, so --dry-run with backup, for example, is refused
  // with its own message.
  if (struOptions.bDryRun && struOptions.eCommand != ConfigToolOptions::ECommand::kRestore) {
    strError = tr("--dry-run goes with restore only");
    return false;
  }
  struOptions.bForce = parser.isSet(optForce);
  // --force is a plain flag, and any command other than accept with it set is refused, restore
  // included.
  if (struOptions.bForce && struOptions.eCommand != ConfigToolOptions::ECommand::kAccept) {
    strError = tr("--force goes with accept only");
    return false;
  }
  if (parser.isSet(optPassphrase)) {
    // Taken out of the environment once read: it must not outlive its use there.
    const QByteArray baName = parser.value(optPassphrase).toLocal8Bit();
    // The passphrase counts as missing both when the variable is unset and when it holds an empty
    // string, and the message names the variable, not its content.
    if (!Corelib::SecretMemory::TakeEnvironmentSecret(baName.constData(),
                                                      struOptions.strPassphrase) ||
        struOptions.strPassphrase.empty()) {
      strError =
          tr("the environment variable %1 holds no passphrase").arg(parser.value(optPassphrase));
      return false;
    }
  }
  struOptions.strHostData = parser.value(optHostData);
  // An absent --plugin-dir gives CClientOptionsParser::DefaultPluginDir(), the same default the
  // help text shows.
  struOptions.strPluginDir = parser.isSet(optPluginDir) ? parser.value(optPluginDir)
                                                        : CClientOptionsParser::DefaultPluginDir();
  // The default depends on the command, and an explicit value replaces it for any command; 0 is
  // accepted, while "-5" fails the sign check and "2.5" fails toInt, both refused.
  struOptions.iLoginTimeoutMs = bStatus ? kStatusLoginTimeoutMs : kBackupLoginTimeoutMs;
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

}  // namespace VorlanClient
