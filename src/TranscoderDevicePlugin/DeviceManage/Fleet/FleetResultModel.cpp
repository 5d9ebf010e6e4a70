/*
 * Serves a flat Qt table over a vector of FleetRow. SwapRows replaces the whole vector inside one
 * model reset, and data gives each row's four texts for display and tool tips, drawing the outcome
 * of problem rows in dark red. The destructor passes the rows to FreeOffGui instead of freeing
 * them itself.
 */
#include "FleetResultModel.h"

#include <QBrush>
#include <QColor>

#include "FreeOffGui.h"

namespace TranscoderDevicePlugin {

CFleetResultModel::CFleetResultModel(QObject* pParent) : QAbstractTableModel(pParent) {}

// The outcome of up to every stream ID of a fleet: freed on a worker, not in the closing turn.
CFleetResultModel::~CFleetResultModel() { FreeOffGui(std::move(m_vecRows)); }

// Swapping instead of copying hands the old rows back to the caller. The reset around the swap
// makes views drop every index at once.
void CFleetResultModel::SwapRows(std::vector<FleetRow>& vecRows) {
  beginResetModel();
  m_vecRows.swap(vecRows);
  endResetModel();
}

int CFleetResultModel::rowCount(const QModelIndex& miParent) const {
  // Any valid parent gets no rows, because the model is flat.
  return miParent.isValid() ? 0 : static_cast<int>(m_vecRows.size());
}

int CFleetResultModel::columnCount(const QModelIndex& miParent) const {
  return miParent.isValid() ? 0 : kColumnCount;
}

QVariant CFleetResultModel::data(const QModelIndex& miIndex, int iRole) const {
  // This rejects an index past the current rows, such as one taken before SwapRows shrank them.
  if (!miIndex.isValid() || miIndex.row() >= rowCount()) {
    return QVariant();
  }
  const FleetRow& row = m_vecRows[static_cast<size_t>(miIndex.row())];
  // The tool tip repeats the cell's text, so a text cut off by the column width can still be read.
  if (iRole == Qt::DisplayRole || iRole == Qt::ToolTipRole) {
    switch (miIndex.column()) {
      case kColumnDevice:
        return row.strDevice;
      case kColumnStreamID:
        return row.strStreamID;
      case kColumnOutcome:
        return row.strOutcome;
      case kColumnNotes:
        return row.strNotes;
      default:
        return QVariant();
    }
  }
  // Only the outcome cell of a problem row is coloured.
  if (iRole == Qt::ForegroundRole && row.bProblem && miIndex.column() == kColumnOutcome) {
    return QBrush(QColor(Qt::darkRed));
  }
  return QVariant();
}

QVariant CFleetResultModel::headerData(int iSection, Qt::Orientation eOrientation,
                                       int iRole) const {
  // Only the horizontal header has titles.
  if (eOrientation != Qt::Horizontal) {
    return QVariant();
  }
  if (iRole == Qt::DisplayRole) {
    switch (iSection) {
      case kColumnDevice:
        return tr("Device");
      case kColumnStreamID:
        return tr("Stream ID");
      case kColumnOutcome:
        return tr("Outcome");
      case kColumnNotes:
        return tr("Notes");
      default:
        return QVariant();
    }
  }
  if (iRole == Qt::ToolTipRole) {
    switch (iSection) {
      case kColumnOutcome:
        return tr(
            "What the profile does, or did, to the stream ID: set, clamped to the "
            "nearest value the device offers, unsupported, unchanged or offline.");
      case kColumnNotes:
        return tr(
            "The values clamped, the field the device does not offer with what it "
            "offers, or why the device could not be reached.");
      default:
        return QVariant();
    }
  }
  return QVariant();
}

}  // namespace TranscoderDevicePlugin
