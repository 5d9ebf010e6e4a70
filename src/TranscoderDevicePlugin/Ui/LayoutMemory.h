#pragma once
// Keeps what an operator arranges in the plug-in's windows across starts: the size of a
// dialog, the widths, order and sort of a table's columns, the position of a splitter. Kept
// per user in ui-layout.ini of the data directory (QSettings, INI format).
//
//   LayoutMemory::RememberWindow(this, QStringLiteral("TranscoderCfgFrame"));
//   LayoutMemory::RememberHeader(ui->tableView, QStringLiteral("TranscoderCfgFrame/streams"));
//
// Each call restores what was saved under its key at once (call it after the view has its
// model, so that the columns exist) and saves again whenever the operator changes it. A saved
// state that no longer fits (a column more or less) is ignored.
//
// Thread rules: GUI thread only.

#include <QString>

class QAbstractItemView;
class QSplitter;
class QWidget;

namespace TranscoderDevicePlugin {
namespace LayoutMemory {

// The size of a top-level window or dialog; saved when it is hidden.
void RememberWindow(QWidget* pWindow, const QString& strKey);
// The column widths, order and sort indicator of a table or tree view's header; a view with
// sorting enabled is sorted again by the remembered column.
void RememberHeader(QAbstractItemView* pView, const QString& strKey);
// A splitter's positions.
void RememberSplitter(QSplitter* pSplitter, const QString& strKey);

// The file the layouts are kept in (ui-layout.ini in the data directory).
QString SettingsFilePath();
// A folder remembered under strKey (the last folder of a file dialog), or strDefault.
QString RememberedFolder(const QString& strKey, const QString& strDefault);
void RememberFolder(const QString& strKey, const QString& strFolder);

}  // namespace LayoutMemory
}  // namespace TranscoderDevicePlugin
