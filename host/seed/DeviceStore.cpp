/*
 * Opens the plug-in's SQLite file and stores a device as one TranscoderDevice row plus one
 * DeviceEvent row per default event type, inside a single transaction, after Corelib has encoded
 * the user name and password. CStatement wraps each prepared statement so that every return path
 * finalises it. Open must succeed before Contains or Insert, since all of them share m_pDb. Each
 * new ID is one above the current maximum of its table.
 */
#include "DeviceStore.h"

#include <Corelib/Encrypt.h>
#include <sqlite3.h>

namespace VorlanClient {

namespace {

// Event types of the default event rows of a new device.
constexpr int kDefaultEventTypes[] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 36};

// A prepared statement that finalises itself.
class CStatement {
 public:
  // When the prepare fails m_pStmt stays null, so callers check IsValid before binding or
  // stepping.
  CStatement(sqlite3* pDb, const char* pszSql) {
    sqlite3_prepare_v2(pDb, pszSql, -1, &m_pStmt, nullptr);
  }
  ~CStatement() { sqlite3_finalize(m_pStmt); }
  CStatement(const CStatement&) = delete;
  CStatement& operator=(const CStatement&) = delete;

  bool IsValid() const { return m_pStmt != nullptr; }
  void BindInt(int iIndex, int iValue) { sqlite3_bind_int(m_pStmt, iIndex, iValue); }
  void BindText(int iIndex, const std::string& strValue) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, which matters because callers pass
    // temporaries from toStdString() that are gone before Step runs.
    sqlite3_bind_text(m_pStmt, iIndex, strValue.c_str(), -1, SQLITE_TRANSIENT);
  }
  int Step() { return sqlite3_step(m_pStmt); }
  int ColumnInt(int iColumn) { return sqlite3_column_int(m_pStmt, iColumn); }

 private:
  sqlite3_stmt* m_pStmt = nullptr;
};

}  // namespace

// sqlite3_close also runs after a failed Open, because sqlite3_open_v2 can hand back a handle even
// when it fails.
CDeviceStore::~CDeviceStore() { sqlite3_close(m_pDb); }

bool CDeviceStore::Open(const std::string& strDatabase, QString& strError) {
  // Without SQLITE_OPEN_CREATE a missing file fails here instead of becoming an empty database
  // that lacks the tables.
  if (sqlite3_open_v2(strDatabase.c_str(), &m_pDb, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    strError =
        tr("cannot open %1: %2")
            .arg(QString::fromStdString(strDatabase), QString::fromUtf8(sqlite3_errmsg(m_pDb)));
    return false;
  }
  // Waits up to 5000 ms for a lock held by another connection before a statement gives up with
  // SQLITE_BUSY.
  sqlite3_busy_timeout(m_pDb, 5000);
  return true;
}

bool CDeviceStore::Contains(const DemoDevice& struDevice) const {
  CStatement statement(m_pDb,
                       "SELECT COUNT(*) FROM TranscoderDevice WHERE LoginMode = ? AND "
                       "LoginAddress = ? AND LoginPort = ? AND LoginServerID = ?");
  if (!statement.IsValid()) {
    return false;
  }
  statement.BindInt(1, struDevice.iLoginMode);
  statement.BindText(2, struDevice.strAddress.toStdString());
  statement.BindInt(3, struDevice.wPort);
  statement.BindText(4, struDevice.strLoginServerID.toStdString());
  // The name plays no part in the match; a failed prepare or step reads as not contained.
  return statement.Step() == SQLITE_ROW && statement.ColumnInt(0) > 0;
}

int CDeviceStore::QueryInt(const char* pszSql) const {
  CStatement statement(m_pDb, pszSql);
  // Any failure yields 0, so an unreadable or empty table gives InsertRows a first ID of 1.
  return statement.IsValid() && statement.Step() == SQLITE_ROW ? statement.ColumnInt(0) : 0;
}

bool CDeviceStore::Insert(const DemoDevice& struDevice, const std::string& strUserName,
                          const std::string& strPassword, QString& strError) {
  std::string strUserEncoded;
  std::string strPasswordEncoded;
  // Both values are encoded before BEGIN, so an encoding failure writes nothing.
  if (!Corelib::Encrypt::Base64AndAESEncode(strUserEncoded, strUserName) ||
      !Corelib::Encrypt::Base64AndAESEncode(strPasswordEncoded, strPassword)) {
    strError = tr("the credentials cannot be encoded (key file of the data directory)");
    return false;
  }
  // The device row and its event rows land together; a failure inside InsertRows rolls all of them
  // back.
  sqlite3_exec(m_pDb, "BEGIN", nullptr, nullptr, nullptr);
  if (!InsertRows(struDevice, strUserEncoded, strPasswordEncoded, strError)) {
    sqlite3_exec(m_pDb, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  // The result is the COMMIT's outcome; strError is set only by the steps above.
  return sqlite3_exec(m_pDb, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool CDeviceStore::InsertRows(const DemoDevice& struDevice, const std::string& strUser,
                              const std::string& strPassword, QString& strError) {
  // Example: with IDs 1, 2 and 7 stored, the new device gets 8.
  const int iDeviceID = QueryInt("SELECT IFNULL(MAX(ID), 0) FROM TranscoderDevice") + 1;
  CStatement insertDevice(m_pDb,
                          "INSERT INTO TranscoderDevice (ID, Name, LoginMode, LoginAddress, "
                          "LoginPort, UserName, UserPwd, LoginServerID, SN) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '')");
  if (!insertDevice.IsValid()) {
    strError = QString::fromUtf8(sqlite3_errmsg(m_pDb));
    return false;
  }
  insertDevice.BindInt(1, iDeviceID);
  // Names are cut to their first 64 characters; SN is stored as an empty string.
  insertDevice.BindText(2, struDevice.strName.left(64).toStdString());
  insertDevice.BindInt(3, struDevice.iLoginMode);
  insertDevice.BindText(4, struDevice.strAddress.toStdString());
  insertDevice.BindInt(5, struDevice.wPort);
  insertDevice.BindText(6, strUser);
  insertDevice.BindText(7, strPassword);
  insertDevice.BindText(8, struDevice.strLoginServerID.toStdString());
  if (insertDevice.Step() != SQLITE_DONE) {
    strError = QString::fromUtf8(sqlite3_errmsg(m_pDb));
    return false;
  }

  // Event IDs continue from that table's own maximum: with a maximum of 40, the eleven rows get 41
  // to 51, each pointing at iDeviceID.
  int iEventID = QueryInt("SELECT IFNULL(MAX(ID), 0) FROM DeviceEvent");
  for (const int iEventType : kDefaultEventTypes) {
    // A statement is prepared for each event type; the trigger columns come as fixed values from
    // the SQL text, so only the ID, device and type are bound.
    CStatement insertEvent(m_pDb,
                           "INSERT INTO DeviceEvent (ID, DeviceID, EventType, TriggerAlarmSound, "
                           "TriggerSendEmail, AlarmSoundID, TriggerEMap, TriggerVideo, "
                           "TriggerTVWall) VALUES (?, ?, ?, 1, 1, 3, 0, 0, 0)");
    if (!insertEvent.IsValid()) {
      strError = QString::fromUtf8(sqlite3_errmsg(m_pDb));
      return false;
    }
    insertEvent.BindInt(1, ++iEventID);
    insertEvent.BindInt(2, iDeviceID);
    insertEvent.BindInt(3, iEventType);
    if (insertEvent.Step() != SQLITE_DONE) {
      strError = QString::fromUtf8(sqlite3_errmsg(m_pDb));
      return false;
    }
  }
  return true;
}

}  // namespace VorlanClient
