#include <VorlanGUIToolkit/WaitWatcher.h>

#include <QEventLoop>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtDebug>
#include <exception>

#include "WaitCover.h"

namespace VorlanGUIToolkit {

CWaitWatcher::CWaitWatcher(QObject* pParent) : QObject(pParent) {
  connect(&m_watcher, &QFutureWatcherBase::finished, this, &CWaitWatcher::OnWorkFinished);
}

CWaitWatcher::~CWaitWatcher() {
  if (m_bRunning) {
    m_future.waitForFinished();
  }
  delete m_pCover;
}

bool CWaitWatcher::Start(std::function<void()> fnWork, QWidget* pCover, const QString& strAnimation,
                         const QString& strText) {
  if (m_bRunning) {
    return false;
  }
  m_bRunning = true;
  {
    std::lock_guard<std::mutex> lock(m_errorMutex);
    m_struJobError = Corelib::ErrorCode();
  }
  if (pCover != nullptr) {
    m_pCover = new details::CWaitCover(pCover, strAnimation, strText);
  }
  // An exception left in the future would be rethrown by waitForFinished.
  m_future = QtConcurrent::run(QThreadPool::globalInstance(), [this, fnWork = std::move(fnWork)] {
    // A pool thread keeps the last error of whatever ran on it before.
    Corelib::Error::SetLastError(Corelib::ErrorCode());
    try {
      fnWork();
    } catch (const std::exception& ex) {
      qWarning("CWaitWatcher: job threw: %s", ex.what());
    } catch (...) {
      qWarning("CWaitWatcher: job threw");
    }
    std::lock_guard<std::mutex> lock(m_errorMutex);
    m_struJobError = Corelib::Error::GetLastError();
  });
  // The watcher reports a finish, even one before this call, through an event.
  m_watcher.setFuture(m_future);
  return true;
}

bool CWaitWatcher::Run(std::function<void()> fnWork, QWidget* pCover, const QString& strAnimation,
                       const QString& strText) {
  if (!Start(std::move(fnWork), pCover, strAnimation, strText)) {
    return false;
  }
  QEventLoop loop;
  connect(this, &CWaitWatcher::SignalFinished, &loop, &QEventLoop::quit);
  if (m_bRunning) {
    loop.exec();
  }
  return !m_bCancelled;
}

void CWaitWatcher::CancelAndWait() {
  m_bCancelled = true;
  if (!m_bRunning) {
    return;
  }
  QEventLoop loop;
  connect(this, &CWaitWatcher::SignalFinished, &loop, &QEventLoop::quit);
  if (m_bRunning) {
    loop.exec();
  }
}

void CWaitWatcher::OnWorkFinished() {
  delete m_pCover;
  m_bRunning = false;
  Corelib::ErrorCode struJobError;
  {
    std::lock_guard<std::mutex> lock(m_errorMutex);
    struJobError = m_struJobError;
  }
  if (struJobError.dwModule != 0 || struJobError.dwCode != 0) {
    Corelib::Error::SetLastError(struJobError);
  }
  emit SignalFinished();
}

}  // namespace VorlanGUIToolkit
