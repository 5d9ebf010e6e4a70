#pragma once

#include <string>

struct sqlite3;

namespace StoreMigrate {
namespace details {

// Copies the rows of every table of |pDB|'s main database that the attached database
// |strSource| also has, the common columns matched by name. Runs inside the caller's
// transaction; false and the reason in |strError| on the first failure.
bool CopyCommonTables(sqlite3* pDB, const std::string& strSource, std::string& strError);

}  // namespace details
}  // namespace StoreMigrate
