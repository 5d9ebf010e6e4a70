/*
 * Keeps the devices found by discovery as a five-column table, one row per serial number.
 * ApplyReports merges a batch of discovery reports: it rewrites known rows, removes rows that left
 * and appends new ones, keeping m_hashRows, the serial-to-row index, in step with m_vecRows.
 * SetManagedDevices records which addresses, ports and serial numbers the client already manages,
 * and each row's Be Added flag follows them. Record, Serial, LoginInfo and AllLoginInfos hand rows
 * out for adding devices.
 */
#include "OnlineDeviceModel.h"

#include <VorlanGUIToolkit/IpAddress.h>

#include <algorithm>
#include <cstring>

#include "DeviceManageDefs.h"

namespace TranscoderDevicePlugin {

namespace {

constexpr int kOnlineColumnCount = 5;

// The fields a change report rewrites in the kept record.
void CopyChangedFields(DSCO_ONLINE_DEVICE& struKept, const DSCO_ONLINE_DEVICE& struNew) {
  // The serial number is not copied, so the row's key in m_hashRows stays valid.
  std::memcpy(struKept.szIPv4Address, struNew.szIPv4Address, sizeof(struKept.szIPv4Address));
  std::memcpy(struKept.szSubnetMask, struNew.szSubnetMask, sizeof(struKept.szSubnetMask));
  std::memcpy(struKept.szDeviceName, struNew.szDeviceName, sizeof(struKept.szDeviceName));
  std::memcpy(struKept.szGateway, struNew.szGateway, sizeof(struKept.szGateway));
  std::memcpy(struKept.szDescription, struNew.szDescription, sizeof(struKept.szDescription));
  struKept.dwPort = struNew.dwPort;
}

}  // namespace

COnlineDeviceModel::COnlineDeviceModel(QObject* pParent) : QAbstractTableModel(pParent) {}

int COnlineDeviceModel::rowCount(const QModelIndex& miParent) const {
  // A flat table: no index has children.
  return miParent.isValid() ? 0 : static_cast<int>(m_vecRows.size());
}

int COnlineDeviceModel::columnCount(const QModelIndex& miParent) const {
  return miParent.isValid() ? 0 : kOnlineColumnCount;
}

QVariant COnlineDeviceModel::data(const QModelIndex& miIndex, int iRole) const {
  if (!miIndex.isValid() || miIndex.row() >= rowCount()) {
    return QVariant();
  }
  const SRow& row = m_vecRows[static_cast<size_t>(miIndex.row())];
  const int iPort = static_cast<int>(row.struRecord.dwPort);
  switch (miIndex.column()) {
    case kOnlineColumnIP:
      if (iRole == Qt::DisplayRole) return row.strAddress;
      // Sorts on strAddressKey, which IPToFullString builds for text that parses as IPv4 and which
      // is the raw text otherwise. The same cell gives the port for kRoleOnlinePort.
      if (iRole == kRoleSortKey) return row.strAddressKey;
      if (iRole == kRoleOnlinePort) return QString::number(iPort);
      break;
    case kOnlineColumnType:
      if (iRole == Qt::DisplayRole) return row.strDescription;
      break;
    case kOnlineColumnPort:
      if (iRole == Qt::DisplayRole) return QString::number(iPort);
      // Sorts by number, so port 80 comes before 554, not after it as text order would put it.
      if (iRole == kRoleSortKey) return iPort;
      break;
    case kOnlineColumnSerial:
      if (iRole == Qt::DisplayRole || iRole == kRoleOnlineSerial) return row.strSerial;
      if (iRole == kRoleOnlineManaged) return row.bManaged;
      break;
    case kOnlineColumnAdded:
      if (iRole == Qt::DisplayRole) return row.bManaged ? tr("Yes") : tr("No");
      break;
    default:
      break;
  }
  return QVariant();
}

QVariant COnlineDeviceModel::headerData(int iSection, Qt::Orientation orientation,
                                        int iRole) const {
  if (orientation != Qt::Horizontal || iSection < 0 || iSection >= kOnlineColumnCount) {
    return QAbstractTableModel::headerData(iSection, orientation, iRole);
  }
  if (iRole == Qt::TextAlignmentRole) {
    return kHeaderAlignment;
  }
  if (iRole == Qt::ToolTipRole) {
    return HeaderToolTip(iSection);
  }
  if (iRole != Qt::DisplayRole) {
    return QVariant();
  }
  switch (iSection) {
    case kOnlineColumnIP:
      return tr("IP");
    case kOnlineColumnType:
      return tr("Device Type");
    case kOnlineColumnPort:
      return tr("Port");
    case kOnlineColumnSerial:
      return tr("Serial No.");
    default:
      // Covers the Be Added column.
      return tr("Be Added");
  }
}

QString COnlineDeviceModel::HeaderToolTip(int iSection) {
  switch (iSection) {
    case kOnlineColumnIP:
      return tr("The address the device answered discovery from.");
    case kOnlineColumnType:
      return tr("The device's model, as the device describes itself.");
    case kOnlineColumnPort:
      return tr("The port the client logs in to the device on.");
    case kOnlineColumnSerial:
      return tr("The serial number of the device.");
    default:
      return tr(
          "Yes when the client manages the device already (same address and port, or "
          "same serial number).");
  }
}

Qt::ItemFlags COnlineDeviceModel::flags(const QModelIndex& miIndex) const {
  if (!miIndex.isValid()) {
    return Qt::NoItemFlags;
  }
  // Rows can be dragged as well as selected.
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

// Three passes in a fixed order: updates in place, then removals, then appends. The rows found in
// the first loop are numbered as they stood before any removal, which is why removals wait until
// all reports are read and go from the bottom up.
void COnlineDeviceModel::ApplyReports(const std::vector<details::SOnlineReport>& vecReports) {
  std::vector<int> vecRemoved;
  std::vector<const details::SOnlineReport*> vecAdded;
  int iFirstChanged = -1;
  int iLastChanged = -1;
  for (const details::SOnlineReport& struReport : vecReports) {
    const QString strSerial = DSCO_FIELD_TEXT(struReport.struRecord, szSerialNumber);
    const int iRow = FindRow(strSerial);
    // A left report for an unknown serial is ignored.
    if (struReport.iType == DSCO_RESULT_LEFT) {
      if (iRow >= 0) vecRemoved.push_back(iRow);
      continue;
    }
    if (iRow < 0) {
      // An unknown serial is added only from a new report or from one that has seen a new result;
      // other reports for it are dropped.
      if (struReport.iType == DSCO_RESULT_NEW || struReport.bSawNew)
        vecAdded.push_back(&struReport);
      continue;
    }
    SRow& row = m_vecRows[static_cast<size_t>(iRow)];
    CopyChangedFields(row.struRecord, struReport.struRecord);
    FillTexts(row);
    // One dataChanged covers every row from the lowest to the highest changed one, unchanged rows
    // between them included.
    iFirstChanged = iFirstChanged < 0 ? iRow : std::min(iFirstChanged, iRow);
    iLastChanged = std::max(iLastChanged, iRow);
  }
  if (iFirstChanged >= 0) {
    emit dataChanged(index(iFirstChanged, 0), index(iLastChanged, kOnlineColumnCount - 1));
  }

  if (!vecRemoved.empty()) {
    // From the last row up, one removal per run of neighbouring rows.
    std::sort(vecRemoved.begin(), vecRemoved.end(), std::greater<int>());
    // Example: rows {2, 3, 7} sort to 7, 3, 2 and make two runs, row 7 first and then rows 2 to 3,
    // so the first erase does not shift the second.
    size_t nAt = 0;
    while (nAt < vecRemoved.size()) {
      const int iLast = vecRemoved[nAt];
      int iFirst = iLast;
      while (nAt + 1 < vecRemoved.size() && vecRemoved[nAt + 1] == iFirst - 1) {
        iFirst = vecRemoved[++nAt];
      }
      ++nAt;
      // Rows below the run are renumbered by RebuildIndex once all runs are gone; nothing
      // looks serial numbers up in between.
      beginRemoveRows(QModelIndex(), iFirst, iLast);
      m_vecRows.erase(m_vecRows.begin() + iFirst, m_vecRows.begin() + iLast + 1);
      endRemoveRows();
    }
    // Serials of rows below a removed run now point past their rows, so the index is rebuilt from
    // scratch.
    RebuildIndex();
  }

  if (!vecAdded.empty()) {
    // New rows go after the last one, in report order, in a single insert. Each index entry is the
    // row's place before the push.
    const int iFirst = rowCount();
    beginInsertRows(QModelIndex(), iFirst, iFirst + static_cast<int>(vecAdded.size()) - 1);
    for (const details::SOnlineReport* pReport : vecAdded) {
      SRow row;
      row.struRecord = pReport->struRecord;
      FillTexts(row);
      m_hashRows.insert(row.strSerial, static_cast<int>(m_vecRows.size()));
      m_vecRows.push_back(std::move(row));
    }
    endInsertRows();
  }
}

void COnlineDeviceModel::Clear() {
  // An empty model signals nothing.
  if (m_vecRows.empty()) {
    return;
  }
  beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
  m_vecRows.clear();
  m_hashRows.clear();
  endRemoveRows();
}

int COnlineDeviceModel::FindRow(const QString& strSerial) const {
  // -1 when no row has the serial.
  return m_hashRows.value(strSerial, -1);
}

const DSCO_ONLINE_DEVICE* COnlineDeviceModel::Record(int iRow) const {
  if (iRow < 0 || iRow >= rowCount()) {
    return nullptr;
  }
  return &m_vecRows[static_cast<size_t>(iRow)].struRecord;
}

QString COnlineDeviceModel::Serial(int iRow) const {
  return iRow >= 0 && iRow < rowCount() ? m_vecRows[static_cast<size_t>(iRow)].strSerial
                                        : QString();
}

bool COnlineDeviceModel::SetNetParams(const QString& strSerial,
                                      const DSCO_ONLINE_DEVICE& struRecord) {
  // Writes only the address, mask, gateway and port, then recomputes the texts and the managed
  // flag. Returns false when no row has the serial.
  const int iRow = FindRow(strSerial);
  if (iRow < 0) {
    return false;
  }
  SRow& row = m_vecRows[static_cast<size_t>(iRow)];
  std::memcpy(row.struRecord.szIPv4Address, struRecord.szIPv4Address,
              sizeof(row.struRecord.szIPv4Address));
  std::memcpy(row.struRecord.szSubnetMask, struRecord.szSubnetMask,
              sizeof(row.struRecord.szSubnetMask));
  std::memcpy(row.struRecord.szGateway, struRecord.szGateway, sizeof(row.struRecord.szGateway));
  row.struRecord.dwPort = struRecord.dwPort;
  FillTexts(row);
  emit dataChanged(index(iRow, 0), index(iRow, kOnlineColumnCount - 1));
  return true;
}

LDEVICE_LOGIN_INFO COnlineDeviceModel::LoginInfo(int iRow) const {
  LDEVICE_LOGIN_INFO struInfo;
  if (iRow < 0 || iRow >= rowCount()) {
    return struInfo;
  }
  const SRow& row = m_vecRows[static_cast<size_t>(iRow)];
  // Name and address are both the row's address text. A row out of range gives a default-built
  // record.
  struInfo.strName = row.strAddress;
  struInfo.strAddress = row.strAddress;
  struInfo.iAddMode = kAddModeIPDomain;
  // dwPort is narrowed to 16 bits.
  struInfo.wPort = static_cast<uint16_t>(row.struRecord.dwPort);
  return struInfo;
}

std::vector<LDEVICE_LOGIN_INFO> COnlineDeviceModel::AllLoginInfos() const {
  std::vector<LDEVICE_LOGIN_INFO> vecInfos;
  vecInfos.reserve(m_vecRows.size());
  for (int iRow = 0; iRow < rowCount(); ++iRow) {
    vecInfos.push_back(LoginInfo(iRow));
  }
  return vecInfos;
}

void COnlineDeviceModel::SetManagedDevices(const QList<LDEVICE_LOGIN_INFO>& listManaged) {
  // Both sets are rebuilt from scratch, so a device no longer managed loses its mark.
  m_setManagedAddressPorts.clear();
  m_setManagedSerials.clear();
  for (const LDEVICE_LOGIN_INFO& struInfo : listManaged) {
    m_setManagedAddressPorts.insert({struInfo.strAddress, struInfo.wPort});
    // Empty serials are not kept, so a device without one matches only by address and port.
    if (!struInfo.strSerial.isEmpty()) {
      m_setManagedSerials.insert(struInfo.strSerial);
    }
  }
  int iFirst = -1;
  int iLast = -1;
  for (size_t i = 0; i < m_vecRows.size(); ++i) {
    SRow& row = m_vecRows[i];
    const bool bManaged = IsManaged(row);
    if (bManaged != row.bManaged) {
      row.bManaged = bManaged;
      iFirst = iFirst < 0 ? static_cast<int>(i) : iFirst;
      iLast = static_cast<int>(i);
    }
  }
  if (iFirst >= 0) {
    // Only the Serial through Be Added columns are signalled, over the span from the first to the
    // last row whose flag flipped.
    emit dataChanged(index(iFirst, kOnlineColumnSerial), index(iLast, kOnlineColumnAdded));
  }
}

// Must follow any change to struRecord, because the texts, the sort key and the managed flag all
// come from it.
void COnlineDeviceModel::FillTexts(SRow& row) const {
  row.strSerial = DSCO_FIELD_TEXT(row.struRecord, szSerialNumber);
  row.strAddress = DSCO_FIELD_TEXT(row.struRecord, szIPv4Address);
  row.strAddressKey = VorlanGUIToolkit::ParseIp4(row.strAddress)
                          ? VorlanGUIToolkit::IPToFullString(row.strAddress)
                          : row.strAddress;
  row.strDescription = DSCO_FIELD_TEXT(row.struRecord, szDescription);
  row.bManaged = IsManaged(row);
}

bool COnlineDeviceModel::IsManaged(const SRow& row) const {
  // A row counts as managed when its address and port match a managed device or, for a non-empty
  // serial, when its serial does.
  return m_setManagedAddressPorts.contains(
             {row.strAddress, static_cast<int>(row.struRecord.dwPort)}) ||
         (!row.strSerial.isEmpty() && m_setManagedSerials.contains(row.strSerial));
}

void COnlineDeviceModel::RebuildIndex() {
  // Called after removals, since erasing rows shifts the place of every row below them.
  m_hashRows.clear();
  m_hashRows.reserve(static_cast<int>(m_vecRows.size()));
  for (size_t i = 0; i < m_vecRows.size(); ++i) {
    m_hashRows.insert(m_vecRows[i].strSerial, static_cast<int>(i));
  }
}

}  // namespace TranscoderDevicePlugin
