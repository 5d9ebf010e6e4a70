/*
 * Shows short notices in a frameless, always-on-top tool window at the bottom-right of a screen,
 * without taking focus. One shared instance serves every notice, so a new notice replaces the
 * shown one and restarts its timing. Unless kept, a notice stays 4 seconds, then fades over 0.6
 * seconds and hides; a click hides it at once. The last 32 texts are remembered for LastTexts,
 * oldest first.
 */
#include <VorlanGUIToolkit/InformationDlg.h>
#include <VorlanGUIToolkit/StyleSheet.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

VORLAN_DEFINE_SINGLETON_EXPORT(CUiSingleton, VorlanGUIToolkit::CInformationDlg);

namespace VorlanGUIToolkit {

namespace {

constexpr int kShowMs = 4000;
constexpr int kFadeMs = 600;
// Beyond this count the oldest texts are dropped; the 33rd text pushes out the first.
constexpr int kMaxKeptTexts = 32;
constexpr int kScreenMargin = 12;

QStringList& KeptTexts() {
  static QStringList s_listTexts;
  return s_listTexts;
}

}  // namespace

CInformationDlg::CInformationDlg()
    : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_pLabelTitle(new QLabel(tr("Information"), this)),
      m_pLabelText(new QLabel(this)),
      m_pTimerFade(new QTimer(this)),
      m_pAnimationFade(new QPropertyAnimation(this, "windowOpacity", this)) {
  setObjectName(QStringLiteral("VorlanInformationDlg"));
  setStyleSheet(ToolkitStyleSheet());
  // Showing the notice must not take focus from the window the user works in.
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  setFocusPolicy(Qt::NoFocus);
  m_pLabelTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
  m_pLabelText->setWordWrap(true);
  m_pLabelText->setTextFormat(Qt::PlainText);
  m_pLabelText->setMinimumWidth(240);
  // A long notice wraps into more lines rather than reaching across the screen.
  m_pLabelText->setMaximumWidth(420);

  auto* pLayout = new QVBoxLayout(this);
  pLayout->setContentsMargins(12, 8, 12, 12);
  pLayout->addWidget(m_pLabelTitle);
  pLayout->addWidget(m_pLabelText);

  m_pTimerFade->setSingleShot(true);
  connect(m_pTimerFade, &QTimer::timeout, this, &CInformationDlg::OnFadeTimeout);
  m_pAnimationFade->setDuration(kFadeMs);
  m_pAnimationFade->setStartValue(1.0);
  m_pAnimationFade->setEndValue(0.0);
  // The fade ends by hiding the window; Show sets the opacity back to 1 for the next notice.
  connect(m_pAnimationFade, &QPropertyAnimation::finished, this, &QWidget::hide);
}

void CInformationDlg::ShowInformationAtScreenRightBottom(const QString& strText, QWidget* pWidget,
                                                         bool bWarning, bool bKeep, bool bBeep) {
  QStringList& listTexts = KeptTexts();
  listTexts.append(strText);
  while (listTexts.size() > kMaxKeptTexts) {
    listTexts.removeFirst();
  }
  if (bBeep) {
    QApplication::beep();
  }
  CUiSingleton<CInformationDlg>::Instance()->Show(strText, pWidget, bWarning, bKeep);
}

QStringList CInformationDlg::LastTexts() { return KeptTexts(); }

void CInformationDlg::ClearLastTexts() { KeptTexts().clear(); }

QString CInformationDlg::GetText() const { return m_pLabelText->text(); }

void CInformationDlg::mousePressEvent(QMouseEvent* /*pEvent*/) {
  // Both the pending fade and a running one are stopped, so nothing fades or hides the window
  // later.
  m_pTimerFade->stop();
  m_pAnimationFade->stop();
  hide();
}

void CInformationDlg::Show(const QString& strText, QWidget* pWidget, bool bWarning, bool bKeep) {
  // Stopping first keeps an earlier notice's fade from hiding this one.
  m_pAnimationFade->stop();
  m_pTimerFade->stop();
  m_pLabelTitle->setText(bWarning ? tr("Warning") : tr("Information"));
  m_pLabelText->setText(strText);
  setWindowOpacity(1.0);
  // Sized to the new text before placing, so width and height below are current.
  adjustSize();

  // Placed on pWidget's screen, else the primary screen; with no screen at all the window is shown
  // where it was.
  QScreen* pScreen = pWidget != nullptr ? pWidget->screen() : nullptr;
  if (pScreen == nullptr) {
    pScreen = QGuiApplication::primaryScreen();
  }
  if (pScreen != nullptr) {
    const QRect rcArea = pScreen->availableGeometry();
    // Example: an area with right edge 1919 and bottom 1039 puts a 300 by 80 notice at (1607,
    // 947).
    move(rcArea.right() - width() - kScreenMargin, rcArea.bottom() - height() - kScreenMargin);
  }
  show();
  raise();
  // A kept notice stays until clicked or replaced.
  if (!bKeep) {
    m_pTimerFade->start(kShowMs);
  }
}

void CInformationDlg::OnFadeTimeout() { m_pAnimationFade->start(); }

}  // namespace VorlanGUIToolkit
