#!/usr/bin/env python3
"""Writes a benchmark program of about LINES source lines in telmur's syntax (NAME.pic)
and, while it fits the 8K words of a 14-bit PIC, the same program for gpasm (NAME.asm).

The program is made of blocks of eight lines: a comment, a label, instructions that use
EQU symbols, a jump forwards to the next block, a call backwards, and a DATA line.
Past 8,190 words the code starts again at address 0 (ORG 0), so that every jump stays
in range; gpasm would refuse the overlap, so no .asm is written then.

Usage: gen_bench_sources.py LINES OUTDIR [NAME]   (prints the number of code words)
"""
import os
import sys

WORDS_PER_BLOCK = 9
LINES_PER_BLOCK = 8
SEGMENT_WORDS = 8190


def generate(lines):
    equ_count = max(4, lines // 100)
    blocks = max(1, (lines - equ_count - 3) // LINES_PER_BLOCK)
    ours = ["; benchmark source, %d blocks" % blocks]
    theirs = ["        processor 16f877", "        radix dec", "        errorlevel -302, -306"]
    for e in range(equ_count):
        ours.append("V%d:     EQU %XH" % (e, 0x20 + e % 0x50))
        theirs.append("V%d      EQU 0x%X" % (e, 0x20 + e % 0x50))
    ours.append("        ORG 0")
    theirs.append("        org 0")
    address = 0
    segments = 1
    for b in range(blocks):
        if address + WORDS_PER_BLOCK > SEGMENT_WORDS:
            ours.append("        ORG 0")
            address = 0
            segments += 1
        back = max(0, b - 3)
        v = b % equ_count
        ours += ["; block %d: count, test, jump on and call back" % b,
                 "L%d:     MOVLW %d" % (b, b % 256),
                 "        ADDWF V%d,F" % v,
                 "        BTFSC 3,2",
                 "        GOTO L%d       ; forwards" % (b + 1),
                 "        CALL L%d       ; backwards" % back,
                 "        DECFSZ V%d,W" % v,
                 "        DATA 1, 2, 'A'"]
        theirs += ["; block %d: count, test, jump on and call back" % b,
                   "L%d      movlw %d" % (b, b % 256),
                   "        addwf V%d,f" % v,
                   "        btfsc 3,2",
                   "        goto L%d       ; forwards" % (b + 1),
                   "        call L%d       ; backwards" % back,
                   "        decfsz V%d,w" % v,
                   "        dw 1, 2, 'A'"]
        address += WORDS_PER_BLOCK
    ours += ["L%d:     RETURN" % blocks, "        END"]
    theirs += ["L%d      return" % blocks, "        end"]
    words = blocks * WORDS_PER_BLOCK + 1
    return ours, (theirs if segments == 1 else None), words


def write(path, lines):
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("ascii"))


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    lines = int(sys.argv[1])
    outdir = sys.argv[2]
    name = sys.argv[3] if len(sys.argv) == 4 else "bench%d" % lines
    ours, theirs, words = generate(lines)
    os.makedirs(outdir, exist_ok=True)
    write(os.path.join(outdir, name + ".pic"), ours)
    if theirs is not None:
        write(os.path.join(outdir, name + ".asm"), theirs)
    print(words)


if __name__ == "__main__":
    main()
