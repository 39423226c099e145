#!/usr/bin/env bash
# telmur against gpasm and cat on generated programs, each size timed in one paired run
# (the commands take turns, medians of ROUNDS rounds). Two kinds of program:
#   real  a realistic application (register EQUs, tables, SKIP, HI()), gen_realistic_source.py
#   flat  the block program of gen_bench_sources.py; gpasm only while it fits 8K words
# gpasm runs quietly; past 8K words it reports the words written twice and goes on.
# Usage: bench/run_telmur_bench.sh [TELMUR] [ROUNDS]   Run by hand; results go to stdout.
# With TELMUR_BENCH_CPUS set (a taskset list such as 2,3) every command runs on those
# processors only, as on a machine that has that many.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
telmur="$(realpath "${1:-$here/../build/default/bin/telmur}")"
rounds="${2:-25}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

pinned=()
if [ -n "${TELMUR_BENCH_CPUS:-}" ]; then pinned=(taskset -c "$TELMUR_BENCH_CPUS"); fi

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

# One table row: lines, symbols, then the medians of telmur, gpasm and cat with the ratios,
# in wall time and in processor time (user and system), which a loaded machine disturbs less.
time_program() {
    local kind="$1" lines="$2" symbols="$3" name="$4"
    if ! "$telmur" "$name.pic" >/dev/null || ! grep -q "keine Fehler" "$name.PRN"; then
        echo "telmur failed on $name.pic" >&2
        exit 1
    fi
    local commands=(-- "$telmur" "$name.pic" -- cat "$name.pic")
    local peer=no
    if [ -f "$name.asm" ] && command -v gpasm >/dev/null; then
        commands+=(-- gpasm -q -a inhx8m -o "g_$name.hex" "$name.asm")
        peer=yes
    fi
    local t ours ours_cpu cat_ms cat_cpu theirs="-" theirs_cpu="-" vs_gpasm="-" vs_gpasm_cpu="-"
    t=($("${pinned[@]}" "$here/paired_times.py" "$rounds" "$work" "${commands[@]}"))
    ours=${t[0]} ours_cpu=${t[1]} cat_ms=${t[2]} cat_cpu=${t[3]}
    if [ "$peer" = yes ]; then
        theirs=${t[4]} theirs_cpu=${t[5]}
        vs_gpasm=$(ratio "$ours" "$theirs") vs_gpasm_cpu=$(ratio "$ours_cpu" "$theirs_cpu")
    fi
    printf '%-5s %8s %8s | %8s %8s %7s %6s %6s | %8s %8s %7s %6s %6s\n' "$kind" "$lines" \
        "$symbols" "$ours" "$theirs" "$vs_gpasm" "$cat_ms" "$(ratio "$ours" "$cat_ms")" \
        "$ours_cpu" "$theirs_cpu" "$vs_gpasm_cpu" "$cat_cpu" "$(ratio "$ours_cpu" "$cat_cpu")"
    echo "$ours" >"$work/$name.ms"
    echo "$ours_cpu" >"$work/$name.cpu"
}

cd "$work"
echo "telmur: $telmur; medians of $rounds paired rounds, milliseconds: wall time | processor time"
echo "processors: $("${pinned[@]}" nproc)${TELMUR_BENCH_CPUS:+ ($TELMUR_BENCH_CPUS)}; $(date -u '+%F %H:%M UTC'), load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-5s %8s %8s | %8s %8s %7s %6s %6s | %8s %8s %7s %6s %6s\n' kind lines symbols \
    telmur gpasm /gpasm cat /cat telmur gpasm /gpasm cat /cat
for lines in 9000 20000 50000 100000; do
    read -r actual symbols < <("$here/gen_realistic_source.py" "$lines" "$work")
    time_program real "$actual" "$symbols" "real$lines"
done
for lines in 7200 20000 100000; do
    "$here/gen_bench_sources.py" "$lines" "$work" >/dev/null
    actual=$(wc -l <"bench$lines.pic")
    symbols=$(grep -c '^[^ ;]' "bench$lines.pic")
    time_program flat "$actual" "$symbols" "bench$lines"
done
for measure in ms cpu; do
    echo "growth 20K -> 100K lines ($measure):" \
        "real $(ratio "$(cat real100000.$measure)" "$(cat real20000.$measure)")x," \
        "flat $(ratio "$(cat bench100000.$measure)" "$(cat bench20000.$measure)")x (linear is 5x)"
done
echo "done: $(date -u '+%H:%M UTC'), load $(cut -d' ' -f1-3 /proc/loadavg)"
