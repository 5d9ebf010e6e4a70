#pragma once

#include <PanelModel/PanelModelExport.h>

namespace PanelModel {

class CBaseDBCheckImpl;

// A database operation the host runs for a plug-in; Exec() answers 0 on success.
class PANELMODEL_EXPORT CDBBaseOperation {
 public:
  virtual ~CDBBaseOperation();
  int Exec();

 protected:
  virtual int DoExec() = 0;
};

// Runs a plug-in's database check: 0 when CheckDB() succeeds, 1 otherwise.
class PANELMODEL_EXPORT CDBCheckOperation : public CDBBaseOperation {
 public:
  // Takes ownership of |pCheckImpl|.
  explicit CDBCheckOperation(CBaseDBCheckImpl* pCheckImpl);
  ~CDBCheckOperation() override;
  CDBCheckOperation(const CDBCheckOperation&) = delete;
  CDBCheckOperation& operator=(const CDBCheckOperation&) = delete;

 protected:
  int DoExec() override;

 private:
  CBaseDBCheckImpl* m_pCheckImpl;
};

}  // namespace PanelModel
