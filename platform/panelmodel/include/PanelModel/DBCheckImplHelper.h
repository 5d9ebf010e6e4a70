#pragma once

#include <PanelModel/PanelModelExport.h>

#include <QString>
#include <string>

namespace PanelModel {

// The host's side of a plug-in's database check. A plug-in ships the statements of its
// tables as the Qt resource ":/DBSchema/<database name>.sql".
class PANELMODEL_EXPORT CDBCheckImplHelper {
 public:
  // Carries the rows of the older file |strFirst| into the current file |strSecond|.
  virtual bool ImportData(QString& strError, const std::string& strFirst,
                          const std::string& strSecond) = 0;

  // The file GetCurExeDirUtf8() + |strDBName|: a missing file is created with the tables
  // of the plug-in's schema, in one transaction; an existing file is only read and must
  // hold every table of the schema with at least its columns, in order. False and the
  // reason in |strError| otherwise.
  bool CheckSingleDBExisted(QString& strError, const std::string& strDBName);

 protected:
  ~CDBCheckImplHelper();
};

}  // namespace PanelModel
