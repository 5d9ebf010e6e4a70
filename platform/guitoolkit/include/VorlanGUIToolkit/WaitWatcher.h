#pragma once
// Runs a job in a worker of Qt's global thread pool while a wait animation and a text cover
// a widget. Run() returns when the job has returned, but the calling thread keeps turning its
// events meanwhile (a local event loop): windows repaint, timers fire, and the job may hand
// work to the GUI thread through queued or blocking-queued signals.
//
//   CWaitWatcher watcher;
//   watcher.Run(this, &CMyPage::DeleteWorker, this, QStringLiteral(":/.../Loading.gif"),
//               tr("Processing..."));
//
// The animation is the GIF when it loads, else a drawn spinner. A job's exception is caught
// and logged.
//
// Destroying the watcher never waits for its job: a job started with Start() must hold what
// it works on itself (copies, shared state), never its owner, and its end is then dropped
// (no SignalFinished). Run() returns only once its job has returned, so its job may use the
// caller's stack.
//
// The last error (Corelib) is per thread: a job starts with none, and the error it leaves
// becomes the calling thread's when it ends, so that the caller reads the job's reason.
//
// A page that may be deleted while it waits (the host closes the window) cancels its waits
// from its destructor with CancelAndWait(): the job sees IsCancelled() and should stop; Run
// then answers false and the caller returns at once, touching nothing of the deleted page.
// Thread rules: create and use on the GUI thread; IsCancelled() from any thread.

#include <Corelib/Error.h>
#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QWidget;

namespace VorlanGUIToolkit {

namespace details {
class CWaitCover;

struct WaitJobState {
  std::atomic<bool> bCancelled{false};
  std::mutex mutex;  // the job's last error, written on the worker
  Corelib::ErrorCode struJobError;
};
}  // namespace details

class VORLANGUITOOLKIT_EXPORT CWaitWatcher : public QObject {
  Q_OBJECT

 public:
  explicit CWaitWatcher(QObject* pParent = nullptr);
  ~CWaitWatcher() override;

  // Starts |fnWork| and covers |pCover| (none when null) until it has returned; then
  // SignalFinished. Returns at once; false when a job of this watcher still runs.
  bool Start(std::function<void()> fnWork, QWidget* pCover, const QString& strAnimation = QString(),
             const QString& strText = QString());
  // Start, then wait in a local event loop until the job has returned. False when the job
  // could not start or the wait was cancelled.
  bool Run(std::function<void()> fnWork, QWidget* pCover, const QString& strAnimation = QString(),
           const QString& strText = QString());

  template <class TObject, class TBase>
  bool Start(TObject* pObject, void (TBase::*pfnWork)(), QWidget* pCover,
             const QString& strAnimation = QString(), const QString& strText = QString()) {
    return Start([pObject, pfnWork] { (pObject->*pfnWork)(); }, pCover, strAnimation, strText);
  }
  template <class TObject, class TBase>
  bool Run(TObject* pObject, void (TBase::*pfnWork)(), QWidget* pCover,
           const QString& strAnimation = QString(), const QString& strText = QString()) {
    return Run([pObject, pfnWork] { (pObject->*pfnWork)(); }, pCover, strAnimation, strText);
  }
  // Run for a job with a result; |resultDefault| when the job could not start or threw.
  template <class TResult>
  TResult RunForResult(std::function<TResult()> fnWork, QWidget* pCover,
                       const QString& strAnimation = QString(), const QString& strText = QString(),
                       TResult resultDefault = TResult()) {
    TResult result = resultDefault;
    Run([&result, &fnWork] { result = fnWork(); }, pCover, strAnimation, strText);
    return result;
  }

  bool IsRunning() const { return m_bRunning; }
  // Tells the job to stop and waits, turning events, until it has returned.
  void CancelAndWait();
  bool IsCancelled() const;

 signals:
  void SignalFinished();

 private:
  void OnWorkFinished();

  // Turns events until the job has returned; false when the watcher went meanwhile.
  bool WaitTurningEvents();

  bool m_bRunning = false;
  // What the job and the watcher share: it outlives the watcher while the job runs.
  std::shared_ptr<details::WaitJobState> m_spState;
  QFutureWatcher<void> m_watcher;
  QPointer<details::CWaitCover> m_pCover;
};

}  // namespace VorlanGUIToolkit
