/*
 * Keeps the stream-ID row changes of one device in a single transaction and turns them into
 * entities only after that transaction commits. The batch uses the caller's transaction when one
 * is open, and otherwise its own. Add takes row IDs from one read of the largest stored ID, then
 * counts up from there. Commit detaches the removed stream IDs and attaches the new ones. The
 * destructor, or a failed commit, rolls back and frees the camera indexes that the Adds took.
 */
#include "StreamIDBatch.h"

#include <utility>

#include "DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "NotifyBatch.h"
#include "TranscoderDevice.h"
#include "TranscoderStreamIDInfo.h"

namespace TranscoderDevicePlugin {

bool NextStreamIDRowID(vorlan::ID& idOut) {
  const int iLargest = TranscoderStreamIDInfoSession::GetMaxID();
  if (iLargest < 0) {
    return false;
  }
  // With a largest stored ID of 41 the next one is 42. Since iLargest is at least 0 here, the
  // answer is at least 1.
  idOut = static_cast<vorlan::ID>(iLargest) + 1;
  return true;
}

CStreamIDBatch::CStreamIDBatch(const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice)
    : m_srDevice(srDevice) {}

CStreamIDBatch::~CStreamIDBatch() {
  m_pTransaction.reset();  // not committed: rolled back
  // After a successful Commit both lists are already empty, so this frees indexes only for a batch
  // that never committed.
  ReleaseIndexes();
}

bool CStreamIDBatch::Begin() { return EnsureTransaction(); }

bool CStreamIDBatch::EnsureTransaction() {
  if (!m_bStarted) {
    // Begun with the first row, so that a batch with nothing to write writes nothing.
    m_bStarted = true;
    // While joined, no own transaction is made and m_pTransaction stays null; the m_bJoined test
    // on the return is what keeps it from being dereferenced.
    m_bJoined = IsSessionTransactionOpen();
    if (!m_bJoined) {
      m_pTransaction = std::make_unique<CSessionTransaction>();
    }
  }
  // Outside a transaction a row could outlive a failed batch: none is written then.
  return !m_bLost && (m_bJoined || m_pTransaction->IsActive());
}

void CStreamIDBatch::CheckStillOpen() { m_bLost = m_bLost || !IsSessionTransactionOpen(); }

bool CStreamIDBatch::Add(int32_t iCameraID, const std::string& strName,
                         const std::string& strStreamID) {
  if (!EnsureTransaction()) {
    return false;
  }
  // NextStreamIDRowID never answers 0, so 0 can mark an ID that has not been read yet.
  if (m_idNext == 0 && !NextStreamIDRowID(m_idNext)) {
    return false;  // read once: within the transaction no other row can come in between
  }
  // The ID is used up even when the insert fails, so the next Add takes the one after it and
  // leaves a gap.
  const vorlan::ID id = m_idNext++;
  const int32_t iIndex = m_srDevice->InsertStreamIDRow(id, iCameraID, strName, strStreamID);
  if (iIndex < 0) {
    CheckStillOpen();
    return false;
  }
  m_vecAdded.push_back(NewStreamID{id, iCameraID, iIndex, strName, strStreamID});
  return true;
}

bool CStreamIDBatch::Remove(const StreamIDRef& srStreamID) {
  if (!EnsureTransaction()) {
    return false;
  }
  if (!TranscoderStreamIDInfoSession::Delete(static_cast<int>(srStreamID->GetID()))) {
    CheckStillOpen();
    return false;
  }
  m_vecRemoved.push_back(srStreamID);
  return true;
}

std::vector<CStreamIDBatch::StreamIDRef> CStreamIDBatch::Commit() {
  std::vector<StreamIDRef> vecNew;
  // A lost transaction never counts as committed. A joined one counts as committed because the
  // caller does the commit. With no transaction at all, nothing was written.
  const bool bCommitted = !m_bLost && (m_bJoined || !m_pTransaction || m_pTransaction->Commit());
  m_pTransaction.reset();
  if (!bCommitted) {
    // After a failed commit the new rows are gone, so their indexes are freed and the removed
    // stream IDs stay on the device.
    ReleaseIndexes();
    return vecNew;
  }
  CNotifyBatch notify;
  for (const StreamIDRef& srStreamID : m_vecRemoved) {
    // Entities leave the device only here, after the commit, so a rollback finds them as they
    // were.
    m_srDevice->RemoveHeldStreamID(srStreamID, false);  // its row is deleted
  }
  m_vecRemoved.clear();
  vecNew.reserve(m_vecAdded.size());
  for (const NewStreamID& added : m_vecAdded) {
    vecNew.push_back(m_srDevice->AttachStreamIDInfo(added.id, added.iCameraID, added.iIndex,
                                                    added.strName, added.strStreamID));
  }
  m_vecAdded.clear();
  return vecNew;
}

void CStreamIDBatch::ReleaseIndexes() {
  for (const NewStreamID& added : m_vecAdded) {
    m_srDevice->ReleaseStreamIndex(added.iCameraID, added.iIndex);
  }
  m_vecAdded.clear();
  m_vecRemoved.clear();
}

}  // namespace TranscoderDevicePlugin
