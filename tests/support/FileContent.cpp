/*
 * Byte-exact stream wrappers. A file that cannot be opened reads as empty, and a failed write goes
 * unreported.
 */
#include "FileContent.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace testsupport {

std::string ReadWholeFile(const std::string& strPath) {
  std::ifstream file(strPath, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

void WriteWholeFile(const std::string& strPath, const std::string& strContent) {
  // trunc drops any old bytes, so shorter content leaves no tail behind.
  std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
  file << strContent;
}

bool FileExists(const std::string& strPath) { return std::filesystem::exists(strPath); }

}  // namespace testsupport
