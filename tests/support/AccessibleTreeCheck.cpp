/*
 * Walks a window's accessibility tree for its shown interactive controls and checks two things:
 * that each has a non-empty accessible name, and that pressing Tab from the focused widget reaches
 * every enabled one. ShownControls gathers the controls through CollectControls, and both
 * FindUnnamedControls and FindControlsOutOfTabOrder start from that list. ControlsNamed and
 * TabReachesEveryControl turn each result into a gtest assertion that fails with one line per
 * offender. The Tab walk makes the window active and moves real keyboard focus, so it leaves the
 * window's focus wherever the walk ended.
 */
#include "AccessibleTreeCheck.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <vector>

#include "TextFitCheck.h"

namespace testsupport {
namespace {

// Tab presses before the walk of a window gives up (a table moves cell by cell).
constexpr int kMaxTabPresses = 600;
// Tab presses that leave the focus in one widget before the widget counts as a trap.
constexpr int kTrapPresses = 200;

// Tab enters a group of radio buttons at its checked button; the arrow keys move inside it.
bool InOneRadioGroup(QWidget* pFirst, QWidget* pSecond) {
  auto* pRadioFirst = qobject_cast<QRadioButton*>(pFirst);
  auto* pRadioSecond = qobject_cast<QRadioButton*>(pSecond);
  if (pRadioFirst == nullptr || pRadioSecond == nullptr) {
    return false;
  }
  // If either button belongs to a QButtonGroup, both must share that same exclusive group, so a
  // grouped button never pairs with an ungrouped one; the equality test runs first, so exclusive()
  // is only asked of a non-null group.
  if (pRadioFirst->group() != nullptr || pRadioSecond->group() != nullptr) {
    return pRadioFirst->group() == pRadioSecond->group() && pRadioFirst->group()->exclusive();
  }
  // With no group at all, auto-exclusivity binds radio buttons that share a parent widget, so both
  // must be auto-exclusive siblings.
  return pRadioFirst->autoExclusive() && pRadioSecond->autoExclusive() &&
         pRadioFirst->parentWidget() == pRadioSecond->parentWidget();
}

bool IsInteractive(QAccessible::Role eRole) {
  switch (eRole) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::List:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::PageTab:
      return true;
    default:
      return false;
  }
}

QString RoleName(QAccessible::Role eRole) {
  switch (eRole) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
      return QStringLiteral("PushButton");
    case QAccessible::CheckBox:
      return QStringLiteral("CheckBox");
    case QAccessible::RadioButton:
      return QStringLiteral("RadioButton");
    case QAccessible::ComboBox:
      return QStringLiteral("ComboBox");
    case QAccessible::EditableText:
      return QStringLiteral("EditableText");
    case QAccessible::Table:
      return QStringLiteral("Table");
    case QAccessible::Tree:
      return QStringLiteral("Tree");
    case QAccessible::List:
      return QStringLiteral("List");
    case QAccessible::SpinBox:
      return QStringLiteral("SpinBox");
    case QAccessible::Slider:
      return QStringLiteral("Slider");
    case QAccessible::PageTab:
      return QStringLiteral("PageTab");
    default:
      return QString::number(eRole);
  }
}

// The widget an interface stands for, or for a part of a widget (a tab of a tab bar) the
// widget it belongs to.
QWidget* OwningWidget(QAccessibleInterface* pIface) {
  // Climbs parents until an interface's object is a QWidget; a tab, which has no widget of its
  // own, resolves to its tab bar. Returns null when no ancestor has a widget.
  for (QAccessibleInterface* p = pIface; p != nullptr; p = p->parent()) {
    if (auto* pWidget = qobject_cast<QWidget*>(p->object())) {
      return pWidget;
    }
  }
  return nullptr;
}

bool IsOwnInterface(QAccessibleInterface* pIface) {
  auto* pWidget = qobject_cast<QWidget*>(pIface->object());
  // False for a part that reports its owner's widget as its object but is not that widget's own
  // interface.
  return pWidget != nullptr && QAccessible::queryAccessibleInterface(pWidget) == pIface;
}

QString Describe(QAccessibleInterface* pIface, int iIndexInParent) {
  QWidget* pWidget = OwningWidget(pIface);
  QString strWidget = pWidget != nullptr ? WidgetName(pWidget) : QStringLiteral("?");
  // A part shares its widget's name, so its index under its parent is added to tell the parts
  // apart.
  if (!IsOwnInterface(pIface)) {
    strWidget += QStringLiteral(" item %1").arg(iIndexInParent);
  }
  return QStringLiteral("%1 (%2)").arg(strWidget, RoleName(pIface->role()));
}

// Qt's item views do not report themselves invisible when hidden: their widget tells.
bool IsHidden(QAccessibleInterface* pIface) {
  auto* pWidget = qobject_cast<QWidget*>(pIface->object());
  // isVisible is also false when an ancestor is hidden, which covers item views inside a hidden
  // page.
  return pIface->state().invisible ||
         (pWidget != nullptr && IsOwnInterface(pIface) && !pWidget->isVisible());
}

struct Control {
  QAccessibleInterface* pIface = nullptr;
  int iIndexInParent = 0;
};

// The shown interactive controls below |pIface|; a control's own parts are not walked, the
// contents of a group box that has a check box are.
void CollectControls(QAccessibleInterface* pIface, std::vector<Control>& vecControls) {
  for (int i = 0; i < pIface->childCount(); ++i) {
    QAccessibleInterface* pChild = pIface->child(i);
    // A hidden child is skipped together with its whole subtree.
    if (pChild == nullptr || !pChild->isValid() || IsHidden(pChild)) {
      continue;
    }
    if (IsInteractive(pChild->role())) {
      vecControls.push_back({pChild, i});
      // Any other interactive control's children are its own parts (a combo box's list, a spin
      // box's editor), which are not checked separately; only a group box is descended into.
      if (qobject_cast<QGroupBox*>(pChild->object()) == nullptr) {
        continue;
      }
    }
    CollectControls(pChild, vecControls);
  }
}

std::vector<Control> ShownControls(QWidget* pWindow) {
  QAccessible::setActive(true);
  std::vector<Control> vecControls;
  if (QAccessibleInterface* pRoot = QAccessible::queryAccessibleInterface(pWindow)) {
    CollectControls(pRoot, vecControls);
  }
  return vecControls;
}

QString NameOf(QAccessibleInterface* pIface) {
  if (pIface->role() != QAccessible::ComboBox) {
    return pIface->text(QAccessible::Name).trimmed();
  }
  // On Linux Qt answers a combo box's current value as its name; a screen reader names the
  // box by its accessible name or by the label it is the buddy of.
  auto* pWidget = qobject_cast<QWidget*>(pIface->object());
  if (pWidget != nullptr && !pWidget->accessibleName().trimmed().isEmpty()) {
    return pWidget->accessibleName().trimmed();
  }
  // Falls back to the labels related to the box, such as a QLabel whose buddy it is, and the first
  // non-empty label name wins. An empty result counts as unnamed.
  for (const auto& relation : pIface->relations(QAccessible::Label)) {
    if (relation.first != nullptr && !relation.first->text(QAccessible::Name).trimmed().isEmpty()) {
      return relation.first->text(QAccessible::Name).trimmed();
    }
  }
  return QString();
}

::testing::AssertionResult ListResult(const QString& strWhere, const QString& strWhat,
                                      const QStringList& listFound) {
  // An empty list passes. Otherwise the message gives the place, the count and the description,
  // then one line per entry.
  if (listFound.isEmpty()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << strWhere.toStdString() << ": " << listFound.size() << " "
                                       << strWhat.toStdString() << "\n"
                                       << listFound.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

QStringList FindUnnamedControls(QWidget* pWindow) {
  QStringList listUnnamed;
  for (const Control& control : ShownControls(pWindow)) {
    if (NameOf(control.pIface).isEmpty()) {
      listUnnamed.append(Describe(control.pIface, control.iIndexInParent));
    }
  }
  return listUnnamed;
}

QStringList FindControlsOutOfTabOrder(QWidget* pWindow) {
  // The widgets to reach: a tab is reached with its tab bar.
  QList<QWidget*> listToReach;
  // Collects distinct owning widgets, leaving out disabled widgets and disabled parts because Tab
  // never stops on them. A tab bar with several tabs is listed once.
  for (const Control& control : ShownControls(pWindow)) {
    QWidget* pWidget = OwningWidget(control.pIface);
    if (pWidget != nullptr && pWidget->isEnabled() && !control.pIface->state().disabled &&
        !listToReach.contains(pWidget)) {
      listToReach.append(pWidget);
    }
  }

  pWindow->activateWindow();
  QApplication::setActiveWindow(pWindow);
  // Key clicks do not move focus unless the window is active. On a timeout the single entry makes
  // the assertion fail.
  if (!QTest::qWaitForWindowActive(pWindow, 2000)) {
    return {QStringLiteral("the window could not be made active")};
  }
  QWidget* pFocus = QApplication::focusWidget();
  // If focus is outside this window, one Tab brings it in.
  if (pFocus == nullptr || pFocus->window() != pWindow) {
    QTest::keyClick(pWindow, Qt::Key_Tab);
    pFocus = QApplication::focusWidget();
  }
  QSet<QWidget*> setReached;
  QWidget* pFirst = pFocus;
  bool bLeftFirst = false;
  int nSameFocus = 0;
  QStringList listOut;
  // Stops when focus becomes null or leaves the window, after 600 presses, when focus comes back
  // to the first widget after having left it, or on a trap.
  for (int i = 0; i < kMaxTabPresses && pFocus != nullptr && pFocus->window() == pWindow; ++i) {
    setReached.insert(pFocus);
    QTest::keyClick(pFocus, Qt::Key_Tab);
    QWidget* pNext = QApplication::focusWidget();
    // A table moving cell by cell keeps the same focus widget, so pNext can equal pFirst before
    // focus ever leaves it; bLeftFirst keeps that from ending the walk early.
    bLeftFirst = bLeftFirst || pNext != pFirst;
    if (pNext == pFirst && bLeftFirst) {
      break;
    }
    // Counts consecutive presses with focus unchanged. A table of 150 cells reaches 149 and then
    // resets when Tab leaves it; a widget that still holds focus after 200 presses is reported.
    nSameFocus = pNext == pFocus ? nSameFocus + 1 : 0;
    if (nSameFocus >= kTrapPresses) {
      listOut.append(
          QStringLiteral("%1 keeps the focus: Tab never leaves it").arg(WidgetName(pFocus)));
      break;
    }
    pFocus = pNext;
  }

  for (QWidget* pControl : listToReach) {
    bool bReached = false;
    for (QWidget* pReached : setReached) {
      // A control counts as reached when focus landed on it, on a widget inside it, or on a radio
      // button of the same exclusive group, since Tab stops only at the group's checked button.
      bReached = bReached || pReached == pControl || pControl->isAncestorOf(pReached) ||
                 InOneRadioGroup(pReached, pControl);
    }
    if (!bReached) {
      listOut.append(WidgetName(pControl));
    }
  }
  return listOut;
}

::testing::AssertionResult ControlsNamed(const QString& strWhere, QWidget* pWindow) {
  return ListResult(strWhere, QStringLiteral("control(s) without an accessible name"),
                    FindUnnamedControls(pWindow));
}

::testing::AssertionResult TabReachesEveryControl(const QString& strWhere, QWidget* pWindow) {
  return ListResult(strWhere, QStringLiteral("enabled control(s) that Tab never reaches"),
                    FindControlsOutOfTabOrder(pWindow));
}

}  // namespace testsupport
