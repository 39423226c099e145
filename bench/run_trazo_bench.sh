#!/usr/bin/env bash
# trazo against gpsim on the same HEX files for the same numbers of cycles, in one paired run
# (bench/paired_times.py): blink, which waits in a DECFSZ loop, and table, which reads its
# input pins and calls a computed-GOTO table. Usage: run_trazo_bench.sh [BIN_DIR] [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$here/../build/default/bin}" && pwd)
rounds=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/../examples/blink.pic" "$here/../examples/table.pic" "$here/../examples/p16c71.inc" "$work"
for program in blink table; do
    (cd "$work" && "$bin/telmur" "$program.pic" >/dev/null)
done
echo "| program | cycles | trazo ms | gpsim ms | gpsim / trazo | trazo cpu ms | gpsim cpu ms | gpsim / trazo |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|"
for program in blink table; do
    for cycles in 10000000 100000000; do
        printf 'frequency 4000000\nbreak c %d\nrun\nquit\n' "$cycles" > "$work/$program-$cycles.stc"
        times=$(python3 "$here/paired_times.py" "$rounds" "$work" \
            -- "$bin/trazo" --cycles "$cycles" --json "$program.HEX" \
            -- gpsim -i -p p16c71 -c "$program-$cycles.stc" "$program.HEX")
        read -r trazoWall trazoCpu <<<"$(sed -n 1p <<<"$times")"
        read -r gpsimWall gpsimCpu <<<"$(sed -n 2p <<<"$times")"
        awk -v p="$program" -v c="$cycles" -v tw="$trazoWall" -v gw="$gpsimWall" \
            -v tc="$trazoCpu" -v gc="$gpsimCpu" \
            'BEGIN { printf "| %s | %\047d | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f |\n", p, c, tw, gw, gw / tw, tc, gc, gc / tc }'
    done
done
