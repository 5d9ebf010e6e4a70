/*
 * Message boxes on a dialog with a bottom button bar: a kind icon beside either a selectable
 * wrapping text or a list of lines, sized to fit. Each Ask or Tell first appends the message to
 * one mutex-guarded record. When an auto answer is set, it returns without showing a box, so
 * callers can script answers and read back what was shown. Otherwise Make builds a heap box that
 * ExecOnce runs modally and deletes.
 */
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace VorlanGUIToolkit {

namespace {

// The text's width at most: wider texts wrap (a line of about 80 characters), and never
// wider than most of the screen.
constexpr int kMaxTextWidth = 560;
// Lower bound for the box width whatever the text.
constexpr int kMinBoxWidth = 360;
// Cap on the minimum height FitWidth requests for the list.
constexpr int kMaxListHeight = 320;
constexpr int kIconSize = 32;

// Shared by every box in the process; both fields are read and written only under the mutex.
struct HookState {
  QMutex mutex;
  // When set, every Ask returns this value and every Tell returns at once, with no box shown.
  std::optional<int> optAutoAnswer;
  // Every message passed to Ask or Tell, in call order, shown or not; it grows until
  // ClearShownMessages.
  QList<CWarningDlg::ShownMessage> listShown;
};

HookState& Hook() {
  static HookState s_hook;
  return s_hook;
}

// Records the box and tells whether it is answered without being shown.
std::optional<int> RecordAndGetAutoAnswer(const CWarningDlg::ShownMessage& message) {
  HookState& hook = Hook();
  QMutexLocker locker(&hook.mutex);
  hook.listShown.append(message);
  return hook.optAutoAnswer;
}

// Runs a box made on the heap: when its parent is deleted while it is shown (the host
// stops), the box goes with it and nothing is deleted twice. Rejected then.
int ExecOnce(CWarningDlg* pBox) {
  const QPointer<CWarningDlg> pGuard(pBox);
  const int iResult = pBox->exec();
  if (pGuard == nullptr) {
    return QDialog::Rejected;
  }
  delete pBox;
  return iResult;
}

}  // namespace

// The children are created on the setup widget before the body runs, so the body only configures
// and arranges them.
CWarningDlg::CWarningDlg(QWidget* pParent)
    : CBaseDialogWithBottom(pParent),
      m_pLabelIcon(new QLabel(GetSetUpUiWidget())),
      m_pLabelText(new QLabel(GetSetUpUiWidget())),
      m_pListLines(new QListWidget(GetSetUpUiWidget())) {
  m_pLabelIcon->setObjectName(QStringLiteral("VorlanMessageIcon"));
  m_pLabelIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  m_pLabelText->setObjectName(QStringLiteral("VorlanMessageText"));
  m_pLabelText->setWordWrap(true);
  m_pLabelText->setTextFormat(Qt::PlainText);
  m_pLabelText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The operator can copy a path or a reason out of the box.
  m_pLabelText->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_pListLines->setObjectName(QStringLiteral("VorlanMessageLines"));
  m_pListLines->setAccessibleName(tr("Details"));
  m_pListLines->setSelectionMode(QAbstractItemView::NoSelection);
  // Long lines wrap instead of scrolling sideways.
  m_pListLines->setWordWrap(true);
  m_pListLines->setTextElideMode(Qt::ElideNone);
  m_pListLines->setResizeMode(QListView::Adjust);
  m_pListLines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pListLines->hide();

  auto* pTextColumn = new QVBoxLayout;
  pTextColumn->addWidget(m_pLabelText);
  pTextColumn->addWidget(m_pListLines);
  auto* pLayout = new QHBoxLayout(GetSetUpUiWidget());
  pLayout->setContentsMargins(16, 16, 16, 16);
  pLayout->setSpacing(12);
  pLayout->addWidget(m_pLabelIcon, 0, Qt::AlignTop);
  pLayout->addLayout(pTextColumn, 1);
  setMinimumWidth(kMinBoxWidth);
  // Gives a box built without SetKind the information icon.
  SetKind(EMessageKind::kInformation);
}

void CWarningDlg::SetText(const QString& strText) {
  m_pLabelText->setText(strText);
  setAccessibleDescription(strText);
  FitWidth();
}

void CWarningDlg::SetLines(const QStringList& listLines) {
  m_pListLines->clear();
  m_pListLines->addItems(listLines);
  // The list and the label exclude each other: a non-empty list hides the label, an empty one
  // shows it again.
  m_pListLines->setVisible(!listLines.isEmpty());
  m_pLabelText->setVisible(listLines.isEmpty());
  setAccessibleDescription(listLines.join(QLatin1Char('\n')));
  FitWidth();
}

void CWarningDlg::SetKind(EMessageKind eKind) {
  m_eKind = eKind;
  // Information is both the default and the fallback for a value outside the cases.
  QStyle::StandardPixmap ePixmap = QStyle::SP_MessageBoxInformation;
  switch (eKind) {
    case EMessageKind::kInformation:
      break;
    case EMessageKind::kWarning:
      ePixmap = QStyle::SP_MessageBoxWarning;
      break;
    case EMessageKind::kError:
      ePixmap = QStyle::SP_MessageBoxCritical;
      break;
    case EMessageKind::kQuestion:
      ePixmap = QStyle::SP_MessageBoxQuestion;
      break;
  }
  m_pLabelIcon->setPixmap(style()->standardIcon(ePixmap, nullptr, this).pixmap(kIconSize));
  m_pLabelIcon->setAccessibleName(KindTitle(eKind));
}

// Information and any unlisted value give the Information title.
QString CWarningDlg::KindTitle(EMessageKind eKind) {
  switch (eKind) {
    case EMessageKind::kInformation:
      break;
    case EMessageKind::kWarning:
      return tr("Warning");
    case EMessageKind::kError:
      return tr("Error");
    case EMessageKind::kQuestion:
      return tr("Confirm");
  }
  return tr("Information");
}

void CWarningDlg::FitWidth() {
  // As wide as the longest line needs, up to kMaxTextWidth (less on a small screen); the
  // rest wraps.
  int iMaxTextWidth = kMaxTextWidth;
  // The widget's screen, else the primary one; e.g. a 1280-pixel available width caps text at 853,
  // so 560 holds, while 720 pixels caps it at 480.
  if (const QScreen* pScreen = screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
    iMaxTextWidth = std::min(iMaxTextWidth, pScreen->availableGeometry().width() * 2 / 3);
  }
  const QFontMetrics metrics(m_pLabelText->font());
  // isVisibleTo tells whether SetLines showed the list, even before the box itself is shown.
  const bool bList = m_pListLines->isVisibleTo(this);
  QStringList listTexts;
  if (bList) {
    for (int i = 0; i < m_pListLines->count(); ++i) {
      listTexts << m_pListLines->item(i)->text();
    }
  } else {
    // Each paragraph of the label is measured as one line, so the widest paragraph sets the width.
    listTexts = m_pLabelText->text().split(QLatin1Char('\n'));
  }
  int iTextWidth = 0;
  for (const QString& strLine : listTexts) {
    iTextWidth = std::max(iTextWidth, metrics.horizontalAdvance(strLine));
  }
  // A list also needs room for its frame, its item margins and a vertical scroll bar.
  const int iListExtra =
      bList ? 2 * m_pListLines->frameWidth() + 12 + style()->pixelMetric(QStyle::PM_ScrollBarExtent)
            : 0;
  // E.g. a 300-pixel widest line in a list with a 1-pixel frame and a 16-pixel scroll bar gives
  // 300 + 30 + 1 = 331, kept unless the cap is lower.
  const int iWidth = std::min(iTextWidth + iListExtra + 1, iMaxTextWidth);
  if (bList) {
    m_pListLines->setMinimumWidth(iWidth);
    // Starts at the frames plus 4 and adds each line's height, wrapped at the text width inside
    // the list, plus 4 per item.
    int iHeight = 2 * m_pListLines->frameWidth() + 4;
    for (const QString& strLine : listTexts) {
      iHeight +=
          metrics.boundingRect(QRect(0, 0, iWidth - iListExtra, 100000), Qt::TextWordWrap, strLine)
              .height() +
          4;
    }
    m_pListLines->setMinimumHeight(std::min(iHeight, kMaxListHeight));
  } else {
    // The label may not shrink below the measured width or grow past the cap, so longer lines
    // wrap.
    m_pLabelText->setMinimumWidth(iWidth);
    m_pLabelText->setMaximumWidth(iMaxTextWidth);
  }
  // The box's own minimum width (set above) keeps the layout from setting one: the box must
  // be at least as wide as its text, icon and margins need, or it cuts the text.
  setMinimumWidth(std::max(kMinBoxWidth, minimumSizeHint().width()));
  adjustSize();
}

// A message without lines shows its text; otherwise only its lines show.
CWarningDlg* CWarningDlg::Make(const ShownMessage& message, QWidget* pParent) {
  auto* pBox = new CWarningDlg(pParent);
  pBox->SetTitle(message.strTitle);
  pBox->SetKind(message.eKind);
  if (message.listLines.isEmpty()) {
    pBox->SetText(message.strText);
  } else {
    pBox->SetLines(message.listLines);
  }
  return pBox;
}

int CWarningDlg::Ask(const ShownMessage& message, QWidget* pParent) {
  // The message is recorded before any box appears; a set auto answer is returned as it stands,
  // not mapped to 1 or 0.
  const std::optional<int> optAnswer = RecordAndGetAutoAnswer(message);
  if (optAnswer) {
    return *optAnswer;
  }
  // Accepted becomes 1; a rejection, or a box deleted with its parent, becomes 0.
  return ExecOnce(Make(message, pParent)) == QDialog::Accepted ? 1 : 0;
}

void CWarningDlg::Tell(const ShownMessage& message, QWidget* pParent) {
  // Any set auto answer, whatever its value, suppresses the box.
  if (RecordAndGetAutoAnswer(message)) {
    return;
  }
  CWarningDlg* pBox = Make(message, pParent);
  pBox->HideCancelBtn();
  ExecOnce(pBox);
}

int CWarningDlg::CheckMessageInfo(const QString& strTitle, const QString& strText,
                                  QWidget* pParent) {
  // Asking calls put true in the first field and telling calls false; this overload uses the
  // question kind with the caller's title.
  return Ask({true, strTitle, strText, {}, EMessageKind::kQuestion}, pParent);
}

int CWarningDlg::CheckMessageInfo(EMessageKind eKind, const QString& strText, QWidget* pParent) {
  return Ask({true, KindTitle(eKind), strText, {}, eKind}, pParent);
}

void CWarningDlg::ShowMessageInfo(const QString& strTitle, const QString& strText,
                                  QWidget* pParent) {
  Tell({false, strTitle, strText, {}, EMessageKind::kInformation}, pParent);
}

void CWarningDlg::ShowMessageInfo(const QString& strTitle, const QStringList& listLines,
                                  QWidget* pParent) {
  // With lines, the text stays empty and only the list shows.
  Tell({false, strTitle, QString(), listLines, EMessageKind::kInformation}, pParent);
}

void CWarningDlg::ShowMessageInfo(EMessageKind eKind, const QString& strText, QWidget* pParent) {
  Tell({false, KindTitle(eKind), strText, {}, eKind}, pParent);
}

void CWarningDlg::ShowMessageInfo(EMessageKind eKind, const QStringList& listLines,
                                  QWidget* pParent) {
  Tell({false, KindTitle(eKind), QString(), listLines, eKind}, pParent);
}

// Passing an empty optional makes boxes show again.
void CWarningDlg::SetAutoAnswer(std::optional<int> optAnswer) {
  HookState& hook = Hook();
  QMutexLocker locker(&hook.mutex);
  hook.optAutoAnswer = optAnswer;
}

QList<CWarningDlg::ShownMessage> CWarningDlg::ShownMessages() {
  HookState& hook = Hook();
  QMutexLocker locker(&hook.mutex);
  return hook.listShown;
}

// Clears the record only; the auto answer stays.
void CWarningDlg::ClearShownMessages() {
  HookState& hook = Hook();
  QMutexLocker locker(&hook.mutex);
  hook.listShown.clear();
}

}  // namespace VorlanGUIToolkit
