#include <Corelib/FileUtil.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace Corelib {
namespace FileUtil {

namespace {

std::string ReadExecutablePath() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t iLength = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (iLength < 0) {
      return std::string();
    }
    if (static_cast<size_t>(iLength) < buffer.size()) {
      return std::string(buffer.data(), static_cast<size_t>(iLength));
    }
    buffer.resize(buffer.size() * 2);  // truncated: try again with more room
  }
}

}  // namespace

std::string GetCurExeDirUtf8() {
  // Read on every call: tests and run scripts point the data directory elsewhere.
  const char* pszHome = std::getenv("VORLAN_HOME");
  if (pszHome != nullptr && pszHome[0] != '\0') {
    std::string strDir(pszHome);
    if (strDir.back() != '/') {
      strDir.push_back('/');
    }
    return strDir;
  }
  const std::string strExe = ReadExecutablePath();
  const size_t iSlash = strExe.rfind('/');
  if (iSlash == std::string::npos) {
    return "./";
  }
  return strExe.substr(0, iSlash + 1);
}

}  // namespace FileUtil
}  // namespace Corelib
