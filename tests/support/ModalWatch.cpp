#include "ModalWatch.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "EventPump.h"

namespace testsupport {

namespace {

constexpr int kPollMs = 5;
constexpr int kActivateTimeoutMs = 2000;

void CloseModal(QWidget* pWindow) {
  if (auto* pDialog = qobject_cast<QDialog*>(pWindow)) {
    // done(), not reject(): a dialog may refuse reject() while it works.
    pDialog->done(QDialog::Rejected);
  } else {
    pWindow->close();
  }
}

}  // namespace

ModalResult RunWithModal(const std::function<void()>& fnOpen,
                         const std::function<bool(QWidget*)>& fnMatch,
                         const std::function<void(QWidget*)>& fnInside, int iTimeoutMs) {
  ModalResult result;
  QTimer timer;
  QElapsedTimer elapsed;
  elapsed.start();
  timer.setInterval(kPollMs);
  bool bDone = false;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* pModal = QApplication::activeModalWidget();
    if (bDone) {
      return;
    }
    if (pModal != nullptr && fnMatch(pModal)) {
      bDone = true;
      timer.stop();
      result.bOpened = true;
      const QPointer<QWidget> pGuard(pModal);
      // Keys go to the dialog only once it is the active window; the offscreen platform may
      // still be handing activation around when the dialog turns modal (a dialog that never
      // becomes active shows in the keys that then miss it).
      if (QApplication::activeWindow() != pModal) {
        QApplication::setActiveWindow(pModal);
      }
      static_cast<void>(QTest::qWaitForWindowActive(pModal, kActivateTimeoutMs));
      fnInside(pModal);
      if (pGuard != nullptr && pGuard->isVisible()) {
        CloseModal(pGuard);
      }
      return;
    }
    if (pModal != nullptr && elapsed.elapsed() > iTimeoutMs) {
      result.strUnexpected = pModal->windowTitle().isEmpty()
                                 ? QString::fromLatin1(pModal->metaObject()->className())
                                 : pModal->windowTitle();
      CloseModal(pModal);
    }
  });
  timer.start();
  fnOpen();
  timer.stop();
  return result;
}

std::function<bool(QWidget*)> ModalNamed(const QString& strObjectName) {
  return [strObjectName](QWidget* pWindow) { return pWindow->objectName() == strObjectName; };
}

bool WaitFor(const std::function<bool()>& fnCondition, int iTimeoutMs) {
  return simtest::PumpUntil(fnCondition, iTimeoutMs);
}

}  // namespace testsupport
