#pragma once
// Stream IDs added to and removed from one device together (GUI thread): every row change is
// one statement, compiled once and bound per row, in one transaction; the new entities join
// the device, and the removed ones leave it, only when that transaction commits. A batch that
// is not committed, or whose commit fails, leaves the entities as they were: the new rows are
// rolled back with their indexes freed, the removed stream IDs stay with their rows.
// Within a transaction of the caller the batch writes into it: the caller commits or rolls
// back the rows, and Commit makes the entities.

#include <Corelib/RefCounted.h>
#include <vorlan/Types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DatabaseSession/SessionSQL.h"

namespace TranscoderDevicePlugin {

class CTranscoderDevice;
class CTranscoderStreamIDInfo;

// The one allocation of new stream IDs' entity (row) IDs: one above the largest stored, or
// waiting to be written. false when that could not be read (reported): a failed read is never
// taken for an empty table, whose first ID would be a stored row's. Within a transaction no
// other row comes in between, so the IDs after it follow one by one.
bool NextStreamIDRowID(vorlan::ID& idOut);

class CStreamIDBatch {
 public:
  using StreamIDRef = Corelib::CScopedRefptr<CTranscoderStreamIDInfo>;

  explicit CStreamIDBatch(const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice);
  ~CStreamIDBatch();
  CStreamIDBatch(const CStreamIDBatch&) = delete;
  CStreamIDBatch& operator=(const CStreamIDBatch&) = delete;

  // Begins the transaction now (Add and Remove begin it when it is not yet): the caller's
  // other row writes until Commit then join it. They are written with it or not at all, but
  // what they changed in memory stays when it fails. False when it could not begin (reported).
  bool Begin();
  // Writes the row of a new stream ID of |iCameraID|, with the next free entity ID and the
  // smallest free index of its camera; false when the transaction, the largest ID or the row
  // could not be had (reported): nothing of it is kept.
  bool Add(int32_t iCameraID, const std::string& strName, const std::string& strStreamID);
  // Deletes the row of |srStreamID|; the stream ID leaves the device when the batch commits.
  bool Remove(const StreamIDRef& srStreamID);
  // Commits. Answers the new entities, one per Add that answered true and in that order; when
  // the commit fails (reported) none, and nothing changed.
  std::vector<StreamIDRef> Commit();

 private:
  struct NewStreamID {
    vorlan::ID id;
    int32_t iCameraID;
    int32_t iIndex;
    std::string strName;
    std::string strStreamID;
  };
  bool EnsureTransaction();
  // After a failed statement: whether SQLite ended the transaction with it. Then what the
  // batch wrote is gone, and rows written after it would be committed one by one: it ends.
  void CheckStillOpen();
  void ReleaseIndexes();

  Corelib::CScopedRefptr<CTranscoderDevice> m_srDevice;
  bool m_bStarted = false;
  bool m_bJoined = false;                               // writes into the caller's transaction
  std::unique_ptr<CSessionTransaction> m_pTransaction;  // its own, unless joined
  bool m_bLost = false;
  vorlan::ID m_idNext = 0;  // the next entity ID; 0 until read
  std::vector<NewStreamID> m_vecAdded;
  std::vector<StreamIDRef> m_vecRemoved;
};

}  // namespace TranscoderDevicePlugin
