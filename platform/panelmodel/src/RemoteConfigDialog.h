#pragma once
// The host's remote configuration of a device: its name, address, serial number and state,
// and its work mode, which the user can switch. The device is read and written on a worker
// (under the wait animation); the answers are applied here, on the GUI thread.

#include <VorlanGUIToolkit/BaseDialog.h>
#include <vorlan/Types.h>

#include <functional>
#include <memory>

#include "DeviceWorkMode.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace VorlanGUIToolkit {
class CWaitWatcher;
}

namespace PanelModel {
namespace details {

class CRemoteConfigDialog : public VorlanGUIToolkit::CBaseDialog {
  Q_OBJECT

 public:
  // Reads the device's work mode at once when it is logged in.
  CRemoteConfigDialog(vorlan::ID idDevice, int iCategory, QWidget* pParent);
  ~CRemoteConfigDialog() override;

 private:
  void OnBtnRefreshClicked();
  void OnBtnSaveClicked();
  void OnWorkModeChanged();
  void OnExchangeFinished();

  // The device's login handle, or -1 (with the reason shown) when it cannot be reached.
  int32_t CurrentUserID();
  // Starts fnExchange on a worker; false when one still runs.
  bool StartExchange(std::function<WorkModeResult()> fnExchange, bool bWrite);
  void ShowWorkMode(int iWorkMode);
  void ShowState(const QString& strText, bool bError);
  void UpdateButtons();

  const vorlan::ID m_idDevice;
  const int m_iCategory;
  QComboBox* m_pComboBoxWorkMode = nullptr;
  QPushButton* m_pBtnSaveWorkMode = nullptr;
  QPushButton* m_pBtnRefreshWorkMode = nullptr;
  QLabel* m_pLabelWorkModeState = nullptr;
  // Not a child: when the dialog goes while the device still works, the watcher stays
  // until the job has returned instead of holding up the GUI thread.
  VorlanGUIToolkit::CWaitWatcher* m_pWatcher = nullptr;
  std::shared_ptr<WorkModeResult> m_spResult;
  bool m_bWriting = false;
  int m_iDeviceWorkMode = -1;  // what the device last answered; -1 = not known
};

}  // namespace details
}  // namespace PanelModel
