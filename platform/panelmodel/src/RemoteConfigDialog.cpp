#include "RemoteConfigDialog.h"

#include <QFormLayout>
#include <QLabel>

namespace PanelModel {
namespace details {

CRemoteConfigDialog::CRemoteConfigDialog(const vorlan::IAbstractDevice& device, QWidget* pParent)
    : CBaseDialog(pParent) {
  const QString strName = QString::fromLocal8Bit(device.GetName().c_str());
  SetTitle(tr("Remote Config - %1").arg(strName));
  const vorlan::DeviceLoginInfo struLogin = device.GetLoginParam();

  auto* pLayout = new QFormLayout(GetSetUpUiWidget());
  pLayout->addRow(tr("Device Name:"), new QLabel(strName));
  pLayout->addRow(tr("Address:"),
                  new QLabel(QStringLiteral("%1:%2")
                                 .arg(QString::fromLocal8Bit(struLogin.LoginAddress.c_str()))
                                 .arg(struLogin.LoginPort)));
  pLayout->addRow(tr("Serial No.:"),
                  new QLabel(QString::fromLocal8Bit(device.GetSerialNo().c_str())));
  pLayout->addRow(tr("State:"), new QLabel(device.IsOnline() ? tr("Online") : tr("Offline")));
}

}  // namespace details
}  // namespace PanelModel
