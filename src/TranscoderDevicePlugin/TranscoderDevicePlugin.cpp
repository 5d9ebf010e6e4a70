#include "TranscoderDevicePlugin.h"

#include <Corelib/Encrypt.h>
#include <Corelib/FileUtil.h>
#include <Corelib/Log.h>
#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>
#include <PanelModel/DBCheckOperation.h>

#include <QCoreApplication>
#include <cstdio>

#include "AbstractDBOperation.h"
#include "AbstractManagerUI.h"
#include "DeviceManage/TranscoderDeviceMgrFrame.h"
#include "EventManagerDelegate.h"
#include "PluginContext.h"
#include "logical/DatabaseSession/DBCheckImpl.h"
#include "logical/DatabaseSession/DBConnection.h"
#include "logical/DatabaseSession/DeviceSession.h"
#include "logical/DatabaseSession/SessionLog.h"
#include "logical/DatabaseSession/StorageErrors.h"
#include "logical/DatabaseSession/WaitingWrites.h"
#include "logical/GlobalTimer.h"
#include "logical/NetworkDataHub.h"
#include "logical/PluginErrors.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderDeviceManagerDelegate.h"
#include "logical/WorkThread.h"
#include "service/Health/HealthService.h"
#include "service/Health/HealthSettings.h"
#include "service/Versions/DriftHealthLink.h"
#include "service/Versions/VersionService.h"

namespace TranscoderDevicePlugin {

namespace {

// One FATAL record of a start that cannot go on; the client points the user to it.
void LogStartFailure(const char* pszFunction, int iLine, const char* pszFormat,
                     const std::string& strReason) {
  char szMessage[1024] = {0};
  std::snprintf(szMessage, sizeof(szMessage), pszFormat, strReason.c_str());
  const Corelib::details::LogLocation location{__FILE__, "TranscoderDevicePlugin", pszFunction,
                                               iLine};
  Corelib::CSingleton<Corelib::details::CLog>::Instance()->Fatal(kPluginLoggerName, szMessage,
                                                                 location);
}

}  // namespace

CTranscoderDevicePlugin::CTranscoderDevicePlugin(QObject* pParent) : QObject(pParent) {}

CTranscoderDevicePlugin::~CTranscoderDevicePlugin() {
  // A host that destroys the object without stopping it first still gets a clean stop.
  UninitUI();
  Uninit();
}

std::string CTranscoderDevicePlugin::GetPluginName() { return "TranscoderDevicePlugin"; }

void CTranscoderDevicePlugin::SetHostInterface2(vorlan::IHostInterface2* pInterface) {
  m_pHostInterface2 = pInterface;
  CPluginContext::Instance()->SetHostInterface2(pInterface);
}

void CTranscoderDevicePlugin::SetHostInterface3(vorlan::IHostInterface3* pInterface) {
  m_pHostInterface3 = pInterface;
  CPluginContext::Instance()->SetHostInterface3(pInterface);
}

void CTranscoderDevicePlugin::SetHostInterface4(vorlan::IHostInterface4*) {}

void CTranscoderDevicePlugin::SetHostInterface5(vorlan::IHostInterface5* pInterface) {
  m_pHostInterface5 = pInterface;
  CPluginContext::Instance()->SetHostInterface5(pInterface);
}

void CTranscoderDevicePlugin::SetGroupManager(vorlan::IGroupManager* pGroupManager) {
  m_pGroupManager = pGroupManager;
  CPluginContext::Instance()->SetGroupManager(pGroupManager);
}

bool CTranscoderDevicePlugin::Init() {
  if (m_pAbstractDBOperation != nullptr) {
    return true;  // already initialised
  }
  if (!LockDataDirectory()) {
    return false;
  }
  if (!InitDatabase()) {
    m_dataDirLock.Release();
    return false;
  }
  // The shared connection follows the file just checked, also when the host starts the
  // plug-in again on another data directory. The file changes in nothing until the start
  // has read it whole.
  ReopenDBConnection(false);
  if (!CheckCredentialKey()) {
    CloseDBConnection();
    m_dataDirLock.Release();
    return false;
  }
  m_pAbstractDBOperation = new CAbstractDBOperation();
  m_pNetworkDataHub = new CNetworkDataHub(this);
  CPluginContext::Instance()->SetNetworkDataHub(m_pNetworkDataHub);
  GetDeviceTaskPool()->Start();
  if (!LoadDevices()) {
    return false;
  }
  UseWriteAheadLog();
  m_pDeviceManagerDelegate = new CTranscoderDeviceManagerDelegate();
  m_pEventManagerDelegate = new CEventManagerDelegate();
  return true;
}

void CTranscoderDevicePlugin::Uninit() {
  delete m_pDeviceManagerDelegate;
  m_pDeviceManagerDelegate = nullptr;
  delete m_pEventManagerDelegate;
  m_pEventManagerDelegate = nullptr;
  if (m_pNetworkDataHub != nullptr) {
    m_pNetworkDataHub->StopConnectionReports();
  }
  // No login, logout or guard task runs after this; logouts still waiting are kept.
  GetDeviceTaskPool()->Stop();
  if (m_pNetworkDataHub != nullptr) {
    // Results on their way to the devices still arrive, so that no login or channel they
    // carry is left open.
    QCoreApplication::sendPostedEvents(m_pNetworkDataHub, QEvent::MetaCall);
    m_pNetworkDataHub->ApplyWaitingLogins();
  }
  GetDeviceManagerInstance()->Shutdown();
  // What waited for another program's lock is written now, or logged as lost.
  FinishWaitingWrites();
  LeaveDBAtRest();
  CPluginContext::Instance()->SetNetworkDataHub(nullptr);
  delete m_pNetworkDataHub;
  m_pNetworkDataHub = nullptr;
  delete m_pAbstractDBOperation;
  m_pAbstractDBOperation = nullptr;
  m_dataDirLock.Release();
}

vorlan::IAbstractTranscoderDeviceManager*
CTranscoderDevicePlugin::GetAbstractTranscoderDeviceManager() {
  return m_pDeviceManagerDelegate;
}

vorlan::IAbstractEventManager* CTranscoderDevicePlugin::GetAbstractEventManager() {
  return m_pEventManagerDelegate;
}

vorlan::IAbstractDBOperation* CTranscoderDevicePlugin::GetAbstractDBOperation() {
  return m_pAbstractDBOperation;
}

void CTranscoderDevicePlugin::InitUI() {
  if (m_pGlobalTimer != nullptr) {
    return;
  }
  // The health of the devices, before the page that shows it; its files only into a data
  // directory this process holds, and only with an event loop to pace them.
  if (m_pNetworkDataHub != nullptr && QCoreApplication::instance() != nullptr) {
    CHealthService::Options options;
    options.strDir = QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8());
    options.times = AlertTimesFromEnvironment();
    m_pHealthService = new CHealthService(options);
    SetHealthService(m_pHealthService);
    m_pHealthService->WatchReconnects(m_pNetworkDataHub->GetReconnectScheduler());
    // Drift after every login, versions after the plug-in's own changes.
    m_pVersionService = new CVersionService(options.strDir);
    m_pVersionService->WatchLogins(m_pHealthService->Feed());
    LinkDriftToHealth(m_pVersionService, m_pHealthService->Model());
    SetVersionService(m_pVersionService);
  }
  // The page has no parent: the host embeds it and owns it from then on. A host without
  // widgets (a QCoreApplication) gets no page.
  if (QCoreApplication::instance() != nullptr &&
      QCoreApplication::instance()->inherits("QApplication")) {
    m_pAbstractManagerUI = new CAbstractManagerUI(new CTranscoderDeviceMgrFrame());
  }
  // From here on this thread runs the window: no statement of it waits long for a lock that
  // another program holds.
  BoundDatabaseWaits();
  m_pGlobalTimer = new CGlobalTimer();
  if (m_pHealthService != nullptr) {
    m_pHealthService->WatchCycles(m_pGlobalTimer);
  }
  m_pGlobalTimer->Start();  // a 3-minute cycle, and one cycle at once
}

void CTranscoderDevicePlugin::UninitUI() {
  // First: the logouts of the stop are no outage.
  SetVersionService(nullptr);
  delete m_pVersionService;
  m_pVersionService = nullptr;
  SetHealthService(nullptr);
  delete m_pHealthService;
  m_pHealthService = nullptr;
  delete m_pGlobalTimer;
  m_pGlobalTimer = nullptr;
  // The page stays with the parent the host gave it.
  delete m_pAbstractManagerUI;
  m_pAbstractManagerUI = nullptr;
}

vorlan::IAbstractManagerUI* CTranscoderDevicePlugin::GetAbstractManagerUI() {
  return m_pAbstractManagerUI;
}

bool CTranscoderDevicePlugin::CheckCredentialKey() const {
  CStorageErrorWatch watch;
  const int iHasDevices = TranscoderDeviceSession::HasRows();
  std::string strProblem;
  if (iHasDevices >= 0 && Corelib::Encrypt::CheckKeyFile(iHasDevices == 0, strProblem)) {
    return true;
  }
  if (iHasDevices < 0) {
    strProblem = "the device table could not be read, " + watch.FirstError();
  }
  LogStartFailure(
      "bool TranscoderDevicePlugin::CTranscoderDevicePlugin::CheckCredentialKey() const", __LINE__,
      "InitDatabase error, msg: %s", strProblem);
  return false;
}

bool CTranscoderDevicePlugin::LoadDevices() {
  if (GetDeviceManagerInstance()->Load()) {
    return true;
  }
  LogStartFailure("bool TranscoderDevicePlugin::CTranscoderDevicePlugin::LoadDevices()", __LINE__,
                  "Load devices error, the database could not be read whole, msg: %s",
                  GetDeviceManagerInstance()->GetLoadError());
  // Nothing may write to a file that could not be read: a write would be made against a
  // part of the data.
  CloseDBConnection();
  Uninit();
  return false;
}

bool CTranscoderDevicePlugin::LockDataDirectory() {
  int64_t iHolderPid = 0;
  std::string strProblem;
  switch (m_dataDirLock.Acquire(Corelib::FileUtil::GetCurExeDirUtf8(), iHolderPid, strProblem)) {
    case Corelib::CDataDirLock::EResult::kTaken:
      return true;
    case Corelib::CDataDirLock::EResult::kHeldElsewhere:
      strProblem = "the data directory is in use by another program (process " +
                   (iHolderPid > 0 ? std::to_string(iHolderPid) : std::string("unknown")) + ")";
      SetPluginError(kErrorDataDirInUse);
      break;
    case Corelib::CDataDirLock::EResult::kFailed:
      strProblem = "the data directory could not be locked, " + strProblem;
      SetPluginError(kErrorStorageFailed);
      break;
  }
  LogStartFailure("bool TranscoderDevicePlugin::CTranscoderDevicePlugin::LockDataDirectory()",
                  __LINE__, "InitDatabase error, msg: %s", strProblem);
  return false;
}

bool CTranscoderDevicePlugin::InitDatabase() const {
  // The operation owns the check object and deletes it with itself.
  CDBCheckImpl* pCheckImpl = new CDBCheckImpl();
  PanelModel::CDBCheckOperation operation(pCheckImpl);
  if (operation.Exec() == 0) {
    return true;
  }
  char szMessage[1024] = {0};
  std::snprintf(szMessage, sizeof(szMessage), "InitDatabase error, msg: %s",
                pCheckImpl->GetErrorMsg().toUtf8().constData());
  static const Corelib::details::LogLocation s_location{
      __FILE__, "TranscoderDevicePlugin",
      "bool TranscoderDevicePlugin::CTranscoderDevicePlugin::InitDatabase() const", __LINE__};
  Corelib::CSingleton<Corelib::details::CLog>::Instance()->Fatal(kPluginLoggerName, szMessage,
                                                                 s_location);
  return false;
}

}  // namespace TranscoderDevicePlugin
