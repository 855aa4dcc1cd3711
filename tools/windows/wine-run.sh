#!/usr/bin/env bash
# Runs a cross-built Windows program under wine in the given wine prefix, making the prefix on
# first use. CTest uses it as the emulator of every cross-built test program:
#   wine-run.sh <wine prefix> <program.exe> [arguments...]
# Without a program it only makes the prefix (tools/windows/run-tests.sh does so before CTest,
# whose test discovery allows a program a few seconds only).
set -euo pipefail
prefix="$(realpath -m "$1")"; shift

export WINEPREFIX="$prefix"
export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko: nothing here needs .NET or the HTML engine, and wine would offer to download them.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

wine_loader() {
  if command -v wine64 > /dev/null; then command -v wine64
  elif [ -x /usr/lib/wine/wine64 ]; then echo /usr/lib/wine/wine64
  else echo "wine64 is not installed (apt-get install wine64)" >&2; return 1
  fi
}
loader="$(wine_loader)"
export WINELOADER="$loader"

# Tests run in parallel; the first one to arrive makes the prefix while the others wait for it.
init_prefix() {
  mkdir -p "$(dirname "$prefix")"
  exec 9> "$prefix.lock"
  flock 9
  if [ ! -f "$prefix/system.reg" ]; then
    "$loader" wineboot --init < /dev/null > "$prefix.init.log" 2>&1 || { cat "$prefix.init.log" >&2; return 1; }
    # No window manager runs on the virtual frame buffer of the window tests: with windows left
    # unmanaged, closing one does not wait two seconds for a manager's answer that never comes.
    "$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
      < /dev/null >> "$prefix.init.log" 2>&1 || { cat "$prefix.init.log" >&2; return 1; }
    wineserver -w
  fi
  flock -u 9
  exec 9>&-
}
[ -f "$prefix/system.reg" ] || init_prefix
[ $# -gt 0 ] || exit 0

# The program's output goes through files, not straight to our caller: wine's own background
# processes (services, device drivers) inherit the program's output handles and live on for a
# while after it ends, and a caller reading a pipe, as CTest does, would wait for them.
out="$(mktemp)"; err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT
run_program() {
  status=0
  "$loader" "$@" < /dev/null > "$out" 2> "$err" || status=$?
}
failed_silently() { [ "$status" -ne 0 ] && [ ! -s "$out" ] && [ ! -s "$err" ]; }
run_program "$@"
# Once in a long while, with many programs starting at once, wine ends one at its start with an
# error status and without a word. A test program that got as far as its first test has flushed
# its heading to the file, so an empty output means no test of it ran: one more start is safe.
if failed_silently; then
  echo "wine-run: $1 ended with status $status before printing anything; starting it once more" >&2
  run_program "$@"
  ! failed_silently || echo "wine-run: $1 ended with status $status again, printing nothing" >&2
fi
# Windows programs end their lines with CR LF; the tools that read their output (CTest's test
# discovery among them) expect plain LF.
tr -d '\r' < "$out"
tr -d '\r' < "$err" >&2
exit "$status"
