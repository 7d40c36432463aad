#!/usr/bin/env bash
# Builds the game and runs it; every argument goes to the game,
# e.g. bash scripts/run.sh --headless --seconds 60
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/deps.sh
cmake --preset default
cmake --build --preset default
exec build/default/swordsman "$@"
