// The table side of the stream-ID model: which record each row shows, the cells' texts made
// from the records when asked for, the header, and the signals of rows that come, go or
// change.

#include <AbilityKit/AudioVideoCompressInfo.h>
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/TextCodec.h>

#include <algorithm>

#include "TranscoderStreamIDInfoMgrModel.h"
#include "service/ParamValueTables.h"

namespace TranscoderDevicePlugin {
namespace {

// More runs of changed rows than this are reported as one change from the first to the last.
constexpr size_t kMaxChangedRuns = 8;

// The runs of consecutive numbers of |vecRows| (sorted, unique): first and last of each.
std::vector<std::pair<int, int>> RunsOf(const std::vector<int>& vecRows) {
  std::vector<std::pair<int, int>> vecRuns;
  for (int iRow : vecRows) {
    if (!vecRuns.empty() && vecRuns.back().second + 1 == iRow) {
      vecRuns.back().second = iRow;
    } else {
      vecRuns.emplace_back(iRow, iRow);
    }
  }
  return vecRuns;
}

}  // namespace

// ---- rows -------------------------------------------------------------------------------

const StreamIDRow* CTranscoderStreamIDInfoMgrModel::GetRowConfig(const QModelIndex& miIndex) const {
  // Indexes of other models, including a proxy's, are refused. An index's row goes through
  // EntityIDOfRow, so a "not managed" row is looked up under kNoEntity.
  if (!miIndex.isValid() || miIndex.model() != this) {
    return nullptr;
  }
  const StreamIDRow* pRow = FindRow(EntityIDOfRow(miIndex.row()));
  // A row whose read failed also answers null, so callers never read its zeroed parameter blocks
  // as if they were the device's values.
  return pRow != nullptr && pRow->bConfigRead ? pRow : nullptr;
}

const StreamIDRow* CTranscoderStreamIDInfoMgrModel::FindRow(vorlan::ID idEntity) const {
  // The pointer stays valid while the map grows, since unordered_map keeps its elements in place
  // on rehash; it dangles once RemoveShownRows erases that entity's record.
  const auto it = m_mapRows.find(idEntity);
  return it != m_mapRows.end() ? &it->second : nullptr;
}

vorlan::ID CTranscoderStreamIDInfoMgrModel::EntityIDOfRow(int iRow) const {
  // Out-of-range rows and "not managed" rows both answer kNoEntity.
  return iRow >= 0 && iRow < rowCount() ? m_vecShown[static_cast<size_t>(iRow)].idEntity
                                        : kNoEntity;
}

std::string CTranscoderStreamIDInfoMgrModel::UnmanagedIDOfRow(int iRow) const {
  return iRow >= 0 && iRow < rowCount() ? m_vecShown[static_cast<size_t>(iRow)].strUnmanagedID
                                        : std::string();
}

int CTranscoderStreamIDInfoMgrModel::RowOfEntity(vorlan::ID idEntity) const {
  // A linear pass over the shown rows per call; for many entities, RowsByEntity builds every
  // answer in one pass.
  const auto it =
      std::find_if(m_vecShown.begin(), m_vecShown.end(),
                   [idEntity](const ShownRow& row) { return row.idEntity == idEntity; });
  return it != m_vecShown.end() ? static_cast<int>(it - m_vecShown.begin()) : -1;
}

std::unordered_map<vorlan::ID, int> CTranscoderStreamIDInfoMgrModel::RowsByEntity() const {
  std::unordered_map<vorlan::ID, int> mapRowOf;
  mapRowOf.reserve(m_vecShown.size());
  // Every "not managed" row writes the key kNoEntity, so that key ends up holding the last such
  // row; callers look up entities only.
  for (int iRow = 0; iRow < rowCount(); ++iRow) {
    mapRowOf[m_vecShown[static_cast<size_t>(iRow)].idEntity] = iRow;
  }
  return mapRowOf;
}

std::unordered_map<std::string, int> CTranscoderStreamIDInfoMgrModel::RowsByUnmanaged() const {
  std::unordered_map<std::string, int> mapRowOf;
  // Without a single "not managed" record, no row can carry a stream ID, so the pass is skipped.
  if (m_mapUnmanagedRows.empty()) {
    return mapRowOf;
  }
  for (int iRow = 0; iRow < rowCount(); ++iRow) {
    const std::string& strID = m_vecShown[static_cast<size_t>(iRow)].strUnmanagedID;
    // Entity rows carry an empty stream ID (KeepRecord gives them none). emplace keeps the first
    // row if a stream ID were shown twice.
    if (!strID.empty()) {
      mapRowOf.emplace(strID, iRow);
    }
  }
  return mapRowOf;
}

void CTranscoderStreamIDInfoMgrModel::UpdateEntityRow(vorlan::ID idEntity) {
  // No signal when no row shows the entity.
  const int iRow = RowOfEntity(idEntity);
  if (iRow >= 0) {
    ReportRowsChanged({iRow});
  }
}

const StreamIDRow* CTranscoderStreamIDInfoMgrModel::RecordOfRow(int iRow) const {
  if (iRow < 0 || iRow >= rowCount()) {
    return nullptr;
  }
  const ShownRow& shown = m_vecShown[static_cast<size_t>(iRow)];
  // Entity rows find their record by entity ID, other rows by stream ID; a row whose record is
  // gone answers null, and data() then shows empty cells.
  if (shown.idEntity != kNoEntity) {
    return FindRow(shown.idEntity);
  }
  const auto it = m_mapUnmanagedRows.find(shown.strUnmanagedID);
  return it != m_mapUnmanagedRows.end() ? &it->second : nullptr;
}

CTranscoderStreamIDInfoMgrModel::ShownRow CTranscoderStreamIDInfoMgrModel::KeepRecord(
    StreamIDRow row) {
  // The entity reference decides which map keeps the record; for an entity row the stream ID in
  // the record is not used as a key.
  if (row.srStreamIDInfo) {
    const vorlan::ID idEntity = row.srStreamIDInfo->GetID();
    // Assignment replaces an earlier record of the same entity instead of keeping two.
    m_mapRows[idEntity] = std::move(row);
    return ShownRow{idEntity, std::string()};
  }
  // The stream ID is copied into the shown row before the record is moved away.
  ShownRow shown{kNoEntity, row.strUnmanagedID};
  m_mapUnmanagedRows[shown.strUnmanagedID] = std::move(row);
  return shown;
}

void CTranscoderStreamIDInfoMgrModel::AppendShownRows(std::vector<ShownRow> vecRows) {
  // Nothing to report: an insertion of no rows would give beginInsertRows a last row before its
  // first.
  if (vecRows.empty()) {
    return;
  }
  // New rows go after the existing ones: with 10 rows and 3 appended, rows 10 to 12 are announced.
  const int iFirst = rowCount();
  beginInsertRows(QModelIndex(), iFirst, iFirst + static_cast<int>(vecRows.size()) - 1);
  m_vecShown.insert(m_vecShown.end(), std::make_move_iterator(vecRows.begin()),
                    std::make_move_iterator(vecRows.end()));
  endInsertRows();
}

void CTranscoderStreamIDInfoMgrModel::RemoveShownRows(std::vector<int> vecRows) {
  // Sorted and without duplicates, so RunsOf sees runs and no row is removed twice.
  std::sort(vecRows.begin(), vecRows.end());
  vecRows.erase(std::unique(vecRows.begin(), vecRows.end()), vecRows.end());
  const std::vector<std::pair<int, int>> vecRuns = RunsOf(vecRows);
  // From the bottom up, so that the runs above keep their numbers.
  for (auto it = vecRuns.rbegin(); it != vecRuns.rend(); ++it) {
    const auto [iFirst, iLast] = *it;
    beginRemoveRows(QModelIndex(), iFirst, iLast);
    const auto itFirst = m_vecShown.begin() + iFirst;
    const auto itEnd = m_vecShown.begin() + iLast + 1;
    // Each removed row takes its record along, from m_mapRows or m_mapUnmanagedRows by the kind of
    // row.
    for (auto itRow = itFirst; itRow != itEnd; ++itRow) {
      if (itRow->idEntity != kNoEntity) {
        m_mapRows.erase(itRow->idEntity);
      } else {
        m_mapUnmanagedRows.erase(itRow->strUnmanagedID);
      }
    }
    m_vecShown.erase(itFirst, itEnd);
    endRemoveRows();
  }
}

void CTranscoderStreamIDInfoMgrModel::ReportRowsChanged(std::vector<int> vecRows) {
  // Example: changed rows {9, 2, 3, 2} become {2, 3, 9}, runs (2,3) and (9,9), and two signals.
  std::sort(vecRows.begin(), vecRows.end());
  vecRows.erase(std::unique(vecRows.begin(), vecRows.end()), vecRows.end());
  std::vector<std::pair<int, int>> vecRuns = RunsOf(vecRows);
  // With nine or more runs, a single signal covers everything from the first to the last row,
  // unchanged rows in between included, instead of many small ones.
  if (vecRuns.size() > kMaxChangedRuns) {
    vecRuns = {{vecRuns.front().first, vecRuns.back().second}};
  }
  for (const auto& [iFirst, iLast] : vecRuns) {
    // Each signal spans every column: a change can touch any cell of the row.
    emit dataChanged(index(iFirst, 0), index(iLast, kColumnCount - 1));
  }
}

Qt::CheckState CTranscoderStreamIDInfoMgrModel::RowCheckState(int iRow) const {
  return iRow >= 0 && iRow < rowCount() ? m_vecShown[static_cast<size_t>(iRow)].eCheck
                                        : Qt::Unchecked;
}

void CTranscoderStreamIDInfoMgrModel::SetRowCheckState(int iRow, Qt::CheckState eState) {
  if (iRow < 0 || iRow >= rowCount()) {
    return;
  }
  m_vecShown[static_cast<size_t>(iRow)].eCheck = eState;
  const QModelIndex miCell = index(iRow, kColumnSource);
  // Only column 0 and the two check roles are reported, so views do not fetch the row's texts
  // again.
  emit dataChanged(miCell, miCell, {Qt::CheckStateRole, kRoleChecked});
}

void CTranscoderStreamIDInfoMgrModel::SetAllRowCheckStates(Qt::CheckState eState) {
  if (m_vecShown.empty()) {
    return;
  }
  for (ShownRow& shown : m_vecShown) {
    shown.eCheck = eState;
  }
  // One signal for rows 0 to n-1 in column 0, however many rows there are.
  emit dataChanged(index(0, kColumnSource), index(rowCount() - 1, kColumnSource),
                   {Qt::CheckStateRole, kRoleChecked});
}

// ---- cells ------------------------------------------------------------------------------

QStringList CTranscoderStreamIDInfoMgrModel::TypicalTexts(int iColumn) const {
  // Sample texts for measuring widths only. Columns with a placeholder also offer the translated
  // placeholder, which can be the wider of the two.
  switch (iColumn) {
    case kColumnSource:
      return {QStringLiteral("Parking North 02")};
    case kColumnStreamID:
      return {QStringLiteral("Hk7qmZ3xwb9RtLp2")};  // 16 characters, as the plug-in makes them
    case kColumnIndex:
      return {QStringLiteral("10"), m_strNotManaged};
    case kColumnResolution:
      return {QStringLiteral("1920*1080"), m_strUnknown};
    case kColumnBitrate:
      return {QStringLiteral("16384Kbps"), m_strUnknown};
    case kColumnFormatType:
      return {QStringLiteral("GB28181"), m_strUnknown};
    case kColumnVideoEncodeType:
      return {QStringLiteral("STD_MPEG4"), m_strUnknown};
    default:
      return {};
  }
}

int CTranscoderStreamIDInfoMgrModel::rowCount(const QModelIndex& miParent) const {
  // A flat table: a valid parent has no children.
  return miParent.isValid() ? 0 : static_cast<int>(m_vecShown.size());
}

int CTranscoderStreamIDInfoMgrModel::columnCount(const QModelIndex& miParent) const {
  return miParent.isValid() ? 0 : kColumnCount;
}

bool CTranscoderStreamIDInfoMgrModel::IsCell(const QModelIndex& miIndex) const {
  // A valid index already has a non-negative row and column; the upper bounds and the model check
  // keep stale or foreign indexes out.
  return miIndex.isValid() && miIndex.model() == this && miIndex.row() < rowCount() &&
         miIndex.column() < kColumnCount;
}

QVariant CTranscoderStreamIDInfoMgrModel::data(const QModelIndex& miIndex, int iRole) const {
  if (!IsCell(miIndex)) {
    return QVariant();
  }
  const int iColumn = miIndex.column();
  // May be null for a shown row whose record is missing; display and tooltip then answer nothing.
  const StreamIDRow* pRecord = RecordOfRow(miIndex.row());
  switch (iRole) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return pRecord != nullptr ? QVariant(CellDisplayText(*pRecord, iColumn)) : QVariant();
    case Qt::ToolTipRole:
      return pRecord != nullptr ? CellToolTip(*pRecord, iColumn) : QVariant();
    case Qt::TextAlignmentRole:
      return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    case kRoleStreamIDInfoID:
      // The entity ID is answered only in column 0; a "not managed" row answers kNoEntity there.
      return iColumn == kColumnSource ? QVariant(EntityIDOfRow(miIndex.row())) : QVariant();
    case kRoleUnmanagedStreamID: {
      // IsCell has checked the row, so the index is in range.
      const std::string& strID = m_vecShown[static_cast<size_t>(miIndex.row())].strUnmanagedID;
      return iColumn == kColumnSource && !strID.empty() ? QVariant(QString::fromStdString(strID))
                                                        : QVariant();
    }
    default:
      return QVariant();
  }
}

Qt::ItemFlags CTranscoderStreamIDInfoMgrModel::flags(const QModelIndex& miIndex) const {
  // Cells are selectable but not editable, and rows never have children.
  return IsCell(miIndex) ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                         : Qt::NoItemFlags;
}

QVariant CTranscoderStreamIDInfoMgrModel::headerData(int iSection, Qt::Orientation orientation,
                                                     int iRole) const {
  if (orientation == Qt::Horizontal) {
    // Edit role is read as display role, the same mapping setHeaderData stores under.
    const int iStoredRole = iRole == Qt::EditRole ? Qt::DisplayRole : iRole;
    const auto it = m_mapHeader.find({iSection, iStoredRole});
    if (it != m_mapHeader.end()) {
      return it->second;
    }
  }
  // Vertical headers and roles never set fall back to the base class.
  return QAbstractTableModel::headerData(iSection, orientation, iRole);
}

bool CTranscoderStreamIDInfoMgrModel::setHeaderData(int iSection, Qt::Orientation orientation,
                                                    const QVariant& varValue, int iRole) {
  // Only the horizontal sections 0 to 6 can be set.
  if (orientation != Qt::Horizontal || iSection < 0 || iSection >= kColumnCount) {
    return false;
  }
  // Display and edit role are one text.
  m_mapHeader[{iSection, iRole == Qt::EditRole ? Qt::DisplayRole : iRole}] = varValue;
  emit headerDataChanged(orientation, iSection, iSection);
  return true;
}

template <class MakeText>
QString CTranscoderStreamIDInfoMgrModel::CellText(int iColumn, uint32_t dwValue,
                                                  const MakeText& fnMake) const {
  // Column in the high 32 bits, value in the low. Example: column 4 (bitrate) and value 4096 give
  // 0x0000000400001000. A negative index cast to uint32_t (-1 gives 0xFFFFFFFF) still gets a key
  // of its own.
  const quint64 ullKey = (static_cast<quint64>(iColumn) << 32) | dwValue;
  auto it = m_hashCellTexts.constFind(ullKey);
  if (it == m_hashCellTexts.cend()) {
    // The text is made only the first time a column and value pair is seen; later rows get a copy
    // that shares the same text.
    it = m_hashCellTexts.insert(ullKey, fnMake());
  }
  return *it;
}

QString CTranscoderStreamIDInfoMgrModel::CellDisplayText(const StreamIDRow& row,
                                                         int iColumn) const {
  // The entity's name is converted with ConvertToUnicode. A "not managed" row shows its stream ID
  // in both the source and stream ID columns.
  if (iColumn == kColumnSource) {
    return row.srStreamIDInfo
               ? VorlanGUIToolkit::ConvertToUnicode(row.srStreamIDInfo->GetStreamIDName())
               : QString::fromStdString(row.strUnmanagedID);
  }
  if (iColumn == kColumnStreamID) {
    return row.srStreamIDInfo ? QString::fromStdString(row.srStreamIDInfo->GetStreamID())
                              : QString::fromStdString(row.strUnmanagedID);
  }
  if (iColumn == kColumnIndex) {
    // A "not managed" row shows the translated placeholder in place of an index.
    if (!row.srStreamIDInfo) {
      return m_strNotManaged;
    }
    const int32_t iIndex = row.srStreamIDInfo->GetStreamIDIndex();
    return CellText(kColumnIndex, static_cast<uint32_t>(iIndex),
                    [iIndex] { return QString::number(iIndex); });
  }
  if (!row.bConfigRead) {
    return m_strUnknown;  // a failed read is shown as such, never as empty values
  }
  const TranscodeParams& struParams = row.struParams;
  switch (iColumn) {
    case kColumnResolution:
      // The resolution text depends on the compression information the device has loaded.
      return CellText(kColumnResolution, struParams.byResolution, [&] {
        return ResolutionText(m_srDevice->GetLoadedAudioVideoCompressInfo(),
                              struParams.byResolution);
      });
    case kColumnBitrate:
      return CellText(kColumnBitrate, struParams.dwBitrate,
                      [&] { return BitrateText(struParams.dwBitrate); });
    case kColumnFormatType:
      return CellText(kColumnFormatType, struParams.byFormatType,
                      [&] { return FormatTypeText(struParams.byFormatType); });
    case kColumnVideoEncodeType:
      return CellText(kColumnVideoEncodeType, struParams.byVideoEncodeType,
                      [&] { return VideoEncodeTypeText(struParams.byVideoEncodeType); });
    default:
      return QString();
  }
}

QVariant CTranscoderStreamIDInfoMgrModel::CellToolTip(const StreamIDRow& row, int iColumn) const {
  // Only a failed read gets a tooltip, and only in the parameter columns, from Resolution on,
  // where the placeholder stands.
  if (row.bConfigRead || iColumn < kColumnResolution) {
    return QVariant();
  }
  // The text is the controller's error info for the device's read error.
  return PanelModel::CPublicClientController::Instance()->GetErrorInfoByCode(1, row.iReadError);
}

}  // namespace TranscoderDevicePlugin
