#pragma once
// The toolkit's small style sheet (resource ":/VorlanGUIToolkit/Qss/Toolkit.qss"). The base
// dialogs apply it to themselves; a host may apply it to the whole application.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QString>

namespace VorlanGUIToolkit {

VORLANGUITOOLKIT_EXPORT QString ToolkitStyleSheet();

}  // namespace VorlanGUIToolkit
