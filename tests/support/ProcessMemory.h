#pragma once
// The resident memory of this process (Linux /proc), for tests that bound it and for the
// benchmarks that report it.

#include <fstream>
#include <string>

#include "SanitizerBuild.h"

namespace testsupport {

// A sanitizer runtime keeps freed memory in quarantine and shadow memory of its own, so the
// resident size then says nothing about the code under test: bounds are not checked there.
constexpr bool kResidentSizeIsMeaningful = !kSanitizedBuild;

// The value of a "Vm...:" line of /proc/self/status in MB, or -1 when it cannot be read.
inline double StatusMegabytes(const char* pszField) {
  std::ifstream status("/proc/self/status");
  const std::string strPrefix = std::string(pszField) + ":";
  std::string strLine;
  while (std::getline(status, strLine)) {
    if (strLine.rfind(strPrefix, 0) == 0) {
      return std::stod(strLine.substr(strPrefix.size())) / 1024.0;  // the value is in kB
    }
  }
  return -1.0;
}

// Resident set size in MB, or -1 when it cannot be read.
inline double ResidentMegabytes() { return StatusMegabytes("VmRSS"); }

// The highest resident set size since the start or the last ResetPeakResident(), in MB.
inline double PeakResidentMegabytes() { return StatusMegabytes("VmHWM"); }

// Starts the peak over from the present resident size (Linux 4.0 and later); false where
// the system does not allow it.
inline bool ResetPeakResident() {
  std::ofstream clearRefs("/proc/self/clear_refs");
  clearRefs << "5";
  clearRefs.flush();
  return static_cast<bool>(clearRefs);
}

}  // namespace testsupport
