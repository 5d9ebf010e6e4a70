/*
 * Imports an old database at strOldPath into the database named strDBName in the executable's
 * directory, through StoreMigrate::CDBUpdate. On failure, that updater's last error message is
 * passed back in strError.
 */
#include <Corelib/FileUtil.h>
#include <PanelModel/DBImportImplHelper.h>
#include <StoreMigrate/DBUpdate.h>

namespace PanelModel {

CDBImportImplHelper::~CDBImportImplHelper() = default;

bool CDBImportImplHelper::ImportSingleDB2x(QString& strError, const QString& strOldPath,
                                           const std::string& strDBName) {
  StoreMigrate::CDBUpdate update;
  if (update.ImportData(strOldPath.toStdString(),
                        Corelib::FileUtil::GetCurExeDirUtf8() + strDBName)) {
    return true;
  }
  strError = QString::fromStdString(update.GetLastErrorMsg());
  return false;
}

}  // namespace PanelModel
