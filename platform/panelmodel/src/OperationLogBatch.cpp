/*
 * Batches operation log entries per thread. The outermost batch installs a pending log and commits
 * it to the controller when it ends. Nested batches do nothing, so their entries join the outer
 * batch.
 */
#include <PanelModel/OperationLogBatch.h>
#include <PanelModel/PublicClientController.h>

#include "PendingOperationLog.h"

namespace PanelModel {

COperationLogBatch::COperationLogBatch() {
  if (details::PendingOperationLog::Current() == nullptr) {
    m_pPending = std::make_unique<details::PendingOperationLog>();
    details::PendingOperationLog::SetCurrent(m_pPending.get());
  }
}

COperationLogBatch::~COperationLogBatch() {
  if (m_pPending) {
    // The pending log is uninstalled before the commit, so entries added during the commit are not
    // put into it.
    details::PendingOperationLog::SetCurrent(nullptr);
    CPublicClientController::Instance()->CommitOperationLog(*m_pPending);
  }
}

}  // namespace PanelModel
