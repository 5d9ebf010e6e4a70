#pragma once
// The fleet dialog's choice of stream IDs: a tree of the stored transcoders the operator may
// configure and their stored stream IDs, checkable, with a filter field (device name, stream
// ID, source name, resolution, bitrate, encode type) and "Select all", "Select by filter" and
// "Clear".
//   - The devices and stream IDs are copied from the entities on a worker and taken by the
//     model (CFleetTreeModel) in one swap; the GUI thread copies only the device list.
//   - The filter runs on a worker and its rows are taken in one swap; a newer text
//     supersedes a run still going.
//   - The online devices' parameters are read on the device task pool (CFleetParamRead);
//     an offline device keeps its stored stream IDs and its row says why.
//   - "Select all", "Select by filter" and "Clear" asked before the tree (or the filter's
//     rows) is in are done once it is.
// Thread rules: GUI thread only.

#include <QWidget>

class QTimer;
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FleetTreeData.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"

class QLineEdit;
class QTreeView;

namespace TranscoderDevicePlugin {

class CFleetParamRead;
class CFleetTreeModel;

// A device chosen and its checked stream IDs (empty with bAll: every stream ID it has).
struct FleetChoice {
  CTranscoderDeviceManager::DeviceRef srDevice;
  bool bAll = false;
  std::vector<std::string> vecStreamID;
};

class CFleetStreamTree : public QWidget {
  Q_OBJECT

 public:
  explicit CFleetStreamTree(QWidget* pParent = nullptr);
  ~CFleetStreamTree() override;

  // The checked devices in the tree's order, each with its checked stream IDs.
  std::vector<FleetChoice> Chosen() const;

  void SetFilter(const QString& strText);
  void SelectAll();
  // Checks the stream IDs the filter shows (adding to those checked).
  void SelectByFilter();
  void Clear();

  // The devices and stream IDs are in.
  bool IsFilled() const { return m_bFilled; }
  // ... and the rows shown are the filter's text's, with nothing left to do on them.
  bool IsReady() const;
  // Every online device's parameters are in (or failed).
  bool IsReadDone() const;
  // Reads again the parameters of the devices with these keys (written to since they were
  // read); their rows say "reading" until the new ones are in.
  void RereadParams(const std::vector<uint32_t>& vecKeys);

  QTreeView* Tree() const { return m_pTree; }
  QLineEdit* FilterEdit() const { return m_pEditFilter; }
  CFleetTreeModel* Model() const { return m_pModel; }

 signals:
  void SignalChosenChanged();
  // The tree was filled, or the filter's rows came in.
  void SignalReady();
  // A device's parameters came in.
  void SignalParamsRead();

 private:
  // A check operation asked before the tree or the filter's rows of its time were in.
  struct Pending {
    enum class EOperation { kSelectAll, kSelectByFilter, kClear };
    EOperation eOperation;
    int iGeneration;  // the filter text's when it was asked
  };

  void Fill();
  void OnFilled(const std::shared_ptr<const FleetTreeData>& spData);
  // Reads the parameters of the devices at these places in the tree data.
  void StartParamRead(const std::vector<size_t>& vecDevices);
  void OnParams(size_t nDevice, FleetDeviceParamsPtr spParams);
  void StartFilter();
  // The filter run again for the parameters read since it last ran.
  void RefreshFilter();
  void OnFiltered(int iGeneration, FleetTreeShown& shown);
  // Runs |eOperation| now when ready, else once the rows of the filter's text are in.
  void WhenReady(Pending::EOperation eOperation);
  // Runs, in the order asked, the operations whose filter's rows are in.
  void RunPending();
  void Run(Pending::EOperation eOperation, const FleetTreeShown& shown);
  // The oldest filter text whose rows are still needed: older runs end early.
  void UpdateWantedFilter();
  void FitHeader();
  // Expands the shown devices as long as their rows stay within a bound.
  void ExpandShown();

  QLineEdit* m_pEditFilter = nullptr;
  QTreeView* m_pTree = nullptr;
  CFleetTreeModel* m_pModel = nullptr;
  std::vector<CTranscoderDeviceManager::DeviceRef> m_vecDevices;  // by place in the tree data
  bool m_bFilled = false;
  int m_iFilterGeneration = 0;                         // of the latest text
  int m_iShownGeneration = 0;                          // of the rows shown
  std::shared_ptr<std::atomic<int>> m_spWantedFilter;  // read by the filter's workers
  std::vector<Pending> m_vecPending;
  // The rows of older texts that operations still wait for (their runs may end in any order).
  std::map<int, std::shared_ptr<const FleetTreeShown>> m_mapKeptRows;
  bool m_bColumnsFitted = false;  // to the first parameters read
  // Per device, its reads not yet answered: only the last one's answer is shown (an older
  // one may predate writes since).
  std::vector<unsigned> m_vecReadsLeft;
  std::unique_ptr<CFleetParamRead> m_pParamRead;
  // While parameters come in under a filter: one run for those of a quarter second.
  QTimer* m_pFilterRefresh = nullptr;
};

}  // namespace TranscoderDevicePlugin
