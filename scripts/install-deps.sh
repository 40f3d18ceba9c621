#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages tubepi needs, as root (directly or through sudo).
# Usage: scripts/install-deps.sh run    what building and running the program needs
#        scripts/install-deps.sh test   that, and what every test needs (the cross-builds too)
#        scripts/install-deps.sh web    what building, running and testing the browser edition needs
# Nothing is fetched when every package is already installed.
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-test}" in
  run) lists=(run) ;;
  test) lists=(run test windows arm64) ;;
  web) lists=(run web) ;;
  *) echo "usage: $0 run|test|web" >&2; exit 2 ;;
esac

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "installing Debian packages needs root: run this as root, or with sudo if you have it" >&2
    exit 1
  fi
}

# Seconds to wait for a package manager that holds the lock.
lock_timeout=${TUBEPI_APT_LOCK_TIMEOUT:-900}

packages=()
for list in "${lists[@]}"; do
  while read -r line; do
    line=${line%%#*}
    for package in $line; do packages+=("$package"); done
  done <"packages/$list.txt"
done

# Automatic updates may hold the package manager at boot: wait for them rather than fail.
# The locks are POSIX locks, which /proc/locks lists by inode; apt-get's own lock timeout
# covers what starts in between, though not the package lists' lock of apt-get update.
locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock)
lock_wait=(-o DPkg::Lock::Timeout="$lock_timeout")
lock_held() {
  local lock inode
  for lock in "${locks[@]}"; do
    inode=$(stat -c %i "$lock" 2>/dev/null) || continue
    if grep -q ":$inode " /proc/locks 2>/dev/null; then
      echo "$lock"
      return 0
    fi
  done
  return 1
}
wait_for_package_manager() {
  local waited=0 lock
  while lock=$(lock_held); do
    if [ "$waited" -eq 0 ]; then
      echo "waiting for another package manager (automatic updates?) to release $lock," \
        "up to $((lock_timeout / 60)) minutes"
    fi
    if [ "$waited" -ge "$lock_timeout" ]; then
      echo "another package manager still holds $lock; try again when it has finished" >&2
      exit 1
    fi
    sleep 5
    waited=$((waited + 5))
  done
}

if [[ " ${lists[*]} " == *" arm64 "* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  wait_for_package_manager
  as_root dpkg --add-architecture arm64
fi

missing=()
# Debian's nodejs comes without npm, which is a package of its own; other builds bring it.
if [[ " ${lists[*]} " == *" web "* ]] && ! command -v npm >/dev/null; then packages+=(npm); fi
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
  [[ $status == ii* ]] || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "installing: ${missing[*]}"
  wait_for_package_manager
  as_root env DEBIAN_FRONTEND=noninteractive apt-get "${lock_wait[@]}" update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get "${lock_wait[@]}" install -y -q \
    --no-install-recommends "${missing[@]}"
fi

# The tests prove locale independence under a comma-separator locale, and choose the
# language from a Russian and an English one.
if [[ " ${lists[*]} " == *" test "* ]] &&
  ! { locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$' && locale -a 2>/dev/null | grep -qi '^en_US\.utf-\?8$'; }; then
  as_root sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/; s/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  as_root locale-gen
fi
