#!/usr/bin/env python3
"""Writes a program of about LINES source lines shaped like a real PIC16C71 application,
in telmur's syntax (NAME.pic) and in gpasm's (NAME.asm), for the paired benchmark.

The program starts with the register file and its bits as EQUs, then repeats modules of
about 30 lines: the module's RAM variables as EQUs on a base address, a subroutine with a
computed-jump table reached through HI() and LO() of its address, a counting loop, SKIP
tests, a call of an earlier module, comments and blank lines, and a DATA line. A module
defines eight symbols.

Past 8,190 words the code starts again at address 0 (ORG 0) so that every address stays in
range. gpasm reports each word written twice (Error 118) but still assembles every line;
the benchmark runs it quietly.

Usage: gen_realistic_source.py LINES OUTDIR [NAME]   (prints lines, symbols and words)
"""
import os
import sys

SEGMENT_WORDS = 8190

# The register file of the PIC16C71 and the bits the modules test.
REGISTERS = [
    ("INDF", 0x00), ("TMR0", 0x01), ("PCL", 0x02), ("STATUS", 0x03), ("FSR", 0x04),
    ("PORTA", 0x05), ("PORTB", 0x06), ("ADCON0", 0x08), ("ADRES", 0x09), ("PCLATH", 0x0A),
    ("INTCON", 0x0B), ("OPTION_REG", 0x01), ("TRISA", 0x05), ("TRISB", 0x06),
    ("ADCON1", 0x08), ("RAM_START", 0x0C),
]
BITS = [
    ("C", 0), ("DC", 1), ("Z", 2), ("NOT_PD", 3), ("NOT_TO", 4), ("RP0", 5),
    ("RBIF", 0), ("INTF", 1), ("T0IF", 2), ("RBIE", 3), ("INTE", 4), ("T0IE", 5),
    ("ADIE", 6), ("GIE", 7), ("ADON", 0), ("ADIF", 1), ("GO_DONE", 2),
]
TABLE_ROWS = 8


class Dialect:
    """How one assembler spells what the modules need."""

    def __init__(self, ours):
        self.ours = ours

    def label(self, name):
        return name + ":" if self.ours else name

    def hex(self, value):
        return "0%02XH" % value if self.ours else "0x%02X" % value

    def binary(self, value):
        return "%sB" % format(value, "08b") if self.ours else "b'%s'" % format(value, "08b")

    def equ(self, name, value):
        return "%-12s EQU %s" % (self.label(name), value)

    def op(self, mnemonic, operands="", label="", comment=""):
        if not self.ours:
            mnemonic = mnemonic.lower()
            operands = operands.replace(",F", ",f").replace(",W", ",w")
        line = "%-12s %-7s %s" % (self.label(label) if label else "", mnemonic, operands)
        if comment:
            line = "%-36s; %s" % (line, comment)
        return line.rstrip()

    def skip(self, condition):
        if self.ours:
            return self.op("SKIP", condition)
        return self.op({"Z": "skpz", "NZ": "skpnz", "C": "skpc", "NC": "skpnc"}[condition])

    def hi(self, expression):
        return ("HI(%s)" if self.ours else "high(%s)") % expression

    def lo(self, expression):
        return ("LO(%s)" if self.ours else "low(%s)") % expression


def header(d):
    lines = ["; generated PIC16C71 application", ""]
    if not d.ours:
        lines += ["        processor 16f877", "        radix dec", "        errorlevel -302, -306", ""]
    lines.append("; register file")
    lines += [d.equ(name, d.hex(address)) for name, address in REGISTERS]
    lines.append("; register bits")
    lines += [d.equ(name, str(bit)) for name, bit in BITS]
    lines += ["", d.op("ORG", "0"), d.op("GOTO", "MAIN"), ""]
    return lines


def module(d, m):
    """The lines and code words of module m."""
    name = "M%d" % m
    earlier = "M%d" % (m // 2) if m > 0 else "MAIN"
    base = 0x0C + (m * 3) % 0x20
    lines = [
        "; module %d: reads its table entry for the count, counts it down, then" % m,
        "; corrects the result and calls module %s" % earlier[1:] if m > 0 else "; corrects the result",
        d.equ(name + "_CNT", "RAM_START+%d" % ((m * 3) % 0x20)),
        d.equ(name + "_TMP", "RAM_START+%d" % ((m * 3 + 1) % 0x20)),
        d.equ(name + "_FLG", d.hex(base + 2)),
        d.equ(name + "_BIT", str(m % 8)),
        "",
        d.op("MOVLW", d.hi(name + "_TAB"), label=name, comment="table page"),
        d.op("MOVWF", "PCLATH"),
        d.op("MOVF", name + "_CNT,W"),
        d.op("ANDLW", d.binary(TABLE_ROWS - 1)),
        d.op("CALL", name + "_TAB"),
        d.op("MOVWF", name + "_TMP"),
        d.op("DECFSZ", name + "_CNT,F", label=name + "_LP"),
        d.op("GOTO", name + "_LP", comment="count down"),
        d.op("BTFSC", "STATUS,Z"),
        d.op("BSF", name + "_FLG," + name + "_BIT"),
        d.skip(["Z", "NZ", "C", "NC"][m % 4]),
        d.op("INCF", name + "_TMP,F"),
        d.op("MOVLW", d.lo(name + "_TAB+%d" % (m % TABLE_ROWS))),
        d.op("ADDWF", name + "_TMP,W"),
        d.skip("C"),
        d.op("GOTO", name + "_X"),
        d.op("CALL", earlier),
        d.op("RETURN", label=name + "_X"),
        "",
        d.op("ADDWF", "PCL,F", label=name + "_TAB", comment="computed jump"),
    ]
    for row in range(TABLE_ROWS):
        value = "'%c'" % chr(ord("A") + (m + row) % 26) if row % 2 else d.hex((m * 7 + row) & 0xFF)
        lines.append(d.op("RETLW", value))
    lines += [d.op("DATA" if d.ours else "dw", "%d, %d" % (m % 200, row), label=name + "_ID"), ""]
    words = 18 + 1 + TABLE_ROWS + 2
    return lines, words


def generate(lines, d):
    out = header(d)
    main = [d.op("CLRF", "PORTB", label="MAIN"), d.op("CALL", "M0"), d.op("GOTO", "MAIN")]
    address = 1
    m = 0
    body = []
    while len(out) + len(body) + len(main) + 2 < lines:
        module_lines, words = module(d, m)
        if address + words > SEGMENT_WORDS:
            body.append(d.op("ORG", "0"))
            address = 0
        body += module_lines
        address += words
        m += 1
    out += body + main + ["", d.op("END")]
    symbols = len(REGISTERS) + len(BITS) + 8 * m + 1
    return out, symbols


def write(path, lines):
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("ascii"))


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    lines = int(sys.argv[1])
    outdir = sys.argv[2]
    name = sys.argv[3] if len(sys.argv) == 4 else "real%d" % lines
    os.makedirs(outdir, exist_ok=True)
    ours, symbols = generate(lines, Dialect(True))
    theirs, _ = generate(lines, Dialect(False))
    write(os.path.join(outdir, name + ".pic"), ours)
    write(os.path.join(outdir, name + ".asm"), theirs)
    print(len(ours), symbols)


if __name__ == "__main__":
    main()
