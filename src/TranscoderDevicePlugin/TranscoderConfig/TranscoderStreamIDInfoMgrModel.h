#pragma once
// The stream IDs of one transcoder as a table: per row the stream-ID entity and the two
// configuration blocks read from the device. The model also applies the device's answers to
// the three operations of the configuration frame (import cameras, delete stream IDs, save
// parameters): the device is changed first, in a worker (StreamIDExchange.h), and entities,
// rows and the operation log follow on the GUI thread, per stream ID, by the device's answer.
// Import/Delete/Save/Refresh run both halves in a row for callers without a wait animation.
// The table keeps per row only which record it shows; the cells' texts are made when asked
// for (a table of 4096 rows is filled without an object per cell).
// Thread rules: GUI thread only.

#include <vorlan/Types.h>

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "logical/TranscoderDevice.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "service/StreamIDExchange.h"

namespace vorlan {
class ICamera;
}

namespace TranscoderDevicePlugin {

class CStreamIDBatch;

using TranscoderDeviceRef = Corelib::CScopedRefptr<CTranscoderDevice>;

constexpr int kRoleStreamIDInfoID = Qt::UserRole + 1;     // 257, column 0
constexpr int kRoleUnmanagedStreamID = Qt::UserRole + 2;  // 258, column 0 of a "not managed" row
constexpr int kRoleChecked = Qt::UserRole + 104;          // 360, checkable rows

// What the table keeps per row besides its cells. A row without an entity stands for a
// stream ID on the device that the plug-in does not hold ("not managed").
struct StreamIDRow {
  CTranscoderDevice::StreamIDRef srStreamIDInfo;
  std::string strUnmanagedID;  // the stream ID of a row without an entity
  bool bConfigRead = false;    // false: the device did not answer for this stream ID
  int32_t iReadError = 0;      // the device's error when !bConfigRead
  TranscodeParams struParams{};
  StreamSource struSource{};
};

// How far the answer of one import has been applied (ApplyImportReady, ApplyImportPortion):
// the next camera of the exchange, the read blocks used so far, and what the read-back needs
// at the end.
struct ImportProgress {
  size_t nNext = 0;
  size_t nRead = 0;
  // The cameras of the next portion: the first is small, the next ones fill the budget at
  // the pace of the one before. (A portion's rows are written before its entities, rows and
  // log lines are made, after the commit: the time cannot be watched camera by camera.)
  size_t nPortionCameras = 64;
  // Stream ID -> its read-back entry; made at the first answer that was lost, which is
  // applied only once the exchange has ended.
  std::unordered_map<std::string, size_t> mapReadBack;
  bool bReadBackIndexed = false;
  // By position of the exchange's cameras: whether its stream ID became the plug-in's.
  std::vector<bool> vecImported;
};

class CTranscoderStreamIDInfoMgrModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column {
    kColumnSource = 0,
    kColumnStreamID,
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
  // The same for stream IDs that no entity holds, by stream ID.
  using UnmanagedErrorMap = std::map<std::string, int32_t>;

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
  // |bUnmanaged|: the device's stream IDs that no entity holds get rows too.
  RefreshExchange PrepareRefresh(vorlan::ID idLeaveOut = static_cast<vorlan::ID>(-1),
                                 bool bUnmanaged = false) const;
  bool ApplyRefresh(const RefreshExchange& exchange);
  // ApplyRefresh in portions, while the worker still reads (ExchangeRefreshInSlices): the rows
  // of entries [|nFrom|, |nTo|) of |exchange|, whose blocks are read that far (entries past
  // the entities are the "not managed" stream IDs); the portion from 0 replaces every row.
  // FinishRefresh then applies the entries from |nApplied| on once the read has ended, or
  // takes every row away when it failed.
  void ApplyRefreshPortion(const RefreshExchange& exchange, size_t nFrom, size_t nTo);
  bool FinishRefresh(const RefreshExchange& exchange, size_t nApplied);
  // Each camera once; a camera that has a stream ID on this device already is skipped.
  ImportExchange PrepareImport(const std::vector<vorlan::ID>& vecCameraID) const;
  // A source whose answer was lost counts as imported when the device's list, read back,
  // holds its stream ID; every other stream ID read back that no entity holds gets a "not
  // managed" row.
  bool ApplyImport(const ImportExchange& exchange, ErrorMap& mapErrors);
  // The same in portions: each call applies more cameras of |exchange| for about
  // |llBudgetMs| (at least one; their rows inserted at once) and sets |bDone| once every
  // camera and the read-back are applied; false, with |bDone| set, when the device call as a
  // whole failed.
  bool ApplyImportPortion(const ImportExchange& exchange, ImportProgress& progress,
                          qint64 llBudgetMs, ErrorMap& mapErrors, bool& bDone);
  // While the device is still written (ExchangeImportInSlices): a portion of the cameras
  // before |nReady|, whose entries the worker has filled and no longer touches; reads nothing
  // else of |exchange|. ApplyImportPortion goes on from there once the exchange has ended.
  void ApplyImportReady(const ImportExchange& exchange, ImportProgress& progress, size_t nReady,
                        qint64 llBudgetMs, ErrorMap& mapErrors);
  DeleteExchange PrepareDelete(const std::vector<vorlan::ID>& vecEntityID,
                               const std::vector<std::string>& vecUnmanaged = {}) const;
  bool ApplyDelete(const DeleteExchange& exchange, ErrorMap& mapErrors,
                   UnmanagedErrorMap* pmapUnmanagedErrors = nullptr);
  // Unmanaged stream IDs become the plug-in's: entity, row and, when clear, camera.
  TakeOverExchange PrepareTakeOver(const std::vector<std::string>& vecUnmanaged) const;
  bool ApplyTakeOver(const TakeOverExchange& exchange, UnmanagedErrorMap& mapErrors);
  // Each entity once, in the order given.
  SaveExchange PrepareSave(const std::vector<vorlan::ID>& vecEntityID) const;
  bool ApplySave(const SaveExchange& exchange, ErrorMap& mapErrors);

  // The row's configuration; null for an invalid index or a row the device did not answer.
  const StreamIDRow* GetRowConfig(const QModelIndex& miIndex) const;
  const StreamIDRow* FindRow(vorlan::ID idEntity) const;
  // The record behind row |iRow|, managed or "not managed"; null when out of range.
  const StreamIDRow* RecordOfRow(int iRow) const;
  vorlan::ID EntityIDOfRow(int iRow) const;
  // The stream ID of a "not managed" row; empty for a row with an entity.
  std::string UnmanagedIDOfRow(int iRow) const;
  // -1 when no row shows the entity.
  int RowOfEntity(vorlan::ID idEntity) const;
  // The row of every entity shown (one pass over the rows).
  std::unordered_map<vorlan::ID, int> RowsByEntity() const;
  // The entity of |idEntity| changed (its name): its row is shown again.
  void UpdateEntityRow(vorlan::ID idEntity);

  // Texts that column |iColumn|'s cells ordinarily show at their widest, for a view's first
  // column widths (never shown).
  QStringList TypicalTexts(int iColumn) const;

  int rowCount(const QModelIndex& miParent = QModelIndex()) const override;
  int columnCount(const QModelIndex& miParent = QModelIndex()) const override;
  QVariant data(const QModelIndex& miIndex, int iRole = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& miIndex) const override;
  QVariant headerData(int iSection, Qt::Orientation orientation,
                      int iRole = Qt::DisplayRole) const override;
  // Any role of a column's header (the checkable variant keeps a check box there).
  bool setHeaderData(int iSection, Qt::Orientation orientation, const QVariant& varValue,
                     int iRole = Qt::EditRole) override;

 protected:
  // True for an index of this model's rows and columns.
  bool IsCell(const QModelIndex& miIndex) const;
  // The check state of row |iRow| (rows start unchecked; the checkable variant shows it).
  Qt::CheckState RowCheckState(int iRow) const;
  // Sets it and reports the change on the row's first cell.
  void SetRowCheckState(int iRow, Qt::CheckState eState);
  // Sets it on every row; one change reported for the first column.
  void SetAllRowCheckStates(Qt::CheckState eState);

 private:
  // What row |iRow| shows: its entity, or the "not managed" stream ID (then kNoEntity).
  struct ShownRow {
    vorlan::ID idEntity;
    std::string strUnmanagedID;
    Qt::CheckState eCheck = Qt::Unchecked;
  };

  QString CellDisplayText(const StreamIDRow& row, int iColumn) const;
  // The reason of a failed read, in its parameter columns; invalid otherwise.
  QVariant CellToolTip(const StreamIDRow& row, int iColumn) const;
  // The text of |dwValue| in parameter column |iColumn|, made by |fnMake| once per value: the
  // rows of a table share a handful of values, and copies of a QString share its text.
  template <class MakeText>
  QString CellText(int iColumn, uint32_t dwValue, const MakeText& fnMake) const;
  // Stores the read blocks of |struRead| entry |i| into |row|.
  static void TakeRead(const StreamConfigRead& struRead, size_t i, StreamIDRow& row);
  // Keeps |row| as the record of its entity or "not managed" stream ID; answers its row.
  ShownRow KeepRecord(StreamIDRow row);
  // Appends the rows of |vecRows| (records kept already) in one insertion.
  void AppendShownRows(std::vector<ShownRow> vecRows);
  // Reports the change of |vecRows| (any order): one signal per run of rows, or one for all
  // of them when they are many runs.
  void ReportRowsChanged(std::vector<int> vecRows);
  // A new stream ID whose row is written in a batch, waiting for the batch to commit: its
  // host camera (null for none) and its read blocks (entry |nRead| of |pRead|).
  struct NewStreamIDRow {
    vorlan::ID idCamera;
    vorlan::ICamera* pCamera;
    const StreamConfigRead* pRead;
    size_t nRead;
    size_t nCamera;  // its position in the exchange
  };
  // One portion of the import: cameras from progress.nNext up to |nEnd| for about
  // |llBudgetMs|.
  void ApplyImportCameras(const ImportExchange& exchange, ImportProgress& progress, size_t nEnd,
                          qint64 llBudgetMs, ErrorMap& mapErrors);
  // One import's camera |i|: its row written in |batch| (false, with an entry of
  // |mapErrors|, when it gets none).
  bool WriteImportedCamera(const ImportExchange& exchange, size_t i, ImportProgress& progress,
                           CStreamIDBatch& batch, NewStreamIDRow& newRow, ErrorMap& mapErrors);
  // Once its batch committed: the entity |srStreamIDInfo| (null: none, an entry of
  // |mapErrors|) of an imported camera bound to it, logged, and its row appended to
  // |vecRows|.
  void ShowImportedCamera(const NewStreamIDRow& newRow,
                          const CTranscoderDevice::StreamIDRef& srStreamIDInfo,
                          const std::string& strDeviceName, ImportProgress& progress,
                          std::vector<ShownRow>& vecRows, ErrorMap& mapErrors);
  // "Not managed" rows for the stream IDs of |struRead| that have none yet, except those of
  // |setLeaveOut|.
  void AppendUnmanagedRows(const StreamConfigRead& struRead,
                           const std::unordered_set<std::string>& setLeaveOut);
  std::unordered_map<std::string, int> RowsByUnmanaged() const;
  // Removes the rows of |vecRows| (any order) and their records, one removal per run of rows.
  void RemoveShownRows(std::vector<int> vecRows);
  void WriteConfigLog(int iLogType, const CTranscoderDevice::StreamIDRef& srStreamIDInfo) const;
  // The same with the device's name, read once for many lines.
  static void WriteConfigLog(int iLogType, const CTranscoderDevice::StreamIDRef& srStreamIDInfo,
                             const std::string& strDeviceName);
  void WriteUnmanagedLog(int iLogType, const std::string& strStreamID) const;
  static bool Failed(const ExchangeOutcome& outcome);
  // The entities of |vecEntityID| that the device still has, with their stream IDs.
  void CollectStreamIDs(const std::vector<vorlan::ID>& vecEntityID, StreamIDBatch& batch) const;

  TranscoderDeviceRef m_srDevice;
  std::unordered_map<vorlan::ID, StreamIDRow> m_mapRows;
  std::unordered_map<std::string, StreamIDRow> m_mapUnmanagedRows;
  std::vector<ShownRow> m_vecShown;                 // in display order
  mutable QHash<quint64, QString> m_hashCellTexts;  // column << 32 | value -> text
  // Translated once: data() answers them for many cells.
  QString m_strUnknown;
  QString m_strNotManaged;
  std::map<std::pair<int, int>, QVariant> m_mapHeader;  // (section, role) -> value
};

}  // namespace TranscoderDevicePlugin
