// The host's database check with the plug-in's check object and schema resource.

#include <PanelModel/BaseDBCheckImpl.h>
#include <PanelModel/DBCheckOperation.h>
#include <gtest/gtest.h>

#include "DatabaseSession/DBCheckImpl.h"
#include "PersistenceHome.h"

using TranscoderDevicePlugin::CDBCheckImpl;

namespace {

// The plug-in's tables, with AlarmInput replaced by |strAlarmInput| (empty: left out).
std::string TablesWithAlarmInput(const std::string& strAlarmInput) {
  // Builds every table of the plug-in except AlarmInput, whose CREATE statement is appended from
  // the argument, so the cases below differ only in that table. TranscoderDevice gets a trailing
  // Extra column that a fresh file does not have, and no statement creates an index.
  return "CREATE TABLE TranscoderDevice (ID INTEGER PRIMARY KEY, Name TEXT, LoginMode INTEGER, "
         "LoginAddress TEXT, LoginPort INTEGER, UserName TEXT, UserPwd TEXT, LoginServerID TEXT, "
         "SN TEXT, Extra TEXT);"
         "CREATE TABLE TranscoderStreamIDInfo (ID INTEGER PRIMARY KEY, TranscoderDeviceID INTEGER, "
         "CameraID INTEGER, StreamIDIndex INTEGER, StreamIDName TEXT, StreamID TEXT);"
         "CREATE TABLE AlarmInputEvent (ID INTEGER PRIMARY KEY, AlarmInputID INTEGER, EventType "
         "INTEGER, TriggerAlarmSound INTEGER, TriggerSendEmail INTEGER, TriggerEMap INTEGER, "
         "TriggerVideo INTEGER, TriggerTVWall INTEGER, AlarmSoundID INTEGER);"
         "CREATE TABLE AlarmInputEventTriggerCamera (AlarmInputEventID INTEGER, CameraID INTEGER);"
         "CREATE TABLE DeviceEvent (ID INTEGER PRIMARY KEY, DeviceID INTEGER, EventType INTEGER, "
         "TriggerAlarmSound INTEGER, TriggerSendEmail INTEGER, AlarmSoundID INTEGER, TriggerEMap "
         "INTEGER, TriggerVideo INTEGER, TriggerTVWall INTEGER);"
         "CREATE TABLE DeviceGuard (DeviceID INTEGER, AutoGuard INTEGER);" +
         strAlarmInput;
}

// Each test works on the database path of m_home; the first test asserts that no file is there at
// its start.
class CDBCheckTest : public ::testing::Test {
 protected:
  // Runs the plug-in's check; answers its error message.
  std::string RunCheck(bool bExpected) {
    // A new check object for each call, so the message answered belongs to this run only.
    CDBCheckImpl check;
    // A non-fatal expectation, so the message is still answered for the caller's own checks when
    // CheckDB disagrees.
    EXPECT_EQ(check.CheckDB(), bExpected);
    return check.GetErrorMsg().toStdString();
  }

  CPersistenceHome m_home;
};

TEST_F(CDBCheckTest, MissingFileIsCreatedWithTablesColumnsAndIndexes) {
  const std::string strPath = m_home.DatabasePath();
  ASSERT_FALSE(FileExists(strPath));
  // For a missing file the check answers true with an empty message: creating the file counts as
  // success.
  EXPECT_EQ(RunCheck(true), "");

  // Column names in declaration order. A fresh TranscoderDevice has exactly these nine, without
  // the Extra column of the hand-made files.
  const std::pair<const char*, const char*> tables[] = {
      {"TranscoderDevice",
       "ID,Name,LoginMode,LoginAddress,LoginPort,UserName,UserPwd,LoginServerID,SN"},
      {"TranscoderStreamIDInfo",
       "ID,TranscoderDeviceID,CameraID,StreamIDIndex,StreamIDName,StreamID"},
      {"AlarmInput", "ID,TranscoderDeviceID,Name,AlarmInputType,AlarmInputNo,RelatedChanNo"},
      {"AlarmInputEvent",
       "ID,AlarmInputID,EventType,TriggerAlarmSound,TriggerSendEmail,TriggerEMap,TriggerVideo,"
       "TriggerTVWall,AlarmSoundID"},
      {"AlarmInputEventTriggerCamera", "AlarmInputEventID,CameraID"},
      {"DeviceEvent",
       "ID,DeviceID,EventType,TriggerAlarmSound,TriggerSendEmail,AlarmSoundID,TriggerEMap,"
       "TriggerVideo,TriggerTVWall"},
      {"DeviceGuard", "DeviceID,AutoGuard"},
  };
  // Seven tables and no more, so the check creates nothing beyond the listed ones.
  EXPECT_EQ(QueryOnFile(strPath, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"),
            std::vector<std::string>{"7"});
  for (const auto& table : tables) {
    EXPECT_EQ(QueryOnFile(strPath, std::string("SELECT group_concat(name, ',') FROM "
                                               "pragma_table_info('") +
                                       table.first + "')"),
              std::vector<std::string>{table.second})
        << table.first;
  }
  // A pk of 1 means ID is the first column of TranscoderDevice's primary key.
  EXPECT_EQ(QueryOnFile(strPath,
                        "SELECT pk FROM pragma_table_info('TranscoderDevice') WHERE name = 'ID'"),
            std::vector<std::string>{"1"});

  // Every column a statement filters on has an index that the query plan takes.
  const std::pair<const char*, const char*> filters[] = {
      {"TranscoderStreamIDInfo", "TranscoderDeviceID"},
      {"TranscoderStreamIDInfo", "CameraID"},
      {"AlarmInput", "TranscoderDeviceID"},
      {"AlarmInputEvent", "AlarmInputID"},
      {"AlarmInputEventTriggerCamera", "AlarmInputEventID"},
      {"AlarmInputEventTriggerCamera", "CameraID"},
      {"DeviceEvent", "DeviceID"},
      {"DeviceGuard", "DeviceID"},
  };
  for (const auto& filter : filters) {
    // The constant 1 is arbitrary. Only the plan matters, not any rows.
    const std::string strPlan = QueryPlanOnFile(
        strPath, std::string("SELECT * FROM ") + filter.first + " WHERE " + filter.second + " = 1");
    // SQLite's query plan says "USING INDEX" when an index serves the filter. A full scan of the
    // table would not, and the test would fail.
    EXPECT_NE(strPlan.find("USING INDEX"), std::string::npos) << filter.first << ": " << strPlan;
  }
}

TEST_F(CDBCheckTest, CheckOperationAnswersZeroForAGoodDatabase) {
  // The operation takes the heap object over; the last test of this file shows it deletes it.
  PanelModel::CDBCheckOperation operation(new CDBCheckImpl());
  // Exec answers 0 on success; this first call creates the file.
  EXPECT_EQ(operation.Exec(), 0);
  EXPECT_EQ(operation.Exec(), 0);  // the file now exists and passes as it is
}

TEST_F(CDBCheckTest, ExistingGoodFileIsOnlyRead) {
  // Writes a hand-made file whose tables all match, with no index at all.
  ExecOnFile(
      m_home.DatabasePath(),
      TablesWithAlarmInput(
          "CREATE TABLE AlarmInput (ID INTEGER PRIMARY KEY, TranscoderDeviceID INTEGER, Name TEXT, "
          "AlarmInputType INTEGER, AlarmInputNo INTEGER, RelatedChanNo INTEGER);"));
  // A byte copy of the whole file, to show that the check neither writes to a good existing file
  // nor adds indexes to it.
  const std::string strBefore = ReadWholeFile(m_home.DatabasePath());
  EXPECT_EQ(RunCheck(true), "");  // an extra trailing column (TranscoderDevice.Extra) is fine
  EXPECT_EQ(ReadWholeFile(m_home.DatabasePath()), strBefore);
  // No index afterwards: the indexes of the first test come only with a file the check creates.
  EXPECT_EQ(
      QueryOnFile(m_home.DatabasePath(), "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index'"),
      std::vector<std::string>{"0"});
}

// The plug-in adds a unique index to the stream-ID table at its start: the check still
// passes such a file.
TEST_F(CDBCheckTest, FileWithTheUniqueStreamIDIndexPasses) {
  ExecOnFile(m_home.DatabasePath(),
             TablesWithAlarmInput(
                 "CREATE TABLE AlarmInput (ID INTEGER PRIMARY KEY, TranscoderDeviceID INTEGER, "
                 "Name TEXT, AlarmInputType INTEGER, AlarmInputNo INTEGER, RelatedChanNo "
                 "INTEGER);"
                 "CREATE UNIQUE INDEX UX_TranscoderStreamIDInfo_DeviceStreamID ON "
                 "TranscoderStreamIDInfo (TranscoderDeviceID, StreamID);"));
  EXPECT_EQ(RunCheck(true), "");
}

struct SBadFileCase {
  const char* pszName;
  // When empty, strContent is written to the file byte for byte instead.
  std::string strSQL;      // made with SQLite; empty: the raw bytes below
  std::string strContent;  // raw file content
  // Searched as a substring of the message. Its leading blank is the one that follows the path.
  std::string strMessage;  // expected after the file's path
};

TEST_F(CDBCheckTest, BadExistingFilesFailWithAClearMessage) {
  // The "x" bytes lack SQLite's header, so the file cannot be read as a database. The check
  // compares columns by position. With a short AlarmInput the sixth, RelatedChanNo, is missing.
  // Out of order, position 2 holds Name where TranscoderDeviceID is expected, so
  // TranscoderDeviceID is the column reported.
  const SBadFileCase cases[] = {
      {"not a database", "", std::string(4096, 'x'), " is not a readable SQLite database"},
      {"missing table", TablesWithAlarmInput(""), "", " lacks the table AlarmInput"},
      {"short table",
       TablesWithAlarmInput("CREATE TABLE AlarmInput (ID INTEGER, TranscoderDeviceID INTEGER, "
                            "Name TEXT, AlarmInputType INTEGER, AlarmInputNo INTEGER);"),
       "", " lacks the column RelatedChanNo"},
      {"columns out of order",
       TablesWithAlarmInput("CREATE TABLE AlarmInput (ID INTEGER, Name TEXT, TranscoderDeviceID "
                            "INTEGER, AlarmInputType INTEGER, AlarmInputNo INTEGER, RelatedChanNo "
                            "INTEGER);"),
       "", " lacks the column TranscoderDeviceID"},
  };
  for (const SBadFileCase& struCase : cases) {
    SCOPED_TRACE(struCase.pszName);
    // Removes the previous case's file, so ExecOnFile builds a new database instead of adding
    // tables to the old one.
    std::remove(m_home.DatabasePath().c_str());
    if (struCase.strSQL.empty()) {
      WriteWholeFile(m_home.DatabasePath(), struCase.strContent);
    } else {
      ExecOnFile(m_home.DatabasePath(), struCase.strSQL);
    }
    const std::string strBefore = ReadWholeFile(m_home.DatabasePath());
    const std::string strMessage = RunCheck(false);
    EXPECT_NE(strMessage.find(m_home.DatabasePath()), std::string::npos) << strMessage;
    EXPECT_NE(strMessage.find(struCase.strMessage), std::string::npos) << strMessage;
    // A bad file is reported, never repaired or rewritten.
    EXPECT_EQ(ReadWholeFile(m_home.DatabasePath()), strBefore) << "the check changed the file";

    // The operation wrapper must fail on the same file with a nonzero code.
    PanelModel::CDBCheckOperation operation(new CDBCheckImpl());
    EXPECT_NE(operation.Exec(), 0);
  }
}

// A database whose schema resource does not exist.
class CUnknownDBCheck : public PanelModel::CBaseDBCheckImpl, public PanelModel::CDBCheckImplHelper {
 public:
  explicit CUnknownDBCheck(bool* pDeleted) : m_pDeleted(pDeleted) {}
  // Records its own destruction through the flag, so the test can see when the operation deletes
  // it.
  ~CUnknownDBCheck() override { *m_pDeleted = true; }
  // Asks the host's helper for a database whose schema resource does not exist.
  bool CheckDB() override { return CheckSingleDBExisted(m_strError, "NoSuchDatabase"); }
  QString GetErrorMsg() const override { return m_strError; }
  // Import always fails here; the test does not call it.
  bool ImportData(QString&, const std::string&, const std::string&) override { return false; }

 private:
  bool* m_pDeleted;
  QString m_strError;
};

TEST_F(CDBCheckTest, MissingSchemaResourceFailsWithoutCreatingAFile) {
  bool bDeleted = false;
  // A raw pointer is kept to read the message after ownership passes. It is valid only while the
  // operation lives.
  CUnknownDBCheck* pCheck = new CUnknownDBCheck(&bDeleted);
  {
    PanelModel::CDBCheckOperation operation(pCheck);
    // Exec answers 1 for this failure.
    EXPECT_EQ(operation.Exec(), 1);
    // The message names the resource path that was looked for.
    EXPECT_NE(pCheck->GetErrorMsg().toStdString().find(":/DBSchema/NoSuchDatabase.sql"),
              std::string::npos)
        << pCheck->GetErrorMsg().toStdString();
    // Still alive inside the scope…
    EXPECT_FALSE(bDeleted);
  }
  // …and deleted once the operation is destroyed.
  EXPECT_TRUE(bDeleted);  // the operation owns the check object
  // A missing schema must not leave an empty database file behind.
  EXPECT_FALSE(FileExists(m_home.Dir() + "NoSuchDatabase"));
}

}  // namespace
