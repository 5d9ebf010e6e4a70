#pragma once
// The fleet dialog's tree: the devices at the top, their stream IDs below, checkable, over
// the plain vectors of FleetTreeData (built off the GUI thread, taken in one swap). The
// check states are kept in vectors too, so that checking everything, nothing or what the
// filter shows is a vector operation and a signal per shown device, not a signal per row.
// A device without stored stream IDs can be checked on its own: it stands for every stream
// ID it has.
// Thread rules: GUI thread only.

#include <QAbstractItemModel>
#include <memory>
#include <string>
#include <vector>

#include "FleetTreeData.h"

namespace TranscoderDevicePlugin {

class CFleetTreeModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  enum EColumn {
    kColumnName,
    kColumnSource,
    kColumnResolution,
    kColumnBitrate,
    kColumnEncodeType,
    kColumnCount
  };

  explicit CFleetTreeModel(QObject* pParent = nullptr);
  ~CFleetTreeModel() override;

  // Takes new devices and stream IDs, all shown, none checked, no parameters known.
  void SetTree(std::shared_ptr<const FleetTreeData> spData);
  // Takes what a filter shows (a reset: the view's rows are made anew).
  void SetShown(FleetTreeShown shown);
  // Takes a device's parameters read from it.
  void SetParams(size_t nDevice, FleetDeviceParamsPtr spParams);

  void CheckAll(bool bChecked);
  // Checks the stream IDs |shown| shows (the rows shown, or those of an older filter text),
  // adding to what is checked.
  void CheckShown(const FleetTreeShown& shown);

  const std::shared_ptr<const FleetTreeData>& TreeData() const { return m_spData; }
  const std::vector<FleetDeviceParamsPtr>& Params() const { return m_vecParams; }
  const FleetTreeShown& Shown() const { return m_shown; }
  bool IsChecked(size_t nStream) const { return m_vecChecked[nStream] != 0; }
  // A device without stored stream IDs, checked.
  bool IsWholeDeviceChecked(size_t nDevice) const { return m_vecDeviceWhole[nDevice] != 0; }
  size_t CheckedCount(size_t nDevice) const { return m_vecDeviceChecked[nDevice]; }
  // The shown device of a top-level row.
  size_t DeviceAt(int iRow) const { return m_shown.vecDevices[static_cast<size_t>(iRow)]; }
  // How many stream IDs the filter shows.
  size_t ShownStreamCount() const;

  QModelIndex index(int iRow, int iColumn, const QModelIndex& miParent) const override;
  QModelIndex parent(const QModelIndex& miChild) const override;
  int rowCount(const QModelIndex& miParent = QModelIndex()) const override;
  int columnCount(const QModelIndex& miParent = QModelIndex()) const override;
  QVariant data(const QModelIndex& miIndex, int iRole = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& miIndex, const QVariant& varValue, int iRole) override;
  Qt::ItemFlags flags(const QModelIndex& miIndex) const override;
  QVariant headerData(int iSection, Qt::Orientation eOrientation,
                      int iRole = Qt::DisplayRole) const override;

 signals:
  // The operator or one of the check operations changed a check.
  void SignalChecksChanged();

 private:
  // The stream ID (in FleetTreeData) of child row |iRow| of shown device |nShown|.
  size_t StreamAt(size_t nShown, int iRow) const;
  int ShownChildCount(size_t nShown) const;
  Qt::CheckState DeviceCheck(size_t nDevice) const;
  QVariant DeviceData(size_t nDevice, int iColumn, int iRole) const;
  QVariant StreamData(size_t nDevice, size_t nStream, int iColumn, int iRole) const;
  void CheckDevice(size_t nDevice, bool bChecked);
  // One signal for the device rows and one per shown device for its stream rows.
  void EmitChecksChanged();

  std::shared_ptr<const FleetTreeData> m_spData;
  std::vector<FleetDeviceParamsPtr> m_vecParams;  // by device; null: not asked yet
  FleetTreeShown m_shown;
  std::vector<uint8_t> m_vecChecked;       // by stream ID
  std::vector<size_t> m_vecDeviceChecked;  // by device: its checked stream IDs
  std::vector<uint8_t> m_vecDeviceWhole;   // by device without stream IDs: checked
  std::vector<int> m_vecShownAt;           // by device: its top-level row, -1 hidden
};

}  // namespace TranscoderDevicePlugin
