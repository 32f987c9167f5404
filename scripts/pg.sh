#!/usr/bin/env bash
# The private PostgreSQL server: a cluster in a folder that git ignores, reached
# through a Unix socket only.
#
#   scripts/pg.sh start | stop | status | reset
#   scripts/pg.sh demo              create (or refresh) the demo ERP database
#   scripts/pg.sh load DBNAME       (re)create DBNAME from the scripts in erp/
#   scripts/pg.sh psql [DBNAME] [psql args...]
#   scripts/pg.sh env               print the settings the host and tests read
#
# Settings (environment): KAVRA_PG_DIR (default: .pg in the repository, or a
# folder under /var/tmp when the postgres user cannot reach the repository),
# KAVRA_PG_PORT (default 5432; only names the socket file), KAVRA_DB_NAME (demo
# database, default kavra).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
port=${KAVRA_PG_PORT:-5432}
dir=${KAVRA_PG_DIR:-}
if [ -z "$dir" ]; then
  dir=$repo/.pg
  # The postgres user must reach the folder, and a socket path has at most 107
  # characters; otherwise the cluster lives in a folder of its own under /var/tmp.
  if { [ "$(id -u)" -eq 0 ] && ! runuser -u postgres -- test -x "$repo"; } ||
     [ ${#dir} -gt 80 ]; then
    dir=/var/tmp/kavra-pg-$(printf '%s' "$repo" | sha256sum | cut -c1-12)
  fi
fi
demo_db=${KAVRA_DB_NAME:-kavra}
data=$dir/data
sock=$dir/run
log=$dir/server.log
dba=kavra_dba
pwfile=$dir/dba.password
bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)

die() { echo "pg: $*" >&2; exit 1; }
[ -n "$bindir" ] || die "PostgreSQL is not installed; run scripts/setup.sh"

# As root the server runs as the postgres system user.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then (cd / && runuser -u postgres -- "$@"); else "$@"; fi
}

psql_dba() {
  local db=$1; shift
  PGOPTIONS="-c client_min_messages=warning" PGPASSWORD=$(cat "$pwfile") "$bindir/psql" -X -q -v ON_ERROR_STOP=1 \
    -h "$sock" -p "$port" -U "$dba" -d "$db" "$@"
}

running() { [ -f "$data/PG_VERSION" ] && as_owner "$bindir/pg_ctl" -D "$data" status >/dev/null 2>&1; }

init_cluster() {
  [ -f "$data/PG_VERSION" ] && return 0
  mkdir -p "$dir"
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$dir"
    runuser -u postgres -- test -x "$dir" ||
      die "the postgres user cannot reach $dir; set KAVRA_PG_DIR to a folder it can reach"
  fi
  umask 077
  head -c 24 /dev/urandom | base64 | tr -d '/+=' > "$pwfile.tmp"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$pwfile.tmp"
  as_owner "$bindir/initdb" -D "$data" -U "$dba" --pwfile="$pwfile.tmp" \
    -A scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
    { cat "$dir/initdb.log" >&2; die "initdb failed"; }
  [ "$(id -u)" -eq 0 ] && chown root: "$pwfile.tmp"
  mv "$pwfile.tmp" "$pwfile"
  cat >>"$data/postgresql.conf" <<CONF
listen_addresses = ''
unix_socket_directories = '$sock'
port = $port
fsync = off
synchronous_commit = off
full_page_writes = off
max_connections = 100
shared_buffers = 256MB
CONF
  # The socket folder is private: no host line, passwords for every local login.
  printf 'local all all scram-sha-256\n' >"$data/pg_hba.conf"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$data/pg_hba.conf"
  return 0
}

start() {
  init_cluster
  running && return 0
  mkdir -p "$sock"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$sock" "$dir"
  if [ -S "$sock/.s.PGSQL.$port" ] && ! [ -f "$data/postmaster.pid" ]; then
    die "the socket $sock/.s.PGSQL.$port is in use by another server; stop it, or set KAVRA_PG_PORT to another number"
  fi
  if ! as_owner "$bindir/pg_ctl" -D "$data" -l "$log" -w -t 60 start >/dev/null 2>&1; then
    tail -n 5 "$log" >&2 || true
    if [ -f "$data/postmaster.pid" ]; then
      die "the server did not start; a stale $data/postmaster.pid may be in the way: run 'scripts/pg.sh stop', or 'scripts/pg.sh reset' to start over"
    fi
    die "the server did not start (see $log); 'scripts/pg.sh reset' starts over"
  fi
}

stop() {
  running || return 0
  as_owner "$bindir/pg_ctl" -D "$data" -m fast -w -t 60 stop >/dev/null
}

# Loads erp/*.sql in name order into a new database.
load() {
  local db=$1
  start
  psql_dba postgres -c "drop database if exists \"$db\" with (force)" \
                    -c "create database \"$db\""
  local args=()
  while IFS='=' read -r key value; do
    [[ -z "$key" || "$key" == \#* ]] && continue
    args+=(-v "$key=$value")
  done < "$repo/erp/demo.conf"
  local f
  for f in "$repo"/erp/[0-9]*.sql; do
    psql_dba "$db" "${args[@]}" -f "$f" >/dev/null || die "loading $(basename "$f") into $db failed"
  done
}

erp_sum() { cat "$repo"/erp/demo.conf "$repo"/erp/[0-9]*.sql | sha256sum | cut -c1-16; }

demo() {
  start
  local sum; sum=$(erp_sum)
  if [ "$(cat "$dir/demo.sum" 2>/dev/null)" != "$sum" ] ||
     [ -z "$(psql_dba postgres -tAc "select 1 from pg_database where datname = '$demo_db'")" ]; then
    echo "pg: loading the demo database $demo_db"
    load "$demo_db"
    echo "$sum" >"$dir/demo.sum"
  fi
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  status)
    if running; then echo "running: socket $sock, port $port"; else echo "stopped"; exit 3; fi ;;
  reset) stop; rm -rf "$dir"; start ;;
  demo) demo ;;
  load) [ -n "${2:-}" ] || die "usage: pg.sh load DBNAME"; load "$2" ;;
  psql) shift; db=${1:-$demo_db}; [ $# -gt 0 ] && shift; start; psql_dba "$db" "$@" ;;
  env)
    echo "KAVRA_DB_HOST=$sock"
    echo "KAVRA_DB_PORT=$port"
    echo "KAVRA_DB_NAME=$demo_db"
    echo "KAVRA_DBA_USER=$dba"
    echo "KAVRA_DBA_PASSWORD_FILE=$pwfile" ;;
  *) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
esac
