#!/usr/bin/env bash
# Checks the Debian package as a user gets it: unpacks it into an empty folder (dpkg-deb -x)
# and runs the programs from there with a clean environment, so that nothing of the build
# tree can stand in for what the package lacks.
#   scripts/check-package.sh PACKAGE.deb
# Checks: the files a Debian system expects (and no test program), RUNPATHs relative to
# each file ($ORIGIN) and every library resolved, the client's and the tool's --help (the
# client's also in German, from the packaged translations), one
# start of the client against the packaged simulator (the plug-in loaded from its installed
# folder, LAN discovery reaching the simulator) and one run of the tool on that data.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "usage: $0 PACKAGE.deb" >&2
  exit 2
fi
PACKAGE=$(realpath "$1")
REPO=$(realpath "$(dirname "$0")/..")

WORK=$(mktemp -d)
SIM_PID=
cleanup() {
  if [ -n "$SIM_PID" ]; then
    kill "$SIM_PID" 2>/dev/null || true
    wait "$SIM_PID" 2>/dev/null || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "check-package: $*" >&2
  exit 1
}

ROOT="$WORK/root"
mkdir -p "$ROOT" "$WORK/home" "$WORK/data"
mkdir -m 700 "$WORK/runtime"
dpkg-deb -x "$PACKAGE" "$ROOT"
BIN="$ROOT/usr/bin"
ARCH_DIR=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
LIB="$ROOT/usr/lib/$ARCH_DIR/vorlan"
PLUGIN_DIR="$LIB/plugins"

echo "--- files"
for file in "$BIN/vorlan-client" "$BIN/vorlan-transcoder-config" "$BIN/transcoder-sim" \
  "$PLUGIN_DIR/libTranscoderDevicePlugin.so" "$ROOT/usr/share/vorlan/demo-data.json" \
  "$ROOT/usr/share/vorlan/translations/vorlan_en.qm" \
  "$ROOT/usr/share/vorlan/translations/vorlan_de.qm"; do
  [ -f "$file" ] || fail "missing ${file#"$ROOT"}"
done
# The pseudo-locale is for tests only.
[ ! -e "$ROOT/usr/share/vorlan/translations/vorlan_pseudo.qm" ] ||
  fail "the test pseudo-locale is packaged"
programs=$(find "$BIN" -type f -printf '%f\n' | sort | tr '\n' ' ')
[ "$programs" = "transcoder-sim vorlan-client vorlan-transcoder-config " ] ||
  fail "bin holds other programs than the three: $programs"
# Nothing but programs, libraries and data; no test, benchmark or fuzzer, nothing elsewhere.
unexpected=$(cd "$ROOT" && find . -type f ! -path "./usr/bin/*" ! -path "./usr/lib/$ARCH_DIR/vorlan/*" \
  ! -path "./usr/share/vorlan/*" ! -path "./usr/share/doc/*")
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"
if (cd "$ROOT" && find . -type f | grep -Eiq 'test|bench|fuzz'); then
  fail "a test, benchmark or fuzzer is packaged: $(cd "$ROOT" && find . -type f | grep -Ei 'test|bench|fuzz')"
fi

echo "--- run paths and libraries"
mapfile -t elf_files < <(find "$ROOT" -type f \( -path "*/bin/*" -o -name "*.so*" \))
for file in "${elf_files[@]}"; do
  shown=${file#"$ROOT"}
  readelf -d "$file" | grep -q '(RPATH)' && fail "$shown has an RPATH (RUNPATH expected)"
  runpath=$(readelf -d "$file" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  IFS=: read -ra entries <<<"$runpath"
  for entry in "${entries[@]}"; do
    # shellcheck disable=SC2016 # the dynamic loader's own $ORIGIN, not a shell variable
    case "$entry" in
      '$ORIGIN' | '$ORIGIN/'*) ;;
      *) fail "$shown: RUNPATH entry $entry is not relative to the file" ;;
    esac
  done
  resolved=$(env -i ldd "$file")
  if grep -q 'not found' <<<"$resolved"; then
    fail "$shown: libraries not found:"$'\n'"$resolved"
  fi
  # Our libraries come from the unpacked package, never from the build tree.
  if grep -F "$REPO" <<<"$resolved"; then
    fail "$shown: resolves libraries in the source or build tree"
  fi
  while read -r name _ path _; do
    if [ -f "$LIB/$name" ] && [ "$(realpath "$path")" != "$LIB/$name" ]; then
      fail "$shown: $name resolves to $path, not to the packaged one"
    fi
  done < <(grep '=>' <<<"$resolved")
done
echo "${#elf_files[@]} files, every RUNPATH relative, every library resolved"

# The programs run with nothing of the caller's environment but what each run names.
run_clean() {
  (exec_clean "$@")
}
# The program in place of the calling (sub)shell: started in the background, it is then the
# process $! names, and the cleanup's kill reaches it.
exec_clean() {
  exec env -i HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=offscreen "$@"
}

# run_host_program STATUS [VAR=VALUE...] PROGRAM ARGS...: runs a program that loads the
# plug-in (clean environment, at most 60 s), prints its output (kept in OUTPUT), and fails
# unless it ended with STATUS having loaded the packaged plug-in.
run_host_program() {
  local expected=$1 status=0
  shift
  OUTPUT=$(run_clean timeout 60 env "$@" 2>&1) || status=$?
  echo "$OUTPUT"
  [ "$status" -eq "$expected" ] || fail "ended with $status, $expected expected: $*"
  grep -qxF "plug-in: $PLUGIN_DIR/libTranscoderDevicePlugin.so" <<<"$OUTPUT" ||
    fail "the packaged plug-in was not loaded: $*"
}

echo "--- vorlan-client --help"
help=$(run_clean "$BIN/vorlan-client" --help) || fail "vorlan-client --help failed"
grep -q -- "--plugin-dir" <<<"$help" || fail "vorlan-client --help lacks --plugin-dir"
# The default plug-in folder is the installed one (the help wraps it, even inside the path).
grep -qF "(default:${PLUGIN_DIR// /})" <<<"$(tr -d ' \n' <<<"$help")" ||
  fail "vorlan-client's default plug-in folder is not $PLUGIN_DIR:"$'\n'"$help"

echo "--- vorlan-client --lang de --help: the packaged German translation"
help=$(run_clean LC_ALL=C.UTF-8 "$BIN/vorlan-client" --lang de --help) ||
  fail "vorlan-client --lang de --help failed"
grep -q "Ordner mit dem Plug-in" <<<"$help" ||
  fail "vorlan-client --lang de does not speak German:"$'\n'"$help"

echo "--- vorlan-transcoder-config --help"
help=$(run_clean "$BIN/vorlan-transcoder-config" --help) ||
  fail "vorlan-transcoder-config --help failed"
# The help wraps its columns: its words are compared with the line breaks taken out.
tr -s ' \n' ' ' <<<"$help" | grep -q "backup, restore, status, versions, diff, accept or profile" ||
  fail "vorlan-transcoder-config --help lacks its commands:"$'\n'"$help"

echo "--- transcoder-sim, then the client against it"
SIM_OUT="$WORK/sim.out"
# A fresh device password, only in a file of mode 0600 (never on a command line).
(
  umask 077
  printf '{"password": "Pk%s", "devices": 1}\n' "$(od -An -N6 -tx1 /dev/urandom | tr -d ' \n')" \
    >"$WORK/sim.json"
)
exec_clean "$BIN/transcoder-sim" --config "$WORK/sim.json" --discovery-port 0 >"$SIM_OUT" 2>&1 &
SIM_PID=$!
for _ in $(seq 1 100); do
  if grep -q '^ready$' "$SIM_OUT" || ! kill -0 "$SIM_PID" 2>/dev/null; then break; fi
  sleep 0.1
done
grep -q '^ready$' "$SIM_OUT" || fail "transcoder-sim did not start:"$'\n'"$(cat "$SIM_OUT")"
CONTROL_PORT=$(awk '$1 == "control" {print $3}' "$SIM_OUT")
DISCOVERY_PORT=$(awk '$1 == "discovery" {print $3}' "$SIM_OUT")

run_host_program 0 VORLAN_HOME="$WORK/data" VORLAN_DSCO_TARGET="127.0.0.1:$DISCOVERY_PORT" \
  "$BIN/vorlan-client" --data "$ROOT/usr/share/vorlan/demo-data.json" --quit-after-ms 3000
grep -qx "Init: true" <<<"$OUTPUT" || fail "the plug-in did not start"
grep -qx "Uninit: done" <<<"$OUTPUT" || fail "the plug-in did not stop"

# The page's LAN discovery asked the simulator.
exec 3<>"/dev/tcp/127.0.0.1/$CONTROL_PORT"
echo stats >&3
read -r stats <&3
exec 3>&-
inquiries=$(sed -n 's/.*"inquiries":\([0-9]*\).*/\1/p' <<<"$stats")
[ "${inquiries:-0}" -ge 1 ] || fail "the client's discovery never reached the simulator: $stats"
echo "the simulator answered $inquiries discovery inquiries"

echo "--- the installed client without VORLAN_HOME keeps its data in the user's folder"
run_host_program 0 VORLAN_DSCO_TARGET="127.0.0.1:$DISCOVERY_PORT" \
  "$BIN/vorlan-client" --data "$ROOT/usr/share/vorlan/demo-data.json" --quit-after-ms 1000
USER_DATA="$WORK/home/.local/share/vorlan"
[ -f "$USER_DATA/vorlan.lock" ] || [ -n "$(ls -A "$USER_DATA" 2>/dev/null)" ] ||
  fail "the installed client kept no data in $USER_DATA"
[ "$(stat -c %a "$USER_DATA")" = 700 ] || fail "$USER_DATA is not of mode 0700"
[ -z "$(find "$ROOT/usr" -newer "$WORK/sim.json" -type f -name '*.db*')" ] ||
  fail "the installed client wrote its database into the installed folders"

echo "--- vorlan-transcoder-config on the client's data"
# 3: no transcoder of that name, so the tool got past the plug-in's start.
run_host_program 3 "$BIN/vorlan-transcoder-config" backup --data-dir "$WORK/data" \
  --device Nobody --file "$WORK/backup.json"

echo "package check passed: $(basename "$PACKAGE")"
