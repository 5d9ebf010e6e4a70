#pragma once
// Loads the transcoder device plug-in with QPluginLoader, casts it to the host's plug-in
// interface by its id, hands it the host services and drives its start and stop orders,
// printing each step on stdout. GUI thread only.

#include <Corelib/DataDirLock.h>
#include <vorlan/IClientManagerPluginAPI.h>

#include <QCoreApplication>
#include <QPluginLoader>
#include <QString>

namespace vorlan {
class IAbstractManagerUI;
class IAbstractTranscoderDeviceManager;
}  // namespace vorlan

namespace VorlanClient {

class CPluginHost {
  Q_DECLARE_TR_FUNCTIONS(CPluginHost)

 public:
  CPluginHost() = default;
  ~CPluginHost();
  CPluginHost(const CPluginHost&) = delete;
  CPluginHost& operator=(const CPluginHost&) = delete;

  // Finds the plug-in in |strPluginDir| (the library whose metadata IID is
  // "TranscoderDevicePlugin") and loads it; false with the reason printed.
  bool Load(const QString& strPluginDir);
  // Slots 2 to 6; the interfaces stay owned by the caller and must outlive Uninit().
  void HandInServices(vorlan::IHostInterface5* pHostInterface5,
                      vorlan::IGroupManager* pGroupManager);
  bool Init();
  // Takes the data directory (one program uses it at a time; this object keeps it), then
  // Load, HandInServices and Init in one, as every program of the host starts the plug-in;
  // false (the reason printed) when any of them fails.
  bool Start(const QString& strPluginDir, vorlan::IHostInterface5* pHostInterface5,
             vorlan::IGroupManager* pGroupManager);
  // Whether the last Start failed because another process holds the data directory.
  bool IsDataDirInUse() const { return m_bDataDirInUse; }
  void InitUI();
  void UninitUI();
  void Uninit();

  bool IsInitialised() const { return m_bInitialised; }
  // Null before InitUI, after UninitUI, or while the plug-in has no page.
  vorlan::IAbstractManagerUI* GetManagerUI() const;
  // Null before Init and after Uninit.
  vorlan::IAbstractTranscoderDeviceManager* GetDeviceManager() const;
  // A further interface of the started plug-in object (qobject_cast), or null.
  template <class T>
  T* GetInterface() {
    return m_bInitialised ? qobject_cast<T*>(m_loader.instance()) : nullptr;
  }

 private:
  static QString FindPluginFile(const QString& strPluginDir);
  bool LockDataDirectory();

  QPluginLoader m_loader;
  vorlan::IClientManagerPluginAPI* m_pPlugin = nullptr;
  bool m_bInitialised = false;
  bool m_bUIBuilt = false;
  bool m_bDataDirInUse = false;
  Corelib::CDataDirLock m_dataDirLock;
};

}  // namespace VorlanClient
