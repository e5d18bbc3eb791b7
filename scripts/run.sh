#!/usr/bin/env bash
# Installs what is missing, builds a release of the library and the desktop host, and starts the
# host, which shows the game in a window (headless where there is no display). Extra arguments go
# to the host (--help lists them).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
source "$root/scripts/env.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF -DGAME_DEVELOPER_TOOLS=ON >/dev/null
cmake --build "$build"

# The host runs in a folder of its own: the package is its res/, and what the game writes stays there.
run="$build/host-run"
mkdir -p "$run"
ln -sfn "$root/res" "$run/res"
cd "$run"
exec java -Djava.library.path="$build/Classes" -jar "$build/host/zirq_host.jar" "$@"
