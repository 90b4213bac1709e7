#!/usr/bin/env bash
# Every include runs downward: a folder may name only the folders below it, the Qt-free
# folders include no Qt header, and the layers under the windows include no widget.
# Prints each offending file and line and fails when there is one.
# Usage: layering_test.sh SOURCE_ROOT
set -u
root=${1:-.}
cd "$root" || exit 2

# folder -> the project folders its includes may name
declare -A allowed=(
    [core]="core"
    [calc]="core calc"
    [estimate]="core calc estimate"
    [drawing]="core calc estimate drawing"
    [print]="core calc estimate drawing print"
    [online]="core online"
    [gui]="core calc estimate drawing print online gui"
    [app]="core gui app"
    [tools]="core calc estimate drawing print online tools"
)
qt_free="core calc estimate"
no_widgets="drawing print online"
# Headers of QtWidgets (and the print dialogs, which are widgets).
widget_header='^(QtWidgets/|QWidget|QApplication|QMainWindow|QDialog|QMessageBox|QFileDialog|QLabel|QPushButton|QLineEdit|QCheckBox|QRadioButton|QScrollArea|QScrollBar|QTextBrowser|QTextEdit|QPlainTextEdit|QSpinBox|QComboBox|QMenu|QAction|QToolTip|QLayout|QBoxLayout|QVBoxLayout|QHBoxLayout|QGridLayout|QAbstract(Button|ScrollArea|SpinBox|PrintDialog)|QPrintDialog|QPrintPreviewDialog|QPrintPreviewWidget|QPageSetupDialog|QProgressDialog|QFrame|QStyle|QGraphics)'

failures=0
report() { echo "$1: $2"; failures=$((failures + 1)); }

for folder in "${!allowed[@]}"; do
    [ -d "$folder" ] || continue
    while IFS= read -r hit; do
        file=${hit%%:*}; rest=${hit#*:}; line=${rest%%:*}; text=${rest#*:}
        if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^/\"]+)/ ]]; then
            target=${BASH_REMATCH[1]}
            if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
                report "$file:$line" "$folder/ may not include $target/ ($text)"
            fi
        elif [[ $text =~ \#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
            header=${BASH_REMATCH[1]}
            if [[ " $qt_free " == *" $folder "* && $header =~ ^Q ]]; then
                report "$file:$line" "$folder/ is Qt-free but includes <$header>"
            elif [[ " $no_widgets " == *" $folder "* && $header =~ $widget_header ]]; then
                report "$file:$line" "$folder/ is below the windows but includes <$header>"
            fi
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' --include='*.h' --include='*.cpp' "$folder")
done

if [ "$failures" -gt 0 ]; then
    echo "$failures include(s) run against the layers"
    exit 1
fi
echo "every include runs downward"
