#pragma once
// Groups the operation-log entries of one operation (a save, import, restore or removal of
// many stream IDs). While the outermost object lives, the entries its thread writes through
// CPublicClientController are gathered: they carry one time, taken at the first entry, and are
// appended to the memory log and to "operation.log" together, with one write, when the object
// ends. Entries of other threads are not held back and never land inside the batch. An object
// made while another lives on the same thread joins it. Use on the stack of one thread only.

#include <PanelModel/PanelModelExport.h>

#include <memory>

namespace PanelModel {

namespace details {
struct PendingOperationLog;
}

class PANELMODEL_EXPORT COperationLogBatch {
 public:
  COperationLogBatch();
  ~COperationLogBatch();
  COperationLogBatch(const COperationLogBatch&) = delete;
  COperationLogBatch& operator=(const COperationLogBatch&) = delete;

 private:
  std::unique_ptr<details::PendingOperationLog> m_pPending;  // null when joined to an outer one
};

}  // namespace PanelModel
