#include <Corelib/FileUtil.h>
#include <Corelib/Log.h>
#include <fcntl.h>
#include <log4cxx/helpers/pool.h>
#include <log4cxx/helpers/transcoder.h>
#include <log4cxx/level.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/spi/location/locationinfo.h>
#include <log4cxx/spi/loggingevent.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

namespace Corelib {
namespace details {

namespace {

const char kLogFileName[] = "vorlan.log";
// Level, thread, logger, source file and line, class and method, and the message.
const char kPattern[] = "%d{yyyy-MM-dd HH:mm:ss,SSS} %-5p [%t] %c %F:%L %C::%M - %m%n";

// The records are formatted by log4cxx's layout and written here, so that a record the
// file does not take (a read-only directory, a full disk) is known and goes to standard
// error instead of nowhere.
struct LogState {
  std::mutex mutex;
  std::string strPath;  // the file iFd writes to
  int iFd = -1;
  std::shared_ptr<log4cxx::PatternLayout> layout;
};

LogState& State() {
  static LogState s_state;
  return s_state;
}

std::string CurrentLogPath() { return FileUtil::GetCurExeDirUtf8() + kLogFileName; }

void CloseFile(LogState& state) {
  if (state.iFd >= 0) {
    close(state.iFd);
    state.iFd = -1;
  }
}

// Makes sure the state writes to the log file of the current data directory; false with
// errno set when the file cannot be opened (tried again with the next record). Called with
// the state's mutex held.
bool EnsureFile(LogState& state) {
  if (!state.layout) {
    LOG4CXX_DECODE_CHAR(logPattern, std::string(kPattern));
    state.layout = std::make_shared<log4cxx::PatternLayout>(logPattern);
  }
  const std::string strPath = CurrentLogPath();
  if (state.iFd >= 0 && state.strPath == strPath) {
    return true;
  }
  CloseFile(state);
  state.strPath = strPath;
  state.iFd = open(strPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  return state.iFd >= 0;
}

void Write(const log4cxx::LevelPtr& level, const std::string& strLogger,
           const std::string& strMessage, const LogLocation& struLocation) {
  try {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    const bool bOpen = EnsureFile(state);
    int iError = bOpen ? 0 : errno;
    LOG4CXX_DECODE_CHAR(logLogger, strLogger);
    LOG4CXX_DECODE_CHAR(logMessage, strMessage);
    const log4cxx::spi::LocationInfo location(struLocation.pszFileName,
                                              struLocation.pszShortFileName,
                                              struLocation.pszFunction, struLocation.iLine);
    auto event =
        std::make_shared<log4cxx::spi::LoggingEvent>(logLogger, level, logMessage, location);
    log4cxx::LogString logText;
    log4cxx::helpers::Pool pool;
    state.layout->format(logText, event, pool);
    LOG4CXX_ENCODE_CHAR(strText, logText);
    if (bOpen && FileUtil::WriteAll(state.iFd, strText.data(), strText.size())) {
      return;
    }
    if (bOpen) {
      iError = errno;
      CloseFile(state);  // opened afresh for the next record
    }
    // The record must not be lost: whoever started the process sees it.
    const std::string strLine =
        "vorlan.log not written (" + state.strPath + ": " + std::strerror(iError) + "): " + strText;
    FileUtil::WriteAll(STDERR_FILENO, strLine.data(), strLine.size());
  } catch (...) {
    // Logging must never take its caller down.
  }
}

}  // namespace

CLog::CLog() = default;

CLog::~CLog() {
  try {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    CloseFile(state);
  } catch (...) {
  }
}

void CLog::Info(const std::string& strLogger, const std::string& strMessage,
                const LogLocation& location) {
  Write(log4cxx::Level::getInfo(), strLogger, strMessage, location);
}

void CLog::Error(const std::string& strLogger, const std::string& strMessage,
                 const LogLocation& location) {
  Write(log4cxx::Level::getError(), strLogger, strMessage, location);
}

void CLog::Fatal(const std::string& strLogger, const std::string& strMessage,
                 const LogLocation& location) {
  Write(log4cxx::Level::getFatal(), strLogger, strMessage, location);
}

std::string CLog::GetLogFilePath() const { return CurrentLogPath(); }

}  // namespace details
}  // namespace Corelib
