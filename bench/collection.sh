# Sourced by the bench scripts: the synthetic collection of N albums under
# $TMPDIR, made once with GEN and reused by every later run.
#   bench_collection GEN N   -> sets $dir and prints its heading
bench_collection() {
  local gen=$1 n=$2
  dir="${TMPDIR:-/tmp}/discmind-bench-$n/"
  if [ ! -f "$dir/.complete" ]; then
    rm -rf "$dir"; "$gen" "$dir" "$n" 7; touch "$dir/.complete"
  fi
  echo "== $n albums ($dir)"
}
