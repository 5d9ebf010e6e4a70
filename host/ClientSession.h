#pragma once
// One run of the client: the host services, the client's data, the plug-in and the main
// window, started in the host's order and stopped in the reverse one when the window
// closes (UninitUI, the page deleted, Uninit). Also runs the optional self-driven parts:
// quitting after a time and taking screenshots (of the window, of a device's
// configuration dialog, of its restore preview) once the devices are online.
// GUI thread only.

#include <PanelModel/GroupManager.h>
#include <PanelModel/HostInterface5.h>

#include <QObject>
#include <memory>

#include "ClientOptions.h"
#include "HostData.h"
#include "PluginHost.h"

namespace VorlanClient {

class CConfigScreenshot;
class CRestorePreviewScreenshot;
class CFleetScreenshot;
class CMainWindow;
class COnlineWatcher;

class CClientSession : public QObject {
  Q_OBJECT

 public:
  // Exit codes of a start that failed.
  static constexpr int kExitBadData = 1;
  static constexpr int kExitPluginFailed = 2;
  // Exit code of a run whose screenshot was not written.
  static constexpr int kExitNoScreenshot = 3;
  // Exit code of a start on a data directory another program uses.
  static constexpr int kExitDataDirInUse = 4;

  explicit CClientSession(QObject* pParent = nullptr);
  ~CClientSession() override;

  // Loads the data and the plug-in, starts it and shows the window; 0 on success, else
  // the exit code.
  int Start(const ClientOptions& struOptions);
  // Closes the window, which stops the plug-in.
  void CloseWindow();
  // 0, or kExitNoScreenshot when an asked screenshot was not written.
  int GetExitCode() const { return m_iExitCode; }

 private:
  void OnMainWindowClosing();
  void OnDevicesWatched(bool bAllOnline, int iOnline, int iTotal);
  // Writes the main window's picture to |strFile| and prints |strWritten| (%1 the file, %2x%3
  // its size), or why it could not be written (the exit code says so then).
  void WriteWindowPicture(const QString& strFile, const QString& strWritten);
  void TakeScreenshot();
  void StartConfigScreenshot();
  void OnConfigScreenshotFinished(bool bWritten);
  void StartRestorePreviewScreenshot();
  void OnRestorePreviewScreenshotFinished(bool bWritten);
  void StartFleetScreenshot();
  void OnFleetScreenshotFinished(bool bWritten);
  void Stop();

  ClientOptions m_struOptions;
  // Declared before the plug-in: they outlive its Uninit.
  PanelModel::CGroupManager m_groupManager;
  PanelModel::CHostInterface5 m_hostInterface5;
  CHostData m_hostData;
  CPluginHost m_pluginHost;
  std::unique_ptr<CMainWindow> m_pMainWindow;
  COnlineWatcher* m_pOnlineWatcher = nullptr;
  CConfigScreenshot* m_pConfigScreenshot = nullptr;
  CRestorePreviewScreenshot* m_pRestorePreviewScreenshot = nullptr;
  CFleetScreenshot* m_pFleetScreenshot = nullptr;
  int m_iExitCode = 0;
  bool m_bStopped = false;
};

}  // namespace VorlanClient
