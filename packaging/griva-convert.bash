# bash completion for griva-convert: option names as its --help lists them,
# grid names after --grid (and --grid=), datums after --datum, folders
# after --output-dir, files after every option that takes one (after
# --plot and --export, of the formats --help names for them), nothing
# after options that take numbers or angles, and file names for INPUT and
# OUTPUT.

_griva_convert()
{
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --grid | -g)
            COMPREPLY=($(compgen -W '1 2 3 4 5 6 7 8 britain ireland utm-international
                utm-wgs84 sweden italy-1 italy-2 finland' -- "$cur"))
            return
            ;;
        --datum | -d)
            COMPREPLY=($(compgen -W 'local wgs84 etrs89' -- "$cur"))
            return
            ;;
        --output-dir)
            _filedir -d
            return
            ;;
        --report)
            _filedir json
            return
            ;;
        --plot)
            _filedir '@(svg|png)'
            return
            ;;
        --export)
            _filedir '@(gpkg|shp|geojson|json|kml|gpx)'
            return
            ;;
        --points)
            _filedir
            return
            ;;
        --meridian | -m | --east | --north | --layer | --point | --inverse | --help | -h | --version | --list-grids | --wide)
            return
            ;;
    esac
    $split && return
    # The second value of --point and --inverse is a number or an angle too.
    if ((cword > 1)) && [[ ${words[cword - 2]} == @(--point|--inverse) ]]; then
        return
    fi

    if [[ $cur == -* ]]; then
        # The entries of --help's option list: "  -g, --grid G ..." or "      --east ...".
        local options
        options=$("$1" --help 2>/dev/null | sed -n -E 's/^  (-[[:alnum:]], |    )(--[[:alnum:]-]+).*/\2/p')
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    _filedir
} &&
    complete -F _griva_convert griva-convert
