#pragma once
// Finds the texts of a window that are cut at its present size: for every visible label,
// button, header section, group box title, tab and line-edit placeholder, the width the text
// needs (QFontMetrics::horizontalAdvance, without the '&' of a shortcut) is compared with the
// width the widget gives it (its contents rect, section, tab or text rect as the style lays it
// out, less what its parents clip). A word-wrapped label is compared by the height its lines
// need at its width. What can be scrolled into view (the contents of a scroll area that
// scrolls) is not cut; neither are hidden widgets nor the cells of item views, which elide by
// design. A header whose sections sort on a click needs room for the sort arrow in each
// section. With VORLAN_TEXTFIT_LOG set, every text measured is logged with its room.
// Thread rules: GUI thread.

#include <gtest/gtest.h>

#include <QString>
#include <vector>

class QWidget;

namespace testsupport {

struct CutText {
  QString strWidget;  // class and object name (or the nearest named parent), section or tab
  QString strText;
  QString strMeasure;  // "width" or "height"
  int iNeeded = 0;
  int iGiven = 0;
};

// Every cut text of |pWindow| and its visible children, in the order of the widget tree.
std::vector<CutText> FindCutTexts(const QWidget* pWindow);

// The lines of a list of short messages (a list view of one column) that do not fit the
// list's width without scrolling sideways.
std::vector<CutText> FindCutListLines(const QWidget* pWindow);

// One line per cut text: "QPushButton 'm_pBtnAdd': \"Add device\" needs 80 px of width, has 62".
QString DescribeCutTexts(const std::vector<CutText>& vecCut);

// Success when nothing of |pWindow| is cut; else the cut texts, headed by |strWhere|.
::testing::AssertionResult TextsFit(const QString& strWhere, const QWidget* pWindow);

// A widget named for a failure message: "QLabel 'm_pLabelIP'", or "QLabel in 'm_pGroupBox'".
QString WidgetName(const QWidget* pWidget);

}  // namespace testsupport
