#include "StorageErrors.h"

#include <mutex>

#include "SessionLog.h"
#include "WaitingWrites.h"

namespace TranscoderDevicePlugin {

namespace {

thread_local CStorageErrorWatch* t_pInnermostWatch = nullptr;

std::mutex& HandlerMutex() {
  static std::mutex s_mutex;
  return s_mutex;
}

std::function<void(const std::string&)>& Handler() {
  static std::function<void(const std::string&)> s_fnHandler;
  return s_fnHandler;
}

}  // namespace

void ReportStorageError(int iCode, const std::string& strRawMessage, const std::string& strSQL) {
  // A lock held by another program is named as such: it is not a fault of the file.
  const std::string strMessage = IsLockedCode(iCode) ? LockedMessage(strRawMessage) : strRawMessage;
  // Statements hold no values (they are bound), so the text names the table and the kind
  // of change without any stored data.
  SESSION_LOG_ERROR("database statement failed, code %d: %s, statement [%s]", iCode,
                    strMessage.c_str(), strSQL.c_str());
  const std::string strError = "code " + std::to_string(iCode) + ": " + strMessage;
  ForwardStorageError(strError);
  // Called under the lock, so that whoever removes the handler (a page being deleted) knows
  // it is not running any more.
  std::lock_guard<std::mutex> lock(HandlerMutex());
  std::function<void(const std::string&)> fnHandler;
  fnHandler.swap(Handler());  // once: the handler is used up
  if (fnHandler) {
    fnHandler(strMessage);
  }
}

void ForwardStorageError(const std::string& strError) {
  for (CStorageErrorWatch* pWatch = t_pInnermostWatch; pWatch != nullptr;
       pWatch = pWatch->m_pOuter) {
    pWatch->Count(strError);
  }
}

void CStorageErrorWatch::Count(const std::string& strError) {
  if (m_nFailures++ == 0) {
    m_strFirstError = strError;
  }
}

void SetStorageFailureHandler(std::function<void(const std::string&)> fnHandler) {
  std::lock_guard<std::mutex> lock(HandlerMutex());
  Handler() = std::move(fnHandler);
}

CStorageErrorWatch::CStorageErrorWatch() : m_pOuter(t_pInnermostWatch) { t_pInnermostWatch = this; }

CStorageErrorWatch::~CStorageErrorWatch() { t_pInnermostWatch = m_pOuter; }

}  // namespace TranscoderDevicePlugin
