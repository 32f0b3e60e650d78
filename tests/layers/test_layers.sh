#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The folders under src/ are the layers, bottom to top: platform, core, gui,
# app. A file may include files of its own layer and the layers below it,
# never one above. Prints every include that breaks this and fails.
set -euo pipefail
src=${1:?usage: test_layers.sh SRC-FOLDER}
layers=(platform core gui app)
status=0
for i in "${!layers[@]}"; do
    layer=${layers[$i]}
    higher=("${layers[@]:$((i + 1))}")
    [ ${#higher[@]} -eq 0 ] && continue
    pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($(IFS='|'; echo "${higher[*]}"))/"
    if hits=$(grep -rnE "$pattern" "$src/$layer"); then
        echo "$layer must not include a higher layer:"
        echo "$hits"
        status=1
    fi
done
# Every project include names its layer, so the rule above sees it.
if hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' "$src" \
        | grep -vE '#[[:space:]]*include[[:space:]]*"(platform|core|gui|app)/'); then
    echo "includes that do not start with their layer:"
    echo "$hits"
    status=1
fi
exit $status
