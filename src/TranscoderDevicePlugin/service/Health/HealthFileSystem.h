#pragma once
// What the health file writer does to the disk, in one place, so that a full disk or a
// folder that cannot be written can be shown to it on purpose: a file appended to or
// replaced whole, its size, a file renamed. Paths are native (QFile::encodeName).
// Thread rules: any thread; the disk's keeps no state.

#include <Corelib/FileUtil.h>

#include <QtGlobal>
#include <string>

namespace TranscoderDevicePlugin {

class IHealthFileSystem {
 public:
  virtual ~IHealthFileSystem() = default;

  // Appends |strData| to the regular file at |strPath| (made with |uMode| when missing) whole
  // or not at all, never through a symbolic link.
  virtual bool Append(const std::string& strPath, const std::string& strData, unsigned uMode,
                      Corelib::FileUtil::FileFailure& failure) = 0;
  // Replaces the file at |strPath| whole (a temporary file, synced, renamed).
  virtual bool Replace(const std::string& strPath, const std::string& strData, unsigned uMode,
                       Corelib::FileUtil::FileFailure& failure) = 0;
  // The size of the regular file at |strPath|; -1 when there is none (or no regular file).
  virtual qint64 SizeOf(const std::string& strPath) = 0;
  // Renames |strFrom| (a link itself, never its target) over |strTo|.
  virtual bool Rename(const std::string& strFrom, const std::string& strTo,
                      Corelib::FileUtil::FileFailure& failure) = 0;
};

class CHealthDiskFileSystem final : public IHealthFileSystem {
 public:
  // An append that fails part way (a full disk takes part of the bytes) is cut back to the
  // size before it, so that the line is neither cut nor, at the next try, written twice.
  bool Append(const std::string& strPath, const std::string& strData, unsigned uMode,
              Corelib::FileUtil::FileFailure& failure) override;
  bool Replace(const std::string& strPath, const std::string& strData, unsigned uMode,
               Corelib::FileUtil::FileFailure& failure) override;
  qint64 SizeOf(const std::string& strPath) override;
  bool Rename(const std::string& strFrom, const std::string& strTo,
              Corelib::FileUtil::FileFailure& failure) override;
};

}  // namespace TranscoderDevicePlugin
