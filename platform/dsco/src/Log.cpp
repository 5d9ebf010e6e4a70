/*
 * Writes timestamped lines to an append-mode log file under one mutex. ConfigureLog closes any
 * open file before opening a new one, and Log writes only messages at or below the configured
 * level, flushing each line.
 */
#include "Log.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace Dsco {
namespace {

std::mutex g_mutexLog;
FILE* g_pFile = nullptr;
int g_iLevel = 0;

// VORLAN_HOME, else the directory of the executable (as the rest of the system does).
std::string DataDirectory() {
  // A nonempty environment setting wins; otherwise the directory of the running executable is
  // used, and "." when that path cannot be read.
  if (const char* pszHome = std::getenv("VORLAN_HOME"); pszHome != nullptr && *pszHome != 0) {
    return pszHome;
  }
  char szPath[4096];
  const ssize_t nLength = readlink("/proc/self/exe", szPath, sizeof(szPath) - 1);
  if (nLength <= 0) return ".";
  const std::string strPath(szPath, static_cast<size_t>(nLength));
  const size_t nSlash = strPath.rfind('/');
  return nSlash == std::string::npos ? "." : strPath.substr(0, nSlash);
}

}  // namespace

bool ConfigureLog(int iLevel, const std::string& strDirectory, bool bEnable) {
  std::lock_guard<std::mutex> lock(g_mutexLog);
  if (g_pFile != nullptr) {
    std::fclose(g_pFile);
    g_pFile = nullptr;
  }
  // Level 0 blocks all writes until a file opens, so a failed open leaves logging off.
  g_iLevel = 0;
  if (!bEnable) return true;
  const std::string strDir = strDirectory.empty() ? DataDirectory() : strDirectory;
  g_pFile = std::fopen((strDir + "/dsco.log").c_str(), "a");
  if (g_pFile == nullptr) return false;
  g_iLevel = iLevel;
  return true;
}

void Log(int iLevel, const char* pszFormat, ...) {
  std::lock_guard<std::mutex> lock(g_mutexLog);
  if (g_pFile == nullptr || iLevel > g_iLevel) return;
  char szTime[32];
  const std::time_t tNow = std::time(nullptr);
  std::tm tmNow{};
  localtime_r(&tNow, &tmNow);
  std::strftime(szTime, sizeof(szTime), "%Y-%m-%d %H:%M:%S", &tmNow);
  static const char* const kNames[] = {"", "ERROR", "WARN", "INFO"};
  // Levels outside 1 to 3 take the nearest name: 0 prints ERROR and 5 prints INFO.
  std::fprintf(g_pFile, "%s %s ", szTime, kNames[iLevel < 1 ? 1 : (iLevel > 3 ? 3 : iLevel)]);
  va_list args;
  va_start(args, pszFormat);
  std::vfprintf(g_pFile, pszFormat, args);
  va_end(args);
  std::fputc('\n', g_pFile);
  std::fflush(g_pFile);
}

}  // namespace Dsco
