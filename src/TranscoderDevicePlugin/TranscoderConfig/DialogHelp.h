#pragma once
// The help and the bottom bar of the configuration dialog's smaller dialogs (the host's
// dialogs with a confirm and a cancel button): F1 and a "Help" button at the bar's left open
// the guide's section; the bar's buttons get their tool tips and accessible names.
// Thread rules: GUI thread only.

#include <QString>

class QPushButton;

namespace VorlanGUIToolkit {
class CBaseDialogWithBottom;
}

namespace TranscoderDevicePlugin {

// The guide's sections (README.md headings).
constexpr const char* kHelpConfiguring = "Configuring a transcoder";
constexpr const char* kHelpBackup = "Backing up and restoring a transcoder";

// F1 and the "Help" button (object name m_pBtnHelp); the button, or null when the dialog has
// no bottom bar (F1 still works).
QPushButton* AddBottomHelp(VorlanGUIToolkit::CBaseDialogWithBottom* pDialog,
                           const QString& strHeading);
// The confirm and cancel buttons' tool tips; their texts become their accessible names.
void DescribeBottomButtons(VorlanGUIToolkit::CBaseDialogWithBottom* pDialog,
                           const QString& strConfirmTip, const QString& strCancelTip);

}  // namespace TranscoderDevicePlugin
