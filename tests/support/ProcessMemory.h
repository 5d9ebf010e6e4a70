#pragma once
// The resident memory of this test process (Linux /proc), for tests that bound it.

#include <fstream>
#include <string>

#include "SanitizerBuild.h"

namespace testsupport {

// A sanitizer runtime keeps freed memory in quarantine and shadow memory of its own, so the
// resident size then says nothing about the code under test: bounds are not checked there.
constexpr bool kResidentSizeIsMeaningful = !kSanitizedBuild;

// Resident set size in MB, or -1 when it cannot be read.
inline double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string strLine;
  while (std::getline(status, strLine)) {
    if (strLine.rfind("VmRSS:", 0) == 0) {
      return std::stod(strLine.substr(6)) / 1024.0;  // the value is in kB
    }
  }
  return -1.0;
}

}  // namespace testsupport
