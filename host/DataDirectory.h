#pragma once
// Where an installed client keeps its data. A program run from its build tree keeps it beside
// itself (the rule of the whole system: VORLAN_HOME, else the program's folder); an installed
// one lives in a system folder no user may write, so without VORLAN_HOME its data directory
// is the user's own: $XDG_DATA_HOME/vorlan (~/.local/share/vorlan), made with mode 0700.
// Thread rules: call once at start, on the main thread, before anything reads VORLAN_HOME.

#include <QString>

namespace VorlanClient {

// Sets VORLAN_HOME for an installed program (one beside the installed plug-in folder) that
// was given none. False, with |strError|, when the folder cannot be made.
bool ChooseDataDirectory(QString& strError);

}  // namespace VorlanClient
