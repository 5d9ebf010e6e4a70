#pragma once
// Raw SQLite access to a database file on a connection of its own, for tests that look at
// (or tamper with) what the code under test stored.

#include <string>
#include <vector>

struct sqlite3;

namespace testsupport {

// Holds the write lock of the database at |strPath| (BEGIN EXCLUSIVE on a connection of its
// own), as another program (the sqlite3 shell, a backup tool) can, until Release() or the end
// of the object. Fails the test when the lock cannot be taken.
class CSqliteFileLock {
 public:
  explicit CSqliteFileLock(const std::string& strPath);
  ~CSqliteFileLock();
  CSqliteFileLock(const CSqliteFileLock&) = delete;
  CSqliteFileLock& operator=(const CSqliteFileLock&) = delete;
  void Release();

 private:
  sqlite3* m_pDB = nullptr;
};

// Runs |strSQL| on its own connection to |strPath|; fails the test on an error.
void ExecOnFile(const std::string& strPath, const std::string& strSQL);
// Column 0 of every row of |strSQL| on its own read-only connection to |strPath|, as text
// ("<null>" for NULL); fails the test when the file or the statement cannot be read.
std::vector<std::string> QueryOnFile(const std::string& strPath, const std::string& strSQL);
// The "detail" texts of EXPLAIN QUERY PLAN |strSQL| on |strPath|, joined with ';'.
std::string QueryPlanOnFile(const std::string& strPath, const std::string& strSQL);

}  // namespace testsupport
