#pragma once
// The host's controller: error texts, the user's rights, the operation log, lookups of host
// cameras, devices and stream media servers, and the remote configuration of a device.
// One instance per process, owned by this library: Instance() and
// VorlanGUIToolkit::CObjectSingleton<CPublicClientController>::Instance() reach the same one.
// Registration happens on the host's GUI thread before plug-ins read; lookups, error texts and log
// entries may then run on any thread. The operation log is written from the GUI thread and from
// workers: one lock of its own guards the memory log and the file, and is held only to append;
// a batch's lines (COperationLogBatch) land together, never mixed with another thread's.

#include <PanelModel/LogicModel.h>
#include <PanelModel/OperationLogEntry.h>
#include <PanelModel/PanelModelExport.h>
#include <PanelModel/SMSManagerModel.h>
#include <VorlanGUIToolkit/Singleton.h>
#include <vorlan/IAbstractDevice.h>
#include <vorlan/ICamera.h>

#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace vorlan {
class IAbstractTranscoderDevice;
class IAbstractTranscoderDeviceManager;
}  // namespace vorlan

namespace PanelModel {

class COperationLogBatch;

namespace details {
class COperationLogFile;
class CRemovedDeviceWatch;
struct PendingOperationLog;
}  // namespace details

class PANELMODEL_EXPORT CPublicClientController : public QObject {
  Q_OBJECT

 public:
  // Device category of transcoders: their devices are reached through the plug-in's manager.
  static constexpr int kTranscoderCategory = 8;
  // How a right check answers a refusal.
  static constexpr int kRightSilent = 0;
  static constexpr int kRightShowMessage = 1;

  static CPublicClientController* Instance();

  // Error texts. GetErrorInfo() reads the calling thread's last error pair.
  QString GetErrorInfo() const;
  QString GetErrorInfoByCode(int iModule, int iCode) const;
  // The same reason worded as why a device is offline (tool tips of device rows).
  QString GetErrorInfoForOffLineByCode(int iModule, int iCode) const;
  // The text of a pair this system does not know; it carries both numbers.
  static QString GetGeneralErrorInfo(int iModule, int iCode);

  // Rights. Until SetGrantedPermissions is called every permission is granted (the host's
  // administrator); afterwards only the numbers in the set.
  void SetGrantedPermissions(const QSet<int>& setPermissions);
  void GrantAllPermissions();
  // |iWay| kRightShowMessage shows the refusal through the toolkit's warning dialog.
  bool CheckOtherOperRight(int iPermission, QWidget* pWidget, int iWay);
  bool CheckServerOperRight(int iPermission, const std::string& strPluginName, vorlan::ID idDevice,
                            int iCategory, const std::string& strDeviceName, QWidget* pWidget,
                            int iWay);

  // Opens a non-modal dialog with the device's name, address and state (deleted on close);
  // false when the device is unknown.
  bool ShowRemoteConfig(vorlan::ID idDevice, int iCategory, QWidget* pWidget, int iFlag);

  // Operation log; names are local 8-bit text, never login data. Entries stay in memory and
  // are appended to "operation.log" in the data directory, one line each; a file that cannot
  // be written is reported to the error log (the entries stay in memory). Inside a
  // COperationLogBatch the entries of this thread wait for the batch's end.
  void WriteTranscoderDeviceManageLog(int iLogType, const std::string& strName);
  void WriteTranscoderConfigLog(int iLogType, const std::string& strDeviceName, int iCategory,
                                const std::string& strElement, int iElementType);
  QVector<OperationLogEntry> GetOperationLog() const;

  // Host cameras; the host keeps ownership. Registering an ID again replaces the camera.
  void RegisterCamera(vorlan::ICamera* pCamera);
  void UnregisterCamera(vorlan::ID idCamera);
  vorlan::ICamera* GetICameraByID(vorlan::ID idCamera) const;

  // Host devices of other categories; the host keeps ownership.
  void RegisterDevice(vorlan::IAbstractDevice* pDevice);
  void UnregisterDevice(vorlan::ID idDevice, int iCategory);
  // The plug-in's transcoder manager (null to let go). The device objects made through the
  // previous manager are handed back to it. Set null before the plug-in unloads.
  void SetTranscoderDeviceManager(vorlan::IAbstractTranscoderDeviceManager* pManager);
  vorlan::IAbstractTranscoderDeviceManager* GetTranscoderDeviceManager() const;
  // Null when unknown. A transcoder's object stays valid until the next lookup of a
  // removed device or a change of the manager.
  vorlan::IAbstractDevice* GetIDeviceByID(vorlan::ID idDevice, int iCategory);

  // The host's camera tree (areas and their cameras).
  CLogicModel* GetEncodeGroupMgrModel() { return &m_encodeGroupModel; }
  CISMSManagerModel* GetStreamMediaServerMgrModel() { return &m_streamMediaServers; }

  // The company type byte that a transcoder's stream source carries for a camera device
  // of |iCompanyType|: the host's own devices are 0, partner protocols keep their number
  // and unknown types fall back to 0.
  unsigned ChangeToTransportCompanyType(int iCompanyType) const;

 signals:
  // Asks the page to show (or, with ID -1, hide) the stream tool tip of a camera.
  void SignalShowOrHideTranscoderStreamToolTip(QWidget* pParent, vorlan::ID idCamera);

 private:
  friend class VorlanGUIToolkit::CObjectSingleton<CPublicClientController>;
  friend class COperationLogBatch;
  CPublicClientController();
  ~CPublicClientController() override;

  // |pszSource| translated; inside a batch once per batch.
  static QString LogText(const char* pszSource);
  void AppendOperationLog(int iLogType, const QString& strText);
  void CommitOperationLog(details::PendingOperationLog& pending);
  bool IsGranted(int iPermission) const;
  bool AnswerRight(bool bGranted, QWidget* pWidget, int iWay) const;
  vorlan::IAbstractDevice* GetTranscoderDevice(vorlan::ID idDevice);
  void ReleaseTranscoderDevices();

  mutable std::mutex m_mutex;
  std::map<vorlan::ID, vorlan::ICamera*> m_mapCameras;
  std::map<std::pair<int, vorlan::ID>, vorlan::IAbstractDevice*> m_mapDevices;
  bool m_bAllGranted = true;
  QSet<int> m_setGranted;

  // Apart from m_mutex: a batch of thousands of lines must not hold up lookups. Guards the
  // two members below; held only to append, never while calling back or taking another lock.
  mutable std::mutex m_mutexOperationLog;
  QVector<OperationLogEntry> m_vecOperationLog;
  std::unique_ptr<details::COperationLogFile> m_pOperationLogFile;

  // Apart from m_mutex: the manager is called while it is held.
  mutable std::mutex m_mutexTranscoder;
  vorlan::IAbstractTranscoderDeviceManager* m_pTranscoderManager = nullptr;
  std::map<vorlan::ID, vorlan::IAbstractTranscoderDevice*> m_mapTranscoderDevices;
  // Objects of deleted devices whose ID went to a new device: a caller may still hold one,
  // so they are given back only with the manager.
  std::vector<vorlan::IAbstractTranscoderDevice*> m_vecRetiredTranscoderDevices;
  std::unique_ptr<details::CRemovedDeviceWatch> m_pRemovedWatch;

  CLogicModel m_encodeGroupModel;
  CISMSManagerModel m_streamMediaServers;
};

}  // namespace PanelModel

VORLAN_DECLARE_SINGLETON_EXPORT(CObjectSingleton, PanelModel::CPublicClientController,
                                PANELMODEL_EXPORT);
