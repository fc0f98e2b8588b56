# Writes a latitude+longitude boundary file whose points are scattered
# over the whole of Britain, for the picture and preview benchmarks:
# `segments` segments of `points` points, each point anywhere in the
# area, so that every step of a segment may cross the country.
#
#   awk -v segments=1000 -v points=1000 -v bdy=OUT.BDY \
#       -f bench/make-scattered-picture-file.awk
#
# Same syntax as bench/make-boundary-file.awk writes (D:M:S.ssss with CR
# LF line ends, each segment ended by "-1"); the seed is fixed.

function dms(degrees, letter,    t, s)
{
    t = int((degrees < 0 ? -degrees : degrees) * 36000000 + 0.5)
    s = t % 600000
    return sprintf("%d:%d:%d.%04d%s", int(t / 36000000), int((t % 36000000) / 600000),
                   int(s / 10000), s % 10000, letter)
}

BEGIN {
    if (segments == "") segments = 1000
    if (points == "") points = 1000
    srand(2027)
    printf "{Scattered over Britain: %d segments of %d points}\r\n", segments, points > bdy
    for (seg = 1; seg <= segments; seg++) {
        for (p = 1; p <= points; p++) {
            lat = 50.0 + rand() * 8.5
            lon = -6.0 + rand() * 7.7
            printf "%s+%s\r\n", dms(lat, "N"), dms(lon, lon < 0 ? "W" : "E") > bdy
        }
        printf "-1\r\n" > bdy
    }
    close(bdy)
}
