/*
 * Checks one SQLite database file in the executable's directory against the table statements kept
 * as a Qt resource named after the database. A missing file is created from those statements. An
 * existing file must hold every table they create, with the expected columns in order. Any failure
 * returns false with a translated reason in strError.
 */
#include <Corelib/FileUtil.h>
#include <PanelModel/DBCheckImplHelper.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "DBSchemaCheck.h"

namespace PanelModel {

namespace {

// Translation context under which this file's messages are looked up.
const char kContext[] = "PanelModel::CDBCheckImplHelper";

QString Tr(const char* pszText) { return QCoreApplication::translate(kContext, pszText); }

}  // namespace

CDBCheckImplHelper::~CDBCheckImplHelper() = default;

// For example, strDBName "a.db" reads the resource ":/DBSchema/a.db.sql" and checks the file at
// GetCurExeDirUtf8() + "a.db".
bool CDBCheckImplHelper::CheckSingleDBExisted(QString& strError, const std::string& strDBName) {
  const std::string strPath = Corelib::FileUtil::GetCurExeDirUtf8() + strDBName;
  const QString qstrPath = QString::fromStdString(strPath);

  const QString strResource =
      QStringLiteral(":/DBSchema/%1.sql").arg(QString::fromStdString(strDBName));
  QFile fileSchema(strResource);
  if (!fileSchema.open(QIODevice::ReadOnly)) {
    strError = Tr("The table statements %1 of the database %2 are missing")
                   .arg(strResource, QString::fromStdString(strDBName));
    return false;
  }
  const std::string strSchemaSQL = fileSchema.readAll().toStdString();

  std::string strReason;
  // A newly created file is not verified, because it was just built from these same statements.
  if (!QFileInfo::exists(qstrPath)) {
    if (!details::CreateDatabase(strPath, strSchemaSQL, strReason)) {
      strError = Tr("The database file %1 cannot be created: %2")
                     .arg(qstrPath, QString::fromStdString(strReason));
      return false;
    }
    return true;
  }

  std::vector<details::TableColumns> vecTables;
  // The statements are run in a memory database to learn which tables and columns the file should
  // have.
  if (!details::LoadSchemaTables(strSchemaSQL, vecTables, strReason)) {
    strError = Tr("The table statements %1 cannot be run: %2")
                   .arg(strResource, QString::fromStdString(strReason));
    return false;
  }
  std::string strTable;
  std::string strColumn;
  switch (details::VerifyDatabase(strPath, vecTables, strTable, strColumn)) {
    case details::ECheckResult::Ok:
      return true;
    case details::ECheckResult::NotReadable:
      strError = Tr("The database file %1 is not a readable SQLite database").arg(qstrPath);
      break;
    case details::ECheckResult::MissingTable:
      strError = Tr("The database file %1 lacks the table %2")
                     .arg(qstrPath, QString::fromStdString(strTable));
      break;
    case details::ECheckResult::MissingColumn:
      strError =
          Tr("The table %2 of the database file %1 lacks the column %3 at its place")
              .arg(qstrPath, QString::fromStdString(strTable), QString::fromStdString(strColumn));
      break;
  }
  // Every result other than Ok breaks out of the switch with strError already set and returns
  // false here.
  return false;
}

}  // namespace PanelModel
