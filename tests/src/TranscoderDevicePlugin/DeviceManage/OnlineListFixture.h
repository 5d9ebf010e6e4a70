#pragma once
// A shown page whose online list is fed with discovery reports through its running
// discovery session, as the library's thread hands them over, one batch at a time.

#include <Dsco/Dsco.h>
#include <VorlanGUIToolkit/TemporaryDataManager.h>

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "DeviceManage/DeviceManageDefs.h"
#include "DeviceManage/DscoCalls.h"
#include "DeviceManage/DscoSession.h"
#include "PageTestSupport.h"

namespace pagetest {

// A library report of |iType| for one device (the MAC text follows the serial number).
inline DSCO_DEVICE_REPORT Report(int iType, const char* szSerial, const char* szAddress = "",
                                 uint32_t dwPort = 0, uint32_t dwClass = 0x60001) {
  DSCO_DEVICE_REPORT struReport;
  std::memset(&struReport, 0, sizeof(struReport));
  struReport.dwSize = sizeof(struReport);
  struReport.dwResultType = static_cast<uint32_t>(iType);
  std::strncpy(struReport.szSerialNumber, szSerial, sizeof(struReport.szSerialNumber) - 1);
  if (iType == DSCO_RESULT_LEFT) {
    return struReport;
  }
  std::strncpy(struReport.szIPv4Address, szAddress, sizeof(struReport.szIPv4Address) - 1);
  std::strncpy(struReport.szDescription, "TS-1", sizeof(struReport.szDescription) - 1);
  const std::string strMac = std::string("MAC-") + szSerial;
  std::strncpy(struReport.szMac, strMac.c_str(), sizeof(struReport.szMac) - 1);
  std::strncpy(struReport.szSubnetMask, "255.0.0.0", sizeof(struReport.szSubnetMask) - 1);
  struReport.dwDeviceClass = dwClass;
  struReport.dwPort = dwPort;
  return struReport;
}

class COnlineListTest : public CPageTest {
 protected:
  void TearDown() override {
    using VorlanGUIToolkit::CTemporaryDataManager;
    using VorlanGUIToolkit::CUiSingleton;
    CUiSingleton<CTemporaryDataManager>::Instance()->RemoveValue("Device/UserName");
    CUiSingleton<CTemporaryDataManager>::Instance()->RemoveValue("Device/Password");
    TranscoderDevicePlugin::DscoDeviceCalls() = {};
    CPageTest::TearDown();
  }
  TranscoderDevicePlugin::CDscoSession* Session() const { return m_pFrame->GetDiscoverySession(); }
  // Hands the reports over as the library's thread does; they reach the list as one batch.
  void FeedBatch(std::initializer_list<DSCO_DEVICE_REPORT> listReports) {
    ASSERT_NE(Session(), nullptr) << "discovery did not start";
    for (const DSCO_DEVICE_REPORT& struReport : listReports) {
      Session()->OnReport(struReport);
    }
    Session()->ApplyPending();
  }
  void Feed(const DSCO_DEVICE_REPORT& struReport) { FeedBatch({struReport}); }
  QAbstractItemView* OnlineView() const { return Child<QAbstractItemView>("m_pTableViewDsco"); }
  int OnlineRows() const { return OnlineView()->model()->rowCount(); }
  QString OnlineCell(int iRow, int iColumn) const {
    return OnlineView()->model()->index(iRow, iColumn).data().toString();
  }
  // The view row that shows the device |strSerial|, or -1.
  int OnlineRowOf(const QString& strSerial) const {
    for (int iRow = 0; iRow < OnlineRows(); ++iRow) {
      if (OnlineCell(iRow, TranscoderDevicePlugin::kOnlineColumnSerial) == strSerial) {
        return iRow;
      }
    }
    return -1;
  }
  void SelectOnline(std::initializer_list<int> listRows) {
    OnlineView()->clearSelection();
    for (const int iRow : listRows) {
      OnlineView()->selectionModel()->select(
          OnlineView()->model()->index(iRow, 0),
          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }
  void SelectOnlineSerial(const QString& strSerial) {
    const int iRow = OnlineRowOf(strSerial);
    ASSERT_GE(iRow, 0) << qPrintable(strSerial);
    OnlineView()->setCurrentIndex(OnlineView()->model()->index(iRow, 0));
  }
  // The serial numbers of the selected rows, in view order.
  QStringList SelectedSerials() const {
    QStringList listSerials;
    for (int iRow = 0; iRow < OnlineRows(); ++iRow) {
      if (OnlineView()->selectionModel()->isRowSelected(iRow, QModelIndex())) {
        listSerials << OnlineCell(iRow, TranscoderDevicePlugin::kOnlineColumnSerial);
      }
    }
    return listSerials;
  }
};

}  // namespace pagetest
