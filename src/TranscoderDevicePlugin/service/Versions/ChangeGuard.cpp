/*
 * Keeps a map of device serials, each with a count of running changes and a flag for a change that
 * ended without its version, and mirrors the set of serials to a JSON file. Begin, End and Clear
 * update the map under the mutex and post a write only when a serial is added or removed. A
 * background thread (Run) takes a snapshot, writes or removes the file outside the lock and
 * records the outcome. Flush blocks until every post made before it is written, and marks read at
 * construction come back as ended without a version.
 */
#include "ChangeGuard.h"

#include <Corelib/FileUtil.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstring>
#include <vector>

#include "service/StoredFileRead.h"

namespace TranscoderDevicePlugin {
namespace {

constexpr unsigned kFileMode = 0600;
constexpr qint64 kMaxFileBytes = 1 << 20;
constexpr const char* kFormat = "vorlan-changes-pending";

// Why the file could not be written (the reading side says its own, ReadStoredFile).
QString WriteFailureText(const Corelib::FileUtil::FileFailure& failure) {
  if (failure.eStep == Corelib::FileUtil::FileFailure::kIsLink) {
    return QStringLiteral("it is a symbolic link, which is never written through");
  }
  if (failure.eStep == Corelib::FileUtil::FileFailure::kNotRegularFile) {
    return QStringLiteral("it is not a regular file");
  }
  return QString::fromLocal8Bit(std::strerror(failure.iErrno));
}

}  // namespace

CChangeGuard::CChangeGuard(QString strDataDir)
    : m_strPath(strDataDir + QStringLiteral("backups/") + QLatin1String(kFileName)) {
  // Load runs before the thread starts, so the map is filled without locking; nothing is posted,
  // so marks read here are not rewritten until some change posts.
  Load();
  m_thread = std::thread([this] { Run(); });
}

CChangeGuard::~CChangeGuard() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = true;
  }
  m_cvWork.notify_all();
  m_thread.join();
}

void CChangeGuard::Load() {
  // QFileInfo::exists follows links, so a dangling symbolic link would look absent; it is passed
  // on to ReadStoredFile rather than taken as no file.
  if (!QFileInfo::exists(m_strPath) && !QFileInfo(m_strPath).isSymLink()) {
    return;  // no change was left marked
  }
  QByteArray baContent;
  if (!ReadStoredFile(m_strPath, kMaxFileBytes, baContent, m_strLoadError)) {
    return;
  }
  QJsonParseError parseError{};
  const QJsonDocument doc = QJsonDocument::fromJson(baContent, &parseError);
  const QJsonObject obj = doc.object();
  if (doc.isNull() || obj.value(QStringLiteral("format")).toString() != QLatin1String(kFormat) ||
      !obj.value(QStringLiteral("serials")).isArray()) {
    m_strLoadError = m_strPath + QStringLiteral(": not a list of pending changes");
    return;
  }
  // Entries that are not strings, or are empty, are skipped; each one kept has no running change,
  // so NeedsVersion holds for it at once.
  for (const QJsonValue& value : obj.value(QStringLiteral("serials")).toArray()) {
    if (value.isString() && !value.toString().isEmpty()) {
      m_mapPending[value.toString().toStdString()].bUnkept = true;  // left by an earlier run
    }
  }
}

void CChangeGuard::PostLocked() {
  // Counts requests instead of queueing them: several posts made before the thread wakes end in
  // one write of the map as it then stands.
  ++m_ullPosted;
  m_cvWork.notify_all();
}

void CChangeGuard::Begin(const std::string& strSerial) {
  if (strSerial.empty()) {
    return;
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  // Only a new serial changes the file, which lists serials alone; a second overlapping change
  // only raises the count.
  const bool bNew = m_mapPending.count(strSerial) == 0;
  ++m_mapPending[strSerial].nRunning;
  if (bNew) {
    PostLocked();
  }
}

void CChangeGuard::End(const std::string& strSerial, bool bKept) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto it = m_mapPending.find(strSerial);
  if (it == m_mapPending.end()) {
    return;
  }
  Mark& mark = it->second;
  mark.nRunning = mark.nRunning > 0 ? mark.nRunning - 1 : 0;
  mark.bUnkept = mark.bUnkept || !bKept;
  // An unkept mark stays even once nothing runs, and it needs no write because its serial is
  // already listed.
  if (mark.nRunning == 0 && !mark.bUnkept) {
    m_mapPending.erase(it);
    PostLocked();
  }
}

void CChangeGuard::Clear(const std::string& strSerial) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto it = m_mapPending.find(strSerial);
  if (it == m_mapPending.end()) {
    return;
  }
  it->second.bUnkept = false;
  if (it->second.nRunning == 0) {  // a change still running keeps its mark
    m_mapPending.erase(it);
    PostLocked();
  }
}

bool CChangeGuard::IsPending(const std::string& strSerial) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_mapPending.count(strSerial) != 0;
}

bool CChangeGuard::NeedsVersion(const std::string& strSerial) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto it = m_mapPending.find(strSerial);
  return it != m_mapPending.end() && it->second.bUnkept && it->second.nRunning == 0;
}

bool CChangeGuard::Flush(QString* pError) {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (!m_bLastOk) {
    PostLocked();  // try again: the disk may have room now
  }
  // Waits for the posts up to now. For example, with 5 posted and 3 written, it returns once Run
  // has taken post 5 or later and set the written count.
  const unsigned long long ullTarget = m_ullPosted;
  m_cvDone.wait(lock, [&] { return m_ullWritten >= ullTarget; });
  if (!m_bLastOk && pError != nullptr) {
    *pError = m_strLastError;
  }
  return m_bLastOk;
}

void CChangeGuard::Run() {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    // On stop it still writes whatever was posted, so the destructor's join waits for the last
    // marks to reach the disk.
    m_cvWork.wait(lock, [&] { return m_bStop || m_ullWritten < m_ullPosted; });
    if (m_ullWritten >= m_ullPosted) {
      return;  // stopped with everything written
    }
    const unsigned long long ullTaken = m_ullPosted;
    std::vector<std::string> vecSerials;
    for (const auto& entry : m_mapPending) {
      vecSerials.push_back(entry.first);
    }
    // The disk is touched without the lock, so callers of Begin, End and Flush are not held by it;
    // posts made meanwhile are picked up on the next pass.
    lock.unlock();
    QString strError;
    bool bOk = true;
    const std::string strPath = QFile::encodeName(m_strPath).toStdString();
    if (vecSerials.empty()) {
      // Nothing pending: no file (a missing one is the same).
      bOk = !QFileInfo(m_strPath).isSymLink() &&
            (!QFileInfo::exists(m_strPath) || QFile::remove(m_strPath));
      if (!bOk) {
        strError = m_strPath + QStringLiteral(": could not be removed");
      }
    } else {
      QJsonArray arrSerials;
      for (const std::string& strSerial : vecSerials) {
        arrSerials.append(QString::fromStdString(strSerial));
      }
      const QByteArray baContent =
          QJsonDocument(QJsonObject{{"format", QLatin1String(kFormat)}, {"serials", arrSerials}})
              .toJson(QJsonDocument::Compact);
      Corelib::FileUtil::FileFailure failure;
      QDir().mkpath(QFileInfo(m_strPath).absolutePath());
      bOk =
          Corelib::FileUtil::ReplaceFileWhole(strPath, baContent.toStdString(), kFileMode, failure);
      if (!bOk) {
        strError = m_strPath + QStringLiteral(": ") + WriteFailureText(failure);
      }
    }
    lock.lock();
    m_bLastOk = bOk;
    m_strLastError = strError;
    // Set to the post taken, not the current count, so posts made during the write keep the loop
    // going.
    m_ullWritten = ullTaken;
    m_cvDone.notify_all();
  }
}

}  // namespace TranscoderDevicePlugin
