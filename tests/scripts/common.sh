# Shared by the tests of the project's scripts, which run copies of them in a scratch folder, $tree.
set -euo pipefail
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
