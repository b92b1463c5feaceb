# What the scripts share. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_missing_packages() {
    local package missing=()
    for package in $(sed 's/#.*//' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

configure() {
    [[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset default
}

# build [TARGET...]
build() {
    configure
    cmake --build "$root/build" --parallel "$(nproc)" --target "${@:-all}"
}
