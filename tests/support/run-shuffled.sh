#!/bin/sh
# Runs a test program with all its tests in one process, in an order shuffled by a seed it
# prints first; GAME_SHUFFLE_SEED=N replays the order of seed N.
seed=${GAME_SHUFFLE_SEED:-$(($(date +%s%N) % 99999 + 1))}
echo "tests shuffled with seed $seed (GAME_SHUFFLE_SEED=$seed replays the order)"
exec "$@" --gtest_brief=1 --gtest_shuffle --gtest_random_seed="$seed"
