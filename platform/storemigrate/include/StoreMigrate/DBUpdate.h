#pragma once

#include <StoreMigrate/StoreMigrateExport.h>

#include <string>

namespace StoreMigrate {

// Carries the rows of an older database file into the current one: every table of the
// current file that the older file also has, the columns both have, matched by name. All
// of it happens in one transaction, so a failure leaves the current file as it was.
class STOREMIGRATE_EXPORT CDBUpdate {
 public:
  CDBUpdate();
  ~CDBUpdate();

  // |strFirst|: path of the older file; |strSecond|: path of the current file (UTF-8).
  // Rows whose keys the current file already holds make the import fail.
  bool ImportData(const std::string& strFirst, const std::string& strSecond);
  // Why the last ImportData failed (UTF-8); empty after a success.
  std::string GetLastErrorMsg() const;

 private:
  std::string m_strLastError;
};

}  // namespace StoreMigrate
