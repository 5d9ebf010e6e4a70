#pragma once
// The online device list: the one owner of the devices found by LAN discovery, one row per
// serial number in the order they were found, answering the page's view and proxy. Reports
// arrive in batches (one per GUI turn, at most one state per device); a row is found
// through a hash by serial number, so a batch costs time in proportion to the devices it
// changes.
// Thread rules: GUI thread only.

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <utility>
#include <vector>

#include "DeviceLoginInfo.h"
#include "DscoOnlineDevice.h"
#include "OnlineReportQueue.h"

namespace TranscoderDevicePlugin {

class COnlineDeviceModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit COnlineDeviceModel(QObject* pParent = nullptr);

  int rowCount(const QModelIndex& miParent = QModelIndex()) const override;
  int columnCount(const QModelIndex& miParent = QModelIndex()) const override;
  QVariant data(const QModelIndex& miIndex, int iRole = Qt::DisplayRole) const override;
  QVariant headerData(int iSection, Qt::Orientation orientation,
                      int iRole = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& miIndex) const override;

  // Applies one batch: removals first, then changes (one dataChanged), then new devices
  // (one insert at the end). A change for a device not listed is ignored unless the device
  // reported itself new in the same batch.
  void ApplyReports(const std::vector<details::SOnlineReport>& vecReports);
  void Clear();

  // The row of the device with |strSerial|, or -1.
  int FindRow(const QString& strSerial) const;
  const DSCO_ONLINE_DEVICE* Record(int iRow) const;
  QString Serial(int iRow) const;
  // Takes the address, mask, gateway and port of |struRecord| for the device |strSerial|
  // (the accepted network-parameter change); false when the device is no longer listed.
  bool SetNetParams(const QString& strSerial, const DSCO_ONLINE_DEVICE& struRecord);

  // The add record of row |iRow| (name and address the device's address, its port, added
  // by IP/domain), and those of every row in row order.
  LDEVICE_LOGIN_INFO LoginInfo(int iRow) const;
  std::vector<LDEVICE_LOGIN_INFO> AllLoginInfos() const;

  // The managed devices ("Be Added"): a row is managed when one of them has its address and
  // port, or its serial number.
  void SetManagedDevices(const QList<LDEVICE_LOGIN_INFO>& listManaged);

 private:
  static QString HeaderToolTip(int iSection);

  using CAddressPort = std::pair<QString, int>;

  struct SRow {
    DSCO_ONLINE_DEVICE struRecord;
    QString strSerial;
    QString strAddress;
    QString strAddressKey;  // the address's sort key
    QString strDescription;
    bool bManaged = false;
  };

  void FillTexts(SRow& row) const;
  bool IsManaged(const SRow& row) const;
  void RebuildIndex();

  std::vector<SRow> m_vecRows;
  QHash<QString, int> m_hashRows;  // serial number -> row
  QSet<CAddressPort> m_setManagedAddressPorts;
  QSet<QString> m_setManagedSerials;
};

}  // namespace TranscoderDevicePlugin
