#pragma once
// What the page's dialogs share besides their base: a size that shows every text (wrapped
// ones included) and is remembered, fields named after their labels for screen readers, a tab
// order through the fields to the buttons, (the Help button: Ui/DialogHelp.h).
// Thread rules: GUI thread only.

#include <QSize>
#include <QString>
#include <initializer_list>

class QWidget;

namespace VorlanGUIToolkit {
class CBaseDialogWithBottom;
}

namespace TranscoderDevicePlugin {
namespace DialogSupport {

// Resizes |pDialog| to |sizePreferred|, grown where its texts need more room: a wrapped text
// gets the height it needs at that width.
void FitToTexts(QWidget* pDialog, const QSize& sizePreferred);

// The first time a dialog shows (call from showEvent, before the base's): the size remembered
// under |strKey| (LayoutMemory), else |sizeDefault|, never smaller than the texts need, and
// saved when it closes; the bottom buttons named after their final texts.
void OnFirstShow(VorlanGUIToolkit::CBaseDialogWithBottom* pDialog, const QString& strKey,
                 const QSize& sizeDefault);

// Every field with a label (the label's buddy) takes the label's text, without its colon, as
// its accessible name. Call again after a label's text changes.
void NameFieldsByLabels(QWidget* pForm);

// Tab moves through |listFields| in this order, then to the bottom buttons (confirm, cancel,
// Help).
void OrderTabs(VorlanGUIToolkit::CBaseDialogWithBottom* pDialog,
               std::initializer_list<QWidget*> listFields);

}  // namespace DialogSupport
}  // namespace TranscoderDevicePlugin
