#!/usr/bin/env bash
# Checks the Debian package that `make package` built, without installing it:
# Debian's own tools accept it, and the programs run from the package's files
# as they would once installed. Usage: check-package.sh RELEASE_BUILD_DIR
#
# The package is unpacked into a temporary root (dpkg -x: the machine is not
# changed); the triggers an installation runs (the MIME and desktop databases)
# run on that root, and the programs start with XDG_DATA_DIRS and PATH
# pointing into it.
set -euo pipefail
build="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

deb="$(ls -t "$build"/gearwarden_*.deb 2>/dev/null | head -n1)"
[ -n "$deb" ] || { echo "check-package: no package in $build (make package)"; exit 1; }
failures=0
fail() { echo "check-package: FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "check-package: ok: $*"; }

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -KILL -- "-$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# --- Debian's checks ---------------------------------------------------------
# Warnings and errors fail; the package's own override file
# (packaging/debian/lintian-overrides) gives each tag it keeps a reason.
if lintian --allow-root --fail-on error,warning --display-info "$deb"; then
  pass "lintian"
else
  fail "lintian"
fi

root="$work/root"
dpkg -x "$deb" "$root"
share="$root/usr/share"

for entry in "$share"/applications/*.desktop; do
  if desktop-file-validate "$entry"; then pass "desktop-file-validate $(basename "$entry")"; else fail "desktop-file-validate $entry"; fi
done
# The component ids are the maker's domain reversed; the domain is a
# placeholder (.example) until the real one is set, which only raises the
# validator's note that it does not know the top-level domain.
for metainfo in "$share"/metainfo/*.xml; do
  if appstreamcli validate --no-net --strict --override=cid-maybe-not-rdns=pedantic "$metainfo"; then
    pass "appstreamcli validate $(basename "$metainfo")"
  else
    fail "appstreamcli validate $metainfo"
  fi
done

# Every entry's icon is in the hicolor theme at the sizes the programs carry.
for entry in "$share"/applications/*.desktop; do
  icon="$(sed -n 's/^Icon=//p' "$entry")"
  for size in 64 128 256 512; do
    png="$share/icons/hicolor/${size}x${size}/apps/$icon.png"
    # A PNG's width and height are the two big-endian words at byte 16.
    dims="$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png" 2>/dev/null || true)"
    [ "$dims" = "${size}x${size}" ] || fail "icon $png ($dims)"
  done
done
pass "icons in the hicolor theme"

# The install rules under another prefix and under DESTDIR put the same files
# in the same places as the package.
listing() { (cd "$1" && find . -type f | sort); }
cmake --install "$build" --prefix "$work/prefix/usr" >/dev/null
DESTDIR="$work/destdir" cmake --install "$build" >/dev/null
if [ "$(listing "$work/prefix")" = "$(listing "$root")" ] && [ "$(listing "$work/destdir")" = "$(listing "$root")" ]; then
  pass "cmake --install with a prefix and with DESTDIR"
else
  fail "cmake --install:"; diff <(listing "$work/prefix") <(listing "$root") || true
fi

# What dpkg's triggers do on installation.
XDG_DATA_DIRS="$share" update-mime-database "$share/mime"
XDG_DATA_DIRS="$share" update-desktop-database "$share/applications"

# --- the programs run from the unpacked package --------------------------------
home="$work/home"
mkdir -p "$home/.config/Velmora" "$home/.local/share" "$home/.cache" "$home/run"
chmod 700 "$home/run"
env_run=(env -i
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
  XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run"
  XDG_DATA_DIRS="$share:/usr/share" PATH="$root/usr/bin:/usr/bin:/bin"
  QT_QPA_PLATFORM=offscreen QT_FORCE_STDERR_LOGGING=1 LANG=C.UTF-8
  # xdg-open opens files only where there is a display; the programs draw
  # off screen, so none is reached.
  DISPLAY=:unused
  # No system bus: the Bluetooth backend finds no adapter.
  DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-bus")

# Starts a command in a process group of its own, its output in $1, and waits
# until the output holds every further argument, or a minute passes (the
# command may end at once: gio and xdg-open hand over to the program, which
# stays in the group). Leaves the group running; cleanup ends it.
run_until() {
  local out="$1"; shift
  local -a wanted=()
  while [ "$1" != "--" ]; do wanted+=("$1"); shift; done
  shift
  setsid "$@" >"$out" 2>&1 &
  local pid=$!
  disown "$pid"
  pids+=("$pid")
  for _ in $(seq 1 600); do
    local all=1
    for line in "${wanted[@]}"; do grep -qF -- "$line" "$out" || all=0; done
    [ "$all" -eq 1 ] && return 0
    sleep 0.1
  done
  return 1
}

qt_translations="$(qtpaths6 --query QT_INSTALL_TRANSLATIONS)"
for code in en ru; do
  for program in Gearwarden Tracelens; do
    printf '[General]\nlanguage=%s\n' "$code" >"$home/.config/Velmora/$program.conf"
    out="$work/$program-$code.txt"
    started="Window shown"
    [ "$program" = Gearwarden ] && started="Aplication started"
    # The program's translation from inside the program, Qt's from the system.
    language="Language $code - program translation :/ts/app_$code.qm - framework translation $qt_translations/qtbase_$code.qm"
    # Started through its desktop entry, as a menu starts it.
    entry="$share/applications/example.velmora.${program,,}.desktop"
    if run_until "$out" "$language" "$started" -- "${env_run[@]}" GEARWARDEN_BLE_BACKEND=sim gio launch "$entry"; then
      pass "$program starts from its menu entry in $code"
    else
      fail "$program in $code:"; cat "$out"
    fi
    if grep -q "File Association" "$out"; then fail "$program asked the association question"; cat "$out"; fi
    kill -KILL -- "-${pids[-1]}" 2>/dev/null || true
  done
done

# Gearwarden of a release build has the Qt Bluetooth backend only: the
# simulator's name is not known to it.
if grep -q 'Unknown BLE backend "sim"' "$work/Gearwarden-en.txt" && grep -q 'BLE backend: "qt"' "$work/Gearwarden-en.txt"; then
  pass "Gearwarden has the Qt Bluetooth backend only"
else
  fail "Gearwarden's backend:"; cat "$work/Gearwarden-en.txt"
fi

# A log opened from the desktop: xdg-open and gio (a file manager's
# double-click) find the type and its installed handler, and Tracelens opens
# the log without asking the association question, from a path with blanks
# and letters beyond ASCII.
logs="$home/Заезды 2026/Lauf über"
mkdir -p "$logs"
log="$logs/race 7 – Ünterschied.verira"
cp "$here/fuzz/corpus/fuzz_logfile/log-complete.verira" "$log"
printf '[General]\nlanguage=en\n' >"$home/.config/Velmora/Tracelens.conf"
for opener in xdg-open "gio open"; do
  out="$work/${opener// /-}.txt"
  # shellcheck disable=SC2086 # the opener is a command and its first word
  if run_until "$out" "Opened \"$log\" as" "Window shown" -- "${env_run[@]}" $opener "$log"; then
    pass "$opener opens a log with the installed Tracelens"
  else
    fail "$opener:"; cat "$out"
  fi
  if grep -q "File Association" "$out"; then fail "$opener: the association question was asked"; fi
  kill -KILL -- "-${pids[-1]}" 2>/dev/null || true
done

if [ "$failures" -ne 0 ]; then
  echo "check-package: $failures check(s) failed"
  exit 1
fi
echo "check-package: $(basename "$deb") passed every check"
