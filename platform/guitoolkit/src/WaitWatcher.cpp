#include <VorlanGUIToolkit/WaitWatcher.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtDebug>
#include <exception>

#include "WaitCover.h"

namespace VorlanGUIToolkit {

CWaitWatcher::CWaitWatcher(QObject* pParent)
    : QObject(pParent), m_spState(std::make_shared<details::WaitJobState>()) {
  connect(&m_watcher, &QFutureWatcherBase::finished, this, &CWaitWatcher::OnWorkFinished);
}

CWaitWatcher::~CWaitWatcher() {
  // A running job keeps its state alive by itself; its end reaches nobody.
  m_spState->bCancelled = true;
  delete m_pCover;
}

bool CWaitWatcher::Start(std::function<void()> fnWork, QWidget* pCover, const QString& strAnimation,
                         const QString& strText) {
  if (m_bRunning) {
    return false;
  }
  m_bRunning = true;
  {
    std::lock_guard<std::mutex> lock(m_spState->mutex);
    m_spState->struJobError = Corelib::ErrorCode();
  }
  if (pCover != nullptr) {
    m_pCover = new details::CWaitCover(pCover, strAnimation, strText);
  }
  // An exception left in the future would be rethrown by waitForFinished.
  const QFuture<void> future = QtConcurrent::run(
      QThreadPool::globalInstance(), [spState = m_spState, fnWork = std::move(fnWork)] {
        // A pool thread keeps the last error of whatever ran on it.
        Corelib::Error::SetLastError(Corelib::ErrorCode());
        try {
          fnWork();
        } catch (const std::exception& ex) {
          qWarning("CWaitWatcher: job threw: %s", ex.what());
        } catch (...) {
          qWarning("CWaitWatcher: job threw");
        }
        std::lock_guard<std::mutex> lock(spState->mutex);
        spState->struJobError = Corelib::Error::GetLastError();
      });
  // The watcher reports a finish, even one before this call, through an event.
  m_watcher.setFuture(future);
  return true;
}

bool CWaitWatcher::Run(std::function<void()> fnWork, QWidget* pCover, const QString& strAnimation,
                       const QString& strText) {
  if (!Start(std::move(fnWork), pCover, strAnimation, strText)) {
    return false;
  }
  return WaitTurningEvents() && !IsCancelled();
}

bool CWaitWatcher::IsCancelled() const { return m_spState->bCancelled.load(); }

void CWaitWatcher::CancelAndWait() {
  m_spState->bCancelled = true;
  WaitTurningEvents();
}

bool CWaitWatcher::WaitTurningEvents() {
  // Events are processed one batch at a time rather than in an event loop: a loop ends at
  // once while the application quits, and the job may still be using the caller's stack.
  const QPointer<CWaitWatcher> pSelf(this);
  while (pSelf != nullptr && m_bRunning) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return pSelf != nullptr;
}

void CWaitWatcher::OnWorkFinished() {
  delete m_pCover;
  m_bRunning = false;
  Corelib::ErrorCode struJobError;
  {
    std::lock_guard<std::mutex> lock(m_spState->mutex);
    struJobError = m_spState->struJobError;
  }
  if (struJobError.dwModule != 0 || struJobError.dwCode != 0) {
    Corelib::Error::SetLastError(struJobError);
  }
  emit SignalFinished();
}

}  // namespace VorlanGUIToolkit
