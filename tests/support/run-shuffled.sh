#!/bin/sh
# Runs a test program with all its tests in one process, in a shuffled order. The seed is fixed,
# so a run fails the same way again, and printed; GAME_SHUFFLE_SEED=N shuffles by seed N instead
# (1 to 99999), to look for order dependence in other orders.
seed=${GAME_SHUFFLE_SEED:-1}
echo "tests shuffled with seed $seed (GAME_SHUFFLE_SEED=N picks another order)"
exec "$@" --gtest_brief=1 --gtest_shuffle --gtest_random_seed="$seed"
