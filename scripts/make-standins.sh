#!/usr/bin/env bash
# Paints the package's stand-in pictures from scripts/standins/pictures.tsv into res/. Run by hand
# after changing the table; the pictures are committed. Reruns write identical files.
# An artist's picture replaces a stand-in by taking its row out of the table and its file's place.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/env.sh
source scripts/test-build-dir.sh
cmake --build "$build" --target standin_painter
"$build/scripts/standins/standin_painter" scripts/standins/pictures.tsv res
