#!/usr/bin/env bash
# Builds everything and runs the tests.
#   bash scripts/test.sh          release build (preset "default")
#   bash scripts/test.sh --asan   AddressSanitizer + UBSan build (preset "asan")
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

preset=default
for arg in "$@"; do
  case "$arg" in
    --asan) preset=asan ;;
    -h | --help)
      echo "usage: bash scripts/test.sh [--asan]"
      exit 0
      ;;
    *)
      echo "test.sh: unknown argument: $arg (usage: bash scripts/test.sh [--asan])" >&2
      exit 2
      ;;
  esac
done

bash scripts/deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
