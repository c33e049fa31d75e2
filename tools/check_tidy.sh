#!/usr/bin/env bash
# clang-tidy (the checks of .clang-tidy) on the production sources of the
# given folders, with the compile commands of a build directory.
#   tools/check_tidy.sh <build dir> [folder...]
# Default folders: every program folder and common/.
# The build directory is configured with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
# (any configuration; e.g. cmake -S . -B build-tidy -DCMAKE_EXPORT_COMPILE_COMMANDS=ON).
# Exits 1 when a check fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ]; then
  echo "usage: $0 <build dir> [folder...]" >&2
  exit 2
fi
build=$1
shift
[ -f "$build/compile_commands.json" ] || {
  echo "check_tidy: no compile_commands.json in $build" >&2
  exit 2
}
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(common trevane_src fasta tamsil_score qvx pelcor Dexolin
  tamsil_orf tamsil_train tamsil_curve trevane_refine report)
cd "$root"
files=()
for folder in "${folders[@]}"; do
  while IFS= read -r f; do files+=("$f"); done < <(find "$folder" -name '*.cpp' | sort)
done
printf '%s\n' "${files[@]}" | xargs -n 8 -P "${JOBS:-2}" clang-tidy -p "$build" --quiet
