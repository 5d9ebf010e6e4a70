#pragma once
// Works in a modal window while the code that opened it waits in its exec(): the test starts
// what opens the window and, once the window is the active modal widget, the watch hands it
// to the test's function. A window that the function leaves open is closed (rejected), so
// that a failing step never leaves the test waiting; so is a modal window that is not the
// one awaited, after the time-out. Thread rules: GUI thread.

#include <QString>
#include <QWidget>
#include <functional>

namespace testsupport {

struct ModalResult {
  bool bOpened = false;
  QString strUnexpected;  // the title or class of another modal window that was closed
};

// Calls |fnOpen| (which opens the window and returns when it closed) while watching for a
// modal window that |fnMatch| accepts; |fnInside| runs on it. Without an awaited window
// within |iTimeoutMs|, a modal window still open is rejected and named in the result.
ModalResult RunWithModal(const std::function<void()>& fnOpen,
                         const std::function<bool(QWidget*)>& fnMatch,
                         const std::function<void(QWidget*)>& fnInside, int iTimeoutMs = 20000);

// A modal window of class |T|.
template <class T>
std::function<bool(QWidget*)> ModalOfClass() {
  return [](QWidget* pWindow) { return qobject_cast<T*>(pWindow) != nullptr; };
}
// A modal window with this object name.
std::function<bool(QWidget*)> ModalNamed(const QString& strObjectName);

// Pumps events until |fnCondition| holds; false after |iTimeoutMs|.
bool WaitFor(const std::function<bool()>& fnCondition, int iTimeoutMs = 15000);

}  // namespace testsupport
