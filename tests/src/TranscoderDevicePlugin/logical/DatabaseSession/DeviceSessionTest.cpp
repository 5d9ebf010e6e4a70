// The TranscoderDevice table: encoded credentials, bound texts, widths, the log record of
// a row that cannot be decoded.

#include <gtest/gtest.h>

#include "DatabaseSession/DeviceSession.h"
#include "DatabaseSession/RecordText.h"
#include "DatabaseSession/SessionSQL.h"
#include "PersistenceHome.h"

using TranscoderDevicePlugin::CopyText;
using TranscoderDevicePlugin::CSessionTransaction;
using TranscoderDevicePlugin::TranscoderDeviceInfo;
using TranscoderDevicePlugin::TranscoderDeviceSession;

namespace {

// A record with every field set. The password is in clear so later tests can search the file for
// it, and port 65535 is the top of the 16-bit range.
TranscoderDeviceInfo MakeDevice(int iID, const std::string& strName) {
  TranscoderDeviceInfo struInfo;
  struInfo.ID = iID;
  CopyText(struInfo.Name, strName);
  struInfo.LoginMode = 2;
  CopyText(struInfo.LoginAddress, "192.0.2.10");
  struInfo.LoginPort = 65535;
  CopyText(struInfo.UserName, "admin");
  CopyText(struInfo.UserPwd, "Clear-Secret-4711");
  CopyText(struInfo.LoginServerID, "server-1");
  CopyText(struInfo.SN, "SN0001");
  return struInfo;
}

// Wraps the out-parameter Query so a test can index the result directly.
std::vector<TranscoderDeviceInfo> LoadDevices() {
  std::vector<TranscoderDeviceInfo> vecDevices;
  TranscoderDeviceSession::Query(vecDevices);
  return vecDevices;
}

// Advances one character past each hit, so overlapping matches count: "aa" occurs 3 times in
// "aaaa".
size_t CountOccurrences(const std::string& strText, const std::string& strNeedle) {
  size_t nCount = 0;
  for (size_t nPos = strText.find(strNeedle); nPos != std::string::npos;
       nPos = strText.find(strNeedle, nPos + 1)) {
    ++nCount;
  }
  return nCount;
}

class CDeviceSessionTest : public CDatabaseTest {};

TEST_F(CDeviceSessionTest, FirstDeviceIdIsOne) {
  // An empty table answers 0, so GetMaxID() + 1 yields 1 as the first ID.
  EXPECT_EQ(TranscoderDeviceSession::GetMaxID(), 0);
  ASSERT_TRUE(TranscoderDeviceSession::Insert(
      MakeDevice(TranscoderDeviceSession::GetMaxID() + 1, "first")));
  EXPECT_EQ(TranscoderDeviceSession::GetMaxID(), 1);
}

TEST_F(CDeviceSessionTest, RoundTripKeepsEveryFieldAndQuotesLiterally) {
  const TranscoderDeviceInfo struStored = MakeDevice(1, "O'Brien");
  ASSERT_TRUE(TranscoderDeviceSession::Insert(struStored));
  // The quote is stored as-is in the column, so the text went in as a bound value, not spliced
  // into SQL.
  EXPECT_EQ(Query("SELECT Name FROM TranscoderDevice"), std::vector<std::string>{"O'Brien"});

  const std::vector<TranscoderDeviceInfo> vecDevices = LoadDevices();
  ASSERT_EQ(vecDevices.size(), 1u);
  const TranscoderDeviceInfo& struLoaded = vecDevices[0];
  EXPECT_EQ(struLoaded.ID, 1);
  EXPECT_STREQ(struLoaded.Name, "O'Brien");
  EXPECT_EQ(struLoaded.LoginMode, 2);
  EXPECT_STREQ(struLoaded.LoginAddress, "192.0.2.10");
  EXPECT_EQ(struLoaded.LoginPort, 65535);
  EXPECT_STREQ(struLoaded.UserName, "admin");
  EXPECT_STREQ(struLoaded.UserPwd, "Clear-Secret-4711");
  EXPECT_STREQ(struLoaded.LoginServerID, "server-1");
  EXPECT_STREQ(struLoaded.SN, "SN0001");
}

TEST_F(CDeviceSessionTest, CredentialsNeverReachTheFileInClear) {
  ASSERT_TRUE(TranscoderDeviceSession::Insert(MakeDevice(1, "dev")));
  ASSERT_TRUE(TranscoderDeviceSession::UpdateBasicInfo("dev", 0, "192.0.2.11", 8000, "operator",
                                                       "Other-Secret-0815", "", 1));
  // User name and password are concatenated; neither clear text appears, so both are stored
  // encoded.
  const std::vector<std::string> vecStored =
      Query("SELECT UserName || '|' || UserPwd FROM TranscoderDevice");
  ASSERT_EQ(vecStored.size(), 1u);
  EXPECT_EQ(vecStored[0].find("operator"), std::string::npos);
  EXPECT_EQ(vecStored[0].find("Other-Secret"), std::string::npos);
  // Neither the database nor its write-ahead log holds a password, old or new.
  const std::string strBytes =
      ReadWholeFile(m_pHome->DatabasePath()) + ReadWholeFile(m_pHome->DatabasePath() + "-wal");
  EXPECT_EQ(strBytes.find("Clear-Secret-4711"), std::string::npos);
  EXPECT_EQ(strBytes.find("Other-Secret-0815"), std::string::npos);
  ASSERT_EQ(LoadDevices().size(), 1u);
  // Reading back decodes to the new password, not the one inserted first.
  EXPECT_STREQ(LoadDevices()[0].UserPwd, "Other-Secret-0815");
}

TEST_F(CDeviceSessionTest, RowWithUndecodablePasswordIsSkippedAndLoggedOnce) {
  ASSERT_TRUE(TranscoderDeviceSession::Insert(MakeDevice(1, "good")));
  ASSERT_TRUE(TranscoderDeviceSession::Insert(MakeDevice(2, "bad")));
  const std::string strStored = "not-encoded-7f3a";
  // Writes a password column that was never encoded, bypassing the session.
  ExecOnFile(m_pHome->DatabasePath(),
             "UPDATE TranscoderDevice SET UserPwd = '" + strStored + "' WHERE ID = 2");

  const std::vector<TranscoderDeviceInfo> vecDevices = LoadDevices();
  // The row that cannot be decoded is dropped from the result; the good row is still answered.
  ASSERT_EQ(vecDevices.size(), 1u);
  EXPECT_EQ(vecDevices[0].ID, 1);

  const std::string strLog = ReadWholeFile(m_pHome->Dir() + "vorlan.log");
  // LoadDevices runs once here, so one record is expected for it.
  EXPECT_EQ(CountOccurrences(strLog, "stored password of device 2 cannot be decoded"), 1u)
      << strLog;
  // The raw stored value must not be written to the log either.
  EXPECT_EQ(strLog.find(strStored), std::string::npos) << "no credential, encoded or not";
  EXPECT_NE(strLog.find("ERROR"), std::string::npos) << strLog;
  EXPECT_NE(strLog.find("Query"), std::string::npos) << "the location names the function";
  EXPECT_EQ(strLog.find("Clear-Secret"), std::string::npos);
}

TEST_F(CDeviceSessionTest, LongNameReadsBackCutToItsWidth) {
  ASSERT_TRUE(TranscoderDeviceSession::Insert(MakeDevice(1, "short")));
  const std::string strLong(70, 'N');
  // Writes 70 characters directly, past the session's width.
  ExecOnFile(m_pHome->DatabasePath(), "UPDATE TranscoderDevice SET Name = '" + strLong + "'");
  ASSERT_EQ(LoadDevices().size(), 1u);
  // Read back cut to 64 characters.
  EXPECT_EQ(std::string(LoadDevices()[0].Name), std::string(64, 'N'));
  // The same width applies on the way in.
  ASSERT_TRUE(TranscoderDeviceSession::UpdateBasicInfo(strLong, 0, "a", 1, "u", "p", "", 1));
  EXPECT_EQ(Query("SELECT Name FROM TranscoderDevice"),
            std::vector<std::string>{std::string(64, 'N')});
}

TEST_F(CDeviceSessionTest, UpdateBasicInfoKeepsSerialNumberUpdateOverwritesIt) {
  ASSERT_TRUE(TranscoderDeviceSession::Insert(MakeDevice(1, "dev")));
  // UpdateBasicInfo takes no serial number, so SN keeps SN0001.
  ASSERT_TRUE(TranscoderDeviceSession::UpdateBasicInfo("renamed", 0, "192.0.2.12", 8000, "u", "p",
                                                       "srv", 1));
  EXPECT_EQ(Query("SELECT Name || '|' || LoginPort || '|' || LoginServerID || '|' || SN FROM "
                  "TranscoderDevice"),
            std::vector<std::string>{"renamed|8000|srv|SN0001"});

  TranscoderDeviceInfo struInfo = MakeDevice(1, "dev");
  CopyText(struInfo.SN, "SN0002");
  // Update writes the whole record, SN included.
  ASSERT_TRUE(TranscoderDeviceSession::Update(struInfo));
  EXPECT_EQ(Query("SELECT SN FROM TranscoderDevice"), std::vector<std::string>{"SN0002"});
}

// Long texts with quotes fit: nothing is cut from a statement any more.
TEST_F(CDeviceSessionTest, FullWidthTextsWithQuotesAndInjectionAreStoredLiterally) {
  TranscoderDeviceInfo struInfo = MakeDevice(1, "'); DELETE FROM TranscoderDevice; --");
  // 255 quotes fill the field. Spliced into SQL, each would need doubling and the statement would
  // outgrow any fixed buffer.
  CopyText(struInfo.LoginServerID, std::string(255, '\''));
  CopyText(struInfo.SN, std::string(255, '\''));
  ASSERT_TRUE(TranscoderDeviceSession::Insert(struInfo));
  ASSERT_TRUE(TranscoderDeviceSession::Insert(MakeDevice(2, "x' OR '1'='1")));
  // Updating with the same hostile texts must succeed as well.
  ASSERT_TRUE(TranscoderDeviceSession::Update(struInfo));

  const std::vector<TranscoderDeviceInfo> vecDevices = LoadDevices();
  ASSERT_EQ(vecDevices.size(), 2u);
  // Both rows come back with their texts intact, so neither statement was altered by its values.
  EXPECT_STREQ(vecDevices[0].Name, "'); DELETE FROM TranscoderDevice; --");
  EXPECT_EQ(std::string(vecDevices[0].SN), std::string(255, '\''));
  EXPECT_EQ(std::string(vecDevices[0].LoginServerID), std::string(255, '\''));
  EXPECT_STREQ(vecDevices[1].Name, "x' OR '1'='1");
}

TEST_F(CDeviceSessionTest, DeleteAndTransactionStatements) {
  {
    CSessionTransaction transaction;
    ASSERT_TRUE(transaction.IsActive());
    ASSERT_TRUE(TranscoderDeviceSession::Insert(MakeDevice(1, "a")));
    ASSERT_TRUE(TranscoderDeviceSession::Insert(MakeDevice(2, "b")));
    // Both inserts become durable only here.
    ASSERT_TRUE(transaction.Commit());
  }
  // Outside any transaction the delete takes effect at once.
  ASSERT_TRUE(TranscoderDeviceSession::Delete(1));
  ASSERT_EQ(LoadDevices().size(), 1u);
  EXPECT_EQ(LoadDevices()[0].ID, 2);

  {
    CSessionTransaction transaction;  // not committed: rolled back when it goes
    ASSERT_TRUE(transaction.IsActive());
    ASSERT_TRUE(TranscoderDeviceSession::Delete(2));
  }
  // The delete inside the dropped transaction was undone: device 2 is still there.
  EXPECT_EQ(LoadDevices().size(), 1u);
  // A duplicate id is refused by the table and reported.
  EXPECT_FALSE(TranscoderDeviceSession::Insert(MakeDevice(2, "again")));
}

}  // namespace
