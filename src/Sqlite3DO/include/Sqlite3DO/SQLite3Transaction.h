#pragma once

namespace Sqlite3DO {

class CSQLite3Connection;

// One transaction on a connection for the life of the guard: begun at construction, rolled
// back at destruction unless Commit succeeded, so that an early return or an exception
// never leaves half of a change behind.
class CSQLite3Transaction {
 public:
  explicit CSQLite3Transaction(CSQLite3Connection& connection);
  ~CSQLite3Transaction();
  CSQLite3Transaction(const CSQLite3Transaction&) = delete;
  CSQLite3Transaction& operator=(const CSQLite3Transaction&) = delete;

  // Whether "begin immediate;" succeeded.
  bool IsActive() const { return m_bActive; }
  // true when the transaction was active and its "commit" succeeded; a failed commit is
  // rolled back by the destructor.
  bool Commit();

 private:
  CSQLite3Connection& m_connection;
  bool m_bActive = false;
};

}  // namespace Sqlite3DO
