#!/usr/bin/env bash
# Shell helpers of the demo, sourced by run.sh and scripts/make-screenshot.sh: the demo
# device password and the simulator with three demo transcoders on loopback.
#
# Demo devices: "Demo-Transcoder-1" and "Demo-Transcoder-2" are reached by address;
# "Remote-Transcoder" (serial VDEMOIPS03) is reached only through the simulator's IP server.
# Fixed ports keep the demo predictable (devices 18000-18002, IP server 17071); when one of
# them is taken, the simulator starts again on ports the system chooses.

VORLAN_DEMO_USER=admin
VORLAN_DEMO_REMOTE_SERIAL=VDEMOIPS03

# vorlan_demo_password_file DIR [NAME]: makes sure DIR/NAME (default demo-device-password)
# holds a password (generated on first use, mode 0600) and prints the file's path. The
# password itself is never printed.
vorlan_demo_password_file() {
  local dir=$1
  local file="$dir/${2:-demo-device-password}"
  if [ ! -s "$file" ]; then
    (
      umask 077
      # 14 characters: the device dialog takes at most 16.
      printf 'Vd%s\n' "$(od -An -N6 -tx1 /dev/urandom | tr -d ' \n')" >"$file"
    )
  fi
  chmod 600 "$file"
  printf '%s\n' "$file"
}

# vorlan_demo_camera_password DIR: exports VORLAN_DEMO_CAMERA_PASSWORD, the password of the
# demo data's encoding devices (their cameras' credentials, host/demo/demo-data.json), kept
# in DIR/demo-camera-password. The data file names the variable; it holds no password.
vorlan_demo_camera_password() {
  local file
  file=$(vorlan_demo_password_file "$1" demo-camera-password)
  VORLAN_DEMO_CAMERA_PASSWORD="$(head -n 1 "$file")"
  export VORLAN_DEMO_CAMERA_PASSWORD
}

# vorlan_demo_sim_config FILE FIXED(1|0): writes the simulator's configuration (no password).
vorlan_demo_sim_config() {
  local file=$1 fixed=$2
  local p0=0 p1=0 p2=0 pip=0
  if [ "$fixed" = 1 ]; then p0=18000 p1=18001 p2=18002 pip=17071; fi
  cat >"$file" <<JSON
{
  "ipServerPort": $pip,
  "controlPort": 0,
  "devices": [
    {"serial": "VDEMO00001", "name": "Demo-Transcoder-1", "port": $p0},
    {"serial": "VDEMO00002", "name": "Demo-Transcoder-2", "port": $p1},
    {"serial": "$VORLAN_DEMO_REMOTE_SERIAL", "name": "Remote-Transcoder", "port": $p2}
  ]
}
JSON
}

# vorlan_demo_start_sim SIM_BINARY WORK_DIR PASSWORD_FILE [STATE_FILE]: starts the
# simulator in the background and waits for "ready". Sets VORLAN_DEMO_SIM_PID,
# VORLAN_DEMO_PORTS (three device ports), VORLAN_DEMO_IPSERVER_PORT, VORLAN_DEMO_CONTROL_PORT
# and VORLAN_DEMO_FIXED_PORTS (1 when the fixed ports were free). Answers 1 on failure.
vorlan_demo_start_sim() {
  local sim=$1 work=$2 password_file=$3 state=${4:-}
  local fixed out config i
  for fixed in 1 0; do
    config="$work/demo-sim.json"
    out="$work/demo-sim.out"
    vorlan_demo_sim_config "$config" "$fixed"
    rm -f "$out"  # an earlier run's "ready" must not count
    local args=(--config "$config" --password-env VORLAN_DEMO_SIM_PASSWORD --user "$VORLAN_DEMO_USER")
    if [ -n "$state" ]; then args+=(--state "$state"); fi
    # The devices also answer LAN discovery on loopback, so the page's online list shows them.
    if [ "$fixed" = 1 ]; then args+=(--discovery-port 37020); else args+=(--discovery-port 0); fi
    VORLAN_DEMO_SIM_PASSWORD="$(head -n 1 "$password_file")" "$sim" "${args[@]}" >"$out" 2>&1 &
    VORLAN_DEMO_SIM_PID=$!
    for i in $(seq 1 100); do
      if grep -q '^ready$' "$out" 2>/dev/null; then break; fi
      if ! kill -0 "$VORLAN_DEMO_SIM_PID" 2>/dev/null; then break; fi
      sleep 0.1
    done
    if grep -q '^ready$' "$out" 2>/dev/null; then
      VORLAN_DEMO_FIXED_PORTS=$fixed
      VORLAN_DEMO_PORTS=($(awk '$1 == "device" {print $4}' "$out"))
      VORLAN_DEMO_IPSERVER_PORT=$(awk '$1 == "ipserver" {print $3}' "$out")
      VORLAN_DEMO_CONTROL_PORT=$(awk '$1 == "control" && $2 == "port" {print $3}' "$out")
      export VORLAN_DSCO_TARGET="127.0.0.1:$(awk '$1 == "discovery" {print $3}' "$out")"
      return 0
    fi
    vorlan_demo_stop_sim
    if [ "$fixed" = 1 ]; then
      echo "The demo's fixed ports (18000-18002, 17071) are not free; using ports the system chooses."
    else
      echo "transcoder-sim did not start:" >&2
      cat "$out" >&2
    fi
  done
  return 1
}

# vorlan_demo_stop_sim: stops the simulator started by vorlan_demo_start_sim, if any.
vorlan_demo_stop_sim() {
  if [ -n "${VORLAN_DEMO_SIM_PID:-}" ]; then
    kill "$VORLAN_DEMO_SIM_PID" 2>/dev/null || true
    wait "$VORLAN_DEMO_SIM_PID" 2>/dev/null || true
    VORLAN_DEMO_SIM_PID=
  fi
}

# vorlan_demo_store_all DEMO_DEVICES_BINARY PASSWORD_FILE [EXTRA-DEVICE-ARGUMENTS...]: stores
# the three demo transcoders (of the simulator vorlan_demo_start_sim started) in VORLAN_HOME,
# and any devices the extra arguments of vorlan-demo-devices name.
vorlan_demo_store_all() {
  local tool=$1 password_file=$2
  shift 2
  "$tool" --password-file "$password_file" \
    --device "Demo-Transcoder-1,127.0.0.1,${VORLAN_DEMO_PORTS[0]}" \
    --device "Demo-Transcoder-2,127.0.0.1,${VORLAN_DEMO_PORTS[1]}" \
    --ip-server-device "Remote-Transcoder,127.0.0.1,$VORLAN_DEMO_IPSERVER_PORT,$VORLAN_DEMO_REMOTE_SERIAL" \
    "$@"
}

# vorlan_demo_print_devices: the demo devices' addresses and ports.
vorlan_demo_print_devices() {
  echo "Demo transcoders (simulated, on loopback):"
  echo "  Demo-Transcoder-1   IP/Domain   address 127.0.0.1  port ${VORLAN_DEMO_PORTS[0]}"
  echo "  Demo-Transcoder-2   IP/Domain   address 127.0.0.1  port ${VORLAN_DEMO_PORTS[1]}"
  echo "  Remote-Transcoder   IP Server   server 127.0.0.1  port ${VORLAN_DEMO_IPSERVER_PORT}" \
    " device serial $VORLAN_DEMO_REMOTE_SERIAL (or name Remote-Transcoder)"
}
