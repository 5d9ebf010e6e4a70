/*
 * Passes m_strErrorMsg to ImportSingleDB2x together with the database name; a refused path returns
 * false and leaves the earlier error text in place.
 */
#include "AbstractDBOperation.h"

#include "logical/DatabaseSession/DatabaseName.h"

namespace TranscoderDevicePlugin {

bool CAbstractDBOperation::ImportDB(const QString& strPath) {
  if (!strPath.endsWith(QString::fromStdString(g_strTranscoderDeviceDBName), Qt::CaseSensitive)) {
    return false;
  }
  return ImportSingleDB2x(m_strErrorMsg, strPath, g_strTranscoderDeviceDBName);
}

void CAbstractDBOperation::GetDBNames(std::vector<std::string>& vecNames) {
  vecNames.clear();
  vecNames.push_back(g_strTranscoderDeviceDBName);
}

}  // namespace TranscoderDevicePlugin
