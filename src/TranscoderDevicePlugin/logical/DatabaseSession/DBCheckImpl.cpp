#include "DBCheckImpl.h"

#include <StoreMigrate/DBUpdate.h>

#include <QtGlobal>

#include "DatabaseName.h"

// The schema resource lives in this static library; it must be registered by hand before
// the host's helper looks for ":/DBSchema/TranscoderDevice.sql". Q_INIT_RESOURCE has to be
// used outside any namespace.
static void InitDBSchemaResource() { Q_INIT_RESOURCE(DBSchema); }

namespace TranscoderDevicePlugin {

CDBCheckImpl::CDBCheckImpl() { InitDBSchemaResource(); }

CDBCheckImpl::~CDBCheckImpl() = default;

bool CDBCheckImpl::CheckDB() {
  return CheckSingleDBExisted(m_strErrorMsg, g_strTranscoderDeviceDBName);
}

QString CDBCheckImpl::GetErrorMsg() const { return m_strErrorMsg; }

bool CDBCheckImpl::ImportData(QString& strError, const std::string& strFirst,
                              const std::string& strSecond) {
  StoreMigrate::CDBUpdate update;
  const bool bImported = update.ImportData(strFirst, strSecond);
  if (!bImported) {
    strError = QString::fromUtf8(update.GetLastErrorMsg().c_str());
  }
  return bImported;
}

}  // namespace TranscoderDevicePlugin
