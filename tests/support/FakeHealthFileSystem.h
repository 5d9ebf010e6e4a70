#pragma once
// The disk under the health file writer, made full on demand (header only): while full,
// every append and every whole-file write fails with ENOSPC and leaves the disk as it was;
// sizes and renames, which need no space, go to the disk.

#include <atomic>
#include <cerrno>
#include <string>

#include "service/Health/HealthFileSystem.h"

namespace testsupport {

class CFullableHealthFileSystem final : public TranscoderDevicePlugin::IHealthFileSystem {
 public:
  void SetFull(bool bFull) { m_bFull = bFull; }
  int FailedAppends() const { return m_nFailedAppends; }

  bool Append(const std::string& strPath, const std::string& strData, unsigned uMode,
              Corelib::FileUtil::FileFailure& failure) override {
    if (m_bFull) {
      ++m_nFailedAppends;
      return Full(failure);
    }
    return m_disk.Append(strPath, strData, uMode, failure);
  }
  bool Replace(const std::string& strPath, const std::string& strData, unsigned uMode,
               Corelib::FileUtil::FileFailure& failure) override {
    return m_bFull ? Full(failure) : m_disk.Replace(strPath, strData, uMode, failure);
  }
  qint64 SizeOf(const std::string& strPath) override { return m_disk.SizeOf(strPath); }
  bool Rename(const std::string& strFrom, const std::string& strTo,
              Corelib::FileUtil::FileFailure& failure) override {
    return m_disk.Rename(strFrom, strTo, failure);
  }

 private:
  static bool Full(Corelib::FileUtil::FileFailure& failure) {
    failure.eStep = Corelib::FileUtil::FileFailure::kWrite;
    failure.iErrno = ENOSPC;
    return false;
  }

  std::atomic<bool> m_bFull{false};
  std::atomic<int> m_nFailedAppends{0};
  TranscoderDevicePlugin::CHealthDiskFileSystem m_disk;
};

}  // namespace testsupport
