/*
 * Keeps transcoder devices in the TranscoderDevice table: login settings, serial number and
 * credentials. User name and password go through Corelib's AES and Base64 encoding on every write
 * and are decoded on every read, so only encoded forms reach the file. The fixed-width fields of
 * TranscoderDeviceInfo are read with TextOf and filled with CopyText, which cut on UTF-8
 * boundaries. Insert notes each new ID, so GetMaxID on the bounded thread also counts rows still
 * waiting to be written.
 */
#include "DeviceSession.h"

#include <Corelib/Encrypt.h>

#include "RecordText.h"
#include "SessionLog.h"
#include "SessionSQL.h"

namespace TranscoderDevicePlugin {

namespace {

const char kQuery[] = "SELECT * FROM TranscoderDevice ";
const char kInsert[] =
    "INSERT INTO TranscoderDevice (ID, Name, LoginMode, LoginAddress, LoginPort, UserName, "
    "UserPwd, LoginServerID, SN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ";
const char kUpdate[] =
    "UPDATE TranscoderDevice SET Name = ?, LoginMode = ?, LoginAddress = ?, LoginPort = ?, "
    "UserName = ?, UserPwd = ?, LoginServerID = ?, SN = ? WHERE ID = ? ";
const char kUpdateBasicInfo[] =
    "UPDATE TranscoderDevice SET Name = ?, LoginMode = ?, LoginAddress = ?, LoginPort = ?, "
    "UserName = ?, UserPwd = ?, LoginServerID = ? WHERE ID = ? ";
const char kDelete[] = "DELETE FROM TranscoderDevice WHERE ID = ? ";
const char kMaxID[] = "SELECT MAX(ID) FROM TranscoderDevice ";
// Reads one row at most: whether any device is stored, not how many.
const char kAny[] = "SELECT COUNT(*) FROM (SELECT ID FROM TranscoderDevice LIMIT 1) ";

// Encodes user name and password of |struInfo|; answers the name of the field that could
// not be encoded (only the name is ever logged), or null.
const char* EncodeCredentials(const TranscoderDeviceInfo& struInfo, std::string& strUserName,
                              std::string& strUserPwd) {
  // The user name is encoded first; when that fails the password is not tried.
  if (!Corelib::Encrypt::Base64AndAESEncode(strUserName, TextOf(struInfo.UserName))) {
    return "UserName";
  }
  if (!Corelib::Encrypt::Base64AndAESEncode(strUserPwd, TextOf(struInfo.UserPwd))) {
    return "UserPwd";
  }
  return nullptr;
}

// Column positions of SELECT * on TranscoderDevice, in the order the INSERT lists its columns; a
// column added or moved in the table shifts every index after it.
enum EDeviceColumn {
  kColID = 0,
  kColName,
  kColLoginMode,
  kColLoginAddress,
  kColLoginPort,
  kColUserName,
  kColUserPwd,
  kColLoginServerID,
  kColSN
};

}  // namespace

bool TranscoderDeviceSession::Query(std::vector<TranscoderDeviceInfo>& vecOut) {
  return QueryRows(kQuery, [&vecOut](const Sqlite3DO::CSQLite3Recordset& rs) {
    TranscoderDeviceInfo struInfo;
    struInfo.ID = rs.GetInt(kColID);
    CopyText(struInfo.Name, rs.GetString(kColName));
    struInfo.LoginMode = rs.GetInt(kColLoginMode);
    CopyText(struInfo.LoginAddress, rs.GetString(kColLoginAddress));
    // A stored port above 65535 wraps: 70000 becomes 4464.
    struInfo.LoginPort = static_cast<uint16_t>(rs.GetInt(kColLoginPort));

    // The stored texts are the encoded forms, never the clear credentials. A text that does
    // not decode is named by its row, not quoted: encrypted or not, no credential is logged.
    const std::string strStoredUserName = rs.GetString(kColUserName);
    std::string strUserName;
    if (!Corelib::Encrypt::AESBase64Decode(strUserName, strStoredUserName)) {
      SESSION_LOG_ERROR(
          "Base64Transcoder error: the stored user name of device %d cannot be decoded",
          struInfo.ID);
      // Returning ends only this row's callback: the row is left out and the walk goes on to the
      // next.
      return;
    }
    const std::string strStoredUserPwd = rs.GetString(kColUserPwd);
    std::string strUserPwd;
    if (!Corelib::Encrypt::AESBase64Decode(strUserPwd, strStoredUserPwd)) {
      SESSION_LOG_ERROR(
          "Base64Transcoder error: the stored password of device %d cannot be decoded",
          struInfo.ID);
      return;
    }
    // Decoded texts longer than the record's fields are cut to fit.
    CopyText(struInfo.UserName, strUserName);
    CopyText(struInfo.UserPwd, strUserPwd);
    CopyText(struInfo.LoginServerID, rs.GetString(kColLoginServerID));
    CopyText(struInfo.SN, rs.GetString(kColSN));
    vecOut.push_back(struInfo);
  });
}

bool TranscoderDeviceSession::Insert(const TranscoderDeviceInfo& struInfo) {
  std::string strUserName;
  std::string strUserPwd;
  // Both credentials are encoded before the statement is built; the log names the field, never its
  // value.
  if (const char* pszField = EncodeCredentials(struInfo, strUserName, strUserPwd)) {
    SESSION_LOG_ERROR("Base64Encode error, [%s]", pszField);
    return false;
  }
  const bool bRan =
      ExecSQL(kInsert, {struInfo.ID, TextOf(struInfo.Name), struInfo.LoginMode,
                        TextOf(struInfo.LoginAddress), struInfo.LoginPort, strUserName, strUserPwd,
                        TextOf(struInfo.LoginServerID), TextOf(struInfo.SN)});
  // The ID is noted whether or not the write ran.
  NoteRowID(kMaxID, struInfo.ID);  // after: the write may be the one that begins to wait
  return bRan;
}

bool TranscoderDeviceSession::Update(const TranscoderDeviceInfo& struInfo) {
  std::string strUserName;
  std::string strUserPwd;
  if (const char* pszField = EncodeCredentials(struInfo, strUserName, strUserPwd)) {
    SESSION_LOG_ERROR("Base64Encode error, [%s]", pszField);
    return false;
  }
  // The ID is bound last because it fills the WHERE placeholder; SN is overwritten with the
  // record's value.
  return ExecSQL(kUpdate, {TextOf(struInfo.Name), struInfo.LoginMode, TextOf(struInfo.LoginAddress),
                           struInfo.LoginPort, strUserName, strUserPwd,
                           TextOf(struInfo.LoginServerID), TextOf(struInfo.SN), struInfo.ID});
}

bool TranscoderDeviceSession::UpdateBasicInfo(const std::string& strName, int iLoginMode,
                                              const std::string& strAddress, unsigned short wPort,
                                              const std::string& strUserName,
                                              const std::string& strPassword,
                                              const std::string& strLoginServerID,
                                              unsigned int dwID) {
  // The record widths apply here as for a whole record.
  TranscoderDeviceInfo struInfo;
  CopyText(struInfo.Name, strName);
  CopyText(struInfo.LoginAddress, strAddress);
  CopyText(struInfo.UserName, strUserName);
  CopyText(struInfo.UserPwd, strPassword);
  CopyText(struInfo.LoginServerID, strLoginServerID);

  std::string strEncodedUserName;
  std::string strEncodedUserPwd;
  if (const char* pszField = EncodeCredentials(struInfo, strEncodedUserName, strEncodedUserPwd)) {
    SESSION_LOG_ERROR("Base64Encode error, [%s]", pszField);
    return false;
  }
  // dwID is widened to int64_t, so an ID above INT_MAX such as 3000000000 binds as that positive
  // number instead of wrapping.
  return ExecSQL(kUpdateBasicInfo,
                 {TextOf(struInfo.Name), iLoginMode, TextOf(struInfo.LoginAddress),
                  static_cast<int>(wPort), strEncodedUserName, strEncodedUserPwd,
                  TextOf(struInfo.LoginServerID), static_cast<int64_t>(dwID)});
}

bool TranscoderDeviceSession::Delete(int iID) { return ExecSQL(kDelete, {iID}); }

// The larger of the stored ID and, on the bounded thread, the IDs that Insert noted for rows still
// waiting.
int TranscoderDeviceSession::GetMaxID() { return QueryMaxRowID(kMaxID); }

// kAny counts over a subquery limited to one row, so it gives 1 or 0; QueryMaxID answers -1 when
// the read fails, as it does on the bounded thread while writes wait.
int TranscoderDeviceSession::HasRows() { return QueryMaxID(kAny); }

}  // namespace TranscoderDevicePlugin
