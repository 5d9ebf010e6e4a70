/*
 * Shows one section of the Markdown guide, built in as a Qt resource, in a non-modal window. Each
 * top-level window reuses its own help window. SectionMarkdown cuts the section out of the guide
 * text, Show finds or builds the window and fills it, and AddHelpKey binds F1 to Show.
 */
#include "HelpViewer.h"

#include <QDialog>
#include <QFile>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include "LayoutMemory.h"

namespace TranscoderDevicePlugin {
namespace HelpViewer {

namespace {

const char* const kGuideResource = ":/Vorlan/Help/README.md";

// The number of leading '#' characters when a space follows them, otherwise 0: "## Backup" gives
// 2, while "##Backup" and "##" both give 0.
int HeadingLevel(const QString& strLine) {
  int iLevel = 0;
  while (iLevel < strLine.size() && strLine.at(iLevel) == QLatin1Char('#')) {
    ++iLevel;
  }
  return iLevel > 0 && iLevel < strLine.size() && strLine.at(iLevel) == QLatin1Char(' ') ? iLevel
                                                                                         : 0;
}

// An unreadable resource gives an empty string, and Show then displays an empty page.
QString ReadGuide() {
  QFile file(QString::fromLatin1(kGuideResource));
  if (!file.open(QIODevice::ReadOnly)) {
    return QString();
  }
  return QString::fromUtf8(file.readAll());
}

}  // namespace

QString SectionMarkdown(const QString& strGuide, const QString& strHeading) {
  const QStringList lstLines = strGuide.split(QLatin1Char('\n'));
  QStringList lstSection;
  int iSectionLevel = 0;
  bool bInCode = false;
  for (const QString& strLine : lstLines) {
    // The fence toggles before the level is computed, so no line inside a code block, the fences
    // included, can open or end a section.
    if (strLine.startsWith(QStringLiteral("```"))) {
      bInCode = !bInCode;
    }
    const int iLevel = bInCode ? 0 : HeadingLevel(strLine);
    if (iSectionLevel == 0) {
      // The first heading whose text after the '#' characters and the space, trimmed, equals
      // strHeading exactly starts the section.
      if (iLevel > 0 && strLine.mid(iLevel + 1).trimmed() == strHeading) {
        iSectionLevel = iLevel;
        lstSection << strLine;
      }
      continue;
    }
    // A heading of the same or higher rank ends the section: under "## A", "### B" is kept, while
    // "## C" or "# D" stops it.
    if (iLevel > 0 && iLevel <= iSectionLevel) {
      break;
    }
    lstSection << strLine;
  }
  return lstSection.join(QLatin1Char('\n'));
}

void Show(QWidget* pParent, const QString& strHeading) {
  QWidget* pWindow = pParent != nullptr ? pParent->window() : nullptr;
  const QString strObjectName = QStringLiteral("helpViewer");
  // Only a dialog parented directly to this window is reused. A null parent never finds one, so
  // each such call builds a new dialog.
  QDialog* pDialog = pWindow != nullptr
                         ? pWindow->findChild<QDialog*>(strObjectName, Qt::FindDirectChildrenOnly)
                         : nullptr;
  if (pDialog == nullptr) {
    pDialog = new QDialog(pWindow);
    pDialog->setObjectName(strObjectName);
    // Closing destroys the dialog, and the next Show builds it again.
    pDialog->setAttribute(Qt::WA_DeleteOnClose);
    pDialog->setWindowTitle(QDialog::tr("Help"));
    auto* pLayout = new QVBoxLayout(pDialog);
    auto* pBrowser = new QTextBrowser(pDialog);
    pBrowser->setObjectName(QStringLiteral("helpText"));
    pBrowser->setAccessibleName(QDialog::tr("Help"));
    pBrowser->setOpenExternalLinks(true);
    pLayout->addWidget(pBrowser);
    pDialog->resize(720, 560);
    // Called after the default resize, so a saved size replaces 720x560.
    LayoutMemory::RememberWindow(pDialog, QStringLiteral("HelpViewer"));
  }
  auto* pBrowser = pDialog->findChild<QTextBrowser*>(QStringLiteral("helpText"));
  const QString strSection = SectionMarkdown(ReadGuide(), strHeading);
  // An unknown heading falls back to the whole guide.
  pBrowser->setMarkdown(strSection.isEmpty() ? ReadGuide() : strSection);
  pDialog->setModal(false);
  pDialog->show();
  pDialog->raise();
  pDialog->activateWindow();
}

void AddHelpKey(QWidget* pWidget, const QString& strHeading) {
  auto* pShortcut = new QShortcut(QKeySequence::HelpContents, pWidget);
  pShortcut->setContext(Qt::WindowShortcut);
  // The QPointer reads null once the widget is destroyed, so Show is never given a dead widget.
  QPointer<QWidget> pGuarded(pWidget);
  QObject::connect(pShortcut, &QShortcut::activated, pWidget, [pGuarded, strHeading]() {
    if (pGuarded != nullptr) {
      Show(pGuarded, strHeading);
    }
  });
}

}  // namespace HelpViewer
}  // namespace TranscoderDevicePlugin
