#pragma once
// Whole-file reads and writes for tests that look at or prepare a file byte for byte.

#include <string>

namespace testsupport {

// The file's bytes; empty when it cannot be read.
std::string ReadWholeFile(const std::string& strPath);
// Replaces the file's bytes with |strContent|.
void WriteWholeFile(const std::string& strPath, const std::string& strContent);
bool FileExists(const std::string& strPath);

}  // namespace testsupport
