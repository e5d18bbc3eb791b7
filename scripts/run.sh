#!/usr/bin/env bash
# Installs what is missing, builds a release of the library, the desktop host and the stand-in game
# server, and starts the host, which shows the game in a window (headless where there is no
# display). Arguments go to the host (--help lists them and the scenarios, building nothing), but for
# --scenario NAME. Without --endpoint the host plays against the stand-in server on a free port of
# 127.0.0.1, answering from the scenario NAME (a file of tests/standin/scenarios/ without .txtpb, or
# a path), else the file GAME_SCENARIO names, else a new player; the server stops when the host ends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scenarios="$root/tests/standin/scenarios"

scenario="${GAME_SCENARIO:-$scenarios/new_player.txtpb}"
help=false
arguments=()
while [ $# -gt 0 ]; do
  case "$1" in
    --scenario)
      if [ $# -lt 2 ]; then
        echo "run.sh: --scenario needs a name" >&2
        exit 2
      fi
      if [[ "$2" == */* || "$2" == *.txtpb ]]; then scenario="$2"; else scenario="$scenarios/$2.txtpb"; fi
      shift 2
      ;;
    --help)
      help=true
      shift
      ;;
    *)
      arguments+=("$1")
      shift
      ;;
  esac
done

# Help configures and builds nothing and starts no server: the host's options come from its
# classes compiled into a scratch folder.
if $help; then
  source "$root/scripts/env.sh"
  echo "usage: scripts/run.sh [--scenario NAME] [host options]"
  echo "  --scenario NAME         the stand-in server's scenario: a file of tests/standin/scenarios/"
  echo "                          without .txtpb, or a path (default: GAME_SCENARIO, else new_player)"
  echo
  echo "scenarios:"
  # Each scenario says what it shows in the comment it begins with.
  for file in "$scenarios"/*.txtpb; do
    echo "  $(basename "$file" .txtpb)"
    sed -n '/^#/!q; s/^# \{0,1\}/      /p' "$file"
  done
  echo
  classes="$(mktemp -d)"
  trap 'rm -rf "$classes"' EXIT
  javac -d "$classes" -sourcepath "$root/host/java" "$root/host/java/com/mq/zirq/DesktopHost.java"
  java -cp "$classes" com.mq.zirq.DesktopHost --help
  exit 0
fi

"$root/scripts/install-deps.sh"
source "$root/scripts/env.sh"

build="$root/build/release"
# The stand-in server is built from the test support: the tests are configured, but only the host,
# the library and the server are built.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=ON -DGAME_BUILD_BENCHMARKS=OFF \
  -DGAME_DEVELOPER_TOOLS=ON >/dev/null
cmake --build "$build" --target zirq_host standin_server

# The host runs in a folder of its own: the package is its res/, and what the game writes stays there.
[[ "$scenario" == /* ]] || scenario="$PWD/$scenario"
run="$build/host-run"
mkdir -p "$run"
ln -sfn "$root/res" "$run/res"
cd "$run"

if [[ " ${arguments[*]-} " != *" --endpoint "* ]]; then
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
# The build's launcher starts the host with the library of the same build.
"$build/host/zirq_host" "${arguments[@]}"
