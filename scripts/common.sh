# Shared by the scripts beside it; sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages PURPOSE...: installs what packages.txt lists for these purposes and the machine lacks.
install_packages() {
    local purpose package missing=()
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian or Ubuntu system: install the equivalents of scripts/packages.txt by hand." >&2
        return
    fi
    for purpose in "$@"; do
        for package in $(sed -n "s/^$purpose  *//p" "$root/scripts/packages.txt"); do
            [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
                missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures and builds. Under CI a warning is an error.
build() {
    local preset=$1
    shift
    (
        cd "$root"
        cmake --preset "$preset" --log-level=WARNING ${CI:+-DPELMORA_WERROR=ON} >/dev/null
        cmake --build --preset "$preset" ${1:+--target "$@"}
    )
}
