#!/bin/sh
# The save file is plain AES-256-CBC with PKCS#7 padding over the JSON text, keyed by the bytes of the
# settings' key and IV texts: a file made by openssl loads in the game, and the game's file decrypts
# with openssl.   usage: save_file_interop.sh LUMETTE_SAVE LUMETTE_SIM CONTENT_DIR
set -eu
SAVE_TOOL=$1
SIM=$2
CONTENT=$3
if ! command -v openssl >/dev/null 2>&1; then
    echo "openssl is not installed; skipped"
    exit 77
fi
setting() { sed -n "s/.*\"$1\": *\"\([^\"]*\)\".*/\1/p" "$CONTENT/settings.json"; }
hex() { printf %s "$1" | od -An -tx1 | tr -d ' \n'; }
KEY=$(hex "$(setting save_key_text)")
IV=$(hex "$(setting save_iv_text)")
[ ${#KEY} -eq 64 ] && [ ${#IV} -eq 32 ] || { echo "settings.json: key or IV text of the wrong length"; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/game" "$WORK/tool"
fail() { echo "FAIL: $*"; exit 1; }

# openssl -> game: the start-up road reads the coins and the level counter from the file.
printf '{\n    "coin_count": 4321,\n    "fake_current_level_index": 13\n}\n' > "$WORK/in.json"
openssl enc -aes-256-cbc -K "$KEY" -iv "$IV" -in "$WORK/in.json" -out "$WORK/game/game_data.dat"
LINE=$("$SIM" --content "$CONTENT" --data-dir "$WORK/game")
echo "$LINE"
echo "$LINE" | grep -q '"coin_count":4321' || fail "the game did not read openssl's file"
echo "$LINE" | grep -q '"level_number":14' || fail "the game did not read the level counter"
"$SAVE_TOOL" dump --content "$CONTENT" --data-dir "$WORK/game" > "$WORK/dump.json"

# game -> openssl: start-up saved the record (first set-up); openssl decrypts it to the indented JSON.
openssl enc -d -aes-256-cbc -K "$KEY" -iv "$IV" -in "$WORK/game/game_data.dat" -out "$WORK/out.json"
grep -q '^    "coin_count": 4321,$' "$WORK/out.json" || fail "openssl could not read the game's file"
grep -q '"first_time_setup_complete": true' "$WORK/out.json" || fail "the game's file lacks its first set-up"
printf "\n" >> "$WORK/out.json"  # dump ends its text with a line break
cmp -s "$WORK/out.json" "$WORK/dump.json" || fail "lumette-save dump differs from openssl's text"

# lumette-save pack writes the same format.
"$SAVE_TOOL" pack --content "$CONTENT" --data-dir "$WORK/tool" "$WORK/in.json"
openssl enc -d -aes-256-cbc -K "$KEY" -iv "$IV" -in "$WORK/tool/game_data.dat" | cmp -s - "$WORK/in.json" ||
    fail "lumette-save pack did not write openssl's format"

# pack checks the record as the game reads it: a member of the wrong kind or one the record does not have
# is refused with its name and exit 2, and the good file already there stays as it was; a record that
# gives only some members packs (the rest keep their defaults).
cp "$WORK/tool/game_data.dat" "$WORK/good.dat"
for CASE in 'coin_count:{"coin_count": "lots"}' 'coin_cout:{"coin_cout": 5}' 'not an object:[1]'; do
    NAME=${CASE%%:*}
    printf '%s\n' "${CASE#*:}" > "$WORK/case.json"
    set +e
    "$SAVE_TOOL" pack --content "$CONTENT" --data-dir "$WORK/tool" "$WORK/case.json" 2> "$WORK/err.txt"
    RC=$?
    set -e
    [ $RC -eq 2 ] || fail "pack of a record with $NAME exited $RC, not 2"
    grep -q "$NAME" "$WORK/err.txt" || fail "pack of a record with $NAME did not name it: $(cat "$WORK/err.txt")"
    cmp -s "$WORK/tool/game_data.dat" "$WORK/good.dat" || fail "a refused pack ($NAME) replaced the good file"
done
printf '{"main_tutorial_given": true}\n' > "$WORK/one.json"
"$SAVE_TOOL" pack --content "$CONTENT" --data-dir "$WORK/tool" "$WORK/one.json" || fail "a one-member record was refused"

# A file that cannot be read: a clear message and exit 2.
printf 'not a save' > "$WORK/tool/game_data.dat"
set +e
"$SAVE_TOOL" dump --content "$CONTENT" --data-dir "$WORK/tool" > /dev/null 2> "$WORK/err.txt"
RC=$?
set -e
[ $RC -eq 2 ] || fail "dump of a damaged file exited $RC, not 2"
grep -q "does not decrypt" "$WORK/err.txt" || fail "dump of a damaged file gave no clear message"
echo "save file interop passed"
