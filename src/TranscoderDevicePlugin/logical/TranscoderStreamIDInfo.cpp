/*
 * Handles the stream-ID entity's state changes. Changes of presence and removal post a record to
 * the observers. A rename cuts the name, swaps it under the striped lock and then writes it to the
 * database session.
 */
#include "TranscoderStreamIDInfo.h"

#include <mutex>
#include <utility>

#include "DatabaseSession/NameWidths.h"
#include "DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "StripedLocks.h"

namespace TranscoderDevicePlugin {

// The name is cut here as well, so every stored name is already cut.
CTranscoderStreamIDInfo::CTranscoderStreamIDInfo(vorlan::ID id, int32_t iCameraID,
                                                 int32_t iStreamIDIndex,
                                                 std::string strStreamIDName,
                                                 std::string strStreamID, bool bPresent,
                                                 CTranscoderDevice* pDevice)
    : CEntity(id),
      CTranscoderDeviceElement(pDevice),
      m_strStreamIDName(CutStreamIDName(strStreamIDName)),
      m_strStreamID(std::move(strStreamID)),
      m_iCameraID(iCameraID),
      m_iStreamIDIndex(iStreamIDIndex),
      m_bPresent(bPresent) {}

CTranscoderStreamIDInfo::~CTranscoderStreamIDInfo() = default;

void CTranscoderStreamIDInfo::SetPresent(bool bPresent) {
  // An unchanged flag returns early, so observers are told only of real transitions.
  if (m_bPresent.load() == bPresent) {
    return;
  }
  m_bPresent.store(bPresent);
  Param struParam;
  struParam.StreamIDInfoID = GetID();
  struParam.Type = bPresent ? kRecordPresent : kRecordAbsent;
  PostNotify(struParam);
}

std::string CTranscoderStreamIDInfo::GetStreamIDName() const {
  std::lock_guard<std::mutex> lock(details::StripedMutexFor(this));
  return m_strStreamIDName;
}

void CTranscoderStreamIDInfo::SetStreamIDName(const std::string& strNewName) {
  // Cut outside the lock. The comparison uses the cut name, so a new name that cuts to the current
  // one writes nothing.
  const std::string strName = CutStreamIDName(strNewName);
  {
    std::lock_guard<std::mutex> lock(details::StripedMutexFor(this));
    if (strName == m_strStreamIDName) {
      return;
    }
    m_strStreamIDName = strName;
  }
  // The database write runs after the lock is released, so readers are never held up by it.
  TranscoderStreamIDInfoSession::UpdateStreamIDName(strName, static_cast<int>(GetID()));
}

void CTranscoderStreamIDInfo::Invalidate() {
  // Base invalidation runs before the removal record is posted.
  CEntity::Invalidate();
  Param struParam;
  struParam.StreamIDInfoID = GetID();
  struParam.Type = kRecordRemoved;
  PostNotify(struParam);
}

}  // namespace TranscoderDevicePlugin
