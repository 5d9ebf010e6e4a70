#pragma once

#include <PanelModel/PanelModelExport.h>

#include <QString>
#include <string>

namespace PanelModel {

// The host's side of importing a plug-in's database from an older installation.
class PANELMODEL_EXPORT CDBImportImplHelper {
 public:
  // Copies the rows of the older file |strOldPath| into the current file
  // GetCurExeDirUtf8() + |strDBName| (tables and columns matched by name) in one
  // transaction; false and the reason in |strError| when anything fails, with the
  // current file left as it was.
  bool ImportSingleDB2x(QString& strError, const QString& strOldPath, const std::string& strDBName);

 protected:
  ~CDBImportImplHelper();
};

}  // namespace PanelModel
