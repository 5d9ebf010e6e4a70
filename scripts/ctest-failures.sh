#!/usr/bin/env bash
# Prints what failed in the last CTest run of a build directory, in short: each failed
# assertion with its message, each test program's list of failed tests, and the first lines
# of a sanitizer's report. A test program's whole output can run to thousands of lines;
# this lets the end of a log say why the run failed.
#   scripts/ctest-failures.sh BUILD_DIR
set -euo pipefail
log="${1:?build directory}/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
echo "=== what failed (from $log) ==="
awk '
  /^[0-9]+\/[0-9]+ Test: / { test = $0 }
  / Failure$/ || /^\[  FAILED  \]/ || /ERROR: (Address|Leak|UndefinedBehavior)Sanitizer/ ||
  /WARNING: ThreadSanitizer/ || /runtime error:/ {
    if (test != shown) { print "--- " test; shown = test }
    print; left = ($0 ~ /Sanitizer/) ? 20 : ($0 ~ / Failure$/ ? 10 : 0); next
  }
  left > 0 { if ($0 ~ /^\[ /) { left = 0 } else { print; left-- } }
' "$log"
