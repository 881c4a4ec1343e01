#!/bin/sh
# A Firebird server of the tests' own: it listens on 127.0.0.1 only, on a free port, with its own
# configuration, security database, lock and data folders in a temporary folder. The machine's own
# server, its configuration and its passwords are never used. The test accounts get passwords made
# at start; they are written only to the folder's vestra.ini (readable by the owner alone).
#
#   firebird-test-server.sh start <state>   start a server; <state> becomes a link to its folder
#   firebird-test-server.sh stop <state>    stop the server and remove its folder
#
# Tests find the server through VESTRA_TEST_FBSERVER=<state>. When the server cannot start, "start"
# says why, leaves the reason in the file <state> and still succeeds, so that the server tests report
# themselves skipped instead of failed.
set -eu
umask 077

SERVER=/usr/sbin/firebird
ISQL=isql-fb
INTL_FOLDER=/usr/lib/x86_64-linux-gnu/firebird/3.0/intl
MAIN_USER=VESTRA_TEST
READER_USER=READER

usage() {
    echo "usage: $0 start|stop <state>" >&2
    exit 2
}

[ $# -eq 2 ] || usage
command=$1
state=$2

# A random password of 24 letters and digits.
new_password() {
    LC_ALL=C tr -dc 'A-Za-z0-9' </dev/urandom | head -c 24
}

# A port in the dynamic range that nothing listens on now.
free_port() {
    attempts=0
    while [ $attempts -lt 50 ]; do
        attempts=$((attempts + 1))
        port=$(( $(od -An -N2 -tu2 /dev/urandom | tr -d ' ') % 20000 + 40000 ))
        if ! listening "$port"; then
            echo "$port"
            return 0
        fi
    done
    return 1
}

# The inodes of the sockets listening at the port on 127.0.0.1 or on every address.
listening_sockets() {
    hex=$(printf '%04X' "$1")
    awk -v hex="$hex" 'NR > 1 { split($2, a, ":"); if (a[2] == hex && $4 == "0A") print $10 }' /proc/net/tcp
}

listening() {
    [ -n "$(listening_sockets "$1")" ]
}

# Whether the process itself listens at the port (not another one that took the port first).
listening_as() {
    for inode in $(listening_sockets "$2"); do
        for fd in /proc/"$1"/fd/*; do
            [ "$(readlink "$fd" 2>/dev/null)" = "socket:[$inode]" ] && return 0
        done
    done
    return 1
}

unavailable() {
    echo "Firebird test server unavailable: $1; the server tests are skipped." >&2
    stop_server
    printf '%s\n' "$1" >"$state"
    exit 0
}

write_config() {
    folder=$1
    port=$2
    cat >"$folder/firebird.conf" <<EOF
RemoteBindAddress = 127.0.0.1
RemoteServicePort = $port
SecurityDatabase = $folder/security3.fdb
DatabaseAccess = Restrict $folder/data
ExternalFileAccess = None
UdfAccess = None
AuthServer = Srp
UserManager = Srp
TempDirectories = $folder/tmp
EOF
    # The package's description of the character sets (WIN1251 among them) names their module under
    # the server's root folder; a copy is needed there (a link is not taken).
    mkdir -p "$folder/intl"
    cp "$INTL_FOLDER/libfbintl.so" "$folder/intl/libfbintl.so"
    cat >"$folder/databases.conf" <<EOF
security.db = $folder/security3.fdb
{
    RemoteAccess = false
}
EOF
}

# The security database with the test accounts, made through the embedded engine before the server
# opens it. Only the main account may create databases; there is no SYSDBA account to log in with.
create_accounts() {
    folder=$1
    printf "create database '%s/security3.fdb';\n" "$folder" >"$folder/accounts.sql"
    FIREBIRD=$folder FIREBIRD_LOCK=$folder/lock "$ISQL" -q -bail -user SYSDBA -i "$folder/accounts.sql" \
        >>"$folder/setup.log" 2>&1 || return 1
    cat >"$folder/accounts.sql" <<EOF
create user $MAIN_USER password '$2' using plugin Srp;
create user $READER_USER password '$3' using plugin Srp;
grant create database to user $MAIN_USER;
commit;
EOF
    result=0
    FIREBIRD=$folder FIREBIRD_LOCK=$folder/lock "$ISQL" -q -bail -user SYSDBA -i "$folder/accounts.sql" \
        "$folder/security3.fdb" >>"$folder/setup.log" 2>&1 || result=1
    rm -f "$folder/accounts.sql"
    return $result
}

write_settings() {
    folder=$1
    cat >"$folder/vestra.ini" <<EOF
[DBPARAMS]
DBNAME=127.0.0.1/$2:$folder/data/vestra.fdb
USER=$MAIN_USER
PASSWORD=$3

[TESTACCOUNTS]
$READER_USER=$4
EOF
}

# Waits (at most 15 s) until the server listens; false when it has ended or never listens.
wait_listening() {
    pid=$1
    port=$2
    tries=0
    while [ $tries -lt 150 ]; do
        kill -0 "$pid" 2>/dev/null || return 1
        listening_as "$pid" "$port" && return 0
        tries=$((tries + 1))
        sleep 0.1
    done
    return 1
}

# A server left behind by an interrupted test run ends by itself after two hours: a sleeper of its
# own session (so that an interrupt of the tests does not end it) stops this very server and folder.
start_watchdog() {
    setsid sh -c 'sleep 7200; kill -TERM "$2"; sleep 10; kill -KILL "$2"; rm -rf "$1"' \
        watchdog "$1" "$2" </dev/null >/dev/null 2>&1 &
    echo $! >"$1/watchdog.pid"
}

stop_server() {
    if [ -L "$state" ]; then
        folder=$(readlink "$state")
        if [ -f "$folder/watchdog.pid" ]; then
            kill -TERM "-$(cat "$folder/watchdog.pid")" 2>/dev/null || true
        fi
        if [ -f "$folder/server.pid" ]; then
            pid=$(cat "$folder/server.pid")
            if kill -0 "$pid" 2>/dev/null; then
                kill -TERM "$pid" 2>/dev/null || true
                tries=0
                while kill -0 "$pid" 2>/dev/null && [ $tries -lt 100 ]; do
                    tries=$((tries + 1))
                    sleep 0.1
                done
                kill -KILL "$pid" 2>/dev/null || true
            fi
        fi
        case "$folder" in
            */vestra-fbserver.*) rm -rf "$folder" ;;
        esac
    fi
    rm -rf "$state"
}

start_server() {
    stop_server
    [ -x "$SERVER" ] || unavailable "$SERVER is missing (package firebird3.0-server, scripts/install-deps.sh)"
    command -v "$ISQL" >/dev/null 2>&1 || unavailable "$ISQL is missing (package firebird3.0-utils)"
    [ -r "$INTL_FOLDER/libfbintl.so" ] || unavailable "$INTL_FOLDER is missing (package firebird3.0-server-core)"
    command -v setsid >/dev/null 2>&1 || unavailable "setsid is missing (package util-linux)"
    [ -r /proc/net/tcp ] || unavailable "/proc/net/tcp cannot be read to find a free port"

    folder=$(mktemp -d "${TMPDIR:-/tmp}/vestra-fbserver.XXXXXX") || unavailable "no temporary folder"
    mkdir -p "$folder/data" "$folder/lock" "$folder/tmp"
    ln -s "$folder" "$state"
    main_password=$(new_password)
    reader_password=$(new_password)
    write_config "$folder" 0
    create_accounts "$folder" "$main_password" "$reader_password" ||
        unavailable "the security database could not be made: $(tail -n 3 "$folder/setup.log" | tr '\n' ' ')"

    # A port found free can be taken before the server binds it: a few ports are tried.
    attempt=0
    while [ $attempt -lt 5 ]; do
        attempt=$((attempt + 1))
        port=$(free_port) || unavailable "no free port found"
        write_config "$folder" "$port"
        FIREBIRD=$folder FIREBIRD_LOCK=$folder/lock \
            setsid "$SERVER" -e "$folder" -el "$folder/lock" </dev/null >>"$folder/server.log" 2>&1 &
        pid=$!
        echo "$pid" >"$folder/server.pid"
        if wait_listening "$pid" "$port"; then
            write_settings "$folder" "$port" "$main_password" "$reader_password"
            start_watchdog "$folder" "$pid"
            echo "Firebird test server runs on 127.0.0.1:$port, folder $folder (process $pid)."
            return 0
        fi
        kill -KILL "$pid" 2>/dev/null || true
    done
    unavailable "the server did not start: $(tail -n 3 "$folder/server.log" | tr '\n' ' ')"
}

case "$command" in
    start)
        start_server
        ;;
    stop)
        stop_server
        ;;
    *)
        usage
        ;;
esac
