# bash completion for veltrane                             -*- shell-script -*-
#
# Options are read only before the first positional argument (length, count,
# symbols), so they are offered only there. --output takes a file name,
# written as --output=FILE or as the next word; --word-list=NAME a built-in
# list (ja, en) or a file.

_veltrane()
{
    local cur prev words cword split
    _init_completion -s || return

    # Nothing but the positional arguments follows the first of them.
    local i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --output) ((i++)) ;;
            -?*) ;;
            *) return ;;
        esac
    done

    case $prev in
        --output)
            _filedir
            return
            ;;
        --word-list)
            if $split; then
                COMPREPLY=($(compgen -W 'ja en' -- "$cur"))
                _filedir
            fi
            return
            ;;
        --exclude | --separator | --separator-from | --min-digits | --min-upper | --min-lower | --min-symbols)
            # Free text, or a number.
            $split && return
            ;;
    esac
    $split && return

    if [[ -z $cur || $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--no-look-alikes --every-class --strength
            --help -h --version -V --output= --quiet --no-digits --no-upper
            --no-lower --exclude= --all-symbols --min-digits= --min-upper=
            --min-lower= --min-symbols= --words --word-list= --separator=
            --separator-from= --capitalize' -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
    fi
} &&
    complete -F _veltrane veltrane

# ex: filetype=sh
