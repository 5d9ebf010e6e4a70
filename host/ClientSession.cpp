/*
 * Runs one client session: it loads optional host data, starts the plug-in host and shows the main
 * window with the plug-in's page. When any picture or dialog option is given, it waits for the
 * devices and then walks a fixed chain: window picture, Health tab, configuration dialog, restore
 * preview, fleet profile, then close. Each step skips itself when its file is empty and hands on
 * to the next. m_iExitCode collects kExitNoScreenshot from any failed picture. Stop runs once,
 * whether triggered by the window closing or by the destructor, and tears down the UI before the
 * plug-in.
 */
#include "ClientSession.h"

#include <PanelModel/PublicClientController.h>
#include <vorlan/IAbstractManagerUI.h>

#include <QPixmap>
#include <QTabWidget>
#include <QTimer>

#include "ConfigScreenshot.h"
#include "ConsoleOut.h"
#include "DialogOpener.h"
#include "FleetScreenshot.h"
#include "MainWindow.h"
#include "OnlineWatcher.h"
#include "RestorePreviewScreenshot.h"

namespace VorlanClient {

namespace {

// The longest run of a configuration dialog's screenshot, from the click to the picture.
constexpr int kConfigScreenshotTimeoutMs = 60000;

PanelModel::CPublicClientController* Controller() {
  return PanelModel::CPublicClientController::Instance();
}

}  // namespace

// m_hostData is given m_groupManager, so it relies on m_groupManager being constructed first; C++
// does that only when m_groupManager is declared before m_hostData.
CClientSession::CClientSession(QObject* pParent) : QObject(pParent), m_hostData(m_groupManager) {}

CClientSession::~CClientSession() { Stop(); }

// Returns 0 once the window is shown, or an exit code when setup fails before any window exists.
int CClientSession::Start(const ClientOptions& struOptions) {
  m_struOptions = struOptions;
  if (!m_struOptions.strDataFile.isEmpty()) {
    QString strError;
    if (!m_hostData.Load(m_struOptions.strDataFile, strError)) {
      PrintLine(tr("data: %1").arg(strError));
      return kExitBadData;
    }
    // An empty permission list is reported as "all", a non-empty one as "restricted".
    PrintLine(
        tr("data: %1 (%2 areas, %3 cameras, %4 stream media servers, permissions %5)")
            .arg(m_struOptions.strDataFile)
            .arg(m_hostData.GetAreaCount())
            .arg(m_hostData.GetCameraCount())
            .arg(m_hostData.GetStreamMediaServerCount())
            .arg(m_hostData.GetGrantedPermissions().isEmpty() ? tr("all") : tr("restricted")));
  }

  if (!m_pluginHost.Start(m_struOptions.strPluginDir, &m_hostInterface5, &m_groupManager)) {
    // A data directory held by another program gives exit code 4; every other start failure gives
    // 2.
    return m_pluginHost.IsDataDirInUse() ? kExitDataDirInUse : kExitPluginFailed;
  }
  // Stop undoes these steps in reverse order: UninitUI, removal of the page, a null device
  // manager, then Uninit.
  Controller()->SetTranscoderDeviceManager(m_pluginHost.GetDeviceManager());
  m_pluginHost.InitUI();

  m_pMainWindow = std::make_unique<CMainWindow>();
  if (vorlan::IAbstractManagerUI* pManagerUI = m_pluginHost.GetManagerUI()) {
    m_pMainWindow->SetPluginPage(pManagerUI->GetNavigationModel(), pManagerUI->GetWidget());
  }
  connect(m_pMainWindow.get(), &CMainWindow::SignalClosing, this,
          &CClientSession::OnMainWindowClosing);
  // Without --window-size, the size remembered from the last run is used, with the options' size
  // as the fallback.
  m_pMainWindow->resize(m_struOptions.bWindowSizeGiven
                            ? m_struOptions.sizeWindow
                            : CMainWindow::RememberedSize(m_struOptions.sizeWindow));
  m_pMainWindow->show();

  if (m_struOptions.iQuitAfterMs >= 0) {
    // This timer is independent of the picture chain. Closing the window runs Stop, so each later
    // step checks m_bStopped.
    QTimer::singleShot(m_struOptions.iQuitAfterMs, this, &CClientSession::CloseWindow);
  }
  // The same six options listed in Parse's checks decide whether the session waits for the
  // devices.
  if (!m_struOptions.strScreenshotFile.isEmpty() ||
      !m_struOptions.strHealthScreenshotFile.isEmpty() ||
      !m_struOptions.strConfigScreenshotFile.isEmpty() ||
      !m_struOptions.strRestorePreviewFile.isEmpty() ||
      !m_struOptions.strFleetScreenshotFile.isEmpty() || !m_struOptions.strOpenDialog.isEmpty()) {
    m_pOnlineWatcher = new COnlineWatcher(this);
    connect(m_pOnlineWatcher, &COnlineWatcher::SignalFinished, this,
            &CClientSession::OnDevicesWatched);
    m_pOnlineWatcher->Start(m_pluginHost.GetDeviceManager(), m_struOptions.iOnlineTimeoutMs);
  }
  return 0;
}

void CClientSession::CloseWindow() {
  if (m_pMainWindow != nullptr) {
    m_pMainWindow->close();
  }
}

void CClientSession::OnMainWindowClosing() { Stop(); }

void CClientSession::OnDevicesWatched(bool bAllOnline, int iOnline, int iTotal) {
  PrintLine(bAllOnline ? tr("devices online: %1 of %2").arg(iOnline).arg(iTotal)
                       : tr("devices online: %1 of %2 (gave up waiting)").arg(iOnline).arg(iTotal));
  // --open-dialog takes the place of every picture: the early return skips the chain, and the
  // window stays open until --quit-after-ms or the user closes it.
  if (!m_struOptions.strOpenDialog.isEmpty()) {
    if (m_pMainWindow != nullptr && !m_bStopped) {
      auto* pOpener = new CDialogOpener(this);
      pOpener->Start(m_pMainWindow->centralWidget(), m_struOptions.strConfigDevice,
                     m_struOptions.strOpenDialog);
    }
    return;
  }
  // The delay applies whether every device came online or the wait gave up.
  QTimer::singleShot(m_struOptions.iScreenshotDelayMs, this, &CClientSession::TakeScreenshot);
}

void CClientSession::WriteWindowPicture(const QString& strFile, const QString& strWritten) {
  // grab paints the window as it is now. A failed save sets exit code 3, but the chain still goes
  // on.
  const QPixmap pixWindow = m_pMainWindow->grab();
  if (pixWindow.save(strFile, "PNG")) {
    PrintLine(strWritten.arg(strFile).arg(pixWindow.width()).arg(pixWindow.height()));
  } else {
    PrintLine(tr("screenshot: cannot write %1").arg(strFile));
    m_iExitCode = kExitNoScreenshot;
  }
}

void CClientSession::TakeScreenshot() {
  // The quit timer may have closed the window during the delay.
  if (m_pMainWindow == nullptr || m_bStopped) {
    return;
  }
  if (!m_struOptions.strScreenshotFile.isEmpty()) {
    WriteWindowPicture(m_struOptions.strScreenshotFile, tr("screenshot: %1 (%2x%3)"));
  }
  if (m_struOptions.strHealthScreenshotFile.isEmpty()) {
    StartConfigScreenshot();
    return;
  }
  // The page's Health tab, shown for the picture and then put back; the rows settle first.
  auto* pTabs = m_pMainWindow->findChild<QTabWidget*>(QStringLiteral("m_pTabDevices"));
  QWidget* pHealth = m_pMainWindow->findChild<QWidget*>(QStringLiteral("m_pHealthView"));
  if (pTabs == nullptr || pHealth == nullptr) {
    PrintLine(tr("screenshot: the page has no Health tab"));
    m_iExitCode = kExitNoScreenshot;
    StartConfigScreenshot();
    return;
  }
  pTabs->setCurrentWidget(pHealth);
  QTimer::singleShot(m_struOptions.iScreenshotDelayMs, this, [this, pTabs] {
    if (m_pMainWindow == nullptr || m_bStopped) {
      return;
    }
    WriteWindowPicture(m_struOptions.strHealthScreenshotFile, tr("health screenshot: %1 (%2x%3)"));
    // Switches back to the first tab, not necessarily to the one that was shown before.
    pTabs->setCurrentIndex(0);
    StartConfigScreenshot();
  });
}

void CClientSession::StartConfigScreenshot() {
  if (m_struOptions.strConfigScreenshotFile.isEmpty()) {
    StartRestorePreviewScreenshot();
    return;
  }
  m_pConfigScreenshot = new CConfigScreenshot(this);
  connect(m_pConfigScreenshot, &CConfigScreenshot::SignalFinished, this,
          &CClientSession::OnConfigScreenshotFinished);
  m_pConfigScreenshot->Start(m_pMainWindow->centralWidget(), m_struOptions.strConfigDevice,
                             m_struOptions.strConfigScreenshotFile,
                             m_struOptions.iScreenshotDelayMs, kConfigScreenshotTimeoutMs);
}

void CClientSession::OnConfigScreenshotFinished(bool bWritten) {
  // A failed configuration picture ends the chain at once; the restore preview and fleet pictures
  // are not attempted.
  if (!bWritten) {
    m_iExitCode = kExitNoScreenshot;
    CloseWindow();
    return;
  }
  StartRestorePreviewScreenshot();
}

void CClientSession::StartRestorePreviewScreenshot() {
  if (m_struOptions.strRestorePreviewFile.isEmpty() || m_pMainWindow == nullptr || m_bStopped) {
    StartFleetScreenshot();
    return;
  }
  m_pRestorePreviewScreenshot = new CRestorePreviewScreenshot(this);
  connect(m_pRestorePreviewScreenshot, &CRestorePreviewScreenshot::SignalFinished, this,
          &CClientSession::OnRestorePreviewScreenshotFinished);
  m_pRestorePreviewScreenshot->Start(m_pMainWindow->centralWidget(), m_struOptions.strConfigDevice,
                                     m_struOptions.strRestorePreviewFile,
                                     kConfigScreenshotTimeoutMs);
}

void CClientSession::OnRestorePreviewScreenshotFinished(bool bWritten) {
  if (!bWritten) {
    m_iExitCode = kExitNoScreenshot;
    CloseWindow();
    return;
  }
  StartFleetScreenshot();
}

void CClientSession::StartFleetScreenshot() {
  if (m_struOptions.strFleetScreenshotFile.isEmpty() || m_pMainWindow == nullptr || m_bStopped) {
    CloseWindow();
    return;
  }
  m_pFleetScreenshot = new CFleetScreenshot(this);
  connect(m_pFleetScreenshot, &CFleetScreenshot::SignalFinished, this,
          &CClientSession::OnFleetScreenshotFinished);
  m_pFleetScreenshot->Start(m_pMainWindow->centralWidget(), m_struOptions.strFleetScreenshotFile,
                            m_struOptions.iScreenshotDelayMs, kConfigScreenshotTimeoutMs);
}

void CClientSession::OnFleetScreenshotFinished(bool bWritten) {
  // The fleet picture is the last step, so the window closes whether or not it was written.
  if (!bWritten) {
    m_iExitCode = kExitNoScreenshot;
  }
  CloseWindow();
}

void CClientSession::Stop() {
  // Closing the window and the destructor both call Stop; the flag makes the second call do
  // nothing.
  if (m_bStopped) {
    return;
  }
  m_bStopped = true;
  if (m_pOnlineWatcher != nullptr) {
    m_pOnlineWatcher->Stop();
  }
  m_pluginHost.UninitUI();
  // The page belongs to the window it was given to; it goes before the plug-in stops, while
  // the devices it shows still exist.
  if (m_pMainWindow != nullptr) {
    delete m_pMainWindow->TakePluginPage();
  }
  // Cleared before Uninit, so the controller no longer holds the plug-in's device manager once the
  // plug-in has stopped.
  Controller()->SetTranscoderDeviceManager(nullptr);
  m_pluginHost.Uninit();
}

}  // namespace VorlanClient
