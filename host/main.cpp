// vorlan-client: the host client. Loads the transcoder device plug-in, hands it the host
// services and the client's data, and shows its management page. Closing the window stops
// the plug-in (UninitUI, then Uninit); its devices stay in its database.

#include <Corelib/ProcessHeap.h>
#include <Corelib/SecretMemory.h>

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>

#include "ClientOptions.h"
#include "ClientSession.h"
#include "ConsoleOut.h"
#include "DataDirectory.h"
#include "Translations.h"
#include "UnixSignalWatcher.h"

namespace {

// The help text needs no display, so it is answered before the window system is opened.
bool AsksForHelp(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray baArgument(argv[i]);
    if (baArgument == "--") {
      return false;
    }
    if (baArgument == "--help" || baArgument == "--help-all" || baArgument == "-h" ||
        baArgument == "-?") {
      return true;
    }
  }
  return false;
}

// The translation asked for with --lang, else the system's language's, else English. False
// (after printing why) only for a --lang that cannot be had: without --lang a missing
// translation leaves the texts as the code has them.
bool InstallTranslations(VorlanClient::CTranslations& translations) {
  const QString strLanguage =
      VorlanClient::CClientOptionsParser::LanguageArgument(QCoreApplication::arguments());
  QString strError;
  if (translations.Install(strLanguage, QLocale::system(),
                           VorlanClient::CTranslations::DefaultDir(), strError)) {
    return true;
  }
  VorlanClient::PrintLine(strError);
  return strLanguage.isEmpty();
}

}  // namespace

int main(int argc, char* argv[]) {
  // The process holds device and camera passwords (and a backup passphrase): no core dump
  // or other process of this user may read them out of its memory.
  Corelib::SecretMemory::KeepSecretsOutOfDumps();
  // Before any thread starts: the device workers' heaps stay few, and the megabyte buffers
  // of a burst of logins go back to the system instead of staying in those heaps.
  Corelib::ProcessHeap::BoundThreadHeaps();
  if (AsksForHelp(argc, argv)) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorlan-client"));
    VorlanClient::CTranslations translations;
    if (!InstallTranslations(translations)) {
      return VorlanClient::CClientSession::kExitBadData;
    }
    VorlanClient::ClientOptions struOptions;
    // Prints the help and exits from inside, or reports a bad argument.
    return VorlanClient::CClientOptionsParser::Parse(QCoreApplication::arguments(), struOptions)
               ? 0
               : VorlanClient::CClientSession::kExitBadData;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vorlan-client"));
  VorlanClient::CTranslations translations;
  if (!InstallTranslations(translations)) {
    return VorlanClient::CClientSession::kExitBadData;
  }

  VorlanClient::ClientOptions struOptions;
  if (!VorlanClient::CClientOptionsParser::Parse(QApplication::arguments(), struOptions)) {
    return VorlanClient::CClientSession::kExitBadData;
  }
  QString strError;
  if (!VorlanClient::ChooseDataDirectory(strError)) {
    VorlanClient::PrintLine(strError);
    return VorlanClient::CClientSession::kExitPluginFailed;
  }

  VorlanClient::CClientSession session;
  VorlanClient::CUnixSignalWatcher signalWatcher;
  QObject::connect(&signalWatcher, &VorlanClient::CUnixSignalWatcher::SignalTermination, &session,
                   &VorlanClient::CClientSession::CloseWindow);
  const int iStartResult = session.Start(struOptions);
  if (iStartResult != 0) {
    return iStartResult;
  }
  const int iResult = QApplication::exec();
  return iResult != 0 ? iResult : session.GetExitCode();
}
