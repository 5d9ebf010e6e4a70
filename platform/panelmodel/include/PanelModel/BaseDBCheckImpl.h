#pragma once

#include <PanelModel/PanelModelExport.h>

#include <QString>

namespace PanelModel {

// A plug-in's database check, run by CDBCheckOperation before the plug-in starts.
class PANELMODEL_EXPORT CBaseDBCheckImpl {
 public:
  virtual ~CBaseDBCheckImpl();
  // True when the plug-in's database is ready for use.
  virtual bool CheckDB() = 0;
  // Why the last CheckDB failed.
  virtual QString GetErrorMsg() const = 0;
};

}  // namespace PanelModel
