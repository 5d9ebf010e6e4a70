#pragma once
// The Help button (F1) of the plug-in's dialogs: shows the section of the user guide
// (README.md, built into the plug-in) that describes the dialog, in a window of its own
// that does not block the dialog.
//
//   HelpViewer::Show(this, QStringLiteral("Configuring a transcoder"));
//
// Thread rules: GUI thread only.

#include <QString>

class QWidget;

namespace TranscoderDevicePlugin {
namespace HelpViewer {

// The text of the guide's section whose heading is strHeading (with its subsections), as
// Markdown; empty when there is no such heading.
QString SectionMarkdown(const QString& strGuide, const QString& strHeading);

// Opens (or raises) the help window of pParent's window with that section.
void Show(QWidget* pParent, const QString& strHeading);

// Adds F1 to pWidget: opens the section strHeading.
void AddHelpKey(QWidget* pWidget, const QString& strHeading);

}  // namespace HelpViewer
}  // namespace TranscoderDevicePlugin
