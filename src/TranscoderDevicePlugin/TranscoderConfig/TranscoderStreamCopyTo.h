#pragma once
// Chooses, among the other stream IDs of the same transcoder, those to which the parameters
// shown in the configuration frame are also saved. The list is read from the device in a
// worker under the wait animation; the worker holds its own exchange, so closing the dialog
// never waits for the device, and an answer that comes after the close is dropped.
// "Select All" and "Clear" check or uncheck every row; the dialog is resizable and keeps its
// size and the list's columns (LayoutMemory); F1 and "Help" open the guide.
// Thread rules: GUI thread, except the worker function.

#include <VorlanGUIToolkit/BaseDialogWithBottom.h>
#include <VorlanGUIToolkit/WaitWatcher.h>
#include <vorlan/Types.h>

#include <memory>
#include <vector>

#include "logical/TranscoderDevice.h"
#include "service/StreamIDExchange.h"

namespace Ui {
class DlgTranscoderStreamCopyTo;
}

namespace TranscoderDevicePlugin {

class CCheckedTranscoderStreamIDInfoMgrModel;

class CTranscoderStreamCopyTo : public VorlanGUIToolkit::CBaseDialogWithBottom {
  Q_OBJECT

 public:
  CTranscoderStreamCopyTo(const CTranscoderDevice::StreamIDRef& srSource,
                          QWidget* pParent = nullptr);
  ~CTranscoderStreamCopyTo() override;

  // The checked stream-ID entity IDs, in row order; empty until OK.
  const std::vector<vorlan::ID>& GetChosenIDs() const { return m_vecChosenIDs; }
  CCheckedTranscoderStreamIDInfoMgrModel* GetModel() const { return m_pModel; }
  bool IsBusy() const { return m_waitWatcher.IsRunning(); }

 public slots:
  void OnOKBtnClicked();
  // The device's answer, on the GUI thread.
  void OnInitFinished();
  void SetAllChecked(bool bChecked);

 protected:
  void showEvent(QShowEvent* pEvent) override;

 private:
  std::unique_ptr<Ui::DlgTranscoderStreamCopyTo> m_pUi;
  CTranscoderDevice::StreamIDRef m_srSource;
  Corelib::CScopedRefptr<CTranscoderDevice> m_srDevice;
  std::vector<vorlan::ID> m_vecChosenIDs;
  CCheckedTranscoderStreamIDInfoMgrModel* m_pModel = nullptr;
  bool m_bInitStarted = false;
  // Shared with the worker: it outlives a dialog closed while the device still answers.
  std::shared_ptr<RefreshExchange> m_spRefresh;
  VorlanGUIToolkit::CWaitWatcher m_waitWatcher;
};

}  // namespace TranscoderDevicePlugin
