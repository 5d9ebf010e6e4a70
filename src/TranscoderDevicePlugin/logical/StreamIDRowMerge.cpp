#include "StreamIDRowMerge.h"

#include <vorlan/ICamera.h>
#include <vorlan/IGroupManager.h>

#include <string>
#include <vector>

#include "DatabaseSession/SessionLog.h"
#include "DatabaseSession/StreamIDUniqueness.h"
#include "DomainContext.h"

namespace TranscoderDevicePlugin {

namespace {

// The host camera of |struRow| when it links to that row, else null (handed back by the
// caller with ReleaseCamera).
vorlan::ICamera* LinkedCamera(vorlan::IGroupManager* pGroupManager, const StreamIDRowRef& struRow) {
  if (pGroupManager == nullptr) {
    return nullptr;
  }
  vorlan::ICamera* pCamera =
      pGroupManager->GetCameraByID(static_cast<vorlan::ID>(struRow.iCameraID));
  if (pCamera != nullptr && pCamera->GetStreamIDInfoID() != struRow.iID) {
    pGroupManager->ReleaseCamera(pCamera);
    pCamera = nullptr;
  }
  return pCamera;
}

bool SameStreamID(const StreamIDRowRef& a, const StreamIDRowRef& b) {
  return a.iDeviceID == b.iDeviceID && a.strStreamID == b.strStreamID;
}

}  // namespace

int MergeDuplicateStreamIDRows() {
  const int iIndex = HasUniqueStreamIDIndex();
  if (iIndex != 0) {
    return iIndex > 0 ? 0 : -1;  // with the index there can be no duplicate
  }
  std::vector<StreamIDRowRef> vecRows;
  if (!QueryDuplicateStreamIDRows(vecRows)) {
    return -1;
  }
  vorlan::IGroupManager* pGroupManager = GetDomainContext()->GetGroupManager();
  std::vector<int> vecDelete;
  std::vector<vorlan::ICamera*> vecRelink;  // linked to a removed row
  std::vector<int> vecRelinkTo;
  for (size_t nFirst = 0; nFirst < vecRows.size();) {
    size_t nEnd = nFirst + 1;
    while (nEnd < vecRows.size() && SameStreamID(vecRows[nEnd], vecRows[nFirst])) {
      ++nEnd;
    }
    std::vector<vorlan::ICamera*> vecLinked(nEnd - nFirst, nullptr);
    size_t nKept = nFirst;  // the lowest ID unless a camera links to another row
    for (size_t i = nFirst; i < nEnd; ++i) {
      vecLinked[i - nFirst] = LinkedCamera(pGroupManager, vecRows[i]);
      if (vecLinked[i - nFirst] != nullptr && vecLinked[nKept - nFirst] == nullptr) {
        nKept = i;
      }
    }
    for (size_t i = nFirst; i < nEnd; ++i) {
      if (i == nKept) {
        if (vecLinked[i - nFirst] != nullptr) {
          pGroupManager->ReleaseCamera(vecLinked[i - nFirst]);
        }
        continue;
      }
      vecDelete.push_back(vecRows[i].iID);
      if (vecLinked[i - nFirst] != nullptr) {
        vecRelink.push_back(vecLinked[i - nFirst]);
        // The kept row stands for this camera only when it is the same camera's.
        vecRelinkTo.push_back(vecRows[nKept].iCameraID == vecRows[i].iCameraID ? vecRows[nKept].iID
                                                                               : -1);
      }
    }
    nFirst = nEnd;
  }
  const bool bChanged = DeleteRowsAndMakeUniqueStreamIDIndex(vecDelete);
  for (size_t i = 0; i < vecRelink.size(); ++i) {
    if (bChanged) {
      vecRelink[i]->SetStreamIDInfoID(vecRelinkTo[i]);
    }
    pGroupManager->ReleaseCamera(vecRelink[i]);
  }
  if (!bChanged) {
    return -1;
  }
  if (!vecDelete.empty()) {
    SESSION_LOG_ERROR(
        "merged duplicate stream-ID rows: removed %zu rows that repeated a stream ID of their "
        "device (kept the row a camera links to, else the lowest ID)",
        vecDelete.size());
  }
  return static_cast<int>(vecDelete.size());
}

}  // namespace TranscoderDevicePlugin
