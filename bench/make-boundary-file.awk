# Writes a latitude+longitude boundary file for the benchmarks, and the
# same points as "longitude latitude" lines in decimal degrees for PROJ.
#
#   awk -v segments=1000 -v points=1000 -v bdy=OUT.BDY -v lonlat=OUT.txt \
#       -f bench/make-boundary-file.awk
#
# Each segment is a random walk over Britain, one point a line, written
# as D:M:S.ssssN+D:M:S.ssssW with CR LF line ends and ended by "-1". A
# few comments stand where a surveyor would put them. The seed is fixed,
# so every run writes the same files.
#
# Two more variables give other shapes and places:
#   -v shape=scattered   every point anywhere in the area, independent of
#                        the one before (many small boundaries across a
#                        country: the worst case for a cache of grid tiles)
#   -v area=finland      the walks or points over Finland instead

# The magnitude in whole ten-thousandths of a second, so that the text
# and the decimal degrees for PROJ name exactly the same point.
function ticks_of(degrees)
{
    return int((degrees < 0 ? -degrees : degrees) * 36000000 + 0.5)
}

function dms(t, letter,    s)
{
    s = t % 600000
    return sprintf("%d:%d:%d.%04d%s", int(t / 36000000), int((t % 36000000) / 600000),
                   int(s / 10000), s % 10000, letter)
}

function write_point(lat, lon,    tlat, tlon, slon)
{
    tlat = ticks_of(lat)
    tlon = ticks_of(lon)
    slon = lon < 0 ? -1 : 1
    printf "%s+%s\r\n", dms(tlat, "N"), dms(tlon, slon < 0 ? "W" : "E") > bdy
    printf "%.9f %.9f\n", slon * tlon / 36000000, tlat / 36000000 > lonlat
}

BEGIN {
    if (segments == "") segments = 1000
    if (points == "") points = 1000
    # South, west, height and width of the area in degrees.
    if (area == "finland") { name = "Finland"; s = 60.0; w = 21.5; h = 9.5; wd = 8.5 }
    else { name = "Britain"; s = 50.0; w = -6.0; h = 8.5; wd = 7.7 }
    srand(1991)
    printf "{Boundaries of %s: %d segments of %d points}\r\n", name, segments, points > bdy
    for (seg = 1; seg <= segments; seg++) {
        if (seg % 100 == 1) printf "{Sheet %d}\r\n", int(seg / 100) + 1 > bdy
        lat = s + rand() * h
        lon = w + rand() * wd
        for (p = 1; p <= points; p++) {
            if (shape == "scattered") {
                lat = s + rand() * h
                lon = w + rand() * wd
            } else {
                lat += (rand() - 0.5) * 0.002
                lon += (rand() - 0.5) * 0.003
            }
            write_point(lat, lon)
        }
        printf "-1\r\n" > bdy
    }
    close(bdy)
    close(lonlat)
}
