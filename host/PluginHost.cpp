/*
 * Start claims the data directory lock, finds and loads the plug-in library, hands it the host
 * services and calls Init. InitUI runs only after a successful Init, and UninitUI and Uninit undo
 * these steps in reverse. The flags m_bInitialised and m_bUIBuilt make each step a no-op when its
 * state already holds, which lets the destructor call both stop steps safely.
 */
#include "PluginHost.h"

#include <Corelib/FileUtil.h>
#include <vorlan/IAbstractManagerUI.h>
#include <vorlan/IAbstractTranscoderDeviceManager.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLibrary>

#include "ConsoleOut.h"

namespace VorlanClient {

namespace {
// Matched against the "IID" value in each library's plug-in metadata.
const QLatin1String kPluginIID("TranscoderDevicePlugin");
}  // namespace

CPluginHost::~CPluginHost() {
  // A host that skipped the stop order still stops the plug-in before it goes.
  UninitUI();
  // The UI is torn down before the plug-in itself, the reverse of the start order.
  Uninit();
}

QString CPluginHost::FindPluginFile(const QString& strPluginDir) {
  const QDir dir(strPluginDir);
  // The files are sorted by name, so the first matching library in that order is the one used.
  for (const QFileInfo& info : dir.entryInfoList(QDir::Files, QDir::Name)) {
    if (!QLibrary::isLibrary(info.fileName())) {
      continue;
    }
    // A separate loader only reads the metadata, which QPluginLoader can do without loading the
    // library.
    const QPluginLoader probe(info.absoluteFilePath());
    if (probe.metaData().value(QLatin1String("IID")).toString() == kPluginIID) {
      return info.absoluteFilePath();
    }
  }
  return QString();
}

bool CPluginHost::Load(const QString& strPluginDir) {
  const QString strFile = FindPluginFile(strPluginDir);
  if (strFile.isEmpty()) {
    PrintLine(tr("no transcoder device plug-in in %1").arg(QDir(strPluginDir).absolutePath()));
    return false;
  }
  PrintLine(tr("plug-in: %1").arg(strFile));
  m_loader.setFileName(strFile);
  QObject* pInstance = m_loader.instance();
  m_pPlugin = qobject_cast<vorlan::IClientManagerPluginAPI*>(pInstance);
  if (m_pPlugin == nullptr) {
    // The message tells a library that failed to load apart from one whose object lacks the
    // interface.
    PrintLine(tr("load failed: %1")
                  .arg(pInstance == nullptr ? m_loader.errorString()
                                            : tr("the plug-in lacks the host's interface")));
    return false;
  }
  PrintLine(tr("plug-in name: %1").arg(QString::fromStdString(m_pPlugin->GetPluginName())));
  return true;
}

bool CPluginHost::LockDataDirectory() {
  const std::string strDataDir = Corelib::FileUtil::GetCurExeDirUtf8();
  const QString strShown = QString::fromStdString(strDataDir);
  int64_t iHolderPid = 0;
  std::string strProblem;
  switch (m_dataDirLock.Acquire(strDataDir, iHolderPid, strProblem)) {
    case Corelib::CDataDirLock::EResult::kTaken:
      return true;
    case Corelib::CDataDirLock::EResult::kHeldElsewhere:
      m_bDataDirInUse = true;
      PrintLine(tr("the data directory %1 is in use by process %2: one program uses a data "
                   "directory at a time")
                    .arg(strShown, iHolderPid > 0 ? QString::number(iHolderPid) : tr("unknown")));
      return false;
    case Corelib::CDataDirLock::EResult::kFailed:
      PrintLine(tr("the data directory %1 could not be locked: %2")
                    .arg(strShown, QString::fromStdString(strProblem)));
      return false;
  }
  return false;
}

bool CPluginHost::Start(const QString& strPluginDir, vorlan::IHostInterface5* pHostInterface5,
                        vorlan::IGroupManager* pGroupManager) {
  // Reset so that IsDataDirInUse reflects only this Start.
  m_bDataDirInUse = false;
  // A failed lock skips loading. A lock that was taken stays held in m_dataDirLock even if loading
  // then fails.
  if (!LockDataDirectory() || !Load(strPluginDir)) {
    return false;
  }
  HandInServices(pHostInterface5, pGroupManager);
  return Init();
}

void CPluginHost::HandInServices(vorlan::IHostInterface5* pHostInterface5,
                                 vorlan::IGroupManager* pGroupManager) {
  // The interfaces of slots 2 to 4 carry nothing this client offers.
  m_pPlugin->SetHostInterface2(nullptr);
  m_pPlugin->SetHostInterface3(nullptr);
  m_pPlugin->SetHostInterface4(nullptr);
  m_pPlugin->SetHostInterface5(pHostInterface5);
  m_pPlugin->SetGroupManager(pGroupManager);
}

bool CPluginHost::Init() {
  // The result gates InitUI, Uninit, GetDeviceManager and GetInterface.
  m_bInitialised = m_pPlugin->Init();
  PrintLine(tr("Init: %1").arg(m_bInitialised ? QStringLiteral("true") : QStringLiteral("false")));
  const QString strDataDir = QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8());
  PrintLine(tr("data directory: %1").arg(strDataDir));
  if (!m_bInitialised) {
    PrintLine(tr("the reason is in the log of %1").arg(strDataDir));
  }
  return m_bInitialised;
}

void CPluginHost::InitUI() {
  // Skipped when Init has not succeeded or when the UI already exists.
  if (!m_bInitialised || m_bUIBuilt) {
    return;
  }
  m_pPlugin->InitUI();
  m_bUIBuilt = true;
  PrintLine(tr("InitUI: done, management page %1")
                .arg(GetManagerUI() != nullptr ? tr("embedded") : tr("not available")));
}

void CPluginHost::UninitUI() {
  if (!m_bUIBuilt) {
    return;
  }
  m_pPlugin->UninitUI();
  m_bUIBuilt = false;
  PrintLine(tr("UninitUI: done"));
}

void CPluginHost::Uninit() {
  if (!m_bInitialised) {
    return;
  }
  m_pPlugin->Uninit();
  m_bInitialised = false;
  PrintLine(tr("Uninit: done"));
}

vorlan::IAbstractManagerUI* CPluginHost::GetManagerUI() const {
  // Asks the plug-in only while its UI is built.
  return m_bUIBuilt ? m_pPlugin->GetAbstractManagerUI() : nullptr;
}

vorlan::IAbstractTranscoderDeviceManager* CPluginHost::GetDeviceManager() const {
  return m_bInitialised ? m_pPlugin->GetAbstractTranscoderDeviceManager() : nullptr;
}

}  // namespace VorlanClient
