#include <Corelib/FileUtil.h>
#include <Corelib/Log.h>
#include <log4cxx/fileappender.h>
#include <log4cxx/helpers/pool.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/spi/location/locationinfo.h>

#include <mutex>

namespace Corelib {
namespace details {

namespace {

const char kLogFileName[] = "vorlan.log";
// Level, thread, logger, source file and line, class and method, and the message.
const char kPattern[] = "%d{yyyy-MM-dd HH:mm:ss,SSS} %-5p [%t] %c %F:%L %C::%M - %m%n";

struct LogState {
  std::mutex mutex;
  std::string strPath;
  log4cxx::AppenderPtr appender;
};

LogState& State() {
  static LogState s_state;
  return s_state;
}

std::string CurrentLogPath() { return FileUtil::GetCurExeDirUtf8() + kLogFileName; }

// Makes sure the file appender writes to the log file of the current data directory.
// Called with the state's mutex held.
void EnsureAppender(LogState& state) {
  const std::string strPath = CurrentLogPath();
  if (state.appender && state.strPath == strPath) {
    return;
  }
  log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
  if (state.appender) {
    root->removeAppender(state.appender);
    state.appender->close();
    state.appender.reset();
  }
  LOG4CXX_DECODE_CHAR(logPattern, std::string(kPattern));
  LOG4CXX_DECODE_CHAR(logPath, strPath);
  auto layout = std::make_shared<log4cxx::PatternLayout>(logPattern);
  auto appender = std::make_shared<log4cxx::FileAppender>(layout, logPath, true);
  root->addAppender(appender);
  state.appender = appender;
  state.strPath = strPath;
}

void Write(const log4cxx::LevelPtr& level, const std::string& strLogger,
           const std::string& strMessage, const log4cxx::spi::LocationInfo& location) {
  try {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    EnsureAppender(state);
    log4cxx::Logger::getLogger(strLogger)->forcedLog(level, strMessage, location);
  } catch (...) {
    // Logging must never take its caller down.
  }
}

}  // namespace

CLog::CLog() {
  try {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    EnsureAppender(state);
  } catch (...) {
    // A later record tries again.
  }
}

CLog::~CLog() {
  try {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.appender) {
      log4cxx::Logger::getRootLogger()->removeAppender(state.appender);
      state.appender->close();
      state.appender.reset();
    }
  } catch (...) {
  }
}

void CLog::Error(const std::string& strLogger, const std::string& strMessage,
                 const log4cxx::spi::LocationInfo& location) {
  Write(log4cxx::Level::getError(), strLogger, strMessage, location);
}

void CLog::Fatal(const std::string& strLogger, const std::string& strMessage,
                 const log4cxx::spi::LocationInfo& location) {
  Write(log4cxx::Level::getFatal(), strLogger, strMessage, location);
}

std::string CLog::GetLogFilePath() const {
  try {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    EnsureAppender(state);
    return state.strPath;
  } catch (...) {
    return CurrentLogPath();
  }
}

}  // namespace details
}  // namespace Corelib
