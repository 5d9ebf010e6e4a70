#pragma once
// Answers the modal dialogs that a call opens (exec() in its own event loop), one step per
// dialog in the order they open: QApplication::activeModalWidget() is polled every 5 ms while
// any event loop turns. A step answers false while its dialog is not ready yet (it is asked
// again); each dialog is handed to one step only. A step answers its dialog (accept, reject,
// a click) and must not open another dialog itself. Create it before the call, read
// StepsDone() after it. GUI thread only.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

namespace testsupport {

class CModalAnswers {
 public:
  // True when the step is done with the dialog.
  using Step = std::function<bool(QWidget* pModal)>;

  explicit CModalAnswers(std::vector<Step> vecSteps) : m_vecSteps(std::move(vecSteps)) {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start();
  }
  CModalAnswers(const CModalAnswers&) = delete;
  CModalAnswers& operator=(const CModalAnswers&) = delete;

  size_t StepsDone() const { return m_nNext; }

 private:
  void Poll() {
    QWidget* pModal = QApplication::activeModalWidget();
    if (m_bInStep || pModal == nullptr || pModal == m_pAnswered || m_nNext >= m_vecSteps.size()) {
      return;
    }
    const QPointer<QWidget> pGuarded(pModal);
    m_bInStep = true;  // a message box the step causes turns the event loop: no step meanwhile
    const bool bDone = m_vecSteps[m_nNext](pModal);
    m_bInStep = false;
    if (bDone) {
      m_pAnswered = pGuarded;
      ++m_nNext;
    }
  }

  std::vector<Step> m_vecSteps;
  size_t m_nNext = 0;
  bool m_bInStep = false;
  QPointer<QWidget> m_pAnswered;  // the dialog the last step answered, while it lives
  QTimer m_timer;
};

}  // namespace testsupport
