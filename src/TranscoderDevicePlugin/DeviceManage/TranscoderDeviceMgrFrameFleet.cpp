// "Apply Profile..." of the management page: the fleet dialog over the stored transcoders.

#include "Fleet/FleetConfigDlg.h"
#include "OwnedDialog.h"
#include "TranscoderDeviceMgrFrame.h"

namespace TranscoderDevicePlugin {

void CTranscoderDeviceMgrFrame::OnApplyProfileBtnClicked() {
  COwnedDialog<CFleetConfigDlg> dialog(this);
  dialog.Exec();
}

}  // namespace TranscoderDevicePlugin
