#pragma once
// The steps of the host's database check: learning the tables a schema makes, creating a
// missing file from it, and reading an existing file against it.

#include <string>
#include <vector>

namespace PanelModel {
namespace details {

struct TableColumns {
  std::string strTable;
  std::vector<std::string> vecColumns;  // in physical order
};

// The tables (in creation order) and columns that |strSchemaSQL| makes, learnt by running
// it on an in-memory database. False and SQLite's reason in |strError| when it fails.
bool LoadSchemaTables(const std::string& strSchemaSQL, std::vector<TableColumns>& vecTables,
                      std::string& strError);

// Creates the file |strPath| with |strSchemaSQL| in one transaction; a failure removes the
// file again. False and SQLite's reason in |strError| when it fails.
bool CreateDatabase(const std::string& strPath, const std::string& strSchemaSQL,
                    std::string& strError);

enum class ECheckResult { Ok, NotReadable, MissingTable, MissingColumn };

// Opens |strPath| read-only and checks that it holds every table of |vecTables| with at
// least its columns, in order. On a mismatch |strTable| / |strColumn| name what is missing.
ECheckResult VerifyDatabase(const std::string& strPath, const std::vector<TableColumns>& vecTables,
                            std::string& strTable, std::string& strColumn);

}  // namespace details
}  // namespace PanelModel
