#!/usr/bin/env bash
# The long comparison of trazo with gpsim: thousands of generated programs, each run to DONE
# in both (CI runs 300). Usage: run_trazo_peer_long.sh [PROGRAMS] [FIRST_SEED] [BUILD_DIR]
# A failing program is kept as failed_SEED.pic in the test's temporary directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
programs=${1:-5000}
first=${2:-1}
build=${3:-$here/../build/default}
TRAZO_PEER_PROGRAMS=$programs TRAZO_PEER_FIRST_SEED=$first \
    "$build/tests/peers/trazo_peer_tests" --gtest_filter='Batch/GeneratedPrograms.*'
