#pragma once
// What happens when a statement on the plug-in's database fails: an ERROR record with
// SQLite's code and message, the failure counted by the watches of the calling thread (so
// a caller that runs many statements learns whether any failed), and one call of the
// failure handler (the management page shows a notice) for the first failure.

#include <functional>
#include <string>

namespace TranscoderDevicePlugin {

// Any thread.
void ReportStorageError(int iCode, const std::string& strMessage, const std::string& strSQL);

// Called, at most once after it is set, with the SQLite message of the next failure, on
// the thread that ran the statement; it must only hand the message on (it runs under a
// lock). An empty function removes it; once that returned, the old one runs no more.
void SetStorageFailureHandler(std::function<void(const std::string&)> fnHandler);

// Records, in the watches of the calling thread, a failure that another thread working for
// it has already reported (logged, handler called): |strError| as FirstError() gives it.
void ForwardStorageError(const std::string& strError);

// Counts the failures reported on this thread while it lives; watches nest.
class CStorageErrorWatch {
 public:
  CStorageErrorWatch();
  ~CStorageErrorWatch();
  CStorageErrorWatch(const CStorageErrorWatch&) = delete;
  CStorageErrorWatch& operator=(const CStorageErrorWatch&) = delete;

  bool Failed() const { return m_nFailures != 0; }
  // "code N: message" of the first failure, empty when none.
  const std::string& FirstError() const { return m_strFirstError; }

 private:
  friend void ForwardStorageError(const std::string&);
  void Count(const std::string& strError);
  CStorageErrorWatch* m_pOuter;
  unsigned m_nFailures = 0;
  std::string m_strFirstError;
};

}  // namespace TranscoderDevicePlugin
