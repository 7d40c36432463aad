#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format asks.
# Prints the files that are not and exits 1; `clang-format -i FILE` mends one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/deps.sh
mapfile -d "" -t files < <(git ls-files -z -- "*.cpp" "*.h")
if ((${#files[@]} == 0)); then
  echo "check-format.sh: no C++ files tracked" >&2
  exit 1
fi
unformatted=()
for f in "${files[@]}"; do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    unformatted+=("$f")
  fi
done
if ((${#unformatted[@]} > 0)); then
  echo "check-format.sh: not formatted (run clang-format -i on them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "check-format.sh: ${#files[@]} files formatted"
