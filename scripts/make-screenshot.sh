#!/usr/bin/env bash
# Builds, starts the three simulated demo transcoders, stores them in a fresh data
# directory (vorlan-demo-devices), opens vorlan-client under Xvfb on a 1366x768 screen,
# waits until every device is online and writes a PNG of the window (taken by the client
# itself with QWidget::grab) to docs/images/management-page.png (or the first file given).
# Then the client opens the configuration dialog of Demo-Transcoder-1 with the page's
# "Transcoder Config" button, imports the cameras of the first encode group (the dialog's own
# exchange with the simulated device), selects the first stream ID and writes a PNG of the
# dialog to docs/images/transcoder-config.png (or the second file given). Last, the client
# opens that dialog again, backs the device up with "Back up...", saves the first stream ID
# with another resolution, removes the last one, starts "Restore..." from the backup and
# writes its preview (one stream ID to create, one to change, two left alone) to
# docs/images/restore-preview.png (or the third file given); the preview is cancelled.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
source host/demo/demo-sim.sh
vorlan_ensure_packages

BUILD_DIR=${BUILD_DIR:-build}
OUTPUT=${1:-docs/images/management-page.png}
CONFIG_OUTPUT=${2:-docs/images/transcoder-config.png}
RESTORE_OUTPUT=${3:-docs/images/restore-preview.png}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"

WORK=$(mktemp -d)
cleanup() {
  vorlan_demo_stop_sim
  rm -rf "$WORK"
}
trap cleanup EXIT
export VORLAN_HOME="$WORK/home"
mkdir -p "$VORLAN_HOME"

PASSWORD_FILE=$(vorlan_demo_password_file "$VORLAN_HOME")
vorlan_demo_camera_password "$VORLAN_HOME"
vorlan_demo_start_sim "$BUILD_DIR/bin/transcoder-sim" "$WORK" "$PASSWORD_FILE"
vorlan_demo_print_devices
"$BUILD_DIR/bin/vorlan-demo-devices" --password-file "$PASSWORD_FILE" \
  --device "Demo-Transcoder-1,127.0.0.1,${VORLAN_DEMO_PORTS[0]}" \
  --device "Demo-Transcoder-2,127.0.0.1,${VORLAN_DEMO_PORTS[1]}" \
  --ip-server-device "Remote-Transcoder,127.0.0.1,$VORLAN_DEMO_IPSERVER_PORT,$VORLAN_DEMO_REMOTE_SERIAL"

mkdir -p "$(dirname "$OUTPUT")" "$(dirname "$CONFIG_OUTPUT")" "$(dirname "$RESTORE_OUTPUT")"
rm -f "$OUTPUT" "$CONFIG_OUTPUT" "$RESTORE_OUTPUT"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" \
  "$BUILD_DIR/bin/vorlan-client" --data host/demo/demo-data.json --window-size 1280x720 \
  --screenshot "$OUTPUT" --screenshot-delay-ms 1500 --online-timeout-ms 20000 \
  --screenshot-config "$CONFIG_OUTPUT" --screenshot-restore-preview "$RESTORE_OUTPUT" \
  --config-device Demo-Transcoder-1
for file in "$OUTPUT" "$CONFIG_OUTPUT" "$RESTORE_OUTPUT"; do
  if [ ! -s "$file" ]; then
    echo "No screenshot was written to $file." >&2
    exit 1
  fi
  echo "Screenshot: $file"
done
