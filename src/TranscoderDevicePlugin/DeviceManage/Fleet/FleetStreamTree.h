#pragma once
// The fleet dialog's choice of stream IDs: a tree of the stored transcoders the operator may
// configure and their stored stream IDs, checkable, with a filter field (device name, stream ID,
// source name) and "Select all", "Select by filter" and "Clear". Filled from the entities the
// plug-in holds: no device call. Thread rules: GUI thread only.

#include <QWidget>
#include <string>
#include <vector>

#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"

class QLineEdit;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace TranscoderDevicePlugin {

// A device chosen and its checked stream IDs (empty with bAll: every stream ID it has).
struct FleetChoice {
  CTranscoderDeviceManager::DeviceRef srDevice;
  bool bAll = false;
  std::vector<std::string> vecStreamID;
};

class CFleetStreamTree : public QWidget {
  Q_OBJECT

 public:
  enum EColumn { kColumnName, kColumnSource, kColumnCount };

  explicit CFleetStreamTree(QWidget* pParent = nullptr);
  ~CFleetStreamTree() override;

  // The checked devices in the tree's order, each with its checked stream IDs.
  std::vector<FleetChoice> Chosen() const;

  void SetFilter(const QString& strText);
  void SelectAll();
  // Checks the stream IDs the filter shows (adding to those checked).
  void SelectByFilter();
  void Clear();

  QTreeView* Tree() const { return m_pTree; }
  QLineEdit* FilterEdit() const { return m_pEditFilter; }

 signals:
  void SignalChosenChanged();

 private:
  void Fill();
  void SetChecked(QStandardItem* pItem, Qt::CheckState eState);
  void UpdateDeviceState(QStandardItem* pDevice);
  void OnItemChanged(QStandardItem* pItem);
  void CheckAll(Qt::CheckState eState);

  QLineEdit* m_pEditFilter = nullptr;
  QTreeView* m_pTree = nullptr;
  QStandardItemModel* m_pModel = nullptr;
  QSortFilterProxyModel* m_pProxy = nullptr;
  std::vector<CTranscoderDeviceManager::DeviceRef> m_vecDevices;  // by top-level row
  bool m_bUpdating = false;  // the tree's own check changes: no echo
};

}  // namespace TranscoderDevicePlugin
