#pragma once
// The fleet dialog's result table: one row per stream ID (device, stream ID, outcome, notes).
// The rows are made off the GUI thread and taken in one swap, so that a fleet of thousands of
// stream IDs costs the GUI thread one reset, not a row at a time.
// Thread rules: GUI thread only.

#include <QAbstractTableModel>
#include <vector>

#include "FleetRows.h"

namespace TranscoderDevicePlugin {

class CFleetResultModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum EColumn { kColumnDevice, kColumnStreamID, kColumnOutcome, kColumnNotes, kColumnCount };

  explicit CFleetResultModel(QObject* pParent = nullptr);
  ~CFleetResultModel() override;

  // Takes |vecRows| in place of the rows shown, which it hands back in |vecRows|.
  void SwapRows(std::vector<FleetRow>& vecRows);
  const std::vector<FleetRow>& Rows() const { return m_vecRows; }

  int rowCount(const QModelIndex& miParent = QModelIndex()) const override;
  int columnCount(const QModelIndex& miParent = QModelIndex()) const override;
  QVariant data(const QModelIndex& miIndex, int iRole = Qt::DisplayRole) const override;
  QVariant headerData(int iSection, Qt::Orientation eOrientation,
                      int iRole = Qt::DisplayRole) const override;

 private:
  std::vector<FleetRow> m_vecRows;
};

}  // namespace TranscoderDevicePlugin
