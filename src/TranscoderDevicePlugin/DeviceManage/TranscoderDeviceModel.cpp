/*
 * Keeps one single-row item model in step with one transcoder device. The constructor builds the
 * row from the device's stored name, address and serial number, then registers as the device's
 * observer. Change records come back as SignalTranscoderDeviceEvent, which is connected to
 * OnTranscoderDeviceEvent, and each event rewrites part of the row through SetAddress, SetState
 * and ShowIdentity. m_strOfflineTip holds the last login failure's text between events, so that a
 * later modification does not replace that tool tip with the identity tip.
 */
#include "TranscoderDeviceModel.h"

#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/IpAddress.h>
#include <VorlanGUIToolkit/TextCodec.h>

#include <QIcon>
#include <QStandardItem>

#include "DeviceManageDefs.h"
#include "logical/DeviceLoginRecords.h"
#include "logical/TranscoderDevice.h"

namespace TranscoderDevicePlugin {

using PanelModel::CTranscoderDeviceEvent;
using VorlanGUIToolkit::ConvertToUnicode;

CTranscoderDeviceModel::CTranscoderDeviceModel(
    const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice, QObject* pParent)
    : CAbstractTranscoderDeviceModel(static_cast<unsigned int>(srDevice->GetID()), pParent),
      m_srDevice(srDevice) {
  m_srDevice->AddObserver(this);

  // Every column gets a non-editable item in one row, so Item(0, column) is valid for each column
  // that the later steps and the event handler write to.
  SetColumnCount(kDeviceColumnCount);
  QList<QStandardItem*> listItems;
  for (int i = 0; i < kDeviceColumnCount; ++i) {
    auto* pItem = new QStandardItem();
    pItem->setEditable(false);
    listItems.append(pItem);
  }
  AppendRow(listItems);

  Item(0, kColumnName)->setData(ConvertToUnicode(m_srDevice->GetName()), Qt::EditRole);
  Item(0, kColumnName)->setData(GetID(), kRoleDeviceID);
  const TranscoderDeviceLoginInfo struLogin = m_srDevice->GetLoginParam();
  // Only an address login has an address to show before login; other modes leave the IP column
  // empty until kLoggedIn fills it from GetLoginIP.
  if (struLogin.LoginMode == kLoginModeAddress) {
    SetAddress(ConvertToUnicode(struLogin.LoginAddress));
  }
  Item(0, kColumnSerial)->setData(ConvertToUnicode(m_srDevice->GetSerialNo()), Qt::EditRole);
  // Every row starts offline, and only a kLoggedIn event turns it online.
  SetState(false);

  connect(this, &CAbstractTranscoderDeviceModel::SignalTranscoderDeviceEvent, this,
          &CTranscoderDeviceModel::OnTranscoderDeviceEvent);
}

CTranscoderDeviceModel::~CTranscoderDeviceModel() {
  // No record may reach this object once it is gone.
  m_srDevice->RemoveObserverSync(this);
}

void CTranscoderDeviceModel::OnTranscoderDeviceEvent(const CTranscoderDeviceEvent& eventDevice) {
  switch (eventDevice.GetType()) {
    case CTranscoderDeviceEvent::kLoggedIn:
      SetAddress(ConvertToUnicode(m_srDevice->GetLoginIP()));
      // Clearing the failure text lets ShowIdentity, and later kModified events, own the state
      // tool tip again.
      m_strOfflineTip.clear();
      ShowIdentity();
      SetState(true);
      break;
    case CTranscoderDeviceEvent::kLoginFailed:
      // The text is kept, not only shown, so a kModified event while the device stays unreachable
      // leaves the failure tool tip in place.
      m_strOfflineTip =
          PanelModel::CPublicClientController::Instance()->GetErrorInfoForOffLineByCode(
              eventDevice.GetFirstError(), eventDevice.GetSecondError());
      Item(0, kColumnNetState)->setToolTip(m_strOfflineTip);
      SetState(false);
      break;
    case CTranscoderDeviceEvent::kLoggedOut:
      SetState(false);
      break;
    case CTranscoderDeviceEvent::kModified:
      Item(0, kColumnName)->setData(ConvertToUnicode(m_srDevice->GetName()), Qt::EditRole);
      // After a change the stored login address is shown, not the address the last login reported.
      SetAddress(ConvertToUnicode(m_srDevice->GetLoginParam().LoginAddress));
      if (m_strOfflineTip.isEmpty()) {
        ShowIdentity();  // a replaced device accepted, or its settings changed
      }
      break;
    default:
      break;
  }
}

void CTranscoderDeviceModel::ShowIdentity() {
  Item(0, kColumnSerial)->setData(ConvertToUnicode(m_srDevice->GetSerialNo()), Qt::EditRole);
  QString strTip;
  // Without a replacement strTip stays empty, and setting it clears an earlier replacement
  // message.
  if (m_srDevice->IsReplaced()) {
    strTip = tr("The device at this address reports serial number %1 instead of %2. Its stored "
                "stream IDs are kept; Modify accepts the new serial number.")
                 .arg(ConvertToUnicode(m_srDevice->GetReportedSerialNo()),
                      ConvertToUnicode(m_srDevice->GetSerialNo()));
  }
  Item(0, kColumnNetState)->setToolTip(strTip);
}

void CTranscoderDeviceModel::SetAddress(const QString& strAddress) {
  QStandardItem* pItem = Item(0, kColumnIP);
  pItem->setData(strAddress, Qt::EditRole);
  // Text that parses as an IPv4 address sorts by its IPToFullString form; anything else, such as a
  // host name, sorts by its own text.
  pItem->setData(VorlanGUIToolkit::ParseIp4(strAddress)
                     ? VorlanGUIToolkit::IPToFullString(strAddress)
                     : strAddress,
                 kRoleSortKey);
}

void CTranscoderDeviceModel::SetState(bool bOnline) {
  QStandardItem* pItem = Item(0, kColumnNetState);
  pItem->setData(QIcon(QString::fromLatin1(bOnline ? kIconOnline : kIconOffline)),
                 Qt::DecorationRole);
  // The state in words too: for screen readers, and for eyes that tell no colours apart.
  pItem->setData(bOnline ? tr("Online") : tr("Offline"), Qt::DisplayRole);
  // Online devices sort before offline ones.
  pItem->setData(bOnline ? QString() : QStringLiteral("1"), kRoleSortKey);
}

}  // namespace TranscoderDevicePlugin
