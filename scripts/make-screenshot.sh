#!/usr/bin/env bash
# Makes the README's pictures again, each window at its default size, taken by the client
# itself (QWidget::grab) under Xvfb on a 1366x768 screen:
#   1. docs/images/management-page.png: the main window, once every demo device is online;
#   2. docs/images/transcoder-config.png: the configuration dialog of Demo-Transcoder-1 (opened
#      with the page's "Transcoder Config" button) after the cameras of the first encode group
#      were imported, the first stream ID selected;
#   3. docs/images/restore-preview.png: that dialog again, the device backed up with
#      "Back up...", the first stream ID saved with another resolution, the last one removed,
#      "Restore..." started from the backup: its preview (one stream ID to create, one to
#      change, two left alone; the preview is cancelled);
#   4. docs/images/transcoder-config-de.png: picture 2 in German (the client's --lang de);
#   5. docs/images/health-view.png: the page's Health tab with a fourth transcoder stored,
#      Lobby-Transcoder, at a loopback port where nothing listens: down, with its reason;
#   6. docs/images/fleet-preview.png: the page's "Apply Profile..." window with the profile
#      "Night 720p" (the one docs/profile-format.md shows) previewed on six stream IDs of every
#      demo transcoder; nothing is applied.
# Other files can be given, in that order. Each client run gets a fresh data directory with
# the three simulated demo transcoders stored (vorlan-demo-devices) and a simulator of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
source host/demo/demo-sim.sh
vorlan_ensure_packages

BUILD_DIR=${BUILD_DIR:-build}
OUTPUT=${1:-docs/images/management-page.png}
CONFIG_OUTPUT=${2:-docs/images/transcoder-config.png}
RESTORE_OUTPUT=${3:-docs/images/restore-preview.png}
CONFIG_DE_OUTPUT=${4:-docs/images/transcoder-config-de.png}
HEALTH_OUTPUT=${5:-docs/images/health-view.png}
FLEET_OUTPUT=${6:-docs/images/fleet-preview.png}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"

WORK=$(mktemp -d)
cleanup() {
  vorlan_demo_stop_sim
  rm -rf "$WORK"
}
trap cleanup EXIT

# add_sim_streams SIM_OUTPUT: each simulated device gets the stream IDs of SIM_STREAM_IDS
# (space-separated), with the device's default parameters, through the control port.
add_sim_streams() {
  local port device id answer
  port=$(awk '$1 == "control" {print $3}' "$1")
  for device in 0 1 2; do
    for id in $SIM_STREAM_IDS; do
      exec 3<>"/dev/tcp/127.0.0.1/$port"
      printf 'set-stream %s %s\n' "$device" "$id" >&3
      read -r answer <&3
      exec 3<&-
      case $answer in
        ok*) ;;
        *) echo "set-stream $device $id: $answer" >&2; return 1 ;;
      esac
    done
  done
}

# run_client NAME CLIENT-ARGUMENTS...: the client on the demo data in the fresh data directory
# WORK/NAME/home with the demo transcoders stored and simulated; answers the client's exit code.
run_client() {
  local name=$1
  shift
  local dir="$WORK/$name"
  export VORLAN_HOME="$dir/home"
  mkdir -p "$VORLAN_HOME"
  local password_file
  password_file=$(vorlan_demo_password_file "$VORLAN_HOME")
  vorlan_demo_camera_password "$VORLAN_HOME"
  if [ -n "${PROFILE_JSON:-}" ]; then
    mkdir -p "$VORLAN_HOME/profiles"
    printf '%s\n' "$PROFILE_JSON" >"$VORLAN_HOME/profiles/$PROFILE_NAME.json"
  fi
  vorlan_demo_start_sim "$BUILD_DIR/bin/transcoder-sim" "$dir" "$password_file"
  if [ -n "${SIM_STREAM_IDS:-}" ]; then
    add_sim_streams "$dir/demo-sim.out"
  fi
  vorlan_demo_print_devices
  vorlan_demo_store_all "$BUILD_DIR/bin/vorlan-demo-devices" "$password_file" \
    ${EXTRA_DEVICE:+--device "$EXTRA_DEVICE"}
  local status=0
  # No --window-size: the window and the dialogs open at their default sizes.
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" \
    "$BUILD_DIR/bin/vorlan-client" --data host/demo/demo-data.json \
    --screenshot-delay-ms 1500 --online-timeout-ms 20000 "$@" || status=$?
  vorlan_demo_stop_sim
  return "$status"
}

# check_written FILE...: each file was written.
check_written() {
  local file
  for file in "$@"; do
    if [ ! -s "$file" ]; then
      echo "No screenshot was written to $file." >&2
      exit 1
    fi
    echo "Screenshot: $file"
  done
}

for file in "$OUTPUT" "$CONFIG_OUTPUT" "$RESTORE_OUTPUT" "$CONFIG_DE_OUTPUT" "$HEALTH_OUTPUT" \
  "$FLEET_OUTPUT"; do
  mkdir -p "$(dirname "$file")"
  rm -f "$file"
done

run_client english --screenshot "$OUTPUT" \
  --screenshot-config "$CONFIG_OUTPUT" --screenshot-restore-preview "$RESTORE_OUTPUT" \
  --config-device Demo-Transcoder-1
check_written "$OUTPUT" "$CONFIG_OUTPUT" "$RESTORE_OUTPUT"

CLIENT_HELP=$(QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bin/vorlan-client" --help 2>&1 || true)
if ! grep -q -- '--lang' <<<"$CLIENT_HELP"; then
  echo "vorlan-client has no --lang option: the German picture $CONFIG_DE_OUTPUT is not made." >&2
  exit 1
fi
run_client german --lang de --screenshot-config "$CONFIG_DE_OUTPUT" \
  --config-device Demo-Transcoder-1
check_written "$CONFIG_DE_OUTPUT"

# Port 1 of loopback: nothing listens there, so the device is refused at once (unreachable);
# the picture is taken after the grace time, with its alert listed.
EXTRA_DEVICE="Lobby-Transcoder,127.0.0.1,1" run_client health --online-timeout-ms 12000 \
  --screenshot-health "$HEALTH_OUTPUT"
check_written "$HEALTH_OUTPUT"

SIM_STREAM_IDS="LobbyMain LobbySub GateMain GateSub DockMain DockSub" \
  PROFILE_NAME="Night 720p" PROFILE_JSON='{"format": "vorlan-transcoder-profile", "version": 1,
 "name": "Night 720p",
 "params": {"resolution": 19, "bitrate": 2147486648, "frameRate": 13, "iFrameInterval": 100},
 "clamp": ["bitrate", "frameRate"]}' run_client fleet --screenshot-fleet "$FLEET_OUTPUT"
check_written "$FLEET_OUTPUT"
