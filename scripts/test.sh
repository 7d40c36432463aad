#!/usr/bin/env bash
# Builds everything and runs the tests.
#   bash scripts/test.sh           release build with g++ (preset "default")
#   bash scripts/test.sh --asan    AddressSanitizer + UBSan build (preset "asan")
#   bash scripts/test.sh --clang   release build with clang (preset "clang")
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

usage="usage: bash scripts/test.sh [--asan | --clang]"
preset=default
for arg in "$@"; do
  case "$arg" in
    --asan) preset=asan ;;
    --clang) preset=clang ;;
    -h | --help)
      echo "$usage"
      exit 0
      ;;
    *)
      echo "test.sh: unknown argument: $arg ($usage)" >&2
      exit 2
      ;;
  esac
done

bash scripts/deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
