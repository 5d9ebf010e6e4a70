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
  if (pCover != nullptr) {
    m_pCover = new details::CWaitCover(pCover, strAnimation, strText);
  }
  // An exception left in the future would be rethrown by waitForFinished.
  m_future = QtConcurrent::run(QThreadPool::globalInstance(), [fnWork = std::move(fnWork)] {
    try {
      fnWork();
    } catch (const std::exception& ex) {
      qWarning("CWaitWatcher: job threw: %s", ex.what());
    } catch (...) {
      qWarning("CWaitWatcher: job threw");
    }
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
  return true;
}

void CWaitWatcher::OnWorkFinished() {
  delete m_pCover;
  m_bRunning = false;
  emit SignalFinished();
}

}  // namespace VorlanGUIToolkit
