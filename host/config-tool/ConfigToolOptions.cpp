#include "ConfigToolOptions.h"

#include <Corelib/SecretMemory.h>

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdlib>

#include "ClientOptions.h"

namespace VorlanClient {

bool CConfigToolOptionsParser::Parse(const QStringList& lstArguments,
                                     ConfigToolOptions& struOptions, QString& strError) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      tr("Backs up the stream configuration of a stored transcoder to a file, or restores it "
         "onto a transcoder (the same or another).\n"
         "One line per stream ID on standard output: outcome, stream ID, name (tab-separated).\n"
         "Exit codes: 0 done, 1 bad command line, 2 the plug-in or its data could not start, "
         "3 no such transcoder or no login, 4 bad backup file or wrong passphrase (nothing "
         "written), 5 the device call failed (or its answer was lost and what it holds is not "
         "known), 6 some stream IDs were refused, taken in part or skipped (the others were "
         "restored), 7 another program (the client, or this tool) uses the data directory: one "
         "program uses a data directory at a time."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("command"), tr("backup or restore"));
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
  const QCommandLineOption optTimeout(QStringLiteral("login-timeout-ms"),
                                      tr("How long to wait for the login (default 15000)."),
                                      tr("ms"));
  parser.addOptions({optDataDir, optDevice, optFile, optPassphrase, optDryRun, optHostData,
                     optPluginDir, optTimeout});
  if (!parser.parse(lstArguments)) {
    strError = parser.errorText();
    return false;
  }
  if (parser.isSet(QStringLiteral("help"))) {
    parser.showHelp(0);
  }
  const QStringList lstPositional = parser.positionalArguments();
  if (lstPositional.size() != 1 || (lstPositional[0] != QLatin1String("backup") &&
                                    lstPositional[0] != QLatin1String("restore"))) {
    strError = tr("give one command: backup or restore");
    return false;
  }
  struOptions.bRestore = lstPositional[0] == QLatin1String("restore");
  for (const QCommandLineOption* pOption : {&optDataDir, &optDevice, &optFile}) {
    if (parser.value(*pOption).isEmpty()) {
      strError = tr("--%1 is required").arg(pOption->names().first());
      return false;
    }
  }
  struOptions.strDataDir = parser.value(optDataDir);
  struOptions.strDevice = parser.value(optDevice);
  struOptions.strFile = parser.value(optFile);
  struOptions.bDryRun = parser.isSet(optDryRun);
  if (struOptions.bDryRun && !struOptions.bRestore) {
    strError = tr("--dry-run goes with restore only");
    return false;
  }
  if (parser.isSet(optPassphrase)) {
    // Taken out of the environment once read: it must not outlive its use there.
    const QByteArray baName = parser.value(optPassphrase).toLocal8Bit();
    if (!Corelib::SecretMemory::TakeEnvironmentSecret(baName.constData(),
                                                      struOptions.strPassphrase) ||
        struOptions.strPassphrase.empty()) {
      strError =
          tr("the environment variable %1 holds no passphrase").arg(parser.value(optPassphrase));
      return false;
    }
  }
  struOptions.strHostData = parser.value(optHostData);
  struOptions.strPluginDir = parser.isSet(optPluginDir) ? parser.value(optPluginDir)
                                                        : CClientOptionsParser::DefaultPluginDir();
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
