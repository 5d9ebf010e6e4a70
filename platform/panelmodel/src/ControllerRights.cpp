// The user's rights as the host client loaded them; a refusal may be explained to the user.

#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/WarningDlg.h>

namespace PanelModel {

// Replaces any earlier grant, including a grant of all rights. An empty set refuses every
// permission.
void CPublicClientController::SetGrantedPermissions(const QSet<int>& setPermissions) {
  std::lock_guard<std::mutex> guard(m_mutex);
  m_bAllGranted = false;
  m_setGranted = setPermissions;
}

// Grants every permission number. The set is cleared because IsGranted does not consult it while
// m_bAllGranted is set.
void CPublicClientController::GrantAllPermissions() {
  std::lock_guard<std::mutex> guard(m_mutex);
  m_bAllGranted = true;
  m_setGranted.clear();
}

// m_mutex guards both fields, so a check never sees a switch between the two grant modes half
// done.
bool CPublicClientController::IsGranted(int iPermission) const {
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_bAllGranted || m_setGranted.contains(iPermission);
}

// A warning is shown only on a refusal, and only when iWay is kRightShowMessage; any other way
// just returns the result.
bool CPublicClientController::CheckOtherOperRight(int iPermission, QWidget* pWidget, int iWay) {
  const bool bGranted = IsGranted(iPermission);
  if (!bGranted && iWay == kRightShowMessage) {
    VorlanGUIToolkit::CWarningDlg::ShowMessageInfo(
        VorlanGUIToolkit::CWarningDlg::EMessageKind::kWarning,
        tr("You have no permission for this operation."), pWidget);
  }
  return bGranted;
}

bool CPublicClientController::CheckServerOperRight(int iPermission,
                                                   const std::string& strPluginName,
                                                   vorlan::ID idDevice, int iCategory,
                                                   const std::string& strDeviceName,
                                                   QWidget* pWidget, int iWay) {
  // Rights are per user, not per device: the device only names the refusal.
  const bool bGranted = IsGranted(iPermission);
  // The device name is converted from the local 8-bit encoding only to name the device in the
  // warning.
  if (!bGranted && iWay == kRightShowMessage) {
    VorlanGUIToolkit::CWarningDlg::ShowMessageInfo(
        VorlanGUIToolkit::CWarningDlg::EMessageKind::kWarning,
        tr("You have no permission to operate the device %1.")
            .arg(QString::fromLocal8Bit(strDeviceName.c_str())),
        pWidget);
  }
  return bGranted;
}

}  // namespace PanelModel
