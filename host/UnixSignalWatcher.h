#pragma once
// Turns SIGINT and SIGTERM into a Qt signal on the GUI thread, so that the client closes
// its window and stops the plug-in in order instead of dying in the middle.

#include <QObject>

class QSocketNotifier;

namespace VorlanClient {

class CUnixSignalWatcher : public QObject {
  Q_OBJECT

 public:
  explicit CUnixSignalWatcher(QObject* pParent = nullptr);
  ~CUnixSignalWatcher() override;

 signals:
  void SignalTermination();

 private:
  static void HandleSignal(int iSignal);
  void OnNotifierActivated();

  QSocketNotifier* m_pNotifier = nullptr;
};

}  // namespace VorlanClient
