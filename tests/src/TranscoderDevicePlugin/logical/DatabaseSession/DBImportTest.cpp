// Carrying the rows of an older database file into the current one: the host's import
// helper, StoreMigrate::CDBUpdate and the plug-in's check object.

#include <PanelModel/DBImportImplHelper.h>
#include <StoreMigrate/DBUpdate.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "DatabaseSession/DBCheckImpl.h"
#include "PersistenceHome.h"

namespace {

// Adds nothing of its own; the tests call ImportSingleDB2x through it.
class CImportHelper : public PanelModel::CDBImportImplHelper {};

// An older layout: TranscoderDevice without SN and an obsolete table of its own.
const char kOldSchema[] =
    "CREATE TABLE TranscoderDevice (ID INTEGER PRIMARY KEY, Name TEXT, LoginMode INTEGER, "
    "LoginAddress TEXT, LoginPort INTEGER, UserName TEXT, UserPwd TEXT, LoginServerID TEXT);"
    "CREATE TABLE TranscoderStreamIDInfo (ID INTEGER PRIMARY KEY, TranscoderDeviceID INTEGER, "
    "CameraID INTEGER, StreamIDIndex INTEGER, StreamIDName TEXT, StreamID TEXT);"
    "CREATE TABLE Obsolete (X INTEGER);"
    "INSERT INTO TranscoderDevice VALUES (1, 'O''Brien', 0, '192.0.2.1', 8000, 'u', 'p', '');"
    "INSERT INTO TranscoderDevice VALUES (2, 'Two', 2, '', 0, 'u', 'p', 'srv');"
    "INSERT INTO TranscoderStreamIDInfo VALUES (1, 1, 100, 1, 'Gate', 'S1');"
    "INSERT INTO Obsolete VALUES (1);";

class CDBImportTest : public CDatabaseTest {
 protected:
  void SetUp() override {
    // The base SetUp comes first: it provides m_pHome and the current database that the import
    // writes into.
    CDatabaseTest::SetUp();
    // A path with blanks and quotes: it reaches SQLite only as a bound value.
    m_strOldDir = m_pHome->Dir() + "old 'copy'; x/";
    std::filesystem::create_directories(m_strOldDir);
    // The old file carries the same name as the database passed to the import.
    m_strOldPath = m_strOldDir + "TranscoderDevice";
    ExecOnFile(m_strOldPath, kOldSchema);
  }

  std::string m_strOldDir;
  std::string m_strOldPath;
};

TEST_F(CDBImportTest, HelperCopiesCommonTablesAndColumnsByName) {
  CImportHelper helper;
  QString strError;
  ASSERT_TRUE(
      helper.ImportSingleDB2x(strError, QString::fromStdString(m_strOldPath), "TranscoderDevice"))
      << strError.toStdString();
  // SN is absent from the old layout, so it arrives as NULL (shown as "null"). The empty
  // LoginServerID of row 1 gives the "::" between name and suffix.
  EXPECT_EQ(Query("SELECT ID || ':' || Name || ':' || LoginServerID || ':' || IFNULL(SN, 'null') "
                  "FROM TranscoderDevice ORDER BY ID"),
            (std::vector<std::string>{"1:O'Brien::null", "2:Two:srv:null"}));
  EXPECT_EQ(Query("SELECT StreamIDName FROM TranscoderStreamIDInfo"),
            std::vector<std::string>{"Gate"});
  // A table that the current schema does not know is left out rather than created.
  EXPECT_EQ(Query("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Obsolete'"),
            std::vector<std::string>{"0"});
}

TEST_F(CDBImportTest, FailureMidWayLeavesTheCurrentFileUnchanged) {
  // TranscoderDevice is copied first; the stream-ID row then collides with one we hold.
  ExecOnFile(m_pHome->DatabasePath(),
             "INSERT INTO TranscoderStreamIDInfo VALUES (1, 9, 9, 1, 'Mine', 'M1')");
  CImportHelper helper;
  QString strError;
  EXPECT_FALSE(
      helper.ImportSingleDB2x(strError, QString::fromStdString(m_strOldPath), "TranscoderDevice"));
  EXPECT_NE(strError.toStdString().find("TranscoderStreamIDInfo"), std::string::npos)
      << strError.toStdString();
  // The TranscoderDevice rows copied before the collision are gone as well, so the whole import is
  // undone as one unit.
  EXPECT_EQ(Query("SELECT COUNT(*) FROM TranscoderDevice"), std::vector<std::string>{"0"});
  // The row we already held survives unchanged.
  EXPECT_EQ(Query("SELECT StreamIDName FROM TranscoderStreamIDInfo"),
            std::vector<std::string>{"Mine"});
}

TEST_F(CDBImportTest, UpdateAndCheckObjectReportWhyAnImportFailed) {
  StoreMigrate::CDBUpdate update;
  const std::string strMissing = m_pHome->Dir() + "nowhere/TranscoderDevice";
  // A source path that does not exist fails, names the path, and (below) is not created as a side
  // effect.
  EXPECT_FALSE(update.ImportData(strMissing, m_pHome->DatabasePath()));
  EXPECT_NE(update.GetLastErrorMsg().find(strMissing), std::string::npos)
      << update.GetLastErrorMsg();
  EXPECT_FALSE(FileExists(strMissing));

  // 4096 bytes of "g" are not a SQLite file; the import must fail with some message.
  WriteWholeFile(m_strOldDir + "garbage", std::string(4096, 'g'));
  EXPECT_FALSE(update.ImportData(m_strOldDir + "garbage", m_pHome->DatabasePath()));
  EXPECT_FALSE(update.GetLastErrorMsg().empty());

  TranscoderDevicePlugin::CDBCheckImpl check;
  QString strError;
  // The check object reports through its out parameter rather than a stored message.
  EXPECT_FALSE(check.ImportData(strError, strMissing, m_pHome->DatabasePath()));
  EXPECT_NE(strError.toStdString().find(strMissing), std::string::npos);

  ASSERT_TRUE(check.ImportData(strError, m_strOldPath, m_pHome->DatabasePath()));
  EXPECT_EQ(Query("SELECT COUNT(*) FROM TranscoderDevice"), std::vector<std::string>{"2"});
  // The same primary keys a second time collide, so the import fails and the count stays at 2.
  EXPECT_FALSE(update.ImportData(m_strOldPath, m_pHome->DatabasePath()));  // same keys again
  EXPECT_EQ(Query("SELECT COUNT(*) FROM TranscoderDevice"), std::vector<std::string>{"2"});
}

}  // namespace
