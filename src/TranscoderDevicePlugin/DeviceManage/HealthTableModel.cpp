/*
 * Presents the health model's per-device snapshots as a Qt table. The constructor copies one
 * DeviceHealth per device and maps each ID to its row, then follows the model's added, removed and
 * changed signals. Added devices append a row; a removal erases one and rebuilds the ID map. A
 * change only marks the device, and one zero-delay timer per batch runs Flush, which copies fresh
 * snapshots into the marked rows and emits a single dataChanged over their span. data() answers
 * every role from these stored copies, not from the live model.
 */
#include "HealthTableModel.h"

#include <QColor>
#include <QDateTime>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "DeviceManageDefs.h"
#include "service/Health/HealthModel.h"

namespace TranscoderDevicePlugin {

namespace {

// A 12-pixel pixmap; the circle is drawn one pixel in, at 10 by 10, so its outline is not cut off.
constexpr int kDotSize = 12;

QIcon Dot(const QColor& color) {
  QPixmap pixmap(kDotSize, kDotSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The outline is a shade darker than the fill so that light colours still show against the view.
  painter.setPen(color.darker(130));
  painter.setBrush(color);
  painter.drawEllipse(1, 1, kDotSize - 2, kDotSize - 2);
  return QIcon(pixmap);
}

// Healthy devices sort first, then the states as they are told apart.
int StateRank(EHealthState eState) { return static_cast<int>(eState); }

}  // namespace

CHealthTableModel::CHealthTableModel(CHealthModel* pModel, QObject* pParent)
    : QAbstractTableModel(pParent), m_pModel(pModel) {
  // data() indexes this array with the state's integer value, so every state's value must be below
  // kHealthStateCount.
  for (int i = 0; i < kHealthStateCount; ++i) {
    m_arrStateIcons[i] = Dot(StateColor(static_cast<EHealthState>(i)));
  }
  // Rows start in DeviceIDs order, and m_hashRows gives each ID its index in m_vecRows.
  for (const vorlan::ID id : m_pModel->DeviceIDs()) {
    m_hashRows.insert(id, static_cast<int>(m_vecRows.size()));
    m_vecRows.push_back(m_pModel->SnapshotOf(id));
  }
  // Connected after the first fill, so the signals only extend what the constructor built.
  connect(m_pModel, &CHealthModel::SignalDeviceAdded, this, &CHealthTableModel::OnAdded);
  connect(m_pModel, &CHealthModel::SignalDeviceRemoved, this, &CHealthTableModel::OnRemoved);
  connect(m_pModel, &CHealthModel::SignalDeviceChanged, this, &CHealthTableModel::OnChanged);
}

QString CHealthTableModel::StateText(EHealthState eState) {
  switch (eState) {
    case EHealthState::kOnline:
      return tr("Online");
    case EHealthState::kConnecting:
      return tr("Connecting");
    case EHealthState::kOffline:
      return tr("Offline");
    case EHealthState::kRefused:
      return tr("Login refused");
    case EHealthState::kUnreachable:
      return tr("Unreachable");
    case EHealthState::kWrongMode:
      return tr("Wrong work mode");
    case EHealthState::kReplaced:
      return tr("Replaced");
  }
  // A value outside the enumerators gets an empty text; StateColor gives it grey.
  return QString();
}

QColor CHealthTableModel::StateColor(EHealthState eState) {
  switch (eState) {
    case EHealthState::kOnline:
      return QColor(0x2e, 0x7d, 0x32);  // green
    case EHealthState::kConnecting:
      return QColor(0xf9, 0xa8, 0x25);  // amber
    case EHealthState::kOffline:
      return QColor(0x75, 0x75, 0x75);  // grey
    case EHealthState::kRefused:
      return QColor(0xd8, 0x43, 0x15);  // orange
    case EHealthState::kUnreachable:
      return QColor(0xc6, 0x28, 0x28);  // red
    case EHealthState::kWrongMode:
      return QColor(0x6a, 0x1b, 0x9a);  // purple
    case EHealthState::kReplaced:
      return QColor(0x00, 0x69, 0x7c);  // teal
  }
  return QColor(Qt::gray);
}

QString CHealthTableModel::TimeText(qint64 llMs) {
  // Zero or less means no time, shown as an empty cell rather than the epoch.
  if (llMs <= 0) {
    return QString();
  }
  return QDateTime::fromMSecsSinceEpoch(llMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

int CHealthTableModel::rowCount(const QModelIndex& miParent) const {
  // A flat table: only the invalid root index has rows.
  return miParent.isValid() ? 0 : static_cast<int>(m_vecRows.size());
}

int CHealthTableModel::columnCount(const QModelIndex& miParent) const {
  return miParent.isValid() ? 0 : kHealthColumnCount;
}

QVariant CHealthTableModel::headerData(int iSection, Qt::Orientation eOrientation,
                                       int iRole) const {
  if (eOrientation != Qt::Horizontal || iSection < 0 || iSection >= kHealthColumnCount) {
    return QVariant();
  }
  if (iRole == Qt::TextAlignmentRole) {
    return kHeaderAlignment;
  }
  if (iRole == Qt::DisplayRole) {
    // Built on each call; the order must match the column enum, which also sizes the array.
    const QString arrHeaders[kHealthColumnCount] = {
        tr("Nick Name"),   tr("Address"),     tr("Serial No."),   tr("State"),
        tr("Reason"),      tr("Since"),       tr("Failed Tries"), tr("Next Try"),
        tr("Armed"),       tr("Maintenance"), tr("Stream IDs"),   tr("Last Refused Write"),
        tr("Last Backup"), tr("Drift")};
    return arrHeaders[iSection];
  }
  if (iRole == Qt::ToolTipRole) {
    const QString arrTips[kHealthColumnCount] = {
        tr("The name of the device in the client."),
        tr("The address and port the client logs in to."),
        tr("The serial number the device reported."),
        tr("Online, connecting, offline, login refused, unreachable or wrong work mode."),
        tr("Why the device is not online, in the device's or the network's words."),
        tr("When the device entered its present state."),
        tr("Logins that failed since the device was last online."),
        tr("When the client tries to reach the device again."),
        tr("Whether the device's alarm inputs report to the client."),
        tr("A device in maintenance raises no alerts."),
        tr("The stream IDs the client manages on the device."),
        tr("The last value the device refused to take, with its stream ID."),
        tr("When the device's configuration was last backed up in this client."),
        tr("What differs from the device's last configuration version: a change made outside "
           "this client.")};
    return arrTips[iSection];
  }
  return QVariant();
}

vorlan::ID CHealthTableModel::DeviceOfRow(int iRow) const {
  // 0 for a row out of range, matching the header's "0 for none".
  return iRow >= 0 && iRow < static_cast<int>(m_vecRows.size())
             ? m_vecRows[static_cast<size_t>(iRow)].id
             : 0;
}

// -1 for a device without a row.
int CHealthTableModel::RowOfDevice(vorlan::ID id) const { return m_hashRows.value(id, -1); }

const DeviceHealth* CHealthTableModel::HealthOfRow(int iRow) const {
  return iRow >= 0 && iRow < static_cast<int>(m_vecRows.size())
             ? &m_vecRows[static_cast<size_t>(iRow)]
             : nullptr;
}

QVariant CHealthTableModel::data(const QModelIndex& miIndex, int iRole) const {
  const DeviceHealth* pDevice = HealthOfRow(miIndex.row());
  // HealthOfRow checks the row bounds, so an invalid index (row -1) yields an empty QVariant.
  if (pDevice == nullptr || miIndex.column() < 0 || miIndex.column() >= kHealthColumnCount) {
    return QVariant();
  }
  const int iColumn = miIndex.column();
  switch (iRole) {
    case Qt::DisplayRole:
      return DisplayOf(*pDevice, iColumn);
    case Qt::ToolTipRole:
      return ToolTipOf(*pDevice, iColumn);
    case Qt::DecorationRole:
      if (iColumn == kHealthColumnState) {
        return m_arrStateIcons[static_cast<int>(pDevice->eState)];
      }
      return QVariant();
    case Qt::ForegroundRole:
      // Only unhealthy states colour their text; healthy ones keep the view's default.
      if (iColumn == kHealthColumnState && !IsHealthy(pDevice->eState)) {
        return StateColor(pDevice->eState);
      }
      return QVariant();
    case kRoleSortKey:
      return SortKeyOf(*pDevice, iColumn);
    case kRoleDeviceID:
      return pDevice->id;
    case kRoleHealthy:
      return IsHealthy(pDevice->eState);
    default:
      return QVariant();
  }
}

QVariant CHealthTableModel::DisplayOf(const DeviceHealth& device, int iColumn) const {
  switch (iColumn) {
    case kHealthColumnName:
      return device.strName;
    case kHealthColumnAddress:
      // Shown as host:port.
      return QStringLiteral("%1:%2").arg(device.strAddress).arg(device.iPort);
    case kHealthColumnSerial:
      return device.strSerial;
    case kHealthColumnState:
      return StateText(device.eState);
    case kHealthColumnReason:
      return device.strReason;
    case kHealthColumnSince:
      return TimeText(device.llSinceMs);
    case kHealthColumnFailures:
      return device.nFailures;
    case kHealthColumnNextTry:
      return TimeText(device.llNextTryMs);
    case kHealthColumnArmed:
      return device.bArmed ? tr("Yes") : tr("No");
    case kHealthColumnMaintenance:
      return device.bMaintenance ? tr("Yes") : tr("No");
    case kHealthColumnStreamIDs:
      return device.nStreamIDs;
    case kHealthColumnRefusedWrite:
      // No refused write recorded: an empty cell.
      if (device.lastRefused.llWhenMs <= 0) {
        return QString();
      }
      return tr("%1: %2 (%3)", "<stream ID>: <value> (<time>)")
          .arg(device.lastRefused.strStream, device.lastRefused.strValue,
               TimeText(device.lastRefused.llWhenMs));
    case kHealthColumnBackup:
      return TimeText(device.llLastBackupMs);
    case kHealthColumnDrift:
      return device.strDrift;
    default:
      return QVariant();
  }
}

QVariant CHealthTableModel::SortKeyOf(const DeviceHealth& device, int iColumn) const {
  switch (iColumn) {
    case kHealthColumnState:
      // Time columns sort by raw milliseconds, not by their text. Other columns sort by display
      // value: strings lower-cased for a case-insensitive order, numbers as they are.
      return StateRank(device.eState);
    case kHealthColumnSince:
      return device.llSinceMs;
    case kHealthColumnNextTry:
      // None planned sorts last.
      return device.llNextTryMs > 0 ? device.llNextTryMs : std::numeric_limits<qint64>::max();
    case kHealthColumnRefusedWrite:
      return device.lastRefused.llWhenMs;
    case kHealthColumnBackup:
      return device.llLastBackupMs;
    default: {
      const QVariant varDisplay = DisplayOf(device, iColumn);
      return varDisplay.type() == QVariant::String ? QVariant(varDisplay.toString().toLower())
                                                   : varDisplay;
    }
  }
}

QVariant CHealthTableModel::ToolTipOf(const DeviceHealth& device, int iColumn) const {
  switch (iColumn) {
    case kHealthColumnState:
    case kHealthColumnReason:
      // The State and Reason columns share one tooltip; with no reason it is just the state's
      // words.
      if (device.strReason.isEmpty()) {
        return StateText(device.eState);
      }
      return tr("%1: %2", "<state>: <reason>").arg(StateText(device.eState), device.strReason);
    case kHealthColumnDrift:
      return device.bDrift ? device.strDrift
                           : tr("The device holds its last configuration version.");
    case kHealthColumnRefusedWrite:
      if (device.lastRefused.llWhenMs <= 0) {
        return tr("The device took every value written in this client.");
      }
      return tr("Stream ID %1, %2: %3")
          .arg(device.lastRefused.strStream, device.lastRefused.strValue,
               device.lastRefused.strReason);
    default:
      return QVariant();
  }
}

void CHealthTableModel::OnAdded(vorlan::ID id) {
  // A second add for a known device is ignored, so a row never appears twice.
  if (m_hashRows.contains(id)) {
    return;
  }
  const int iRow = static_cast<int>(m_vecRows.size());
  beginInsertRows(QModelIndex(), iRow, iRow);
  m_hashRows.insert(id, iRow);
  m_vecRows.push_back(m_pModel->SnapshotOf(id));
  endInsertRows();
}

void CHealthTableModel::OnRemoved(vorlan::ID id) {
  const int iRow = RowOfDevice(id);
  if (iRow < 0) {
    return;
  }
  beginRemoveRows(QModelIndex(), iRow, iRow);
  // Erasing shifts every later row up by one, so the whole ID map is rebuilt. Example: removing
  // row 1 of 3 moves the device at row 2 to row 1.
  m_vecRows.erase(m_vecRows.begin() + iRow);
  m_hashRows.clear();
  for (int i = 0; i < static_cast<int>(m_vecRows.size()); ++i) {
    m_hashRows.insert(m_vecRows[static_cast<size_t>(i)].id, i);
  }
  // A pending change of the removed device is dropped, since Flush could not find its row.
  m_setChanged.remove(id);
  endRemoveRows();
}

void CHealthTableModel::OnChanged(vorlan::ID id) {
  // The set folds repeated changes of one device into one refresh.
  m_setChanged.insert(id);
  ScheduleFlush();
}

void CHealthTableModel::ScheduleFlush() {
  // At most one flush is posted at a time. A direct Flush() leaves the flag set, and the later
  // timer then finds an empty set and emits nothing.
  if (m_bFlushPosted) {
    return;
  }
  m_bFlushPosted = true;
  // Bound to this object as context, so the call is dropped if the model is destroyed first.
  QTimer::singleShot(0, this, [this] {
    m_bFlushPosted = false;
    Flush();
  });
}

void CHealthTableModel::Flush() {
  const QSet<vorlan::ID> setChanged = std::move(m_setChanged);
  // The set is cleared after the move so it is empty and ready for the next batch.
  m_setChanged.clear();
  int iFirst = -1;
  int iLast = -1;
  for (const vorlan::ID id : setChanged) {
    const int iRow = RowOfDevice(id);
    if (iRow < 0) {
      continue;
    }
    m_vecRows[static_cast<size_t>(iRow)] = m_pModel->SnapshotOf(id);
    // Only the lowest and highest rows are kept: if rows 2 and 7 changed, the signal covers rows 2
    // to 7 in every column, unchanged rows 3 to 6 included.
    iFirst = iFirst < 0 ? iRow : std::min(iFirst, iRow);
    iLast = std::max(iLast, iRow);
  }
  // One signal for the whole range: the sorted view sorts once, not once a device.
  if (iFirst >= 0) {
    emit dataChanged(index(iFirst, 0), index(iLast, kHealthColumnCount - 1));
  }
}

}  // namespace TranscoderDevicePlugin
