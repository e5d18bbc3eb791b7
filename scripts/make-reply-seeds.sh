#!/usr/bin/env bash
# Writes the reply fuzzer's seeds, the largest reply of each service in the stand-in server's
# scenarios, into fuzz/corpus/reply/ (service_<command>). Run by hand after the scenarios gain a
# service; the seeds are committed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/env.sh
source scripts/test-build-dir.sh
cmake --build "$build" --target standin_seeds
rm -f fuzz/corpus/reply/service_*
"$build/tests/standin/standin_seeds" tests/standin/scenarios/*.txtpb fuzz/corpus/reply
