// The SQLite access layer on a connection of its own.

#include <Sqlite3DO/SQLite3Connection.h>
#include <Sqlite3DO/SQLite3Error.h>
#include <Sqlite3DO/SQLite3Recordset.h>
#include <Sqlite3DO/SQLite3Transaction.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include "PersistenceHome.h"

using Sqlite3DO::CSQLite3Connection;
using Sqlite3DO::CSQlite3Error;
using Sqlite3DO::CSQLite3Recordset;

namespace {

class CSqlite3DOTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_connection.Open(m_home.Dir() + "layer.db");
    m_connection.Exec("CREATE TABLE T (ID INTEGER, Name TEXT, Stamp TEXT)");
  }

  CPersistenceHome m_home;
  CSQLite3Connection m_connection;
};

TEST_F(CSqlite3DOTest, VersionAndOpenState) {
  EXPECT_EQ(CSQLite3Connection::GetVersion(), "2.1.0.0");
  EXPECT_TRUE(m_connection.IsOpen());
  EXPECT_TRUE(m_connection.Close());
  EXPECT_FALSE(m_connection.IsOpen());
  EXPECT_TRUE(m_connection.Close());
}

// Local time of a fixed zone with daylight saving: the daylight flag is left to mktime.
TEST_F(CSqlite3DOTest, DateTimeAndTimeColumnsConvertThroughLocalTime) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  struct SCase {
    const char* pszStored;
    int64_t iDateTime;
    int64_t iTime;
  };
  const SCase cases[] = {
      {"2016-03-01 10:20:30", 1456824030, 0},  // 19 bytes, winter time
      {"2016-07-01 10:20:30", 1467361230, 0},  // 19 bytes, summer time
      {"2016-03-01 10:20:300", 0, 0},          // 20 bytes
      {"2016-03-01 10:20:3", 0, 0},            // 18 bytes
      {"xxxxxxxxxxxxxxxxxxx", -1, 0},          // 19 bytes, nothing readable
      {"07:05:09", 0, 281109},                 // 07:05:09 CET on 4 January 1970
      {"xx:xx:xx", 0, -1},                     // 8 bytes, nothing readable
  };
  for (const SCase& struCase : cases) {
    CSQLite3Recordset rs;
    ASSERT_TRUE(
        m_connection.Prepare(std::string("SELECT '") + struCase.pszStored + "' AS Stamp", rs));
    EXPECT_EQ(rs.GetDateTime(0), struCase.iDateTime) << struCase.pszStored;
    EXPECT_EQ(rs.GetDateTime("Stamp"), struCase.iDateTime) << struCase.pszStored;
    EXPECT_EQ(rs.GetTime(0), struCase.iTime) << struCase.pszStored;
    EXPECT_EQ(rs.GetTime("Stamp"), struCase.iTime) << struCase.pszStored;
  }
  unsetenv("TZ");
  tzset();
}

TEST_F(CSqlite3DOTest, IndexAndNameErrorsThrowTheStandardExceptions) {
  m_connection.Exec("INSERT INTO T VALUES (7, 'seven', NULL)");
  CSQLite3Recordset rs;
  ASSERT_TRUE(m_connection.Prepare("SELECT * FROM T", rs));
  try {
    rs.GetInt("Nope");
    FAIL() << "no exception";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Invalid filed name");
  }
  EXPECT_THROW(rs.GetInt("id"), std::invalid_argument);  // names compare case-sensitively
  for (int iIndex : {-1, 3}) {
    try {
      rs.GetInt(iIndex);
      FAIL() << "no exception for " << iIndex;
    } catch (const std::out_of_range& error) {
      EXPECT_STREQ(error.what(), "CSQLite3Recordset, iIndex out of range");
    }
  }
  EXPECT_EQ(rs.GetInt("ID"), 7);
  EXPECT_EQ(rs.GetString(1), "seven");
  EXPECT_EQ(rs.GetString("Stamp"), "");  // NULL text reads as empty
  EXPECT_EQ(rs.GetFieldIndex(""), -1);
  std::vector<std::string> vecNames;
  ASSERT_TRUE(rs.GetColumnNames(vecNames));
  EXPECT_EQ(vecNames, (std::vector<std::string>{"ID", "Name", "Stamp"}));
}

TEST_F(CSqlite3DOTest, AttachOnEmptyResultStandsAtTheEnd) {
  CSQLite3Recordset rs;
  ASSERT_TRUE(m_connection.Prepare("SELECT * FROM T", rs));
  EXPECT_TRUE(rs.IsValid());
  EXPECT_TRUE(rs.IsEOF());
  EXPECT_FALSE(rs.MoveNext());
  EXPECT_FALSE(rs.MoveFirst());
  rs.Finalize();
  EXPECT_FALSE(rs.IsValid());
  EXPECT_FALSE(rs.MoveNext());
  EXPECT_THROW(rs.GetInt(0), std::out_of_range);  // an empty set has no columns
}

TEST_F(CSqlite3DOTest, WalksAndRewindsRows) {
  m_connection.Exec("INSERT INTO T VALUES (1, 'a', NULL); INSERT INTO T VALUES (2, 'b', NULL)");
  CSQLite3Recordset rs;
  ASSERT_TRUE(m_connection.Prepare("SELECT ID FROM T ORDER BY ID", rs));
  EXPECT_EQ(rs.GetInt(0), 1);
  EXPECT_TRUE(rs.MoveNext());
  EXPECT_EQ(rs.GetInt64(0), 2);
  EXPECT_FALSE(rs.MoveNext());
  EXPECT_TRUE(rs.IsEOF());
  EXPECT_TRUE(rs.MoveFirst());
  EXPECT_EQ(rs.GetDouble(0), 1.0);
}

TEST_F(CSqlite3DOTest, SqlFailuresThrowWithCodeAndMessage) {
  try {
    m_connection.Exec("INSERT INTO Missing VALUES (1)");
    FAIL() << "no exception";
  } catch (const CSQlite3Error& error) {
    EXPECT_EQ(error.GetCode(), 1);  // SQLITE_ERROR
    EXPECT_NE(std::string(error.what()).find("Missing"), std::string::npos);
  }
  CSQLite3Recordset rs;
  EXPECT_THROW(m_connection.Prepare("SELECT * FROM Missing", rs), CSQlite3Error);
  EXPECT_THROW(m_connection.Exec("INSERT INTO Missing VALUES (?)", {1}), CSQlite3Error);
  EXPECT_THROW(m_connection.Prepare("SELECT * FROM Missing WHERE ID = ?", {1}, rs), CSQlite3Error);
  // A placeholder count that does not match the values is refused, not half-bound.
  EXPECT_THROW(m_connection.Exec("INSERT INTO T (ID, Name) VALUES (?, ?)", {1}), CSQlite3Error);
  EXPECT_THROW(m_connection.Exec("INSERT INTO T (ID) VALUES (?)", {1, "x"}), CSQlite3Error);
}

TEST_F(CSqlite3DOTest, BoundTextIsStoredLiterally) {
  const std::string strHostile = "x'); DROP TABLE T; --";
  ASSERT_TRUE(
      m_connection.Exec("INSERT INTO T (ID, Name) VALUES (?, ?)", {int64_t{5}, strHostile}));
  CSQLite3Recordset rs;
  ASSERT_TRUE(m_connection.Prepare("SELECT Name FROM T WHERE Name = ?", {strHostile}, rs));
  ASSERT_FALSE(rs.IsEOF());
  EXPECT_EQ(rs.GetString(0), strHostile);
}

TEST_F(CSqlite3DOTest, TransactionStatementsAndCloseCommits) {
  EXPECT_TRUE(m_connection.BeginTransaction());
  EXPECT_FALSE(m_connection.BeginTransaction());  // already inside one
  m_connection.Exec("INSERT INTO T (ID) VALUES (1)");
  EXPECT_TRUE(m_connection.Rollback());
  EXPECT_FALSE(m_connection.Commit());  // no transaction open

  EXPECT_TRUE(m_connection.BeginTransaction());
  m_connection.Exec("INSERT INTO T (ID) VALUES (2)");
  EXPECT_TRUE(m_connection.Close());  // commits what is open
  EXPECT_EQ(QueryOnFile(m_home.Dir() + "layer.db", "SELECT ID FROM T"),
            std::vector<std::string>{"2"});
}

// A guard rolls back whatever it did not commit: on an early return as on an exception.
TEST_F(CSqlite3DOTest, TransactionGuardRollsBackUnlessCommitted) {
  {
    Sqlite3DO::CSQLite3Transaction transaction(m_connection);
    ASSERT_TRUE(transaction.IsActive());
    m_connection.Exec("INSERT INTO T (ID) VALUES (1)");
  }
  try {
    Sqlite3DO::CSQLite3Transaction transaction(m_connection);
    m_connection.Exec("INSERT INTO T (ID) VALUES (2)");
    m_connection.Exec("INSERT INTO Missing VALUES (3)");
    transaction.Commit();
  } catch (const CSQlite3Error&) {
  }
  {
    Sqlite3DO::CSQLite3Transaction transaction(m_connection);
    m_connection.Exec("INSERT INTO T (ID) VALUES (4)");
    EXPECT_TRUE(transaction.Commit());
    EXPECT_FALSE(transaction.Commit());  // only once
  }
  Sqlite3DO::CSQLite3Transaction outer(m_connection);
  Sqlite3DO::CSQLite3Transaction inner(m_connection);  // SQLite does not nest them
  EXPECT_FALSE(inner.IsActive());
  EXPECT_FALSE(inner.Commit());
  EXPECT_TRUE(outer.Commit());
  EXPECT_EQ(QueryOnFile(m_home.Dir() + "layer.db", "SELECT ID FROM T"),
            std::vector<std::string>{"4"});
}

// A damaged page met in the middle of the rows is an error with SQLite's code and message,
// never the end of the rows.
TEST_F(CSqlite3DOTest, FailedStepIsThrownNotTakenForTheEnd) {
  m_connection.Exec("CREATE TABLE Big (ID INTEGER, Blob TEXT)");
  for (int i = 0; i < 100; ++i) {
    m_connection.Exec("INSERT INTO Big VALUES (?, ?)", {int64_t{i}, std::string(2000, 'b')});
  }
  ASSERT_TRUE(m_connection.Close());
  {
    std::fstream file(m_home.Dir() + "layer.db", std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(-2 * 4096, std::ios::end);  // a leaf of Big, near its end
    file << std::string(4096, '\xff');
  }
  m_connection.Open(m_home.Dir() + "layer.db");
  CSQLite3Recordset rs;
  ASSERT_TRUE(m_connection.Prepare("SELECT * FROM Big", rs));
  int nRows = 0;
  try {
    while (!rs.IsEOF()) {
      ++nRows;
      rs.MoveNext();
    }
    FAIL() << "all " << nRows << " rows read as if whole";
  } catch (const CSQlite3Error& error) {
    EXPECT_EQ(error.GetCode(), SQLITE_CORRUPT);
    EXPECT_STREQ(error.what(), "database disk image is malformed");
  }
  EXPECT_GT(nRows, 0);
  EXPECT_LT(nRows, 100);
  EXPECT_EQ(rs.GetStepResult(), SQLITE_CORRUPT);
}

// A cached statement serves one record set at a time, comes back with its bindings cleared,
// and never outlives the handle it was compiled on.
TEST_F(CSqlite3DOTest, CachedStatementsAreReusedAndDroppedWithTheirHandle) {
  const std::string strQuery = "SELECT Name FROM T WHERE ID = ?";
  for (int i = 1; i <= 3; ++i) {
    m_connection.Exec("INSERT INTO T (ID, Name) VALUES (?, ?)",
                      {int64_t{i}, "n" + std::to_string(i)});
  }
  auto nameOf = [&](int iID) {
    CSQLite3Recordset rs;
    EXPECT_TRUE(m_connection.PrepareCached(strQuery, {int64_t{iID}}, rs));
    return rs.IsEOF() ? std::string("<none>") : rs.GetString(0);
  };
  EXPECT_EQ(nameOf(1), "n1");
  EXPECT_EQ(nameOf(3), "n3");  // the same statement again, with its new binding
  EXPECT_EQ(nameOf(9), "<none>");

  {  // two record sets of one text at once: the second gets a statement of its own
    CSQLite3Recordset rsFirst;
    CSQLite3Recordset rsSecond;
    ASSERT_TRUE(m_connection.PrepareCached(strQuery, {int64_t{1}}, rsFirst));
    ASSERT_TRUE(m_connection.PrepareCached(strQuery, {int64_t{2}}, rsSecond));
    EXPECT_EQ(rsFirst.GetString(0), "n1");
    EXPECT_EQ(rsSecond.GetString(0), "n2");
  }
  EXPECT_THROW(
      {
        CSQLite3Recordset rs;
        m_connection.PrepareCached(strQuery, {}, rs);  // wrong number of parameters
      },
      CSQlite3Error);
  EXPECT_EQ(nameOf(2), "n2");  // the statement came back usable after the failed bind

  // Closing finalizes what the cache holds, so the handle closes; the reopened handle
  // compiles its statements afresh.
  CSQLite3Recordset rsLent;
  ASSERT_TRUE(m_connection.PrepareCached(strQuery, {int64_t{1}}, rsLent));
  rsLent.Finalize();
  ASSERT_TRUE(m_connection.Close());
  m_connection.Open(m_home.Dir() + "layer.db");
  EXPECT_EQ(nameOf(3), "n3");
}

// A write run through the cache: each run binds anew, a failed run throws with SQLite's code
// and leaves the statement usable, a record set holding the text does not stop it, and a
// reopened handle compiles it afresh.
TEST_F(CSqlite3DOTest, CachedWritesRunOncePerCallAndSurviveTheirFailures) {
  m_connection.Exec("CREATE UNIQUE INDEX UX_T_ID ON T (ID)");
  const std::string strInsert = "INSERT INTO T (ID, Name) VALUES (?, ?)";
  auto namesOf = [&] {
    CSQLite3Recordset rs;
    EXPECT_TRUE(m_connection.Prepare("SELECT group_concat(Name, ',') FROM T ORDER BY ID", rs));
    return rs.GetString(0);
  };
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(m_connection.ExecCached(strInsert, {int64_t{i}, "n" + std::to_string(i)}));
  }
  EXPECT_EQ(namesOf(), "n1,n2,n3");
  try {
    m_connection.ExecCached(strInsert, {int64_t{2}, "again"});
    FAIL() << "no exception";
  } catch (const CSQlite3Error& error) {
    EXPECT_EQ(error.GetCode(), SQLITE_CONSTRAINT_UNIQUE);
  }
  EXPECT_THROW(m_connection.ExecCached(strInsert, {int64_t{9}}), CSQlite3Error);
  EXPECT_TRUE(m_connection.ExecCached(strInsert, {int64_t{4}, "n4"}));
  {  // the same text lent to a record set: the write gets a statement of its own
    CSQLite3Recordset rsLent;
    ASSERT_TRUE(
        m_connection.PrepareCached("SELECT Name FROM T WHERE ID = ?", {int64_t{1}}, rsLent));
    ASSERT_TRUE(m_connection.PrepareCached(strInsert, {int64_t{5}, "n5"}, rsLent));
    EXPECT_TRUE(m_connection.ExecCached(strInsert, {int64_t{6}, "n6"}));
  }
  EXPECT_TRUE(m_connection.ExecCached(strInsert, {int64_t{7}, "n7"}));
  ASSERT_TRUE(m_connection.Close());
  m_connection.Open(m_home.Dir() + "layer.db");
  EXPECT_TRUE(m_connection.ExecCached(strInsert, {int64_t{8}, "n8"}));
  EXPECT_EQ(namesOf(), "n1,n2,n3,n4,n5,n6,n7,n8");
}

TEST(CSqlite3DOClosedTest, UnopenableFileLeavesAClosedConnectionThatAnswersFalse) {
  CPersistenceHome home;
  CSQLite3Connection connection;
  try {
    connection.Open(home.Dir() + "no-such-directory/file.db");
    FAIL() << "no exception";
  } catch (const CSQlite3Error& error) {
    EXPECT_EQ(error.GetCode(), 14);  // SQLITE_CANTOPEN
  }
  EXPECT_FALSE(connection.IsOpen());
  CSQLite3Recordset rs;
  EXPECT_FALSE(connection.Exec("SELECT 1"));
  EXPECT_FALSE(connection.Exec("SELECT ?", {1}));
  EXPECT_FALSE(connection.Prepare("SELECT 1", rs));
  EXPECT_FALSE(connection.Prepare("SELECT ?", {1}, rs));
  EXPECT_FALSE(connection.BeginTransaction());
  int iCode = 0;
  std::string strMessage;
  EXPECT_FALSE(connection.GetLastError(iCode, strMessage));
}

}  // namespace
