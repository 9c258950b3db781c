# shellcheck shell=bash
# What ./play and ./test share. They set $root before they source this.

# Installs those of the packages listed on standard input that are missing.
install_missing() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
        return
    fi
    while read -r package; do
        [[ $(dpkg-query -W -f '<${db:Status-Status}>' "$package" 2>/dev/null) == *'<installed>'* ]] ||
            missing+=("$package")
    done < <(sed -e 's/#.*//' -e '/^\s*$/d')
    ((${#missing[@]})) || return 0

    local command="apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "Missing packages: ${missing[*]}" >&2
        ask_root "$command"
        return
    fi
    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" ||
        ask_root "$command"
}

# ask_root COMMAND: says what to run as root, and fails.
ask_root() {
    echo "Run this as root, then try again:" >&2
    echo "    $1" >&2
    return 1
}

# Stops with a word when something in the build folder belongs to another user, as after `sudo ./test`: the
# build would fail on it deep inside CMake.
check_build_owner() {
    local stranger
    ((EUID != 0)) || return 0
    stranger=$(find "$root/build" ! -user "$EUID" -print -quit 2>/dev/null)
    [[ -n $stranger ]] || return 0
    echo "$stranger belongs to $(stat -c %U "$stranger"), so this build cannot write there." >&2
    ask_root "chown -R $(id -un): '$root/build'"
}

# build PRESET [TARGET...]: without targets, those that the preset names, or all.
build() (
    local preset=$1
    shift
    cd "$root"
    check_build_owner || return
    if command -v ccache >/dev/null; then
        export CMAKE_CXX_COMPILER_LAUNCHER=ccache
    fi
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
)
