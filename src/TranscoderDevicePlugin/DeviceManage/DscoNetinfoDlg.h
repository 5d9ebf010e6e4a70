#pragma once
// The modal dialog that shows a found device's identity and changes its IP address, port,
// subnet mask and gateway through the discovery library. The caller's online device record
// receives the new values when the device accepted them. Input errors are shown at the
// field and keep the dialog open; the library's answer closes it with a notice.
// Thread rules: GUI thread; the library call runs in a worker under the wait animation.

#include <VorlanGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

#include "DscoOnlineDevice.h"

namespace Ui {
class CDscoNetinfoDlg;
}

namespace TranscoderDevicePlugin {

class CDscoNetinfoDlg : public VorlanGUIToolkit::CBaseDialogWithBottom {
  Q_OBJECT

 public:
  // |pRecord| is the caller's (not owned).
  CDscoNetinfoDlg(QWidget* pParent, DSCO_ONLINE_DEVICE* pRecord);
  ~CDscoNetinfoDlg() override;

 public slots:
  void OnModifyNetInfo();
  void OnCopyMacInfo();
  void OnCopySoftvInfo();
  void OnCopySeriInfo();

 protected:
  void showEvent(QShowEvent* pEvent) override;

 private:
  // Says where the request goes; the dialog grows when the text needs another line.
  void ShowTarget(const QByteArray& baMac);
  // The first failing input check's message shown at its field; false then.
  bool CheckInput();

  std::unique_ptr<Ui::CDscoNetinfoDlg> m_pUi;
  DSCO_ONLINE_DEVICE* m_pRecord;
  bool m_bShownOnce = false;
};

}  // namespace TranscoderDevicePlugin
