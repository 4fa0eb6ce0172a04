# Shared set-up of ./run and ./test: installs the Debian packages that are missing.
# Sourced, not run; defines ensure_packages.

# The packages every build needs (and the metric twin of Times New Roman that the window's
# panes ask for, the faces that draw on the sheets what it lacks, Qt's Russian texts for its
# dialogs and menus, and what `cpack -G DEB` needs to find the package's dependencies); ./test
# adds its own.
QUADCARDS_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev
    libbenchmark-dev qt6-base-dev libdeflate-dev fonts-liberation2 fonts-dejavu-core qt6-translations-l10n dpkg-dev file)

# What the web page is built with: Debian's Emscripten (which runs its tools with Node).
QUADCARDS_WEB_PACKAGES=(emscripten nodejs)

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Не хватает пакетов: ${missing[*]}" >&2
        echo "Установите их: sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Устанавливаю пакеты: ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    if ! apt-get install -y --no-install-recommends "${missing[@]}" >&2; then
        apt-get update >&2 && apt-get install -y --no-install-recommends "${missing[@]}" >&2 || {
            echo "Не удалось установить пакеты: ${missing[*]}" >&2
            exit 1
        }
    fi
}

# Configures and builds one build folder: build_tree DIR [cmake options...]. A compiler cache,
# where the machine has one, makes rebuilds of unchanged sources cheap, also across checkouts
# of the same tree (paths below the tree are hashed relative to it).
build_tree() {
    local dir=$1
    shift
    local launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=)
    if command -v ccache >/dev/null 2>&1; then
        export CCACHE_BASEDIR="$PWD"
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null || exit 1
    cmake --build "$dir" -j "$(nproc)" || exit 1
}

# The npm packages of package-lock.json (the browser tests' puppeteer-core) in node_modules/,
# installed again only when the lock file has changed since they were.
ensure_node_modules() {
    if ! command -v npm >/dev/null 2>&1; then
        ensure_packages npm
    fi
    if cmp -s package-lock.json node_modules/.quadcards-package-lock.json; then
        return 0
    fi
    npm ci --no-audit --no-fund >&2 || {
        echo "Не удалось установить пакеты npm из package-lock.json" >&2
        exit 1
    }
    cp package-lock.json node_modules/.quadcards-package-lock.json
}
