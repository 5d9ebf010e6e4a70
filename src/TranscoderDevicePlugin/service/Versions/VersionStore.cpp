/*
 * Keeps numbered versions of each transcoder's stream configuration as gzip files in a folder per
 * serial number under backups/ in the data directory. Record hashes the device's streams and
 * compares them with a cached DeviceState of the last version, so an unchanged device writes
 * nothing; otherwise WriteVersion stores a small delta on the last full version or a new full
 * version, and Prune then trims the folder to the kept count. CompareWithLast uses the same cache
 * and reads the last file only when the hashes differ. m_mutex guards the map of states, each
 * DeviceState's mutex serialises Record and CompareWithLast for one serial, and CFullWriteSlot
 * limits concurrent full encodes.
 */
#include "VersionStore.h"

#include <Corelib/SecretMemory.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <set>

#include "VersionFile.h"
#include "VersionGzip.h"
#include "VersionNames.h"
#include "VersionSettings.h"

namespace TranscoderDevicePlugin {
namespace {

// zlib's level for every version file: its default.
constexpr int kGzipLevel = 6;

class CVersionTexts {
  // Translations of these texts are looked up under the CBackupFile context.
  Q_DECLARE_TR_FUNCTIONS(CBackupFile)

 public:
  static QString NoSerial() { return tr("the device reported no serial number"); }
  static QString NoVersion(int iNumber) {
    // Number 0 stands for the newest version, as in Read and Last, so it gets a text without a
    // number.
    return iNumber == 0 ? tr("no version is kept for this device")
                        : tr("version %1 is not kept for this device").arg(iNumber);
  }
  static QString NoFolder(const QString& strDir) {
    return tr("the folder %1 could not be made").arg(strDir);
  }
  static QString NoNumberLeft() { return tr("no version number is left for this device"); }
  static QString Exists(const QString& strPath) {
    return tr("%1 exists already: a version is never written over another").arg(strPath);
  }
};

// One of the few places to encode a full version in, held while it lives.
class CFullWriteSlot {
 public:
  // Each full encode holds the whole text and its gzip output at once, so at most this many run
  // together across all devices.
  static constexpr int kSlots = 2;

  CFullWriteSlot(std::mutex& mutex, std::condition_variable& cv, int& nTaken)
      : m_mutex(mutex), m_cv(cv), m_nTaken(nTaken) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Blocks the calling worker until a slot is free; the predicate guards against spurious
    // wakeups.
    m_cv.wait(lock, [this] { return m_nTaken < kSlots; });
    ++m_nTaken;
  }
  ~CFullWriteSlot() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      --m_nTaken;
    }
    // Notified after the lock is released, so the woken waiter can take the mutex at once.
    m_cv.notify_one();
  }
  CFullWriteSlot(const CFullWriteSlot&) = delete;
  CFullWriteSlot& operator=(const CFullWriteSlot&) = delete;

 private:
  std::mutex& m_mutex;
  std::condition_variable& m_cv;
  int& m_nTaken;
};

// lstat does not follow links, so a dangling link or any other entry at the path counts as
// existing.
bool ExistsAsAnything(const QString& strPath) {
  struct stat info {};
  return lstat(QFile::encodeName(strPath).constData(), &info) == 0;
}

}  // namespace

// Builds what a file holds: the device's name and serial, the given creation text and streams;
// without a passphrase every stream's source loses its credentials and is marked as holding none.
DeviceBackup CVersionStore::Stored(const DeviceBackup& backup, const std::string& strCreated,
                                   const std::vector<StreamBackup>& vecStreams) const {
  DeviceBackup stored;
  stored.strDeviceName = backup.strDeviceName;
  stored.strSerialNo = backup.strSerialNo;
  stored.strCreated = strCreated;
  stored.vecStreams = vecStreams;
  if (m_strPassphrase.empty()) {
    for (StreamBackup& stream : stored.vecStreams) {
      stream.struSource = WithoutCredentials(stream.struSource);
      stream.bCredentials = false;
    }
  }
  return stored;
}

// What the store keeps of one transcoder: hashes of its last version's full version (its
// base) and what the last version changes of it. |mutex| serialises the calls for it.
struct CVersionStore::DeviceState {
  std::mutex mutex;
  bool bLoaded = false;  // the fields below tell the last listed version
  bool bKnown = false;   // false: the last version could not be read (a new one is full)
  int iLast = 0;         // 0: there is none
  // Equal to iLast when the last version is itself full.
  int iBase = 0;         // the full version the last one is or is made on
  qint64 llBaseBytes = 0;
  uint32_t dwBaseCrc = 0;
  qint64 llBaseFileBytes = 0;
  std::vector<StreamPrint> vecBase;         // the base's streams, in its order
  // Positions into vecBase, not stream IDs.
  std::vector<uint32_t> vecLastRemoved;     // base positions the last version does not hold
  std::vector<StreamPrint> vecLastChanged;  // its streams that are new or differ from the base's

  // Rebuilds the last version's prints from the base and the delta without reading any file.
  std::vector<StreamPrint> LastPrints() const {
    return AppliedPrints(vecBase, vecLastRemoved, vecLastChanged);
  }
  // Swapping with empty vectors frees their capacity, which clear would keep; bLoaded and iLast
  // are left for the caller to set.
  void Forget() {
    bKnown = false;
    iBase = 0;
    std::vector<StreamPrint>().swap(vecBase);
    std::vector<uint32_t>().swap(vecLastRemoved);
    std::vector<StreamPrint>().swap(vecLastChanged);
  }
};

struct CVersionStore::StoredFile {
  VersionFileName name;
  QString strPath;
};

// Every print is hashed with this store's seed, so prints are compared only with others made by
// the same store.
CVersionStore::CVersionStore(QString strDataDir, std::string strPassphrase)
    : m_strDataDir(std::move(strDataDir)),
      m_strPassphrase(std::move(strPassphrase)),
      m_ullSeed(NewPrintSeed()) {}

// The passphrase is overwritten before its memory is freed.
CVersionStore::~CVersionStore() { Corelib::SecretMemory::Cleanse(m_strPassphrase); }

std::shared_ptr<CVersionStore> OpenVersionStore(const QString& strDataDir) {
  std::string strPassphrase = VersionPassphrase(LoadVersionSettings(strDataDir));
  // The constructor takes the passphrase by value, so the store holds its own copy and the local
  // one can be cleansed here.
  auto spStore = std::make_shared<CVersionStore>(strDataDir, strPassphrase);
  Corelib::SecretMemory::Cleanse(strPassphrase);
  return spStore;
}

QString CVersionStore::DeviceDir(const std::string& strSerial) const {
  return m_strDataDir + QStringLiteral("backups/") + VersionFolderName(strSerial) + '/';
}

// Only names ParseVersionFileName accepts are kept; equal numbers are ordered by path so the order
// is stable.
std::vector<CVersionStore::StoredFile> CVersionStore::Scan(const QString& strDir) {
  std::vector<StoredFile> vecFiles;
  // Links and other non-regular files are listed too: reading one says why it is refused.
  const QStringList lstNames =
      QDir(strDir).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::NoSort);
  for (const QString& strName : lstNames) {
    StoredFile file;
    if (ParseVersionFileName(strName, file.name)) {
      file.strPath = strDir + strName;
      vecFiles.push_back(std::move(file));
    }
  }
  // By number (names sort otherwise past 999999).
  std::sort(vecFiles.begin(), vecFiles.end(), [](const StoredFile& a, const StoredFile& b) {
    return a.name.iNumber != b.name.iNumber ? a.name.iNumber < b.name.iNumber
                                            : a.strPath < b.strPath;
  });
  return vecFiles;
}

// Kept bases are left out: they serve deltas only and are never offered as versions. An empty
// serial lists nothing without touching the disk.
std::vector<VersionInfo> CVersionStore::List(const std::string& strSerial) const {
  std::vector<VersionInfo> vecOut;
  if (strSerial.empty()) {
    return vecOut;
  }
  for (const StoredFile& file : Scan(DeviceDir(strSerial))) {
    if (!file.name.bKeptBase) {
      vecOut.push_back(VersionInfo{file.name.iNumber, file.strPath, file.name.Created()});
    }
  }
  return vecOut;
}

// Walks from the newest, so 0 picks the last version; CheckVersionSerial refuses a file whose
// serial differs from the folder's device.
bool CVersionStore::Read(const std::string& strSerial, int iNumber, DeviceBackup& backup,
                         BackupError& error) const {
  const std::vector<VersionInfo> vecVersions = List(strSerial);
  for (auto it = vecVersions.rbegin(); it != vecVersions.rend(); ++it) {
    if (iNumber == 0 || it->iNumber == iNumber) {
      DeviceBackup version;
      if (!ReadVersionFile(it->strPath, m_strPassphrase, version, error) ||
          !CheckVersionSerial(version, it->iNumber, strSerial, error)) {
        return false;
      }
      backup = std::move(version);
      return true;
    }
  }
  error = BackupError{QString(), CVersionTexts::NoVersion(iNumber)};
  return false;
}

// iNumber is set to 0 when there is no version and to the number read on success; after a failed
// read it keeps its old value.
std::shared_ptr<const DeviceBackup> CVersionStore::Last(const std::string& strSerial, int& iNumber,
                                                        BackupError& error) const {
  const std::vector<VersionInfo> vecVersions = List(strSerial);
  if (vecVersions.empty()) {
    error = BackupError{QString(), CVersionTexts::NoVersion(0)};
    iNumber = 0;
    return nullptr;
  }
  auto spBackup = std::make_shared<DeviceBackup>();
  if (!Read(strSerial, vecVersions.back().iNumber, *spBackup, error)) {
    return nullptr;
  }
  iNumber = vecVersions.back().iNumber;
  return spBackup;
}

// Creates the state on first request; the shared pointer lets the caller keep using it after the
// map's lock is released.
std::shared_ptr<CVersionStore::DeviceState> CVersionStore::StateOf(
    const std::string& strSerial) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::shared_ptr<DeviceState>& spState = m_mapStates[strSerial];
  if (!spState) {
    spState = std::make_shared<DeviceState>();
  }
  return spState;
}

// Since vecFiles is sorted by number, the last listed (not kept-base) file is the highest version.
void CVersionStore::Refresh(const std::string& strSerial, const std::vector<StoredFile>& vecFiles,
                            DeviceState& state) const {
  int iLast = 0;
  QString strLast;
  for (const StoredFile& file : vecFiles) {
    if (!file.name.bKeptBase) {
      iLast = file.name.iNumber;
      strLast = file.strPath;
    }
  }
  // Known and still the last: nothing to read. One that could not be read is tried again.
  if (state.bLoaded && state.bKnown && state.iLast == iLast) {
    return;
  }
  // A state that could not be read keeps bLoaded true but bKnown false, so the check above lets
  // the next call try it again.
  state.Forget();
  state.bLoaded = true;
  state.iLast = iLast;
  if (iLast == 0) {
    state.bKnown = true;
    return;
  }
  VersionParts parts;
  BackupError error;
  if (!ReadVersionParts(strLast, m_strPassphrase, parts, error) ||
      !CheckVersionSerial(parts.name.IsFull() ? parts.base : parts.changes, iLast, strSerial,
                          error)) {
    return;  // not known: the next version is a full one
  }
  state.iBase = parts.name.IsFull() ? iLast : parts.head.iBase;
  state.llBaseBytes = parts.llBaseBytes;
  state.dwBaseCrc = parts.dwBaseCrc;
  state.llBaseFileBytes = parts.llBaseFileBytes;
  state.vecBase = PrintsOf(parts.base.vecStreams, m_ullSeed);
  if (!parts.name.IsFull()) {
    state.vecLastRemoved = std::move(parts.head.vecRemoved);
    state.vecLastChanged = PrintsOf(parts.changes.vecStreams, m_ullSeed);
  }
  state.bKnown = true;
}

// Returns bOk with bWritten false and the last number when nothing changed, and bWritten true with
// the new number when a file was written.
VersionRecordResult CVersionStore::Record(const DeviceBackup& backup, int iKeep) {
  VersionRecordResult result;
  if (backup.strSerialNo.empty()) {
    result.error = BackupError{QString(), CVersionTexts::NoSerial()};
    return result;
  }
  const std::shared_ptr<DeviceState> spState = StateOf(backup.strSerialNo);
  std::lock_guard<std::mutex> lock(spState->mutex);
  DeviceState& state = *spState;
  const QString strDir = DeviceDir(backup.strSerialNo);
  const std::vector<StoredFile> vecFiles = Scan(strDir);
  // A last version that cannot be read is no reason to keep no new one.
  Refresh(backup.strSerialNo, vecFiles, state);
  // Without a passphrase the credentials stay out of the version (and out of its hashes).
  const std::vector<StreamPrint> vecPrints =
      PrintsOf(backup.vecStreams, m_ullSeed, m_strPassphrase.empty());
  if (state.bKnown && state.iLast != 0 && SameForComparison(state.LastPrints(), vecPrints)) {
    result.bOk = true;
    result.iNumber = state.iLast;
    return result;
  }
  // The highest number counts kept bases too, and pruning removes only old ones, so a number is
  // not given out twice; with files 1 to 30 the next is 31.
  const int iHighest = vecFiles.empty() ? 0 : vecFiles.back().name.iNumber;
  // Stops before iHighest + 1 would overflow.
  if (iHighest == INT_MAX) {
    result.error = BackupError{QString(), CVersionTexts::NoNumberLeft()};
    return result;
  }
  if (!QDir().mkpath(strDir)) {
    result.error = BackupError{QString(), CVersionTexts::NoFolder(strDir)};
    return result;
  }
  // One UTC time serves both the creation text inside the file and the stamp in its name.
  const QDateTime now = QDateTime::currentDateTimeUtc();
  const int iNumber = iHighest + 1;
  if (!WriteVersion(backup, now.toString(Qt::ISODate).toStdString(), vecPrints, iNumber,
                    now.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")), vecFiles, state,
                    result.error)) {
    return result;
  }
  Prune(strDir, iKeep);
  result.bOk = true;
  result.bWritten = true;
  result.iNumber = iNumber;
  return result;
}

// Example: on a base of 40 streams, 8 changed plus 2 removed gives 10 * 4 = 40, which passes; 11
// would not. A 50 KB delta on a 100 KB base file passes (100 <= 100); a 60 KB one does not, and a
// full version is written.
bool CVersionStore::WriteVersion(const DeviceBackup& backup, const std::string& strCreated,
                                 const std::vector<StreamPrint>& vecPrints, int iNumber,
                                 const QString& strStamp, const std::vector<StoredFile>& vecFiles,
                                 DeviceState& state, BackupError& error) {
  VersionFileName name;
  name.iNumber = iNumber;
  name.strStamp = strStamp;
  // A delta when the base is known and still there, and the delta stays small beside it (at
  // most a quarter of its stream IDs, half its bytes): so the versions kept on one base cost
  // little more than it, and a delta reads in about the time of its base.
  const bool bBaseThere =
      state.bKnown && state.iBase != 0 &&
      std::any_of(vecFiles.begin(), vecFiles.end(), [&state](const StoredFile& file) {
        return file.name.IsFull() && file.name.iNumber == state.iBase;
      });
  if (bBaseThere) {
    PrintDelta delta = DeltaOf(state.vecBase, vecPrints);
    if (delta.bValid &&
        (delta.vecChanged.size() + delta.vecRemoved.size()) * 4 <= state.vecBase.size()) {
      QByteArray baFile;
      if (!EncodeDelta(backup, strCreated, delta, state, baFile, error)) {
        return false;
      }
      if (baFile.size() * 2 <= state.llBaseFileBytes) {
        name.eForm = VersionFileName::kDelta;
        name.iBase = state.iBase;
        if (!SaveNew(DeviceDir(backup.strSerialNo) + name.Text(), baFile, error)) {
          return false;
        }
        // The base stays the same; only what the last version changes of it is replaced.
        state.iLast = iNumber;
        state.vecLastChanged.clear();
        for (const uint32_t dwAt : delta.vecChanged) {
          // vecPrints is indexed like backup.vecStreams, so the delta's positions pick the
          // matching prints.
          state.vecLastChanged.push_back(vecPrints[dwAt]);
        }
        state.vecLastChanged.shrink_to_fit();
        state.vecLastRemoved = std::move(delta.vecRemoved);
        return true;
      }
    }
  }
  // Reached without a known base, when the delta is too large, or when its encoded file is too
  // large beside the base's.
  QByteArray baFile;
  qint64 llBaseBytes = 0;
  uint32_t dwBaseCrc = 0;
  name.eForm = VersionFileName::kFull;
  {
    // The slot is released before the file is written, so a slow disk does not hold it.
    const CFullWriteSlot slot(m_mutexFull, m_cvFull, m_nFullWriting);
    QByteArray baText;
    if (!CBackupFile::Encode(Stored(backup, strCreated, backup.vecStreams), m_strPassphrase, baText,
                             error) ||
        !GzipText(baText, kGzipLevel, baFile)) {
      return false;
    }
    llBaseBytes = baText.size();
    dwBaseCrc = TextCrc32(baText);
  }
  if (!SaveNew(DeviceDir(backup.strSerialNo) + name.Text(), baFile, error)) {
    return false;
  }
  // The new full version becomes the base of later deltas.
  state.Forget();
  state.bKnown = true;
  state.iLast = iNumber;
  state.iBase = iNumber;
  state.llBaseBytes = llBaseBytes;
  state.dwBaseCrc = dwBaseCrc;
  state.llBaseFileBytes = baFile.size();
  state.vecBase = vecPrints;
  return true;
}

// The head records the base's number, text size and CRC, the removed base positions and the new
// stream count; only the changed streams are stored, passed through Stored so the credential rule
// holds for deltas too.
bool CVersionStore::EncodeDelta(const DeviceBackup& backup, const std::string& strCreated,
                                const PrintDelta& delta, const DeviceState& state,
                                QByteArray& baFile, BackupError& error) const {
  VersionDeltaHead head;
  head.iBase = state.iBase;
  head.llBaseBytes = state.llBaseBytes;
  head.dwBaseCrc = state.dwBaseCrc;
  head.vecRemoved = delta.vecRemoved;
  head.dwCount = static_cast<uint32_t>(backup.vecStreams.size());
  std::vector<StreamBackup> vecChanged;
  vecChanged.reserve(delta.vecChanged.size());
  for (const uint32_t dwAt : delta.vecChanged) {
    vecChanged.push_back(backup.vecStreams[dwAt]);
  }
  QByteArray baText;
  return EncodeVersionDelta(head, Stored(backup, strCreated, vecChanged), m_strPassphrase, baText,
                            error) &&
         GzipText(baText, kGzipLevel, baFile);
}

// An existing file or link at the path is an error, never overwritten.
bool CVersionStore::SaveNew(const QString& strPath, const QByteArray& baFile, BackupError& error) {
  if (ExistsAsAnything(strPath)) {
    error = BackupError{QString(), CVersionTexts::Exists(strPath)};
    return false;
  }
  return CBackupFile::Save(strPath, baFile, error);
}

// Example with iKeep 2 and listed files 1 full, 2 delta on 1, 3 full, 4 delta on 3: 1 and 2 are
// old, 4 needs 3, so 1 and 2 are removed. With iKeep 1 and files 1 full, 2 delta on 1: 1 is old
// but needed, so it is renamed to a kept base.
void CVersionStore::Prune(const QString& strDir, int iKeep) {
  const std::vector<StoredFile> vecFiles = Scan(strDir);
  const size_t nListed = static_cast<size_t>(
      std::count_if(vecFiles.begin(), vecFiles.end(),
                    [](const StoredFile& file) { return !file.name.bKeptBase; }));
  // An iKeep below 1 is treated as 1.
  const size_t nKeep = static_cast<size_t>(std::max(iKeep, 1));
  size_t nOld = nListed > nKeep ? nListed - nKeep : 0;  // the oldest listed ones go
  std::vector<bool> vecOld(vecFiles.size(), false);
  std::set<int> setNeeded;  // the bases of the deltas kept
  for (size_t i = 0; i < vecFiles.size(); ++i) {
    const VersionFileName& name = vecFiles[i].name;
    // Kept bases are always candidates, so one no longer needed by any kept delta is removed in
    // the second loop.
    if (name.bKeptBase) {
      vecOld[i] = true;
    } else if (nOld > 0) {
      vecOld[i] = true;
      --nOld;
    } else if (!name.IsFull()) {
      setNeeded.insert(name.iBase);
    }
  }
  for (size_t i = 0; i < vecFiles.size(); ++i) {
    const StoredFile& file = vecFiles[i];
    if (!vecOld[i]) {
      continue;
    }
    if (!file.name.IsFull() || setNeeded.count(file.name.iNumber) == 0) {
      QFile::remove(file.strPath);
    } else if (!file.name.bKeptBase) {
      // Past the limit, but a kept delta is made on it: kept under a name not listed.
      VersionFileName kept = file.name;
      kept.bKeptBase = true;
      std::rename(QFile::encodeName(file.strPath).constData(),
                  QFile::encodeName(strDir + kept.Text()).constData());
    }
  }
}

// Returns kNoVersion for an empty serial or a device with no version, kFailed when the last file
// cannot be read, and kCompared otherwise, with vecDifferences empty when nothing differs.
CVersionStore::ELastComparison CVersionStore::CompareWithLast(
    const std::string& strSerial, const DeviceBackup& device, int& iNumber,
    std::vector<ConfigDifference>& vecDifferences, BackupError& error) const {
  vecDifferences.clear();
  if (strSerial.empty()) {
    error = BackupError{QString(), CVersionTexts::NoVersion(0)};
    return ELastComparison::kNoVersion;
  }
  const std::shared_ptr<DeviceState> spState = StateOf(strSerial);
  std::lock_guard<std::mutex> lock(spState->mutex);
  Refresh(strSerial, Scan(DeviceDir(strSerial)), *spState);
  if (spState->iLast == 0) {
    error = BackupError{QString(), CVersionTexts::NoVersion(0)};
    return ELastComparison::kNoVersion;
  }
  // iNumber is set before the read, so it names the last version even when kFailed is returned.
  iNumber = spState->iLast;
  // Matching prints mean no difference, so the file is not read or decoded.
  if (spState->bKnown &&
      SameForComparison(spState->LastPrints(), PrintsOf(device.vecStreams, m_ullSeed))) {
    return ELastComparison::kCompared;
  }
  DeviceBackup last;
  if (!Read(strSerial, iNumber, last, error)) {
    return ELastComparison::kFailed;
  }
  vecDifferences = CompareConfigurations(last, device);
  return ELastComparison::kCompared;
}

// An estimate of the cache's memory; each device's lock is taken while the map's is held, so it
// waits for a running Record or CompareWithLast of that device.
size_t CVersionStore::MemoryBytes() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  size_t nBytes = 0;
  for (const auto& [strSerial, spState] : m_mapStates) {
    std::lock_guard<std::mutex> lockState(spState->mutex);
    nBytes += sizeof(DeviceState) + strSerial.capacity() + PrintBytes(spState->vecBase) +
              PrintBytes(spState->vecLastChanged) +
              spState->vecLastRemoved.capacity() * sizeof(uint32_t);
  }
  return nBytes;
}

}  // namespace TranscoderDevicePlugin
