#pragma once
// Raw SQLite access to a database file on a connection of its own, for tests that look at
// (or tamper with) what the code under test stored.

#include <string>
#include <vector>

namespace testsupport {

// Runs |strSQL| on its own connection to |strPath|; fails the test on an error.
void ExecOnFile(const std::string& strPath, const std::string& strSQL);
// Column 0 of every row of |strSQL| on its own read-only connection to |strPath|, as text
// ("<null>" for NULL); fails the test when the file or the statement cannot be read.
std::vector<std::string> QueryOnFile(const std::string& strPath, const std::string& strSQL);
// The "detail" texts of EXPLAIN QUERY PLAN |strSQL| on |strPath|, joined with ';'.
std::string QueryPlanOnFile(const std::string& strPath, const std::string& strSQL);

}  // namespace testsupport
