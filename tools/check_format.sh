#!/usr/bin/env bash
# Checks (or, with --fix, applies) the layout of .clang-format on the C++
# sources of the given folders.
#   tools/check_format.sh [--fix] [folder...]
# Default folders: every program folder and its tests.
# Exits 1 when a file is not formatted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fix=false
if [ "${1:-}" = "--fix" ]; then
  fix=true
  shift
fi
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(common trevane_src fasta tamsil_score qvx pelcor Dexolin
  tamsil_orf tamsil_train tamsil_curve trevane_refine report fuzz
  tests/common tests/fasta tests/trevane tests/Dexolin tests/tamsil_score tests/qvx tests/pelcor
  tests/tamsil_orf tests/tamsil_train tests/tamsil_curve tests/trevane_refine tests/report)
cd "$root"
files=()
for folder in "${folders[@]}"; do
  while IFS= read -r f; do files+=("$f"); done < <(find "$folder" \( -name '*.cpp' -o -name '*.h' \) | sort)
done
if $fix; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run --Werror "${files[@]}"
fi
