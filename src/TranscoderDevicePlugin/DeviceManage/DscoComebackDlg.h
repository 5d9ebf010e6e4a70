#pragma once
// The modal dialog that restores a found device's default password with the security code
// the user types, through the discovery library; the answer closes it with a notice.
// Thread rules: GUI thread; the library call runs in a worker under the wait animation.

#include <VorlanGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

#include "DscoOnlineDevice.h"

namespace Ui {
class CDscoComebackDlg;
}

namespace TranscoderDevicePlugin {

class CDscoComebackDlg : public VorlanGUIToolkit::CBaseDialogWithBottom {
  Q_OBJECT

 public:
  // |pRecord| is the caller's (not owned); its serial number identifies the device.
  CDscoComebackDlg(QWidget* pParent, DSCO_ONLINE_DEVICE* pRecord);
  ~CDscoComebackDlg() override;

 public slots:
  void OnComebackinfo();

 protected:
  void showEvent(QShowEvent* pEvent) override;

 private:
  QByteArray SerialText() const;
  // Says where the request goes; the dialog grows when the text needs another line.
  void ShowTarget();

  std::unique_ptr<Ui::CDscoComebackDlg> m_pUi;
  DSCO_ONLINE_DEVICE* m_pRecord;
  bool m_bShownOnce = false;
};

}  // namespace TranscoderDevicePlugin
