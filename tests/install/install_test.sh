#!/bin/sh
# Installs the build tree into a temporary prefix and runs trevane_pipeline
# from there, in a directory outside the source tree, on a copy of the
# example genome: nothing of the source or build tree is needed at run time.
#   install_test.sh <build dir> <examples/data>
build=$1 data=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 \
  || { echo "FAIL: cmake --install"; cat "$work/install.log"; exit 1; }

for prog in trevane Dexolin tamsil_score qvx pelcor_score pelcor_stat pelcor_restat pelcor_filter_bis \
            tamsil_train tamsil_curve tamsil_orf trevane_refine trevane_pipeline; do
  [ -x "$prefix/bin/$prog" ] || bad "bin/$prog not installed"
  [ -f "$prefix/share/man/man1/$prog.1" ] || bad "share/man/man1/$prog.1 not installed"
done
for f in pipeline_lib.sh defaults.conf workflow/Snakefile workflow/config.yaml workflow/stages.sh \
         workflow/summary.awk workflow/cut_draft.awk; do
  [ -f "$prefix/share/trevane_suite/$f" ] || bad "share/trevane_suite/$f not installed"
done

# The run: a copy of the genome and matrix, the source and build trees hidden
# from PATH, the working directory outside both.
mkdir "$work/run"
cp "$data/genome.fasta" "$data/Matrix" "$work/run/"
cd "$work/run" || exit 1
PATH=/usr/bin:/bin "$prefix/bin/trevane_pipeline" --matrix Matrix genome.fasta out > run.log 2>&1 \
  || { bad "the installed trevane_pipeline failed"; cat run.log; }
[ "$(awk 'NR > 1' out/frameshifts.tsv | wc -l)" -gt 0 ] || bad "no locus from the installed pipeline"
[ -s out/genes.gff3 ] && [ -s out/proteins.faa ] || bad "no genes from the installed pipeline"
src=$(cd "$data/../.." && pwd)
if grep -rqF -e "$src" -e "$build" out run.log; then
  bad "the run names the source or build tree"
fi
# The installed workflow finds the installed programs by itself.
if command -v snakemake > /dev/null 2>&1; then
  printf 'name\tfasta\tmatrix\nexample\tgenome.fasta\tMatrix\n' > samples.tsv
  PATH=/usr/bin:/bin snakemake -s "$prefix/share/trevane_suite/workflow/Snakefile" \
    --config samples=samples.tsv results=flow -j 1 > flow.log 2>&1 \
    || { bad "the installed workflow failed"; tail -n 30 flow.log; }
  cmp -s out/frameshifts.tsv flow/example/frameshifts.tsv || bad "the installed workflow differs from the pipeline"
fi
"$prefix/bin/trevane_pipeline" --version | grep -q '^trevane_pipeline [0-9]' || bad "installed --version"
exit $fail
