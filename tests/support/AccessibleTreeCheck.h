#pragma once
// What a screen reader and a keyboard user meet in a window. The accessibility tree of the
// window (QAccessible, from the window down) is walked; every shown interactive control
// (button, check box, radio button, combo box, text field, table, tree, list, spin box,
// slider, tab) must have a name: its text, its accessible name or the text of the label
// whose buddy it is (a combo box's current value is not its name). The parts of a control
// (a combo box's list, a table's cells) belong to the control and are not walked.
// Tab order: Tab pressed from the window's focus until the focus comes round again must reach
// every shown, enabled control. Thread rules: GUI thread.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// The shown interactive controls of |pWindow| without a name ("QLineEdit 'm_pIpLEdit'
// (EditableText)"); turns accessibility on for the process.
QStringList FindUnnamedControls(QWidget* pWindow);

// The shown, enabled controls of |pWindow| that Tab never reaches. Activates the window and
// presses Tab in it (the focus moves; nothing is typed).
QStringList FindControlsOutOfTabOrder(QWidget* pWindow);

::testing::AssertionResult ControlsNamed(const QString& strWhere, QWidget* pWindow);
::testing::AssertionResult TabReachesEveryControl(const QString& strWhere, QWidget* pWindow);

}  // namespace testsupport
