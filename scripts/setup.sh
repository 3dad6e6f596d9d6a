# Shared by ./play and ./check, which source it from the project's root.

# install_missing_packages [PURPOSE]: names and installs whatever packages.txt lists and the system lacks.
install_missing_packages() {
    local wanted installed missing as_root=()
    wanted=$(awk -v purpose="${1:-}" '/^[a-z]/ && (NF == 1 || $3 == purpose) { print $1 }' packages.txt | sort -u)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: please install the equivalents of packages.txt yourself." >&2
        return
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --target "${2:-all}"
}
