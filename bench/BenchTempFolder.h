#pragma once
// One temporary folder per run of a benchmark program, removed when the program ends: at its
// return from main or exit, and when SIGINT, SIGTERM or SIGHUP ends it. Every temporary
// folder of the program (QTemporaryDir, mkdtemp under the temporary directory) and of the
// processes it starts (the simulator, the command line) is made inside it, as TMPDIR points
// there. A run that could not remove its folder (killed, crashed) leaves it to the next run of
// any benchmark program: a folder whose owner's lock is free is removed at start.
// Thread rules: UseOwnTempFolder() first thing in main, before any thread starts.

#include <string>

namespace benchsupport {

// Makes the folder (named after |szProgram|, argv[0]), points TMPDIR at it and removes the
// folders of earlier runs that ended without removing theirs. Answers the folder; empty when
// it could not be made (the program then writes where it would have without it).
std::string UseOwnTempFolder(const char* szProgram);

}  // namespace benchsupport
