/*
 * Turns the client's argument list into a ClientOptions value. Parse declares every option with
 * QCommandLineParser and copies the string values straight across. It then checks option
 * combinations and numbers, printing one line and answering false at the first bad one.
 * LanguageArgument scans the raw list by hand, because the help texts Parse builds are translated
 * and so need the language before Parse runs. DefaultPluginDir chooses between the installed
 * plug-in folder and the build tree's plugins folder by testing on disk whether the installed one
 * exists.
 */
#include "ClientOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include "ConsoleOut.h"
#include "Translations.h"

namespace VorlanClient {

namespace {

// Succeeds only when QString::toInt reads the whole text as a number of at least iMin. iOut is
// written only on success, so a ClientOptions default stays in place on failure; with iMin 0, "-5"
// and "abc" both fail.
bool ParseInt(const QString& strText, int iMin, int& iOut) {
  bool bOk = false;
  const int iValue = strText.toInt(&bOk);
  if (!bOk || iValue < iMin) {
    return false;
  }
  iOut = iValue;
  return true;
}

// Splits on a lowercase x only: "1280x760" gives 1280 by 760, while "1280X760" and "1280x760x2"
// fail. The width must be at least 320 and the height at least 240. sizeOut changes only when both
// parts pass.
bool ParseSize(const QString& strText, QSize& sizeOut) {
  const QStringList lstParts = strText.split(QLatin1Char('x'));
  int iWidth = 0;
  int iHeight = 0;
  if (lstParts.size() != 2 || !ParseInt(lstParts[0], 320, iWidth) ||
      !ParseInt(lstParts[1], 240, iHeight)) {
    return false;
  }
  sizeOut = QSize(iWidth, iHeight);
  return true;
}

}  // namespace

namespace {

QString InstalledPluginDir() {
  // The relative part is fixed at build time and appended to the executable's folder; cleanPath
  // folds any ".." in it so the path compares and prints cleanly.
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QStringLiteral(VORLAN_PLUGINDIR_FROM_BINDIR));
}

}  // namespace

bool CClientOptionsParser::IsInstalled() { return QFileInfo(InstalledPluginDir()).isDir(); }

QString CClientOptionsParser::DefaultPluginDir() {
  // An installed program: the plug-in folder under the library folder. A build tree has no
  // such folder, so its programs go on to its plugins/ folder.
  if (IsInstalled()) {
    return InstalledPluginDir();
  }
  // For an executable in /build/bin this gives /build/plugins once cleanPath resolves the "..".
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../plugins"));
}

QString CClientOptionsParser::LanguageArgument(const QStringList& lstArguments) {
  const QString strOption = QStringLiteral("--lang");
  // Index 0 is the program name. The scan stops at "--", after which nothing is an option, and the
  // first --lang found wins.
  for (int i = 1; i < lstArguments.size(); ++i) {
    const QString& strArgument = lstArguments[i];
    if (strArgument == QLatin1String("--")) {
      break;
    }
    // A trailing "--lang" with nothing after it matches neither form, so the loop ends and the
    // answer is empty.
    if (strArgument == strOption && i + 1 < lstArguments.size()) {
      return lstArguments[i + 1];
    }
    if (strArgument.startsWith(strOption + QLatin1Char('='))) {
      // "--lang=de" keeps everything after the seven characters of "--lang=", giving "de".
      return strArgument.mid(strOption.size() + 1);
    }
  }
  return QString();
}

bool CClientOptionsParser::Parse(const QStringList& lstArguments, ClientOptions& struOptions) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      tr("Vorlan client: loads the transcoder device plug-in and shows its management page.\n"
         "Exit codes: 0 done, 1 bad command line or data file, 2 the plug-in could not start, 3 "
         "an asked screenshot was not written, 4 another program uses the data directory (one "
         "program uses a data directory at a time)."));
  parser.addHelpOption();
  const QCommandLineOption optPluginDir(
      QStringLiteral("plugin-dir"),
      tr("Folder with the plug-in (default: %1).").arg(DefaultPluginDir()), tr("dir"));
  const QCommandLineOption optData(QStringLiteral("data"),
                                   tr("JSON file with the client's cameras, areas, stream media "
                                      "servers and granted permissions."),
                                   tr("file"));
  const QCommandLineOption optQuitAfter(
      QStringLiteral("quit-after-ms"), tr("Close the window by itself after this time."), tr("ms"));
  const QCommandLineOption optScreenshot(
      QStringLiteral("screenshot"),
      tr("Write a PNG of the window once every stored device is online, then close."), tr("file"));
  const QCommandLineOption optScreenshotHealth(
      QStringLiteral("screenshot-health"),
      tr("Once the devices are online or the wait gave up (and after --screenshot), show the "
         "page's Health tab and write a PNG of the window, then close."),
      tr("file"));
  const QCommandLineOption optScreenshotConfig(
      QStringLiteral("screenshot-config"),
      tr("Once the devices are online (and after --screenshot), open the configuration dialog "
         "of the --config-device, import the cameras of the first encode group, select the "
         "first stream ID and write a PNG of the dialog; then close, or go on with "
         "--screenshot-restore-preview (exit status 3 when no picture was written)."),
      tr("file"));
  const QCommandLineOption optScreenshotRestore(
      QStringLiteral("screenshot-restore-preview"),
      tr("After --screenshot-config (or in its place), open the configuration dialog of the "
         "--config-device again, back the device up with \"Back up...\", save the first "
         "stream ID with another resolution, remove the last one, start \"Restore...\" from "
         "the backup and write a PNG of the restore preview; the preview is cancelled, nothing "
         "is restored (exit status 3 when no picture was written). The device needs two stream "
         "IDs."),
      tr("file"));
  const QCommandLineOption optScreenshotFleet(
      QStringLiteral("screenshot-fleet"),
      tr("After the other pictures (or in their place), open the page's \"Apply Profile...\", "
         "check every device, preview the first profile of the data directory and write a PNG "
         "of the window; nothing is applied (exit status 3 when no picture was written)."),
      tr("file"));
  const QCommandLineOption optConfigDevice(
      QStringLiteral("config-device"),
      tr("Name of the device whose configuration dialog --screenshot-config and "
         "--screenshot-restore-preview picture."),
      tr("name"));
  const QCommandLineOption optOpenDialog(
      QStringLiteral("open-dialog"),
      tr("Once the devices are online, open the \"config\" (transcoder configuration) or "
         "\"modify\" dialog of the --config-device and leave it open; prints \"dialog open\" "
         "then (for tests that stop the client with a dialog open)."),
      tr("which"));
  const QCommandLineOption optScreenshotDelay(
      QStringLiteral("screenshot-delay-ms"),
      tr("Time between the devices coming online and the screenshot, and between the selection "
         "of the first stream ID and the dialog's picture (default 1000)."),
      tr("ms"));
  const QCommandLineOption optOnlineTimeout(
      QStringLiteral("online-timeout-ms"),
      tr("Longest wait for the devices before the screenshot is taken anyway (default 20000)."),
      tr("ms"));
  const QCommandLineOption optWindowSize(
      QStringLiteral("window-size"),
      tr("Size of the main window (default: the size it had when last closed, else "
         "1280x760)."),
      tr("WxH"));
  const QCommandLineOption optLanguage(
      QStringLiteral("lang"),
      tr("Language of the window and of these texts: %1 (default: the system's language when "
         "there is a translation for it, else English).")
          .arg(CTranslations::Languages(CTranslations::DefaultDir()).join(QStringLiteral(", "))),
      tr("code"));
  parser.addOptions({optPluginDir, optData, optQuitAfter, optScreenshot, optScreenshotHealth,
                     optScreenshotConfig, optScreenshotRestore, optScreenshotFleet, optConfigDevice,
                     optOpenDialog, optScreenshotDelay, optOnlineTimeout, optWindowSize,
                     optLanguage});
  // Unknown options and missing option values end the program here with Qt's own message, so the
  // checks below only ever see a well-formed option list.
  parser.process(lstArguments);

  struOptions.strPluginDir =
      parser.isSet(optPluginDir) ? parser.value(optPluginDir) : DefaultPluginDir();
  // An option that was not given yields an empty string, which the session reads as "not asked
  // for".
  struOptions.strDataFile = parser.value(optData);
  struOptions.strScreenshotFile = parser.value(optScreenshot);
  struOptions.strHealthScreenshotFile = parser.value(optScreenshotHealth);
  struOptions.strConfigScreenshotFile = parser.value(optScreenshotConfig);
  struOptions.strRestorePreviewFile = parser.value(optScreenshotRestore);
  struOptions.strFleetScreenshotFile = parser.value(optScreenshotFleet);
  struOptions.strConfigDevice = parser.value(optConfigDevice);
  struOptions.strOpenDialog = parser.value(optOpenDialog);
  struOptions.strLanguage = parser.value(optLanguage);
  // The comparison is exact and case-sensitive, so "Config" is rejected.
  if (!struOptions.strOpenDialog.isEmpty() &&
      !QStringList({QStringLiteral("config"), QStringLiteral("modify")})
           .contains(struOptions.strOpenDialog)) {
    PrintLine(tr("--open-dialog takes \"config\" or \"modify\"."));
    return false;
  }
  const bool bDialogPicture = !struOptions.strConfigScreenshotFile.isEmpty() ||
                              !struOptions.strRestorePreviewFile.isEmpty() ||
                              !struOptions.strOpenDialog.isEmpty();
  // Comparing the two booleans enforces both directions: a dialog option without --config-device
  // (true == true) fails, and so does --config-device with no dialog option (false == false).
  // --screenshot-health and --screenshot-fleet do not count as dialog options.
  if (bDialogPicture == struOptions.strConfigDevice.isEmpty()) {
    PrintLine(
        tr("--config-device goes with --screenshot-config, --screenshot-restore-preview or "
           "--open-dialog, and they with it."));
    return false;
  }
  // Each number is parsed only when its option is given, so the defaults from ClientOptions (-1,
  // 1000, 20000) otherwise stay. A minimum of 0 allows --quit-after-ms 0.
  if (parser.isSet(optQuitAfter) &&
      !ParseInt(parser.value(optQuitAfter), 0, struOptions.iQuitAfterMs)) {
    PrintLine(tr("--quit-after-ms needs a number of milliseconds."));
    return false;
  }
  if (parser.isSet(optScreenshotDelay) &&
      !ParseInt(parser.value(optScreenshotDelay), 0, struOptions.iScreenshotDelayMs)) {
    PrintLine(tr("--screenshot-delay-ms needs a number of milliseconds."));
    return false;
  }
  if (parser.isSet(optOnlineTimeout) &&
      !ParseInt(parser.value(optOnlineTimeout), 0, struOptions.iOnlineTimeoutMs)) {
    PrintLine(tr("--online-timeout-ms needs a number of milliseconds."));
    return false;
  }
  if (parser.isSet(optWindowSize) &&
      !ParseSize(parser.value(optWindowSize), struOptions.sizeWindow)) {
    PrintLine(tr("--window-size needs WIDTHxHEIGHT, at least 320x240."));
    return false;
  }
  // Set only after the size has passed its check, so that an explicit size can override the size
  // remembered from the last run.
  struOptions.bWindowSizeGiven = parser.isSet(optWindowSize);
  return true;
}

}  // namespace VorlanClient
