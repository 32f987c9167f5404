#!/usr/bin/env bash
# Opens the purchase-approval module on the demo database: installs what is
# missing, builds, starts the private PostgreSQL (loading the demo ERP database
# on first use) and starts the host program. Extra options go to the host
# (--user CADASTRO, --language 3, --company 2, --modeless, --screenshot FILE).
# Without a display the window is written to kavra-window.png instead.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KAVRA_BUILD_DIR:-$repo/build}

bash "$repo/scripts/setup.sh"
bash "$repo/scripts/build.sh"
bash "$repo/scripts/pg.sh" demo
eval "$(bash "$repo/scripts/pg.sh" env | sed 's/^/export /')"

args=("$@")
user=${KAVRA_DB_USER:-APROVADOR}
for ((i = 0; i < ${#args[@]}; i++)); do
  [ "${args[$i]}" = "--user" ] && user=${args[$((i + 1))]:-$user}
done
export KAVRA_DB_USER=$user
# The demo password of that user, a demo setting of erp/demo.conf.
if [ -z "${KAVRA_DB_PASSWORD:-}" ]; then
  KAVRA_DB_PASSWORD=$(sed -n "s/^$(echo "$user" | tr '[:upper:]' '[:lower:]')_password=//p" "$repo/erp/demo.conf")
  export KAVRA_DB_PASSWORD
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
  case " ${args[*]:-} " in
    *" --screenshot "*) ;;
    *) args+=(--screenshot kavra-window.png)
       echo "run: no display; writing a picture of the window to kavra-window.png" ;;
  esac
fi
exec "$build/bin/kavra_host" "${args[@]}"
