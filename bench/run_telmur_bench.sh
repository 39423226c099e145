#!/usr/bin/env bash
# telmur against cat and against gpasm on generated programs, each pair timed in a paired run
# of its own (the two commands take turns, medians of ROUNDS rounds): a run right after
# gpasm's, which fills the caches with its own data, is slower than one after a command that
# read the same source, so in a run of all three telmur always followed gpasm and cat always
# followed telmur. Two kinds of program:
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

# One table row: lines, symbols, then the medians of telmur and cat with their ratio, and of
# telmur and gpasm with theirs, in wall time and in processor time (user and system), which a
# loaded machine disturbs less.
time_program() {
    local kind="$1" lines="$2" symbols="$3" name="$4"
    if ! "$telmur" "$name.pic" >/dev/null || ! grep -q "keine Fehler" "$name.PRN"; then
        echo "telmur failed on $name.pic" >&2
        exit 1
    fi
    local c g=(- - -) g_cpu=(- - -)
    c=($("${pinned[@]}" "$here/paired_times.py" "$rounds" "$work" \
        -- "$telmur" "$name.pic" -- cat "$name.pic"))
    if [ -f "$name.asm" ] && command -v gpasm >/dev/null; then
        local t
        t=($("${pinned[@]}" "$here/paired_times.py" "$rounds" "$work" \
            -- "$telmur" "$name.pic" -- gpasm -q -a inhx8m -o "g_$name.hex" "$name.asm"))
        g=("${t[0]}" "${t[2]}" "$(ratio "${t[0]}" "${t[2]}")")
        g_cpu=("${t[1]}" "${t[3]}" "$(ratio "${t[1]}" "${t[3]}")")
    fi
    printf "$row" "$kind" "$lines" "$symbols" \
        "${c[0]}" "${c[2]}" "$(ratio "${c[0]}" "${c[2]}")" "${g[0]}" "${g[1]}" "${g[2]}" \
        "${c[1]}" "${c[3]}" "$(ratio "${c[1]}" "${c[3]}")" "${g_cpu[0]}" "${g_cpu[1]}" "${g_cpu[2]}"
    echo "${c[0]}" >"$work/$name.ms"
    echo "${c[1]}" >"$work/$name.cpu"
}
row='%-5s %7s %7s | %7s %6s %6s | %7s %8s %6s | %7s %6s %6s | %7s %8s %6s\n'

cd "$work"
echo "telmur: $telmur; medians of $rounds paired rounds, milliseconds: wall time | processor time"
echo "processors: $("${pinned[@]}" nproc)${TELMUR_BENCH_CPUS:+ ($TELMUR_BENCH_CPUS)}; $(date -u '+%F %H:%M UTC'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "wall ms: telmur against cat | telmur against gpasm; then the same in processor ms"
printf "$row" kind lines symbols telmur cat /cat telmur gpasm /gpasm telmur cat /cat telmur gpasm /gpasm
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
