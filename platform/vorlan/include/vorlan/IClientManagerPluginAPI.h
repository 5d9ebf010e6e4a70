#pragma once
// The host's plug-in interface. The host obtains the plug-in object through Qt's plug-in
// loader, casts it to this interface by its id, hands it the host services and drives its
// start and stop. Every operation is called on the host's GUI thread.

#include <vorlan/HostInterfaces.h>

#include <QtPlugin>
#include <string>

namespace vorlan {

class IAbstractTranscoderDeviceManager;
class IAbstractEventManager;
class IAbstractDBOperation;
class IAbstractManagerUI;

class IClientManagerPluginAPI {
 public:
  virtual ~IClientManagerPluginAPI() = default;                                        // 0
  virtual std::string GetPluginName() = 0;                                             // 1
  virtual void SetHostInterface2(IHostInterface2* pInterface) = 0;                     // 2
  virtual void SetHostInterface3(IHostInterface3* pInterface) = 0;                     // 3
  virtual void SetHostInterface4(IHostInterface4* pInterface) = 0;                     // 4
  virtual void SetHostInterface5(IHostInterface5* pInterface) = 0;                     // 5
  virtual void SetGroupManager(IGroupManager* pGroupManager) = 0;                      // 6
  virtual bool Init() = 0;                                                             // 7
  virtual void Uninit() = 0;                                                           // 8
  virtual IAbstractTranscoderDeviceManager* GetAbstractTranscoderDeviceManager() = 0;  // 9
  virtual IAbstractEventManager* GetAbstractEventManager() = 0;                        // 10
  virtual IAbstractDBOperation* GetAbstractDBOperation() = 0;                          // 11
  virtual void InitUI() = 0;                                                           // 12
  virtual void UninitUI() = 0;                                                         // 13
  virtual IAbstractManagerUI* GetAbstractManagerUI() = 0;                              // 14
};

}  // namespace vorlan

Q_DECLARE_INTERFACE(vorlan::IClientManagerPluginAPI, "com.vorlan.IClientManagerPluginAPI/1.1.3")
