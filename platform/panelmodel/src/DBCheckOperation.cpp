/*
 * Runs a database check as an operation whose Exec returns 0 on success and 1 on failure,
 * including when no check object was given.
 */
#include <PanelModel/BaseDBCheckImpl.h>
#include <PanelModel/DBCheckOperation.h>

namespace PanelModel {

CDBBaseOperation::~CDBBaseOperation() = default;

int CDBBaseOperation::Exec() { return DoExec(); }

// Takes ownership of pCheckImpl; the destructor deletes it.
CDBCheckOperation::CDBCheckOperation(CBaseDBCheckImpl* pCheckImpl) : m_pCheckImpl(pCheckImpl) {}

CDBCheckOperation::~CDBCheckOperation() { delete m_pCheckImpl; }

int CDBCheckOperation::DoExec() {
  if (m_pCheckImpl == nullptr) {
    return 1;
  }
  return m_pCheckImpl->CheckDB() ? 0 : 1;
}

}  // namespace PanelModel
