#!/usr/bin/env bash
# Runs the protocol buffer compiler given as the first argument with the remaining arguments.
# The schema files carry no syntax statement and some import files only for their registration
# order, so protoc warns about both for every build; those two warnings are dropped here so that
# any other message stays visible. The compiler's exit status is passed on.
set -uo pipefail
output="$("$@" 2>&1)"
status=$?
if [ -n "$output" ]; then
  grep -v -E 'No syntax .* for the proto file|warning: Import .* is unused\.' <<<"$output" >&2 || true
fi
exit "$status"
