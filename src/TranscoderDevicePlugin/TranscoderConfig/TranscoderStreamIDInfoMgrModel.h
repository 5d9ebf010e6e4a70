#pragma once
// The stream IDs of one transcoder as a table: per row the stream-ID entity and the two
// configuration blocks read from the device. The model also applies the device's answers to
// the three operations of the configuration frame (import cameras, delete stream IDs, save
// parameters): the device is changed first, in a worker (StreamIDExchange.h), and entities,
// rows and the operation log follow on the GUI thread, per stream ID, by the device's answer.
// Import/Delete/Save/Refresh run both halves in a row for callers without a wait animation.
// Thread rules: GUI thread only.

#include <VorlanGUIToolkit/CombinationModel.h>
#include <vorlan/Types.h>

#include <map>
#include <unordered_map>
#include <vector>

#include "StreamIDExchange.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace TranscoderDevicePlugin {

using TranscoderDeviceRef = Corelib::CScopedRefptr<CTranscoderDevice>;

constexpr int kRoleStreamIDInfoID = Qt::UserRole + 1;     // 257, column 0
constexpr int kRoleChecked = Qt::UserRole + 104;          // 360, checkable rows
constexpr int kRoleHeaderCheckable = Qt::UserRole + 130;  // 386, header of the check column

// What the table keeps per row besides its cells.
struct StreamIDRow {
  CTranscoderDevice::StreamIDRef srStreamIDInfo;
  bool bConfigRead = false;  // false: the device did not answer for this stream ID
  int32_t iReadError = 0;    // the device's error when !bConfigRead
  TranscodeParams struParams{};
  StreamSource struSource{};
};

class CTranscoderStreamIDInfoMgrModel : public VorlanGUIToolkit::CCombinationModel {
  Q_OBJECT

 public:
  enum Column {
    kColumnSource = 0,
    kColumnIndex,
    kColumnResolution,
    kColumnBitrate,
    kColumnFormatType,
    kColumnVideoEncodeType,
    kColumnCount
  };
  // Entity ID (or camera ID for an import) -> error code; 0: the device took the stream ID
  // but the plug-in could not create or find its entity or camera.
  using ErrorMap = std::map<vorlan::ID, int32_t>;

  CTranscoderStreamIDInfoMgrModel(const TranscoderDeviceRef& srDevice, QObject* pParent = nullptr);
  ~CTranscoderStreamIDInfoMgrModel() override;

  const TranscoderDeviceRef& GetDevice() const { return m_srDevice; }

  // Whole operations (device and rows on the calling, GUI, thread).
  bool Refresh(vorlan::ID idLeaveOut = static_cast<vorlan::ID>(-1));
  bool Import(const std::vector<vorlan::ID>& vecCameraID, ErrorMap& mapErrors);
  bool Delete(const std::vector<vorlan::ID>& vecEntityID, ErrorMap& mapErrors);
  bool Save(const std::vector<vorlan::ID>& vecEntityID, const TranscodeSetting& struSetting,
            ErrorMap& mapErrors);

  // The halves: Prepare... on the GUI thread, Exchange... (StreamIDExchange.h) in a worker,
  // Apply... on the GUI thread. Apply answers false when the device call as a whole failed
  // (the reason is then the calling thread's last error).
  RefreshExchange PrepareRefresh(vorlan::ID idLeaveOut = static_cast<vorlan::ID>(-1)) const;
  bool ApplyRefresh(const RefreshExchange& exchange);
  bool ApplyImport(const ImportExchange& exchange, ErrorMap& mapErrors);
  DeleteExchange PrepareDelete(const std::vector<vorlan::ID>& vecEntityID) const;
  bool ApplyDelete(const DeleteExchange& exchange, ErrorMap& mapErrors);
  SaveExchange PrepareSave(const std::vector<vorlan::ID>& vecEntityID) const;
  bool ApplySave(const SaveExchange& exchange, ErrorMap& mapErrors);

  // The row's configuration; null for an invalid index or a row the device did not answer.
  const StreamIDRow* GetRowConfig(const QModelIndex& miIndex) const;
  const StreamIDRow* FindRow(vorlan::ID idEntity) const;
  vorlan::ID EntityIDOfRow(int iRow) const;
  // -1 when no row shows the entity.
  int RowOfEntity(vorlan::ID idEntity) const;
  // The row of every entity shown (one pass over the rows).
  std::unordered_map<vorlan::ID, int> RowsByEntity() const;

 protected:
  // The check state of a new row (the checkable variant starts unchecked).
  virtual void DecorateRow(QList<QStandardItem*>& listItems) const;

 private:
  QList<QStandardItem*> MakeRowItems(const StreamIDRow& row) const;
  void FillRowTexts(const QList<QStandardItem*>& listItems, const StreamIDRow& row) const;
  // Stores the read blocks of |struRead| entry |i| into |row|.
  static void TakeRead(const StreamConfigRead& struRead, size_t i, StreamIDRow& row);
  void AppendStreamRow(StreamIDRow row);
  void WriteConfigLog(int iLogType, const CTranscoderDevice::StreamIDRef& srStreamIDInfo) const;
  static bool Failed(const ExchangeOutcome& outcome);
  // The entities of |vecEntityID| that the device still has, with their stream IDs.
  void CollectStreamIDs(const std::vector<vorlan::ID>& vecEntityID, StreamIDBatch& batch) const;

  TranscoderDeviceRef m_srDevice;
  std::unordered_map<vorlan::ID, StreamIDRow> m_mapRows;
};

}  // namespace TranscoderDevicePlugin
