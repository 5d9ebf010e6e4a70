// LAN discovery on the management page: started while the page is shown, its reports arrive
// as CDscoEvents and add, change or remove rows of the online list.

#include <Dsco/Dsco.h>
#include <Kiln/KilnDso.h>
#include <PanelModel/ClientConfigManager.h>
#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>

#include <QCoreApplication>
#include <QStandardItemModel>
#include <cstring>

#include "DeviceManageDefs.h"
#include "TranscoderDeviceMgrFrame.h"
#include "ui_CTranscoderDeviceMgr.h"

namespace TranscoderDevicePlugin {

namespace {

bool IsTranscoderClass(uint32_t dwClass) {
  return dwClass >= kDscoClassFirst && dwClass <= kDscoClassLast;
}

}  // namespace

void CTranscoderDeviceMgrFrame::showEvent(QShowEvent* pEvent) {
  QFrame::showEvent(pEvent);
  if (m_bDscoRunning) {
    return;
  }
  if (m_pPacketLibrary == nullptr) {
    m_pPacketLibrary = KILN_LoadDSo("PACKET.dll");
    if (m_pPacketLibrary == nullptr) {
      return;
    }
  }
  const QString strTargets =
      VorlanGUIToolkit::CUiSingleton<PanelModel::CClientConfigManager>::Instance()->GetConfigXml(
          kConfigKeyDiscoveryTargets);
  if (!strTargets.isEmpty()) {
    DSCO_SetTargets(strTargets.toLatin1().constData());
  }
  if (DSCO_Start(&DscoReportCallback, 1, this) != 1) {
    return;
  }
  m_bDscoStarted = true;
  m_bDscoRunning = true;
  ApplyOnlineAreaVisibility(
      VorlanGUIToolkit::CUiSingleton<PanelModel::CClientConfigManager>::Instance()
          ->IsShowDscoList());
}

void CTranscoderDeviceMgrFrame::hideEvent(QHideEvent* pEvent) {
  if (m_bDscoRunning) {
    DSCO_Stop();
    m_bDscoRunning = false;
    // Reports posted before the stop would bring rows back to a hidden page.
    QCoreApplication::removePostedEvents(this, CDscoEvent::kType);
    ClearOnlineList();
  }
  QFrame::hideEvent(pEvent);
}

void CTranscoderDeviceMgrFrame::customEvent(QEvent* pEvent) {
  auto* pDscoEvent = dynamic_cast<CDscoEvent*>(pEvent);
  if (pDscoEvent == nullptr) {
    QFrame::customEvent(pEvent);
    return;
  }
  const DSCO_ONLINE_DEVICE& struRecord = pDscoEvent->m_struRecord;
  switch (pDscoEvent->m_iType) {
    case DSCO_RESULT_NEW:
    case DSCO_RESULT_ANNOUNCED:
      if (IsTranscoderClass(struRecord.dwDeviceClass)) {
        AddOnlineDevice(struRecord);
      }
      break;
    case DSCO_RESULT_CHANGED:
      if (IsTranscoderClass(struRecord.dwDeviceClass)) {
        UpdateOnlineDevice(struRecord);
      }
      break;
    case DSCO_RESULT_LEFT:
      RemoveOnlineDevice(DSCO_FIELD_TEXT(struRecord, szSerialNumber));
      break;
    default:
      break;
  }
}

DSCO_ONLINE_DEVICE* CTranscoderDeviceMgrFrame::FindOnlineRecord(const QString& strSerial) const {
  for (const auto& pRecord : m_vecOnlineDevices) {
    if (DSCO_FIELD_TEXT(*pRecord, szSerialNumber) == strSerial) {
      return pRecord.get();
    }
  }
  return nullptr;
}

void CTranscoderDeviceMgrFrame::AddOnlineDevice(const DSCO_ONLINE_DEVICE& struRecord) {
  const QString strSerial = DSCO_FIELD_TEXT(struRecord, szSerialNumber);
  if (FindOnlineRecord(strSerial) != nullptr) {
    return;
  }
  m_vecOnlineDevices.push_back(std::make_unique<DSCO_ONLINE_DEVICE>(struRecord));
  QList<QStandardItem*> listItems;
  for (int i = 0; i < m_pOnlineModel->columnCount(); ++i) {
    listItems.append(new QStandardItem);
  }
  m_pOnlineModel->appendRow(listItems);
  FillOnlineRow(m_pOnlineModel->rowCount() - 1, strSerial,
                DSCO_FIELD_TEXT(struRecord, szIPv4Address),
                DSCO_FIELD_TEXT(struRecord, szDescription), struRecord.dwPort);
}

void CTranscoderDeviceMgrFrame::UpdateOnlineDevice(const DSCO_ONLINE_DEVICE& struRecord) {
  const QString strSerial = DSCO_FIELD_TEXT(struRecord, szSerialNumber);
  DSCO_ONLINE_DEVICE* pKept = FindOnlineRecord(strSerial);
  if (pKept == nullptr) {
    return;
  }
  std::memcpy(pKept->szIPv4Address, struRecord.szIPv4Address, sizeof(pKept->szIPv4Address));
  std::memcpy(pKept->szSubnetMask, struRecord.szSubnetMask, sizeof(pKept->szSubnetMask));
  std::memcpy(pKept->szDeviceName, struRecord.szDeviceName, sizeof(pKept->szDeviceName));
  std::memcpy(pKept->szGateway, struRecord.szGateway, sizeof(pKept->szGateway));
  pKept->dwPort = struRecord.dwPort;
  const int iRow = FindOnlineRow(strSerial);
  if (iRow >= 0) {
    FillOnlineRow(iRow, strSerial, DSCO_FIELD_TEXT(*pKept, szIPv4Address),
                  DSCO_FIELD_TEXT(struRecord, szDescription), pKept->dwPort);
  }
}

void CTranscoderDeviceMgrFrame::RemoveOnlineDevice(const QString& strSerial) {
  for (auto it = m_vecOnlineDevices.begin(); it != m_vecOnlineDevices.end(); ++it) {
    if (DSCO_FIELD_TEXT(**it, szSerialNumber) == strSerial) {
      m_vecOnlineDevices.erase(it);
      break;
    }
  }
  const int iRow = FindOnlineRow(strSerial);
  if (iRow >= 0) {
    m_pOnlineModel->removeRow(iRow);
  }
}

void CTranscoderDeviceMgrFrame::ClearOnlineList() {
  m_pOnlineModel->removeRows(0, m_pOnlineModel->rowCount());
  m_vecOnlineDevices.clear();
}

void CTranscoderDeviceMgrFrame::OnManualUpdate() {
  DSCO_Clearup();
  ClearOnlineList();
  DSCO_SendInquiry();
}

void CTranscoderDeviceMgrFrame::OnSetDSCOLog() { DSCO_SetLogToFile(3, nullptr, 1); }

}  // namespace TranscoderDevicePlugin
