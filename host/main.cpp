// vorlan-client: the host client. Loads the transcoder device plug-in, hands it the host
// services and the client's data, and shows its management page. Closing the window stops
// the plug-in (UninitUI, then Uninit); its devices stay in its database.

#include <QApplication>

#include "ClientOptions.h"
#include "ClientSession.h"
#include "UnixSignalWatcher.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vorlan-client"));

  VorlanClient::ClientOptions struOptions;
  if (!VorlanClient::CClientOptionsParser::Parse(QApplication::arguments(), struOptions)) {
    return VorlanClient::CClientSession::kExitBadData;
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
