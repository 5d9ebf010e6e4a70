/*
 * Serves the fleet tree to a Qt view from the shared plain data, the current filter's rows and the
 * per-device parameters, keeping check states in flat vectors. Top-level rows are the shown
 * devices; a stream row's index carries its shown device's row plus one as internal ID, so
 * parent() needs no lookup, and StreamAt maps a child row to its place in the tree data either
 * directly or through the filter's list. SetTree sizes every per-device and per-stream vector that
 * SetShown, SetParams and the check operations index into, so it comes first. A per-device count
 * of checked stream IDs is kept beside the per-stream flags so a device's tri-state needs no scan.
 */
#include "FleetTreeModel.h"

#include <algorithm>
#include <utility>

#include "FreeOffGui.h"

namespace TranscoderDevicePlugin {
namespace {

// A device row's internal ID; a stream row's is its shown device's place plus one.
constexpr quintptr kDeviceRow = 0;

// Null when the list has no entry at that place, so a device whose parameters are still empty
// shows blank parameter columns.
const QString* TextAt(const std::vector<QString>& vecTexts, size_t n) {
  return n < vecTexts.size() ? &vecTexts[n] : nullptr;
}

}  // namespace

// Starting with empty data gives zero rows and lets the destructor run before any SetTree.
CFleetTreeModel::CFleetTreeModel(QObject* pParent)
    : QAbstractItemModel(pParent), m_spData(std::make_shared<FleetTreeData>()) {}

CFleetTreeModel::~CFleetTreeModel() {
  // Up to every stored stream ID of a fleet with its texts: freed on a worker, not in the
  // closing turn.
  FreeOffGui(std::move(m_spData));
  FreeOffGui(std::move(m_vecParams));
  FreeOffGui(std::move(m_shown));
}

// Everything sized by the new data is reset together: no parameters, nothing checked, each device
// shown in its own row.
void CFleetTreeModel::SetTree(std::shared_ptr<const FleetTreeData> spData) {
  beginResetModel();
  m_spData = std::move(spData);
  const size_t nDevices = m_spData->vecDevices.size();
  m_vecParams.assign(nDevices, nullptr);
  m_vecChecked.assign(m_spData->vecStreams.size(), 0);
  m_vecDeviceChecked.assign(nDevices, 0);
  m_vecDeviceWhole.assign(nDevices, 0);
  m_shown = ShowAll(*m_spData);
  // This is the only place m_vecShownAt is sized; SetShown only rewrites it, so the places it gets
  // must belong to the tree set here.
  m_vecShownAt.resize(nDevices);
  for (size_t n = 0; n < nDevices; ++n) {
    m_vecShownAt[n] = static_cast<int>(n);
  }
  endResetModel();
}

void CFleetTreeModel::SetShown(FleetTreeShown shown) {
  beginResetModel();
  m_shown = std::move(shown);
  // Every device is marked hidden, then each shown one gets its row: shown devices {2,5} set
  // places 2 and 5 to rows 0 and 1.
  std::fill(m_vecShownAt.begin(), m_vecShownAt.end(), -1);
  for (size_t n = 0; n < m_shown.vecDevices.size(); ++n) {
    m_vecShownAt[m_shown.vecDevices[n]] = static_cast<int>(n);
  }
  endResetModel();
}

void CFleetTreeModel::SetParams(size_t nDevice, FleetDeviceParamsPtr spParams) {
  // A place beyond the current tree's devices is dropped.
  if (nDevice >= m_vecParams.size()) {
    return;
  }
  // The texts replaced may be those of a device's every stream ID: let go on a worker.
  FreeOffGui(std::exchange(m_vecParams[nDevice], std::move(spParams)));
  const int iRow = m_vecShownAt[nDevice];
  // A hidden device needs no repaint: the next SetShown that shows it resets the view, which reads
  // the new parameters then.
  if (iRow < 0) {
    return;
  }
  const QModelIndex miDevice = index(iRow, 0, QModelIndex());
  emit dataChanged(miDevice, index(iRow, kColumnCount - 1, QModelIndex()));
  // Only the parameter columns of its stream rows change, since name and source come from the tree
  // data.
  const int iChildren = ShownChildCount(static_cast<size_t>(iRow));
  if (iChildren > 0) {
    emit dataChanged(index(0, kColumnResolution, miDevice),
                     index(iChildren - 1, kColumnCount - 1, miDevice));
  }
}

size_t CFleetTreeModel::ShownStreamCount() const {
  size_t nShown = 0;
  for (size_t n = 0; n < m_shown.vecDevices.size(); ++n) {
    nShown += static_cast<size_t>(ShownChildCount(n));
  }
  return nShown;
}

// With nFirst 10 and the filter showing places {1,4}, row 1 maps to 14; showing all, row 1 maps to
// 11.
size_t CFleetTreeModel::StreamAt(size_t nShown, int iRow) const {
  const FleetTreeDevice& device = m_spData->vecDevices[m_shown.vecDevices[nShown]];
  return device.nFirst + (m_shown.vecAllStreams[nShown] != 0
                              ? static_cast<size_t>(iRow)
                              : m_shown.vecStreams[nShown][static_cast<size_t>(iRow)]);
}

int CFleetTreeModel::ShownChildCount(size_t nShown) const {
  return static_cast<int>(m_shown.vecAllStreams[nShown] != 0
                              ? m_spData->vecDevices[m_shown.vecDevices[nShown]].nCount
                              : m_shown.vecStreams[nShown].size());
}

// Stream rows hang only under column 0 of a device row, and their internal ID is that row plus
// one, keeping 0 for device rows.
QModelIndex CFleetTreeModel::index(int iRow, int iColumn, const QModelIndex& miParent) const {
  if (iRow < 0 || iColumn < 0 || iColumn >= kColumnCount) {
    return QModelIndex();
  }
  if (!miParent.isValid()) {
    return iRow < static_cast<int>(m_shown.vecDevices.size())
               ? createIndex(iRow, iColumn, kDeviceRow)
               : QModelIndex();
  }
  if (miParent.internalId() != kDeviceRow || miParent.column() != 0 ||
      iRow >= ShownChildCount(static_cast<size_t>(miParent.row()))) {
    return QModelIndex();
  }
  return createIndex(iRow, iColumn, static_cast<quintptr>(miParent.row()) + 1);
}

// The internal ID gives the parent row directly: ID 3 means top-level row 2.
QModelIndex CFleetTreeModel::parent(const QModelIndex& miChild) const {
  if (!miChild.isValid() || miChild.internalId() == kDeviceRow) {
    return QModelIndex();
  }
  return createIndex(static_cast<int>(miChild.internalId() - 1), 0, kDeviceRow);
}

int CFleetTreeModel::rowCount(const QModelIndex& miParent) const {
  if (!miParent.isValid()) {
    return static_cast<int>(m_shown.vecDevices.size());
  }
  if (miParent.internalId() != kDeviceRow || miParent.column() != 0) {
    return 0;
  }
  return ShownChildCount(static_cast<size_t>(miParent.row()));
}

int CFleetTreeModel::columnCount(const QModelIndex&) const { return kColumnCount; }

// A device with no stream IDs uses its whole flag; otherwise its count against nCount gives the
// state, so 2 of 5 is partial and 5 of 5 is checked.
Qt::CheckState CFleetTreeModel::DeviceCheck(size_t nDevice) const {
  const size_t nCount = m_spData->vecDevices[nDevice].nCount;
  if (nCount == 0) {
    return m_vecDeviceWhole[nDevice] != 0 ? Qt::Checked : Qt::Unchecked;
  }
  const size_t nChecked = m_vecDeviceChecked[nDevice];
  return nChecked == nCount ? Qt::Checked : nChecked == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
}

// The source column of a device row shows its read-state note; its other parameter columns stay
// empty.
QVariant CFleetTreeModel::DeviceData(size_t nDevice, int iColumn, int iRole) const {
  const FleetDeviceParams* pParams = m_vecParams[nDevice].get();
  if (iColumn == kColumnName) {
    if (iRole == Qt::DisplayRole) {
      return m_spData->vecDevices[nDevice].strName;
    }
    if (iRole == Qt::CheckStateRole) {
      return DeviceCheck(nDevice);
    }
  } else if (iColumn == kColumnSource && pParams != nullptr &&
             (iRole == Qt::DisplayRole || iRole == Qt::ToolTipRole)) {
    return pParams->strState;
  }
  return QVariant();
}

// The check state needs no parameters, so it is answered first; nAt is the stream's place within
// its device, which indexes the parameter lists.
QVariant CFleetTreeModel::StreamData(size_t nDevice, size_t nStream, int iColumn, int iRole) const {
  const FleetTreeStream& stream = m_spData->vecStreams[nStream];
  if (iColumn == kColumnName && iRole == Qt::CheckStateRole) {
    return m_vecChecked[nStream] != 0 ? Qt::Checked : Qt::Unchecked;
  }
  const FleetDeviceParams* pParams = m_vecParams[nDevice].get();
  const size_t nAt = nStream - m_spData->vecDevices[nDevice].nFirst;
  // On any column, the tooltip is the stream's read error if one is set.
  if (iRole == Qt::ToolTipRole && pParams != nullptr) {
    const QString* pError = TextAt(pParams->vecError, nAt);
    return pError != nullptr && !pError->isEmpty() ? QVariant(*pError) : QVariant();
  }
  if (iRole != Qt::DisplayRole) {
    return QVariant();
  }
  const QString* pText = nullptr;
  switch (iColumn) {
    case kColumnName:
      return stream.strStreamID16;
    case kColumnSource:
      return stream.strSource;
    case kColumnResolution:
      pText = pParams != nullptr ? TextAt(pParams->vecResolution, nAt) : nullptr;
      break;
    case kColumnBitrate:
      pText = pParams != nullptr ? TextAt(pParams->vecBitrate, nAt) : nullptr;
      break;
    case kColumnEncodeType:
      pText = pParams != nullptr ? TextAt(pParams->vecEncodeType, nAt) : nullptr;
      break;
    default:
      break;
  }
  return pText != nullptr ? QVariant(*pText) : QVariant();
}

QVariant CFleetTreeModel::data(const QModelIndex& miIndex, int iRole) const {
  if (!miIndex.isValid()) {
    return QVariant();
  }
  if (miIndex.internalId() == kDeviceRow) {
    return DeviceData(DeviceAt(miIndex.row()), miIndex.column(), iRole);
  }
  const size_t nShown = static_cast<size_t>(miIndex.internalId() - 1);
  return StreamData(m_shown.vecDevices[nShown], StreamAt(nShown, miIndex.row()), miIndex.column(),
                    iRole);
}

Qt::ItemFlags CFleetTreeModel::flags(const QModelIndex& miIndex) const {
  if (!miIndex.isValid()) {
    return Qt::NoItemFlags;
  }
  Qt::ItemFlags eFlags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (miIndex.column() == kColumnName) {
    eFlags |= Qt::ItemIsUserCheckable;
  }
  if (miIndex.internalId() != kDeviceRow) {
    eFlags |= Qt::ItemNeverHasChildren;
  }
  return eFlags;
}

bool CFleetTreeModel::setData(const QModelIndex& miIndex, const QVariant& varValue, int iRole) {
  if (!miIndex.isValid() || iRole != Qt::CheckStateRole || miIndex.column() != kColumnName) {
    return false;
  }
  // Any value other than Checked, partial included, unchecks.
  const bool bChecked = static_cast<Qt::CheckState>(varValue.toInt()) == Qt::Checked;
  if (miIndex.internalId() == kDeviceRow) {
    // A device checked or unchecked by the operator: all of its stream IDs with it.
    CheckDevice(DeviceAt(miIndex.row()), bChecked);
    emit dataChanged(miIndex, miIndex, {Qt::CheckStateRole});
    // CheckDevice set every stored stream ID of the device, hidden ones included, but only its
    // shown child rows need signalling.
    const int iChildren = ShownChildCount(static_cast<size_t>(miIndex.row()));
    if (iChildren > 0) {
      emit dataChanged(index(0, kColumnName, miIndex), index(iChildren - 1, kColumnName, miIndex),
                       {Qt::CheckStateRole});
    }
  } else {
    const size_t nShown = static_cast<size_t>(miIndex.internalId() - 1);
    const size_t nDevice = m_shown.vecDevices[nShown];
    const size_t nStream = StreamAt(nShown, miIndex.row());
    // Setting the state a stream already has emits nothing and leaves the device count as it is.
    if ((m_vecChecked[nStream] != 0) == bChecked) {
      return true;
    }
    m_vecChecked[nStream] = bChecked ? 1 : 0;
    // Adding size_t(-1) wraps round to a decrement by one; the test above means the stream was
    // checked, so the count is at least one here.
    m_vecDeviceChecked[nDevice] += bChecked ? 1 : static_cast<size_t>(-1);
    emit dataChanged(miIndex, miIndex, {Qt::CheckStateRole});
    const QModelIndex miDevice = parent(miIndex);
    // The device's tri-state comes from that count, so its row is repainted too.
    emit dataChanged(miDevice, miDevice, {Qt::CheckStateRole});
  }
  emit SignalChecksChanged();
  return true;
}

// The device's whole run of flags and its count are set at once; the whole flag is set only when
// checking a device with no stream IDs, which then has count 0 and flag 1.
void CFleetTreeModel::CheckDevice(size_t nDevice, bool bChecked) {
  const FleetTreeDevice& device = m_spData->vecDevices[nDevice];
  const auto itFirst = m_vecChecked.begin() + static_cast<std::ptrdiff_t>(device.nFirst);
  std::fill(itFirst, itFirst + static_cast<std::ptrdiff_t>(device.nCount), bChecked ? 1 : 0);
  m_vecDeviceChecked[nDevice] = bChecked ? device.nCount : 0;
  m_vecDeviceWhole[nDevice] = bChecked && device.nCount == 0 ? 1 : 0;
}

// Every device is set, whether the filter shows it or not.
void CFleetTreeModel::CheckAll(bool bChecked) {
  for (size_t nDevice = 0; nDevice < m_spData->vecDevices.size(); ++nDevice) {
    CheckDevice(nDevice, bChecked);
  }
  EmitChecksChanged();
}

// Only adds checks. For a device shown in part, the count rises by the places newly checked: count
// 2, places {0,3}, place 0 already checked, gives 3. The places in |shown| must be of the current
// tree data.
void CFleetTreeModel::CheckShown(const FleetTreeShown& shown) {
  for (size_t nShown = 0; nShown < shown.vecDevices.size(); ++nShown) {
    const size_t nDevice = shown.vecDevices[nShown];
    const FleetTreeDevice& device = m_spData->vecDevices[nDevice];
    if (shown.vecAllStreams[nShown] != 0) {
      CheckDevice(nDevice, true);
      continue;
    }
    size_t nChecked = m_vecDeviceChecked[nDevice];
    for (uint32_t nAt : shown.vecStreams[nShown]) {
      uint8_t& byChecked = m_vecChecked[device.nFirst + nAt];
      nChecked += byChecked == 0 ? 1 : 0;
      byChecked = 1;
    }
    m_vecDeviceChecked[nDevice] = nChecked;
  }
  EmitChecksChanged();
}

// Only shown rows' check column is signalled; hidden devices' checks are read again when a later
// SetShown resets the view.
void CFleetTreeModel::EmitChecksChanged() {
  const int iRows = rowCount();
  if (iRows > 0) {
    emit dataChanged(index(0, kColumnName, QModelIndex()),
                     index(iRows - 1, kColumnName, QModelIndex()), {Qt::CheckStateRole});
  }
  for (int iRow = 0; iRow < iRows; ++iRow) {
    const int iChildren = ShownChildCount(static_cast<size_t>(iRow));
    if (iChildren > 0) {
      const QModelIndex miDevice = index(iRow, kColumnName, QModelIndex());
      emit dataChanged(index(0, kColumnName, miDevice), index(iChildren - 1, kColumnName, miDevice),
                       {Qt::CheckStateRole});
    }
  }
  emit SignalChecksChanged();
}

// Only horizontal display text is given, one label per EColumn value.
QVariant CFleetTreeModel::headerData(int iSection, Qt::Orientation eOrientation, int iRole) const {
  if (eOrientation != Qt::Horizontal || iRole != Qt::DisplayRole) {
    return QVariant();
  }
  switch (iSection) {
    case kColumnName:
      return tr("Device / stream ID");
    case kColumnSource:
      return tr("Source");
    case kColumnResolution:
      return tr("Resolution");
    case kColumnBitrate:
      return tr("Bitrate");
    case kColumnEncodeType:
      return tr("Encode type");
    default:
      return QVariant();
  }
}

}  // namespace TranscoderDevicePlugin
