#include "EncryptKey.h"

#include <Corelib/FileUtil.h>
#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>

namespace Corelib {
namespace details {

namespace {

const char kKeyFileName[] = "vorlan.key";

bool ReadAll(int iFd, uint8_t* pBuffer, size_t iSize) {
  size_t iDone = 0;
  while (iDone < iSize) {
    const ssize_t iRead = read(iFd, pBuffer + iDone, iSize - iDone);
    if (iRead < 0 && errno == EINTR) continue;
    if (iRead <= 0) return false;
    iDone += static_cast<size_t>(iRead);
  }
  // The file must hold exactly the key, nothing more.
  uint8_t byExtra = 0;
  ssize_t iExtra = 0;
  do {
    iExtra = read(iFd, &byExtra, 1);
  } while (iExtra < 0 && errno == EINTR);
  return iExtra == 0;
}

// Reads the key file: kKeyReady and the key, or why it cannot be used (the file's mode
// in |uMode| for kKeyTooOpen).
EKeyFileState ReadKeyFile(const std::string& strPath, EncryptKeyBytes& key, unsigned& uMode) {
  // O_NONBLOCK: a FIFO or device in the key's place must not hold the start; only a
  // regular file of exactly the key's size is read at all.
  const int iFd = open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (iFd < 0) {
    return errno == ENOENT ? EKeyFileState::kKeyMissing : EKeyFileState::kKeyUnreadable;
  }
  struct stat info {};
  EKeyFileState eState = EKeyFileState::kKeyUnreadable;
  if (fstat(iFd, &info) == 0) {
    uMode = static_cast<unsigned>(info.st_mode & 07777);
    const bool bKeySized = S_ISREG(info.st_mode) && info.st_size == static_cast<off_t>(key.size());
    // Like a private ssh key: a key others may read protects nothing.
    if ((info.st_mode & 077) != 0) {
      eState = EKeyFileState::kKeyTooOpen;
    } else if (bKeySized && ReadAll(iFd, key.data(), key.size())) {
      eState = EKeyFileState::kKeyReady;
    }
  }
  close(iFd);
  return eState;
}

// Writes a fresh key to a private temporary file and links it to |strPath|. link() never
// replaces an existing file, so exactly one creator wins and no reader ever sees a partly
// written key. true when |strPath| exists afterwards (ours or a concurrent creator's).
bool CreateKeyFile(const std::string& strPath) {
  static std::atomic<unsigned> s_iCounter{0};
  const std::string strTemp =
      strPath + ".tmp." + std::to_string(getpid()) + "." + std::to_string(s_iCounter.fetch_add(1));
  const int iFd = open(strTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (iFd < 0) {
    return false;
  }
  EncryptKeyBytes fresh{};
  bool bOk = RAND_bytes(fresh.data(), static_cast<int>(fresh.size())) == 1 &&
             fchmod(iFd, 0600) == 0 && FileUtil::WriteAll(iFd, fresh.data(), fresh.size()) &&
             fsync(iFd) == 0;
  OPENSSL_cleanse(fresh.data(), fresh.size());
  bOk = close(iFd) == 0 && bOk;
  if (bOk && link(strTemp.c_str(), strPath.c_str()) != 0 && errno != EEXIST) {
    bOk = false;
  }
  unlink(strTemp.c_str());
  return bOk;
}

std::mutex& CacheMutex() {
  static std::mutex s_mutex;
  return s_mutex;
}

std::map<std::string, EncryptKeyBytes>& Cache() {
  static std::map<std::string, EncryptKeyBytes> s_cache;
  return s_cache;
}

}  // namespace

bool GetEncryptKey(const std::string& strDir, EncryptKeyBytes& key) {
  std::lock_guard<std::mutex> lock(CacheMutex());
  auto it = Cache().find(strDir);
  if (it != Cache().end()) {
    key = it->second;
    return true;
  }
  const std::string strPath = strDir + kKeyFileName;
  unsigned uMode = 0;
  EKeyFileState eState = ReadKeyFile(strPath, key, uMode);
  if (eState == EKeyFileState::kKeyMissing && CreateKeyFile(strPath)) {
    // Read back whichever key won, ours or another process's.
    eState = ReadKeyFile(strPath, key, uMode);
  }
  if (eState != EKeyFileState::kKeyReady) {
    return false;
  }
  Cache().emplace(strDir, key);
  return true;
}

EKeyFileState CheckKeyFile(const std::string& strDir, std::string& strPath, unsigned& uMode) {
  strPath = strDir + kKeyFileName;
  EncryptKeyBytes key{};
  const EKeyFileState eState = ReadKeyFile(strPath, key, uMode);
  OPENSSL_cleanse(key.data(), key.size());
  return eState;
}

}  // namespace details
}  // namespace Corelib
