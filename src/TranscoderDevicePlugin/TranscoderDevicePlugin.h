#pragma once
// The plug-in object: the root that the host drives through IClientManagerPluginAPI.
// GUI thread only. Owns the facades, delegates, hub and cycle timer it creates.

#include <Corelib/DataDirLock.h>
#include <Corelib/NonThreadSafe.h>
#include <vorlan/IClientManagerPluginAPI.h>

#include <QObject>

#include "DeviceManage/DeviceAddService.h"
#include "service/Backup/ConfigBackupService.h"
#include "service/Profiles/ProfileService.h"
#include "service/Versions/ConfigVersionsService.h"

#ifdef Q_MOC_RUN
Q_DECLARE_INTERFACE(IClientManagerPluginAPI, "com.vorlan.IClientManagerPluginAPI/1.1.3")
#endif

namespace TranscoderDevicePlugin {

class CAbstractManagerUI;
class CEventManagerDelegate;
class CNetworkDataHub;
class CTranscoderDeviceManagerDelegate;
class CGlobalTimer;
class CAbstractDBOperation;
class CHealthService;
class CVersionService;

// The host casts the plug-in object by the interface's plain name "IClientManagerPluginAPI"
// (and by its id); moc builds the cast from the name written in Q_INTERFACES, so that name
// is made known to moc, and to the compiler through the using-declaration.
using vorlan::IClientManagerPluginAPI;

class CTranscoderDevicePlugin : public QObject,
                                public IClientManagerPluginAPI,
                                public CConfigBackupService,    // ITranscoderConfigBackup
                                public CConfigVersionsService,  // ITranscoderConfigVersions
                                public CDeviceAddService,       // ITranscoderDeviceAdd
                                public CProfileService,         // ITranscoderProfiles
                                private Corelib::CNonThreadSafe {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "TranscoderDevicePlugin")
  Q_INTERFACES(IClientManagerPluginAPI TranscoderDevicePlugin::ITranscoderConfigBackup
                   TranscoderDevicePlugin::ITranscoderConfigVersions
                       TranscoderDevicePlugin::ITranscoderDeviceAdd
                           TranscoderDevicePlugin::ITranscoderProfiles)

 public:
  explicit CTranscoderDevicePlugin(QObject* pParent = nullptr);
  ~CTranscoderDevicePlugin() override;

  std::string GetPluginName() override;
  void SetHostInterface2(vorlan::IHostInterface2* pInterface) override;
  void SetHostInterface3(vorlan::IHostInterface3* pInterface) override;
  void SetHostInterface4(vorlan::IHostInterface4* pInterface) override;
  void SetHostInterface5(vorlan::IHostInterface5* pInterface) override;
  void SetGroupManager(vorlan::IGroupManager* pGroupManager) override;
  bool Init() override;
  void Uninit() override;
  vorlan::IAbstractTranscoderDeviceManager* GetAbstractTranscoderDeviceManager() override;
  vorlan::IAbstractEventManager* GetAbstractEventManager() override;
  vorlan::IAbstractDBOperation* GetAbstractDBOperation() override;
  void InitUI() override;
  void UninitUI() override;
  vorlan::IAbstractManagerUI* GetAbstractManagerUI() override;

 private:
  // Runs the host's database check; logs the failure at FATAL level.
  // Takes the data directory for this process (one program writes it at a time); false,
  // logged, with the last error (0, 124) when another process holds it.
  bool LockDataDirectory();
  bool InitDatabase() const;
  // The key file must be usable before anything decodes or encodes a credential: a new key
  // made over stored credentials would make every stored device unreadable for good.
  bool CheckCredentialKey() const;
  bool LoadDevices();

  vorlan::IHostInterface2* m_pHostInterface2 = nullptr;
  vorlan::IHostInterface3* m_pHostInterface3 = nullptr;
  vorlan::IHostInterface5* m_pHostInterface5 = nullptr;
  vorlan::IGroupManager* m_pGroupManager = nullptr;
  CAbstractManagerUI* m_pAbstractManagerUI = nullptr;
  CEventManagerDelegate* m_pEventManagerDelegate = nullptr;
  CNetworkDataHub* m_pNetworkDataHub = nullptr;
  CTranscoderDeviceManagerDelegate* m_pDeviceManagerDelegate = nullptr;
  CGlobalTimer* m_pGlobalTimer = nullptr;
  CHealthService* m_pHealthService = nullptr;    // while the window runs
  CVersionService* m_pVersionService = nullptr;  // with the health service
  CAbstractDBOperation* m_pAbstractDBOperation = nullptr;
  Corelib::CDataDirLock m_dataDirLock;  // from Init to Uninit
};

}  // namespace TranscoderDevicePlugin
