#!/usr/bin/env bash
# Brings the translation files of translations/ up to date with the code: lupdate adds the
# new texts of src/, host/ and platform/ (unfinished) and drops the ones gone, the
# pseudo-locale is made again, and the texts left to translate are listed. Translate them in
# Qt Linguist or with scripts/translations.py todo/apply; `ctest -L translations` checks.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 scripts/translations.py update "$@"
