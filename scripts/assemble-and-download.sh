#!/bin/sh
# Assemble-and-download script for kestrel's /A: switch:
#
#     kestrel /A:assemble-and-download.sh blink.bas
#
# kestrel runs it after a successful compilation, with KESTREL_OUTPUT naming the .asm
# file and KESTREL_CHIP the chip (16F84, 16F877A, ...). It assembles the file with gpasm
# and, when a programmer tool is installed, writes the .hex file to the chip:
#   pk2cmd  (PICkit 2)            pk2cmd -P PIC<chip> -F <hex> -M
#   ipecmd  (MPLAB IPE, PICkit 3/4)  ipecmd -TPPK3 -P<chip> -F<hex> -M
# Set KESTREL_PROGRAMMER=none to assemble only.
set -eu

asm=${KESTREL_OUTPUT:-${1:-}}
if [ -z "$asm" ]; then
  echo "assemble-and-download: no assembler file (KESTREL_OUTPUT is not set)" >&2
  exit 2
fi
chip=${KESTREL_CHIP:-}
hex="${asm%.*}.hex"

gpasm "$asm"
echo "Assembled $hex"

programmer=${KESTREL_PROGRAMMER:-auto}
[ "$programmer" = none ] && exit 0
if [ -z "$chip" ]; then
  echo "No chip named; not downloading."
  exit 0
fi
if command -v pk2cmd >/dev/null 2>&1 && [ "$programmer" != ipecmd ]; then
  pk2cmd -P "PIC$chip" -F "$hex" -M
elif command -v ipecmd >/dev/null 2>&1; then
  ipecmd -TPPK3 -P"$chip" -F"$hex" -M
else
  echo "No programmer tool (pk2cmd or ipecmd) found; $hex is ready to download."
fi
