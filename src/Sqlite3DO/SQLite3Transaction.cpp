/*
 * Ties one transaction to the guard's life through m_bActive: it is set from BeginTransaction and
 * cleared only by a successful Commit, so every other exit rolls back.
 */
#include <Sqlite3DO/SQLite3Connection.h>
#include <Sqlite3DO/SQLite3Transaction.h>

namespace Sqlite3DO {

CSQLite3Transaction::CSQLite3Transaction(CSQLite3Connection& connection)
    : m_connection(connection), m_bActive(connection.BeginTransaction()) {}

CSQLite3Transaction::~CSQLite3Transaction() {
  if (m_bActive) {
    m_connection.Rollback();
  }
}

bool CSQLite3Transaction::Commit() {
  if (!m_bActive || !m_connection.Commit()) {
    return false;
  }
  m_bActive = false;
  return true;
}

}  // namespace Sqlite3DO
