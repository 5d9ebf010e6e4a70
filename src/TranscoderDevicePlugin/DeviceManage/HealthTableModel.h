#pragma once
// The health view's rows: one per managed transcoder, over the health model, with its state
// in colour and in words, the reason, since when, the failed tries and the next try, arming,
// maintenance, stream IDs, the last refused write, the last backup and the drift from the
// last configuration version. Changes are gathered
// and shown once per turn of the event loop, a row each: a fleet that changes at once costs
// one short turn, whatever the devices hold.
// Thread rules: GUI thread.

#include <vorlan/Types.h>

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QSet>
#include <vector>

#include "service/Health/HealthRecords.h"

namespace TranscoderDevicePlugin {

class CHealthModel;

enum : int {
  kHealthColumnName = 0,
  kHealthColumnAddress,
  kHealthColumnSerial,
  kHealthColumnState,
  kHealthColumnReason,
  kHealthColumnSince,
  kHealthColumnFailures,
  kHealthColumnNextTry,
  kHealthColumnArmed,
  kHealthColumnMaintenance,
  kHealthColumnStreamIDs,
  kHealthColumnRefusedWrite,
  kHealthColumnBackup,
  kHealthColumnDrift,
  kHealthColumnCount,
};

// Column 0: whether the device is healthy (bool).
constexpr int kRoleHealthy = Qt::UserRole + 1100;

class CHealthTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // |pModel| must outlive this model.
  explicit CHealthTableModel(CHealthModel* pModel, QObject* pParent = nullptr);

  int rowCount(const QModelIndex& miParent = QModelIndex()) const override;
  int columnCount(const QModelIndex& miParent = QModelIndex()) const override;
  QVariant data(const QModelIndex& miIndex, int iRole) const override;
  QVariant headerData(int iSection, Qt::Orientation eOrientation, int iRole) const override;

  // The device of a row; 0 for none.
  vorlan::ID DeviceOfRow(int iRow) const;
  int RowOfDevice(vorlan::ID id) const;
  const DeviceHealth* HealthOfRow(int iRow) const;
  // Shows the changes gathered so far now (the next turn would).
  void Flush();

  // The state in words and its colour.
  static QString StateText(EHealthState eState);
  static QColor StateColor(EHealthState eState);
  static QString TimeText(qint64 llMs);

 private:
  void OnAdded(vorlan::ID id);
  void OnRemoved(vorlan::ID id);
  void OnChanged(vorlan::ID id);
  void ScheduleFlush();
  QVariant DisplayOf(const DeviceHealth& device, int iColumn) const;
  QVariant SortKeyOf(const DeviceHealth& device, int iColumn) const;
  QVariant ToolTipOf(const DeviceHealth& device, int iColumn) const;

  CHealthModel* m_pModel;
  std::vector<DeviceHealth> m_vecRows;  // as last shown
  QHash<vorlan::ID, int> m_hashRows;
  QSet<vorlan::ID> m_setChanged;
  bool m_bFlushPosted = false;
  QIcon m_arrStateIcons[kHealthStateCount];
};

}  // namespace TranscoderDevicePlugin
