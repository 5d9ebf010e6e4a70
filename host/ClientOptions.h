#pragma once
// The client's command line.

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QStringList>

namespace VorlanClient {

struct ClientOptions {
  QString strPluginDir;       // folder searched for the plug-in
  QString strDataFile;        // host data (cameras, stream media servers, permissions)
  int iQuitAfterMs = -1;      // close the window by itself after this time (-1 = never)
  QString strScreenshotFile;  // PNG of the window, taken once the devices are online
  int iScreenshotDelayMs = 1000;
  QString strHealthScreenshotFile;  // PNG of the window with its Health tab shown
  QString strConfigScreenshotFile;  // PNG of one device's configuration dialog, then close
  QString strRestorePreviewFile;    // PNG of that dialog's restore preview (backup, drift, restore)
  QString strFleetScreenshotFile;   // PNG of Apply Profile with a profile previewed
  QString strConfigDevice;          // the device whose configuration dialog is pictured
  QString strOpenDialog;            // a dialog of that device left open ("config", "modify")
  int iOnlineTimeoutMs = 20000;     // how long the screenshot waits for the devices
  QSize sizeWindow{1280, 760};
  bool bWindowSizeGiven = false;  // --window-size given: it wins over the remembered size
  QString strLanguage;  // translation asked for with --lang (empty: the system's language)
};

class CClientOptionsParser {
  Q_DECLARE_TR_FUNCTIONS(CClientOptionsParser)

 public:
  // Parses the application's arguments; prints the reason and answers false on a bad one.
  // --help and --version exit from inside.
  static bool Parse(const QStringList& lstArguments, ClientOptions& struOptions);
  // The value of --lang in |lstArguments| (empty when not given), found before the
  // translations and so before Parse, whose texts they translate.
  static QString LanguageArgument(const QStringList& lstArguments);
  // The installed plug-in folder relative to the executable when there is one, else the
  // build's plugins/ folder next to the executable's bin/ folder.
  static QString DefaultPluginDir();
  // Whether this program runs from the installed layout (its installed plug-in folder
  // exists), not from a build tree.
  static bool IsInstalled();
};

}  // namespace VorlanClient
