#pragma once
// The help and the bottom bar of the plug-in's dialogs built on the host's dialog with a
// confirm and a cancel button: F1 and a "Help" button at the bar's left open the guide's
// section; the bar's buttons get their tool tips and accessible names.
// Thread rules: GUI thread only.

#include <QString>

class QPushButton;

namespace VorlanGUIToolkit {
class CBaseDialogWithBottom;
}

namespace TranscoderDevicePlugin {

// The guide's sections (README.md headings).
constexpr const char* kHelpHowToUse = "How to use";
constexpr const char* kHelpConfiguring = "Configuring a transcoder";
constexpr const char* kHelpBackup = "Backing up and restoring a transcoder";
constexpr const char* kHelpProfiles = "Transcoding profiles";

// F1 and the "Help" button (object name m_pBtnHelp); the button, or null when the dialog has
// no bottom bar (F1 still works).
QPushButton* AddBottomHelp(VorlanGUIToolkit::CBaseDialogWithBottom* pDialog,
                           const QString& strHeading);
// The confirm and cancel buttons' tool tips (also their accessible descriptions); their texts
// become their accessible names.
void DescribeBottomButtons(VorlanGUIToolkit::CBaseDialogWithBottom* pDialog,
                           const QString& strConfirmTip, const QString& strCancelTip);

}  // namespace TranscoderDevicePlugin
