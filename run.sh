#!/usr/bin/env bash
# Builds everything, starts three simulated demo transcoders on loopback and opens the host
# client (vorlan-client) with the demo data. Data: ${VORLAN_HOME:-${XDG_DATA_HOME:-~/.local/share}/vorlan}.
# Closing the client stops the simulator, unless VORLAN_DEMO_KEEP_SIM=1: then it keeps running
# for vorlan-transcoder-config (which needs the client closed). Extra arguments go to
# vorlan-client.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
source host/demo/demo-sim.sh
vorlan_ensure_packages

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"

export VORLAN_HOME=${VORLAN_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/vorlan}
mkdir -p "$VORLAN_HOME"

PASSWORD_FILE=$(vorlan_demo_password_file "$VORLAN_HOME")
vorlan_demo_camera_password "$VORLAN_HOME"
if [ "${VORLAN_DEMO_KEEP_SIM:-0}" = 1 ]; then
  trap 'echo "The simulated transcoders keep running (process $VORLAN_DEMO_SIM_PID): kill $VORLAN_DEMO_SIM_PID stops them."' EXIT
else
  trap vorlan_demo_stop_sim EXIT
fi
vorlan_demo_start_sim "$BUILD_DIR/bin/transcoder-sim" "$VORLAN_HOME" "$PASSWORD_FILE" \
  "$VORLAN_HOME/demo-sim-state.json"

# The add dialog of the page offers no "IP Server" mode, so the device behind the IP server
# is stored once, on the first run; the two others are for the user to add.
if [ ! -e "$VORLAN_HOME/demo-remote-device-stored" ]; then
  if "$BUILD_DIR/bin/vorlan-demo-devices" --password-file "$PASSWORD_FILE" \
    --ip-server-device "Remote-Transcoder,127.0.0.1,$VORLAN_DEMO_IPSERVER_PORT,$VORLAN_DEMO_REMOTE_SERIAL"; then
    touch "$VORLAN_HOME/demo-remote-device-stored"
  else
    echo "Remote-Transcoder could not be stored; the client starts without it."
  fi
fi

echo
vorlan_demo_print_devices
if [ "$VORLAN_DEMO_FIXED_PORTS" != 1 ]; then
  echo "  These ports differ from the usual ones: devices stored on an earlier run may stay offline."
fi
echo "Device user name: $VORLAN_DEMO_USER; the device password is in $PASSWORD_FILE (readable only by you)."
echo "Add the first two with \"Add device\" (mode IP/Domain); Remote-Transcoder is already stored."
echo "Data directory: $VORLAN_HOME"
echo "The simulator's control port: 127.0.0.1:$VORLAN_DEMO_CONTROL_PORT (its commands: tools/transcoder-sim/README.md)."
if [ "${VORLAN_DEMO_KEEP_SIM:-0}" != 1 ]; then
  echo "Closing the client stops the simulated transcoders; VORLAN_DEMO_KEEP_SIM=1 ./run.sh keeps" \
    "them running for vorlan-transcoder-config."
fi
echo

CLIENT=("$BUILD_DIR/bin/vorlan-client" --data host/demo/demo-data.json "$@")
if [ -z "${DISPLAY:-}" ]; then
  echo "No display (\$DISPLAY is empty): the client runs under Xvfb, invisible;" \
    "scripts/make-screenshot.sh shows what it looks like."
  xvfb-run -a -s "-screen 0 1366x768x24" "${CLIENT[@]}"
else
  "${CLIENT[@]}"
fi
