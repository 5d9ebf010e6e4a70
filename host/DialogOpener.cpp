/*
 * Opens a page dialog and leaves it open. Start looks up the dialog kind and the device's row,
 * selects the row and queues the kind's button click. A 50 ms poll then waits until the active
 * modal window holds the kind's marker object and no wait cover. At that point it prints "dialog
 * open: <which>" once and stops polling; the dialog stays open.
 */
#include "DialogOpener.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTableView>

#include "ConsoleOut.h"

namespace VorlanClient {

namespace {

constexpr int kPollMs = 50;

struct DialogKind {
  const char* pszWhich;
  const char* pszButton;   // on the page
  const char* pszChildOf;  // an object of the dialog's own form
};
// Each kind pairs its name with the page button that opens it and an object found only in that
// dialog's form, which is how the poll recognises the dialog.
constexpr DialogKind kKinds[] = {
    {"config", "m_pBtnTranscoderCfg", "CTranscoderCfgFrame"},
    {"modify", "m_pBtnModify", "m_pLineEditDevName"},
};

const DialogKind* FindKind(const QString& strWhich) {
  for (const DialogKind& kind : kKinds) {
    if (strWhich == QLatin1String(kind.pszWhich)) {
      return &kind;
    }
  }
  return nullptr;
}

}  // namespace

CDialogOpener::CDialogOpener(QObject* pParent) : QObject(pParent) {
  m_timerPoll.setInterval(kPollMs);
  connect(&m_timerPoll, &QTimer::timeout, this, &CDialogOpener::OnPoll);
}

void CDialogOpener::Start(QWidget* pPage, const QString& strDevice, const QString& strWhich) {
  const DialogKind* pKind = FindKind(strWhich);
  auto* pDevices =
      pPage != nullptr
          ? pPage->findChild<QTableView*>(QStringLiteral("m_pTableViewTranscoderDevice"))
          : nullptr;
  // No timer has started yet, so a failed Start prints its line and nothing more happens.
  if (pKind == nullptr || pDevices == nullptr || pDevices->model() == nullptr) {
    PrintLine(tr("open dialog: no page"));
    return;
  }
  // Searches only column 0 from row 0, by exact display text, and keeps the first hit.
  const QModelIndexList listFound = pDevices->model()->match(
      pDevices->model()->index(0, 0), Qt::DisplayRole, strDevice, 1, Qt::MatchExactly);
  auto* pButton = pPage->findChild<QAbstractButton*>(QLatin1String(pKind->pszButton));
  if (listFound.isEmpty() || pButton == nullptr) {
    PrintLine(tr("open dialog: no device named %1 in the page's list").arg(strDevice));
    return;
  }
  pDevices->setCurrentIndex(listFound.first());
  pDevices->selectRow(listFound.first().row());
  m_strWhich = strWhich;
  m_timerPoll.start();
  // The click returns only when the dialog closes: it runs from the event loop.
  QTimer::singleShot(0, pButton, &QAbstractButton::click);
}

// The kind is looked up again on each poll from the stored name.
void CDialogOpener::OnPoll() {
  QWidget* pModal = QApplication::activeModalWidget();
  const DialogKind* pKind = FindKind(m_strWhich);
  if (pModal == nullptr || pKind == nullptr ||
      pModal->findChild<QObject*>(QLatin1String(pKind->pszChildOf)) == nullptr ||
      pModal->findChild<QWidget*>(QStringLiteral("VorlanWaitCover")) != nullptr) {
    return;
  }
  // Stopped after the first match, so the line is printed only once.
  m_timerPoll.stop();
  PrintLine(tr("dialog open: %1").arg(m_strWhich));
}

}  // namespace VorlanClient
