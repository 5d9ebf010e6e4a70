#pragma once
// The host's remote configuration of a device, in its least form: the device's name,
// address and state, read once when the dialog opens.

#include <VorlanGUIToolkit/BaseDialog.h>
#include <vorlan/IAbstractDevice.h>

namespace PanelModel {
namespace details {

class CRemoteConfigDialog : public VorlanGUIToolkit::CBaseDialog {
  Q_OBJECT

 public:
  CRemoteConfigDialog(const vorlan::IAbstractDevice& device, QWidget* pParent);
};

}  // namespace details
}  // namespace PanelModel
