#!/usr/bin/env bash
# tools/fuzz.sh [SECONDS [TARGET...]]: fuzzes each target (the folders of tests/fuzz/cases) for ten minutes or that
# long, and stops at the first finding. It is left in build-fuzz/findings: mend it, then keep it among the cases.
# tools/fuzz.sh --cases: runs each target once over its kept cases and fails on a finding, as CI does.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$root"

install_packages test
build fuzz fuzzer

# fuzz TARGET OPTION-OR-INPUT...
fuzz() {
  ASAN_OPTIONS=malloc_context_size=8 UBSAN_OPTIONS=print_stacktrace=1 nice build-fuzz/fuzzer --target="$1" \
    -timeout=30 "${@:2}"
}

if [[ ${1:-} == --cases ]]; then
  # Given files rather than a folder, libFuzzer runs each once, whole, and exits.
  for target in $(ls tests/fuzz/cases); do
    fuzz "$target" "tests/fuzz/cases/$target"/*
  done
  exit
fi

# The bundled files as seeds. A theme's scene also runs in its place, which a comment at its head names.
seed() {
  case $1 in
    scene)
      for file in $(cd assets && grep -rl --include='*.qvf' '<scene' .); do
        cp "assets/$file" "$2/seed${file//\//-}"
        local place=${file/#.\/Themes/./themes/classic}
        [[ $place == ./themes/* ]] || continue
        { printf '<!--%s-->' "${place#./themes/}" && cat "assets/$file"; } >"$2/part${file//\//-}"
      done ;;
    xml) cp assets/themes/classic/manifest.xml "$2" ;;
    ini) cp assets/themes/classic/wallpaper.ini "$2" ;;
    smaf) find build-fuzz/assets -name '*.mmf' -exec cp {} "$2" \; ;;
  esac
}

# Every word that the sources quote: classes, properties, handlers, functions and the names of layers.
grep -rhoE '"[A-Za-z_][A-Za-z0-9_.]+"' src | sort -u >build-fuzz/words.dict

mkdir -p build-fuzz/findings
targets=("${@:2}")
for target in ${targets[@]:-$(ls tests/fuzz/cases)}; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  seed "$target" "$corpus"
  fuzz "$target" -max_total_time="${1:-600}" -dict=build-fuzz/words.dict -max_len=16384 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$target-" "$corpus" "tests/fuzz/cases/$target"
done
