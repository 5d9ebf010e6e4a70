#!/usr/bin/env bash
# Prints the resident memory of vorlan-client (VmRSS, and its peak VmHWM) with 64 simulated
# transcoders of 4096 stored stream IDs each online, once with every device answering and
# once with the first 8 never answering (the simulator holds their answers). Each case gets a
# fresh data directory: the devices are stored through the plug-in's own add
# (vorlan-demo-devices), then their serial numbers and stream-ID rows are written as an
# earlier import would have left them. The figure is read once the answering devices are
# logged in and the client has been quiet for SETTLE_SECONDS.
#   scripts/client-memory.sh            BUILD_DIR, DEVICES, STREAM_IDS, SILENT ("0 8"),
#                                       SETTLE_SECONDS (5) change the run
# Needs the sqlite3 command-line shell.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build}
DEVICES=${DEVICES:-64}
STREAM_IDS=${STREAM_IDS:-4096}
SILENT=${SILENT:-"0 8"}
SETTLE_SECONDS=${SETTLE_SECONDS:-5}
command -v sqlite3 >/dev/null || { echo "the sqlite3 shell is needed (apt-get install sqlite3)"; exit 1; }
cmake --build "$BUILD_DIR" -j2 --target vorlan-client transcoder-sim vorlan-demo-devices >/dev/null

HOME_DIR=""
SIM_PID=""
CLIENT_PID=""
cleanup() {
  [ -n "$CLIENT_PID" ] && kill "$CLIENT_PID" 2>/dev/null && wait "$CLIENT_PID" 2>/dev/null
  [ -n "$SIM_PID" ] && kill "$SIM_PID" 2>/dev/null && wait "$SIM_PID" 2>/dev/null
  [ -n "$HOME_DIR" ] && rm -rf "$HOME_DIR"
  CLIENT_PID="" SIM_PID="" HOME_DIR=""
}
trap cleanup EXIT

# One command to the simulator's control port; prints the answer line.
control() {
  exec 3<>"/dev/tcp/127.0.0.1/$1"
  printf '%s\n' "$2" >&3
  local strAnswer
  read -r strAnswer <&3
  exec 3<&-
  printf '%s\n' "$strAnswer"
}

status_mb() {  # FIELD PID
  awk -v f="$1:" '$1 == f { printf "%.1f", $2 / 1024 }' "/proc/$2/status"
}

for NSILENT in $SILENT; do
  HOME_DIR=$(mktemp -d)
  export VORLAN_HOME=$HOME_DIR/ QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
  export CLIENT_MEMORY_SIM_PASSWORD=Memory-Pass-1
  {
    printf '{"devices": %d, "alarmInputs": 16, "streamIds": [' "$DEVICES"
    for ((j = 0; j < STREAM_IDS; ++j)); do
      printf '%s"S%d"' "$([ $j -gt 0 ] && echo ,)" $((100000 + j))
    done
    printf ']}\n'
  } >"$HOME_DIR/sim.json"
  "$BUILD_DIR/bin/transcoder-sim" --config "$HOME_DIR/sim.json" \
    --password-env CLIENT_MEMORY_SIM_PASSWORD >"$HOME_DIR/sim.out" 2>&1 &
  SIM_PID=$!
  for _ in $(seq 100); do grep -q '^ready' "$HOME_DIR/sim.out" && break; sleep 0.2; done
  CONTROL_PORT=$(awk '/^control port/ { print $3 }' "$HOME_DIR/sim.out")
  DEVICE_ARGS=()
  while read -r _ _ _ PORT _ _ _ NAME; do
    DEVICE_ARGS+=(--device "$NAME,127.0.0.1,$PORT")
  done < <(grep '^device ' "$HOME_DIR/sim.out")
  "$BUILD_DIR/bin/vorlan-demo-devices" --password-env CLIENT_MEMORY_SIM_PASSWORD \
    "${DEVICE_ARGS[@]}" >/dev/null
  sqlite3 "$HOME_DIR/TranscoderDevice" <<SQL
UPDATE TranscoderDevice SET SN = printf('SIM%010d', ID);
WITH RECURSIVE j(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM j WHERE n < $STREAM_IDS - 1)
INSERT INTO TranscoderStreamIDInfo (TranscoderDeviceID, CameraID, StreamIDIndex, StreamIDName, StreamID)
SELECT d.ID, 1000 + j.n, 1, 'cam', 'S' || (100000 + j.n) FROM TranscoderDevice d, j;
SQL
  for ((i = 0; i < NSILENT; ++i)); do control "$CONTROL_PORT" "delay $i 600000" >/dev/null; done

  START=$(date +%s.%N)
  "$BUILD_DIR/bin/vorlan-client" --quit-after-ms 120000 >"$HOME_DIR/client.out" 2>&1 &
  CLIENT_PID=$!
  WANTED=$((DEVICES - NSILENT))
  LOGINS=0
  while [ "$LOGINS" -lt "$WANTED" ] && kill -0 "$CLIENT_PID" 2>/dev/null; do
    sleep 0.2
    LOGINS=$(control "$CONTROL_PORT" stats | grep -o '"totals":{[^}]*}' |
      grep -o '"loginsOk":[0-9]*' | cut -d: -f2)
  done
  LOGGED_IN_S=$(awk -v a="$START" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
  sleep "$SETTLE_SECONDS"
  printf 'silent=%d logins=%d logged_in_s=%s rss_mb=%s hwm_mb=%s\n' "$NSILENT" "$LOGINS" \
    "$LOGGED_IN_S" "$(status_mb VmRSS "$CLIENT_PID")" "$(status_mb VmHWM "$CLIENT_PID")"
  cleanup
done
