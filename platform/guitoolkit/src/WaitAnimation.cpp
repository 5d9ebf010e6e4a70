/*
 * Builds the wait indicator: a label playing a movie when the path loads as a valid one, else a
 * spinner drawn by hand. The spinner advances one of its twelve steps every 80 ms, only while
 * shown, and repaints each time. Each paint draws twelve spokes 30 degrees apart, the current one
 * opaque and older ones fainter.
 */
#include "WaitAnimation.h"

#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QTimer>

namespace VorlanGUIToolkit {
namespace details {

namespace {

constexpr int kSpokes = 12;
constexpr int kStepMs = 80;

}  // namespace

CWaitSpinner::CWaitSpinner(QWidget* pParent) : QWidget(pParent), m_pTimer(new QTimer(this)) {
  setAttribute(Qt::WA_TranslucentBackground, true);
  m_pTimer->setInterval(kStepMs);
  connect(m_pTimer, &QTimer::timeout, this, [this] {
    m_iStep = (m_iStep + 1) % kSpokes;
    update();
  });
}

QSize CWaitSpinner::sizeHint() const { return QSize(32, 32); }

void CWaitSpinner::paintEvent(QPaintEvent* /*pEvent*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.translate(width() / 2.0, height() / 2.0);
  const qreal dRadius = qMin(width(), height()) / 2.0;
  for (int i = 0; i < kSpokes; ++i) {
    // The spoke at the current step is darkest; the ones behind it fade.
    const int iAge = (m_iStep - i + kSpokes) % kSpokes;
    QColor color(0x58, 0xa6, 0xdc);
    // E.g. the spoke one step behind has age 1 and alpha 1 - 1/12, about 0.92; the oldest, age 11,
    // about 0.08.
    color.setAlphaF(1.0 - iAge / static_cast<qreal>(kSpokes));
    painter.setPen(QPen(color, dRadius / 5.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(0, -dRadius * 0.45), QPointF(0, -dRadius * 0.85));
    painter.rotate(360.0 / kSpokes);
  }
}

void CWaitSpinner::showEvent(QShowEvent* pEvent) {
  m_pTimer->start();
  QWidget::showEvent(pEvent);
}

void CWaitSpinner::hideEvent(QHideEvent* pEvent) {
  m_pTimer->stop();
  QWidget::hideEvent(pEvent);
}

QWidget* CreateWaitAnimation(const QString& strAnimation, QWidget* pParent) {
  if (!strAnimation.isEmpty()) {
    auto* pMovie = new QMovie(strAnimation);
    if (pMovie->isValid()) {
      auto* pLabel = new QLabel(pParent);
      // The label owns the movie, so the movie is deleted along with the label.
      pMovie->setParent(pLabel);
      pLabel->setMovie(pMovie);
      pMovie->start();
      return pLabel;
    }
    delete pMovie;
  }
  return new CWaitSpinner(pParent);
}

}  // namespace details
}  // namespace VorlanGUIToolkit
