#!/usr/bin/env bash
# Makes docs/images/transcoder-config-drift.png again: the configuration dialog of
# Demo-Transcoder-1 with its drift panel, taken by the client itself (QWidget::grab) under
# Xvfb on a 1366x768 screen, as scripts/make-screenshot.sh takes the other pictures. The
# client imports the cameras of the first encode group (a version of them is kept); while the
# picture waits, someone else changes two of the new stream IDs on the simulated device and
# removes a third, and the device drops off the network and comes back: its next login finds
# the drift, which the dialog shows (version value -> device value) with Accept and Put back.
# Usage: scripts/make-drift-screenshot.sh [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
source host/demo/demo-sim.sh
vorlan_ensure_packages

BUILD_DIR=${BUILD_DIR:-build}
OUTPUT=${1:-docs/images/transcoder-config-drift.png}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"

WORK=$(mktemp -d)
cleanup() {
  vorlan_demo_stop_sim
  rm -rf "$WORK"
}
trap cleanup EXIT

export VORLAN_HOME="$WORK/home"
mkdir -p "$VORLAN_HOME" "$(dirname "$OUTPUT")"
rm -f "$OUTPUT"
password_file=$(vorlan_demo_password_file "$VORLAN_HOME")
vorlan_demo_camera_password "$VORLAN_HOME"
vorlan_demo_start_sim "$BUILD_DIR/bin/transcoder-sim" "$WORK" "$password_file"
vorlan_demo_store_all "$BUILD_DIR/bin/vorlan-demo-devices" "$password_file"
CONTROL_PORT=$(awk '$1 == "control" {print $3}' "$WORK/demo-sim.out")

# control LINE: one command on the simulator's control port; prints its answer.
control() {
  python3 - "$CONTROL_PORT" "$1" <<'PY'
import socket, sys
with socket.create_connection(("127.0.0.1", int(sys.argv[1]))) as s:
    s.sendall((sys.argv[2] + "\n").encode())
    answer = b""
    while not answer.endswith(b"\n"):
        chunk = s.recv(65536)
        if not chunk:
            break
        answer += chunk
print(answer.decode().strip())
PY
}

# changed_record ID KIND OFFSET VALUE: the stream ID's record (source or params) as the device
# holds it, byte OFFSET set to VALUE, in hex.
changed_record() {
  control "stream 0 $1" | python3 -c '
import json, sys
record = bytearray.fromhex(json.loads(sys.stdin.read()[3:])[sys.argv[1]])
record[int(sys.argv[2])] = int(sys.argv[3])
print(record.hex())' "$2" "$3" "$4"
}

# Someone else, once the import is done: a new I-frame interval (100), another stream type,
# a stream ID removed; then the device leaves the network and comes back.
(
  for _ in $(seq 1 300); do
    grep -q "selecting the first" "$WORK/client.out" 2>/dev/null && break
    sleep 0.1
  done
  read -r -a ids < <(control "list-stream-ids 0" | python3 -c '
import json, sys
print(" ".join(e["id"] for e in json.loads(sys.stdin.read()[3:])["streamIds"]))')
  control "set-stream 0 ${ids[1]} params $(changed_record "${ids[1]}" params 16 100)"
  control "set-stream 0 ${ids[2]} source $(changed_record "${ids[2]}" source 270 1)"
  control "remove-stream 0 ${ids[3]}"
  control "stop-device 0"
  sleep 0.3
  control "start-device 0"
) >"$WORK/changes.out" 2>&1 &
changes=$!

status=0
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" \
  "$BUILD_DIR/bin/vorlan-client" --data host/demo/demo-data.json \
  --screenshot-delay-ms 9000 --online-timeout-ms 20000 \
  --screenshot-config "$OUTPUT" --config-device Demo-Transcoder-1 >"$WORK/client.out" 2>&1 ||
  status=$?
wait "$changes" || true
cat "$WORK/client.out" "$WORK/changes.out"
if [ "$status" -ne 0 ] || [ ! -s "$OUTPUT" ]; then
  echo "No screenshot was written to $OUTPUT." >&2
  exit 1
fi
echo "Screenshot: $OUTPUT"
