#!/usr/bin/env bash
# Times telmur on generated sources of 1,000 to 100,000 lines, and gpasm on the same
# programs where they fit its device (up to the ~8,000-word program of 7,200 lines).
# Usage: bench/run_telmur_bench.sh [TELMUR] [RUNS]   Run by hand; results go to stdout.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
telmur="$(realpath "${1:-$here/../build/default/cliasm/telmur}")"
runs="${2:-10}"
sizes=(1000 2000 5000 7200 10000 20000 50000 100000)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Mean wall time of one run of the command in milliseconds, written to stdout.
mean_ms() {
    if command -v hyperfine >/dev/null; then
        hyperfine --runs "$runs" --warmup 1 --export-json "$work/h.json" -N "$*" >/dev/null
        python3 -c "import json,sys; print('%.2f' % (json.load(open(sys.argv[1]))['results'][0]['mean'] * 1000))" "$work/h.json"
        return
    fi
    "$@" >/dev/null 2>&1 # warm-up
    local start end
    start=$(date +%s.%N)
    for ((i = 0; i < runs; i++)); do "$@" >/dev/null 2>&1; done
    end=$(date +%s.%N)
    echo "$start $end $runs" | awk '{ printf "%.2f\n", ($2 - $1) * 1000 / $3 }'
}

cd "$work"
echo "telmur: $telmur, $runs runs each"
printf '%8s %8s %12s %12s %8s\n' lines words telmur_ms gpasm_ms ratio
for lines in "${sizes[@]}"; do
    words=$("$here/gen_bench_sources.py" "$lines" "$work")
    name="bench$lines"
    if ! "$telmur" "$name.pic" >/dev/null; then
        echo "telmur failed on $name.pic" >&2
        exit 1
    fi
    ours=$(mean_ms "$telmur" "$name.pic")
    theirs="-" ratio="-"
    if [ -f "$name.asm" ] && command -v gpasm >/dev/null; then
        theirs=$(mean_ms gpasm -a inhx8m -o "$work/g$lines.hex" "$name.asm")
        ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.3f", a / b }')
    fi
    printf '%8s %8s %12s %12s %8s\n' "$lines" "$words" "$ours" "$theirs" "$ratio"
done
