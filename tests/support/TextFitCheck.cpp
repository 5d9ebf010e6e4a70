/*
 * Finds texts that the widgets of a shown window cut off: for each visible widget it works out the
 * rectangle its style gives the text, keeps the part the parents leave in view, and compares that
 * with the room the font needs. ShownWidgets picks the widgets and FindCutTexts hands each by type
 * to a CCutCollector method; all of them report through Compare into one vector of CutText.
 * FindCutListLines does the same for the rows of list views, DescribeCutTexts formats the findings
 * and TextsFit turns them into a GoogleTest assertion. With VORLAN_TEXTFIT_LOG set, every
 * comparison is logged.
 */
#include "TextFitCheck.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace testsupport {
namespace {

// The style options are filled by the widgets' protected initStyleOption, reached as a
// subclass would reach it.
struct PushButtonAccess : QPushButton {
  using QPushButton::initStyleOption;
};
struct CheckBoxAccess : QCheckBox {
  using QCheckBox::initStyleOption;
};
struct RadioButtonAccess : QRadioButton {
  using QRadioButton::initStyleOption;
};
struct ToolButtonAccess : QToolButton {
  using QToolButton::initStyleOption;
};
struct HeaderAccess : QHeaderView {
  using QHeaderView::initStyleOption;
};
struct TabBarAccess : QTabBar {
  using QTabBar::initStyleOption;
};
struct GroupBoxAccess : QGroupBox {
  using QGroupBox::initStyleOption;
};
struct LineEditAccess : QLineEdit {
  using QLineEdit::initStyleOption;
};

// 1048576 px, used as the width or height of a layout rectangle so that the bound never limits the
// text.
constexpr int kUnbounded = 1 << 20;
// QPushButton and QToolButton put this much between an icon and the text.
constexpr int kIconSpacing = 4;
// QLineEdit keeps this much between its text rect and the text on either side.
constexpr int kLineEditTextMargin = 2;

// The text as shown: "&&" is one '&', a single '&' marks the shortcut and is not drawn.
QString WithoutMnemonic(const QString& strText) {
  // "&Save" gives "Save" and "A&&B" gives "A&B"; a '&' at the very end is kept as it is.
  QString strShown;
  strShown.reserve(strText.size());
  for (int i = 0; i < strText.size(); ++i) {
    if (strText.at(i) == QLatin1Char('&') && i + 1 < strText.size()) {
      ++i;
    }
    strShown.append(strText.at(i));
  }
  return strShown;
}

// Lines are split at '\n' and the widest decides: "OK\nCancel" is as wide as "Cancel".
int WidestLine(const QFontMetrics& fm, const QString& strText) {
  int iWidest = 0;
  for (const QString& strLine : strText.split(QLatin1Char('\n'))) {
    iWidest = std::max(iWidest, fm.horizontalAdvance(strLine));
  }
  return iWidest;
}

// The height of all lines laid out unwrapped in a rectangle too large to make them wrap.
int LinesHeight(const QFontMetrics& fm, const QString& strText) {
  return fm.boundingRect(QRect(0, 0, kUnbounded, kUnbounded), Qt::AlignLeft | Qt::AlignTop, strText)
      .height();
}

// True only when pWidget is the viewport of its QAbstractScrollArea parent and that direction's
// bar is not always off; "as needed" counts as scrolling.
bool IsScrollingViewport(const QWidget* pWidget, Qt::Orientation eOrientation) {
  const auto* pArea = qobject_cast<const QAbstractScrollArea*>(pWidget->parentWidget());
  if (pArea == nullptr || pArea->viewport() != pWidget) {
    return false;
  }
  const Qt::ScrollBarPolicy ePolicy = eOrientation == Qt::Horizontal
                                          ? pArea->horizontalScrollBarPolicy()
                                          : pArea->verticalScrollBarPolicy();
  return ePolicy != Qt::ScrollBarAlwaysOff;
}

// The part of |rc| (in |pWidget|'s coordinates) that the widget's parents leave in view. A
// scroll area that scrolls in a direction brings all of its contents into view that way.
QRect VisiblePart(const QWidget* pWidget, QRect rc) {
  // Walks up to the window, moving rc into each parent's coordinates and clipping it per axis.
  // Once a scrolling viewport is passed in one direction, that axis is no longer clipped further
  // up. A text rect 0..79 wide in a label at x 50 of a parent 100 wide becomes 50..129 and is
  // clipped to 50..99: 50 px left.
  bool bClipX = true;
  bool bClipY = true;
  const QWidget* pChild = pWidget;
  while (!pChild->isWindow() && pChild->parentWidget() != nullptr) {
    const QWidget* pParent = pChild->parentWidget();
    rc.translate(pChild->pos());
    bClipX = bClipX && !IsScrollingViewport(pParent, Qt::Horizontal);
    bClipY = bClipY && !IsScrollingViewport(pParent, Qt::Vertical);
    const QRect rcParent = pParent->rect();
    if (bClipX) {
      rc.setLeft(std::max(rc.left(), rcParent.left()));
      rc.setRight(std::min(rc.right(), rcParent.right()));
    }
    if (bClipY) {
      rc.setTop(std::max(rc.top(), rcParent.top()));
      rc.setBottom(std::min(rc.bottom(), rcParent.bottom()));
    }
    pChild = pParent;
  }
  return rc;
}

class CCutCollector {
 public:
  // Keeps a reference to the caller's vector, which must outlive the collector.
  explicit CCutCollector(std::vector<CutText>& vecCut) : m_vecCut(vecCut) {}

  // Records a cut when |iNeeded| exceeds |iGiven|; true then.
  bool Compare(const QString& strWidget, const QString& strText, const char* szMeasure, int iNeeded,
               int iGiven) {
    if (qEnvironmentVariableIsSet("VORLAN_TEXTFIT_LOG")) {
      qInfo("text fit: %s \"%s\" %s %d of %d", qPrintable(strWidget), qPrintable(strText),
            szMeasure, iNeeded, iGiven);
    }
    if (iNeeded <= iGiven) {
      return false;
    }
    // A rect clipped out of view can have a negative width (left 100, right 50 gives -49); such a
    // case is reported as 0 px given.
    m_vecCut.push_back(
        {strWidget, strText, QString::fromLatin1(szMeasure), iNeeded, std::max(iGiven, 0)});
    return true;
  }
  // A text of one or more lines drawn unwrapped in |rcText| of |pWidget|.
  void CompareLines(const QWidget* pWidget, const QString& strName, const QString& strText,
                    const QFontMetrics& fm, const QRect& rcText) {
    const QRect rcShown = VisiblePart(pWidget, rcText);
    // Height is checked only when the width fits, so each text is reported at most once.
    if (!Compare(strName, strText, "width", WidestLine(fm, strText), rcShown.width())) {
      Compare(strName, strText, "height", LinesHeight(fm, strText), rcShown.height());
    }
  }

  void Label(const QLabel* pLabel);
  void Button(const QAbstractButton* pButton);
  void Header(const QHeaderView* pHeader);
  void Tabs(const QTabBar* pTabBar);
  void GroupBox(const QGroupBox* pGroupBox);
  void Placeholder(const QLineEdit* pEdit);

 private:
  std::vector<CutText>& m_vecCut;
};

// The rectangle a label draws its text in (QLabel's own rule: contents, margin, indent).
QRect LabelTextRect(const QLabel* pLabel) {
  // The indent rule: a negative indent on a framed label becomes half the width of 'x' less the
  // margin; with 'x' 8 px and margin 0 that is 4 px, taken off each side the alignment names.
  QRect rc = pLabel->contentsRect();
  const int iMargin = pLabel->margin();
  rc.adjust(iMargin, iMargin, -iMargin, -iMargin);
  int iIndent = pLabel->indent();
  if (iIndent < 0 && pLabel->frameWidth() > 0) {
    iIndent = pLabel->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - iMargin;
  }
  if (iIndent > 0) {
    const Qt::Alignment eAlign =
        QStyle::visualAlignment(pLabel->layoutDirection(), pLabel->alignment());
    if (eAlign & Qt::AlignLeft) {
      rc.setLeft(rc.left() + iIndent);
    }
    if (eAlign & Qt::AlignRight) {
      rc.setRight(rc.right() - iIndent);
    }
    if (eAlign & Qt::AlignTop) {
      rc.setTop(rc.top() + iIndent);
    }
    if (eAlign & Qt::AlignBottom) {
      rc.setBottom(rc.bottom() - iIndent);
    }
  }
  return rc;
}

void CCutCollector::Label(const QLabel* pLabel) {
  QString strText = pLabel->text();
  // Text that is only blanks is skipped along with empty labels.
  if (strText.trimmed().isEmpty()) {
    return;  // an image, an animation or nothing
  }
  const QRect rcText = LabelTextRect(pLabel);
  const QRect rcShown = VisiblePart(pLabel, rcText);
  const QString strName = WidgetName(pLabel);
  // AutoText is taken as rich when Qt::mightBeRichText says so.
  const bool bRich = pLabel->textFormat() == Qt::RichText ||
                     (pLabel->textFormat() == Qt::AutoText && Qt::mightBeRichText(strText));
  int iNeededWidth = 0;
  int iNeededHeight = 0;
  if (bRich) {
    // Rich text is measured by laying it out in a document with the label's font and no margin, at
    // the label's width when it wraps.
    QTextDocument document;
    document.setDefaultFont(pLabel->font());
    document.setDocumentMargin(0);
    document.setHtml(strText);
    if (pLabel->wordWrap()) {
      document.setTextWidth(rcText.width());
    }
    iNeededWidth = static_cast<int>(std::ceil(document.idealWidth()));
    iNeededHeight = static_cast<int>(std::ceil(document.size().height()));
    // The document's plain text goes into the report, so markup does not appear there.
    strText = document.toPlainText();
  } else {
    // The mnemonic is dropped only with a buddy; without one, QLabel draws the '&' as text.
    if (pLabel->buddy() != nullptr) {
      strText = WithoutMnemonic(strText);
    }
    const QFontMetrics fm = pLabel->fontMetrics();
    if (pLabel->wordWrap()) {
      // A wrapped label is as long as its lines are high; a word wider than the label is cut.
      const QRect rcNeeded =
          fm.boundingRect(QRect(0, 0, std::max(rcText.width(), 1), kUnbounded),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, strText);
      iNeededWidth = rcNeeded.width();
      iNeededHeight = rcNeeded.height();
    } else {
      iNeededWidth = WidestLine(fm, strText);
      iNeededHeight = LinesHeight(fm, strText);
    }
  }
  if (!Compare(strName, strText, "width", iNeededWidth, rcShown.width())) {
    Compare(strName, strText, "height", iNeededHeight, rcShown.height());
  }
}

void CCutCollector::Button(const QAbstractButton* pButton) {
  const QString strText = WithoutMnemonic(pButton->text());
  if (strText.trimmed().isEmpty()) {
    return;
  }
  QStyle* pStyle = pButton->style();
  // Buttons of other kinds than the four below keep their contents rect.
  QRect rcText = pButton->contentsRect();
  if (const auto* pPush = qobject_cast<const QPushButton*>(pButton)) {
    QStyleOptionButton opt;
    (pPush->*&PushButtonAccess::initStyleOption)(&opt);
    rcText = pStyle->subElementRect(QStyle::SE_PushButtonContents, &opt, pPush);
    if (!opt.icon.isNull()) {
      rcText.setLeft(rcText.left() + opt.iconSize.width() + kIconSpacing);
    }
    // A menu button's indicator takes its width from the right end of the text.
    if (opt.features & QStyleOptionButton::HasMenu) {
      rcText.setRight(rcText.right() -
                      pStyle->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, pPush));
    }
  } else if (const auto* pCheck = qobject_cast<const QCheckBox*>(pButton)) {
    QStyleOptionButton opt;
    (pCheck->*&CheckBoxAccess::initStyleOption)(&opt);
    rcText = pStyle->subElementRect(QStyle::SE_CheckBoxContents, &opt, pCheck);
    if (!opt.icon.isNull()) {
      rcText.setLeft(rcText.left() + opt.iconSize.width() + kIconSpacing);
    }
  } else if (const auto* pRadio = qobject_cast<const QRadioButton*>(pButton)) {
    QStyleOptionButton opt;
    (pRadio->*&RadioButtonAccess::initStyleOption)(&opt);
    rcText = pStyle->subElementRect(QStyle::SE_RadioButtonContents, &opt, pRadio);
    if (!opt.icon.isNull()) {
      rcText.setLeft(rcText.left() + opt.iconSize.width() + kIconSpacing);
    }
  } else if (const auto* pTool = qobject_cast<const QToolButton*>(pButton)) {
    // A tool button showing only its icon has no text to check.
    if (pTool->toolButtonStyle() == Qt::ToolButtonIconOnly) {
      return;
    }
    QStyleOptionToolButton opt;
    (pTool->*&ToolButtonAccess::initStyleOption)(&opt);
    if (opt.toolButtonStyle == Qt::ToolButtonIconOnly && !opt.icon.isNull()) {
      return;  // ToolButtonFollowStyle chose the icon alone
    }
    // The whole button's rect less the frame width on every side.
    rcText = pStyle->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButton, pTool);
    const int iFrame = pStyle->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, pTool);
    rcText.adjust(iFrame, iFrame, -iFrame, -iFrame);
    // Beside the icon the text loses the icon's width on the left; under it, the icon's height at
    // the top.
    if (!opt.icon.isNull() && opt.toolButtonStyle == Qt::ToolButtonTextBesideIcon) {
      rcText.setLeft(rcText.left() + opt.iconSize.width() + kIconSpacing);
    } else if (!opt.icon.isNull() && opt.toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
      rcText.setTop(rcText.top() + opt.iconSize.height() + kIconSpacing);
    }
  }
  // Buttons go through CompareLines, which clips by the parents as well.
  CompareLines(pButton, WidgetName(pButton), strText, pButton->fontMetrics(), rcText);
}

void CCutCollector::Header(const QHeaderView* pHeader) {
  const QAbstractItemModel* pModel = pHeader->model();
  if (pModel == nullptr) {
    return;
  }
  const Qt::Orientation eOrientation = pHeader->orientation();
  // A click sorts by the section and shows the arrow there: every section needs its room.
  const bool bSortable = pHeader->isSortIndicatorShown() && pHeader->sectionsClickable();
  QStyle* pStyle = pHeader->style();
  for (int iLogical = 0; iLogical < pHeader->count(); ++iLogical) {
    const int iSize = pHeader->sectionSize(iLogical);
    // Hidden and zero-sized sections are skipped.
    if (pHeader->isSectionHidden(iLogical) || iSize <= 0) {
      continue;
    }
    const QString strText = pModel->headerData(iLogical, eOrientation, Qt::DisplayRole).toString();
    if (strText.trimmed().isEmpty()) {
      continue;
    }
    QStyleOptionHeader opt;
    (pHeader->*&HeaderAccess::initStyleOption)(&opt);
    opt.section = iLogical;
    opt.text = strText;
    opt.icon = qvariant_cast<QIcon>(pModel->headerData(iLogical, eOrientation, Qt::DecorationRole));
    // The rect has the section's size at the origin, and is not clipped by the parents, so a
    // section scrolled out of view is measured at its full size.
    opt.rect = eOrientation == Qt::Horizontal ? QRect(0, 0, iSize, pHeader->height())
                                              : QRect(0, 0, pHeader->width(), iSize);
    const bool bSorted =
        pHeader->isSortIndicatorShown() && pHeader->sortIndicatorSection() == iLogical;
    // SortDown on every section when sortable (or on the sorted one) makes the style leave room
    // for the arrow; the name below tells when the arrow was only assumed.
    opt.sortIndicator =
        bSortable || bSorted ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
    QFont font = pHeader->font();
    const QVariant varFont = pModel->headerData(iLogical, eOrientation, Qt::FontRole);
    if (varFont.canConvert<QFont>()) {
      // resolve fills the properties the model's font leaves unset from the header's font.
      font = qvariant_cast<QFont>(varFont).resolve(font);
    }
    QRect rcText = pStyle->subElementRect(QStyle::SE_HeaderLabel, &opt, pHeader);
    if (!opt.icon.isNull()) {
      // With an icon, the text starts after the small icon size plus the header margin.
      rcText.setLeft(rcText.left() + pStyle->pixelMetric(QStyle::PM_SmallIconSize, &opt, pHeader) +
                     pStyle->pixelMetric(QStyle::PM_HeaderMargin, &opt, pHeader));
    }
    // A name such as "QHeaderView in 'table' section 2 (with its sort arrow)".
    const QString strName =
        QStringLiteral("%1 section %2%3")
            .arg(WidgetName(pHeader))
            .arg(iLogical)
            .arg(bSortable && !bSorted ? QStringLiteral(" (with its sort arrow)") : QString());
    const QFontMetrics fm(font);
    if (!Compare(strName, strText, "width", WidestLine(fm, strText), rcText.width())) {
      Compare(strName, strText, "height", LinesHeight(fm, strText), rcText.height());
    }
  }
}

void CCutCollector::Tabs(const QTabBar* pTabBar) {
  QStyle* pStyle = pTabBar->style();
  for (int i = 0; i < pTabBar->count(); ++i) {
    const QString strText = WithoutMnemonic(pTabBar->tabText(i));
    // Hidden tabs and tabs without text are skipped.
    if (!pTabBar->isTabVisible(i) || strText.trimmed().isEmpty()) {
      continue;
    }
    QStyleOptionTab opt;
    (pTabBar->*&TabBarAccess::initStyleOption)(&opt, i);
    const QRect rcText = pStyle->subElementRect(QStyle::SE_TabBarTabText, &opt, pTabBar);
    // On a vertical tab the text runs along the tab's height, so the text's width is compared with
    // the rect's height.
    const bool bVertical = opt.shape == QTabBar::RoundedWest || opt.shape == QTabBar::RoundedEast ||
                           opt.shape == QTabBar::TriangularWest ||
                           opt.shape == QTabBar::TriangularEast;
    Compare(QStringLiteral("%1 tab %2").arg(WidgetName(pTabBar)).arg(i), strText, "width",
            pTabBar->fontMetrics().horizontalAdvance(strText),
            bVertical ? rcText.height() : rcText.width());
  }
}

void CCutCollector::GroupBox(const QGroupBox* pGroupBox) {
  const QString strTitle = WithoutMnemonic(pGroupBox->title());
  if (strTitle.trimmed().isEmpty()) {
    return;
  }
  QStyleOptionGroupBox opt;
  (pGroupBox->*&GroupBoxAccess::initStyleOption)(&opt);
  // Room from where the label starts to the box's right edge: a label at x 8 in a box 200 wide
  // gets 199 - 8 + 1 = 192 px.
  const QRect rcLabel = pGroupBox->style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                           QStyle::SC_GroupBoxLabel, pGroupBox);
  // The title may run from where it starts to the box's right edge.
  const QRect rcRoom(rcLabel.left(), rcLabel.top(), pGroupBox->rect().right() - rcLabel.left() + 1,
                     rcLabel.height());
  Compare(WidgetName(pGroupBox), strTitle, "width",
          pGroupBox->fontMetrics().horizontalAdvance(strTitle),
          VisiblePart(pGroupBox, rcRoom).width());
}

void CCutCollector::Placeholder(const QLineEdit* pEdit) {
  const QString strText = pEdit->placeholderText();
  // A field with text shows no placeholder, so none is checked.
  if (strText.trimmed().isEmpty() || !pEdit->text().isEmpty()) {
    return;  // the placeholder shows only in an empty field
  }
  QStyleOptionFrame opt;
  (pEdit->*&LineEditAccess::initStyleOption)(&opt);
  QRect rcText = pEdit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, pEdit);
  const QMargins margins = pEdit->textMargins();
  rcText.adjust(margins.left(), margins.top(), -margins.right(), -margins.bottom());
  // Side buttons (the clear button, actions) shown now take their room from the text.
  for (const QToolButton* pSide :
       pEdit->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    // findChildren lists direct children only; side buttons not shown are skipped.
    if (!pSide->isVisibleTo(pEdit)) {
      continue;
    }
    const QRect rcSide = pSide->geometry();
    // Which side a button is on comes from its centre: in a field 200 wide, a button centred at
    // 190 is on the right and ends the text one pixel left of it.
    if (rcSide.center().x() < pEdit->width() / 2) {
      rcText.setLeft(std::max(rcText.left(), rcSide.right() + 1));
    } else {
      rcText.setRight(std::min(rcText.right(), rcSide.left() - 1));
    }
  }
  // Two pixels of margin come off each side of the text rect.
  rcText.adjust(kLineEditTextMargin, 0, -kLineEditTextMargin, 0);
  Compare(QStringLiteral("%1 placeholder").arg(WidgetName(pEdit)), strText, "width",
          pEdit->fontMetrics().horizontalAdvance(strText), VisiblePart(pEdit, rcText).width());
}

// The window and all its descendants, findChildren being recursive; isVisible is true only when
// the widget and its parents are shown, and zero-sized widgets are left out.
QList<const QWidget*> ShownWidgets(const QWidget* pWindow) {
  QList<const QWidget*> listShown;
  QList<const QWidget*> listAll{pWindow};
  for (const QWidget* pChild : pWindow->findChildren<QWidget*>()) {
    listAll.append(pChild);
  }
  for (const QWidget* pWidget : listAll) {
    // Another window (a dialog or pop-up of this one) is checked on its own.
    if (pWidget->isVisible() && pWidget->window() == pWindow->window() &&
        !pWidget->rect().isEmpty()) {
      listShown.append(pWidget);
    }
  }
  return listShown;
}

}  // namespace

// The class with the widget's own name ("QLabel 'title'"), or with its nearest named parent
// ("QPushButton in 'dialog'"), or the class alone.
QString WidgetName(const QWidget* pWidget) {
  const QString strClass = QString::fromLatin1(pWidget->metaObject()->className());
  if (!pWidget->objectName().isEmpty()) {
    return QStringLiteral("%1 '%2'").arg(strClass, pWidget->objectName());
  }
  for (const QWidget* pParent = pWidget->parentWidget(); pParent != nullptr;
       pParent = pParent->parentWidget()) {
    if (!pParent->objectName().isEmpty()) {
      return QStringLiteral("%1 in '%2'").arg(strClass, pParent->objectName());
    }
  }
  return strClass;
}

// Each widget is checked by the first branch whose cast succeeds; widgets of other types are not
// checked here.
std::vector<CutText> FindCutTexts(const QWidget* pWindow) {
  std::vector<CutText> vecCut;
  CCutCollector collector(vecCut);
  for (const QWidget* pWidget : ShownWidgets(pWindow)) {
    if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget)) {
      collector.Label(pLabel);
    } else if (const auto* pButton = qobject_cast<const QAbstractButton*>(pWidget)) {
      collector.Button(pButton);
    } else if (const auto* pHeader = qobject_cast<const QHeaderView*>(pWidget)) {
      collector.Header(pHeader);
    } else if (const auto* pTabBar = qobject_cast<const QTabBar*>(pWidget)) {
      collector.Tabs(pTabBar);
    } else if (const auto* pGroupBox = qobject_cast<const QGroupBox*>(pWidget)) {
      collector.GroupBox(pGroupBox);
    } else if (const auto* pEdit = qobject_cast<const QLineEdit*>(pWidget)) {
      collector.Placeholder(pEdit);
    }
  }
  return vecCut;
}

std::vector<CutText> FindCutListLines(const QWidget* pWindow) {
  std::vector<CutText> vecCut;
  CCutCollector collector(vecCut);
  for (const QWidget* pWidget : ShownWidgets(pWindow)) {
    const auto* pList = qobject_cast<const QListView*>(pWidget);
    if (pList == nullptr || pList->model() == nullptr) {
      continue;
    }
    // The text of an item sits inside the focus frame's margin on either side.
    const int iItemMargin =
        2 * (pList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pList) + 1);
    const QFontMetrics fm = pList->fontMetrics();
    const QAbstractItemModel* pModel = pList->model();
    // Only the rows directly under the list's root, in the column the list shows.
    for (int iRow = 0; iRow < pModel->rowCount(pList->rootIndex()); ++iRow) {
      const QModelIndex index = pModel->index(iRow, pList->modelColumn(), pList->rootIndex());
      const QString strLine = index.data().toString();
      const QString strName = QStringLiteral("%1 line %2").arg(WidgetName(pList)).arg(iRow);
      if (pList->wordWrap()) {
        // A wrapping list: the line's item must be as high as its wrapped text, at the width
        // the item has (which must lie within the viewport).
        const QRect rcItem = pList->visualRect(index);
        // The text width is the item's width less the margins, at least 1 px.
        const int iTextWidth = std::max(rcItem.width() - iItemMargin, 1);
        const QRect rcNeeded =
            fm.boundingRect(QRect(0, 0, iTextWidth, kUnbounded),
                            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, strLine);
        if (collector.Compare(strName, strLine, "width", rcItem.right() + 1,
                              pList->viewport()->width()) &&
            collector.Compare(strName, strLine, "width", rcNeeded.width(), iTextWidth)) {
          collector.Compare(strName, strLine, "height", rcNeeded.height(), rcItem.height());
        }
        continue;
      }
      // Unwrapped: a 180 px text plus 6 px of margin in a 184 px viewport is reported as needing
      // 186 of 184.
      collector.Compare(strName, strLine, "width", fm.horizontalAdvance(strLine) + iItemMargin,
                        pList->viewport()->width());
    }
  }
  return vecCut;
}

QString DescribeCutTexts(const std::vector<CutText>& vecCut) {
  QStringList listLines;
  for (const CutText& cut : vecCut) {
    // Lines like: QLabel 'title': "Long text" needs 212 px of width, has 180.
    listLines.append(QStringLiteral("%1: \"%2\" needs %3 px of %4, has %5")
                         .arg(cut.strWidget, cut.strText)
                         .arg(cut.iNeeded)
                         .arg(cut.strMeasure)
                         .arg(cut.iGiven));
  }
  return listLines.join(QLatin1Char('\n'));
}

::testing::AssertionResult TextsFit(const QString& strWhere, const QWidget* pWindow) {
  // Only FindCutTexts counts here; list lines are checked through FindCutListLines on their own.
  const std::vector<CutText> vecCut = FindCutTexts(pWindow);
  if (vecCut.empty()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << strWhere.toStdString() << ": " << vecCut.size() << " cut text(s)\n"
         << DescribeCutTexts(vecCut).toStdString();
}

}  // namespace testsupport
