#!/usr/bin/env bash
# Builds the game (only the game, not the tests) and runs it; every argument
# goes to the game, e.g. bash scripts/run.sh --headless --seconds 60
# With --help the usage is printed without building, once the game is built.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

game=build/default/swordsman
for arg in "$@"; do
  if [[ "$arg" == "--help" || "$arg" == "-h" ]]; then
    if [[ -x "$game" ]]; then
      exec "$game" --help
    fi
    echo "usage: bash scripts/run.sh [FLAGS]; the game is not built yet, so its flags" \
      "cannot be listed: run bash scripts/run.sh once to build it, or see README.md"
    exit 0
  fi
done

bash scripts/deps.sh
cmake --preset default
cmake --build --preset default --target swordsman
exec "$game" "$@"
