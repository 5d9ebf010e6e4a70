#pragma once
// Writes transcoder devices into the plug-in's database file as the plug-in's own add
// does: the device row with its credentials encoded by Corelib (the key file of the data
// directory) and its eleven default event rows, in one transaction. The file and its
// tables must exist (the plug-in's start creates them).

#include <QCoreApplication>
#include <QString>
#include <string>

#include "DemoDevice.h"

struct sqlite3;

namespace VorlanClient {

class CDeviceStore {
  Q_DECLARE_TR_FUNCTIONS(CDeviceStore)

 public:
  CDeviceStore() = default;
  ~CDeviceStore();
  CDeviceStore(const CDeviceStore&) = delete;
  CDeviceStore& operator=(const CDeviceStore&) = delete;

  bool Open(const std::string& strDatabase, QString& strError);
  // True when a stored device has the same login settings (mode, address, port and, through
  // an IP server, the same serial or name).
  bool Contains(const DemoDevice& struDevice) const;
  // Stores the device; false with the reason in |strError|.
  bool Insert(const DemoDevice& struDevice, const std::string& strUserName,
              const std::string& strPassword, QString& strError);

 private:
  int QueryInt(const char* pszSql) const;
  bool InsertRows(const DemoDevice& struDevice, const std::string& strUser,
                  const std::string& strPassword, QString& strError);

  sqlite3* m_pDb = nullptr;
};

}  // namespace VorlanClient
