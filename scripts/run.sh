#!/usr/bin/env bash
# Installs what is missing, builds a release of the library, the desktop host and the stand-in game
# server, and starts the host, which shows the game in a window (headless where there is no
# display). Extra arguments go to the host (--help lists them). Without --endpoint the host plays
# against the stand-in server on a free port of 127.0.0.1, answering from the scenario file named by
# GAME_SCENARIO (a new player by default); the server stops when the host ends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
source "$root/scripts/env.sh"

build="$root/build/release"
# The stand-in server is built from the test support: the tests are configured, but only the host,
# the library and the server are built.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=ON -DGAME_BUILD_BENCHMARKS=OFF \
  -DGAME_DEVELOPER_TOOLS=ON >/dev/null
cmake --build "$build" --target zirq_host standin_server

# The host runs in a folder of its own: the package is its res/, and what the game writes stays there.
run="$build/host-run"
mkdir -p "$run"
ln -sfn "$root/res" "$run/res"
cd "$run"

arguments=("$@")
if [[ " $* " != *" --endpoint "* ]]; then
  scenario="${GAME_SCENARIO:-$root/tests/standin/scenarios/new_player.txtpb}"
  endpoint_file="$run/standin.endpoint"
  : >"$endpoint_file"
  # The server prints its endpoint first and logs each request on standard error.
  "$build/tests/standin/standin_server" "$scenario" >"$endpoint_file" &
  server=$!
  trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
  until [ -s "$endpoint_file" ]; do
    if ! kill -0 "$server" 2>/dev/null; then
      wait "$server" || exit
    fi
    sleep 0.1
  done
  arguments+=(--endpoint "$(head -n 1 "$endpoint_file")")
fi
java -Djava.library.path="$build/Classes" -jar "$build/host/zirq_host.jar" "${arguments[@]}"
