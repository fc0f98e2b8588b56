/*
 * Sorts the first bytes of an input into a GIS format by fixed binary prefixes, then, for text, by
 * what follows leading blanks. GisContentRefusal turns that verdict into the sentence shown when
 * such input arrives where text is read.
 */
#include "engine/io/GisContent.h"

#include <array>

namespace {

constexpr std::string_view Blanks = " \t\r\n";

std::string_view AfterBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

}  // namespace

GisContent GisContentOf(std::string_view start)
{
    using namespace std::string_view_literals;
    // The mark is dropped first so that the prefixes and the XML and JSON checks below also match
    // text saved with one.
    if (start.starts_with("\xEF\xBB\xBF"sv)) start.remove_prefix(3);
    // The sv literal keeps the embedded NUL as part of the prefix; a plain char literal would stop
    // there, and the one on the next line would be empty.
    if (start.starts_with("SQLite format 3\0"sv)) return GisContent::GeoPackage;
    if (start.starts_with("\x00\x00\x27\x0A"sv)) return GisContent::Shapefile;
    if (start.starts_with("PK\x03\x04"sv)) return GisContent::Zip;
    const std::string_view text = AfterBlanks(start);
    // Once the text opens as XML, the whole given start is searched, GPX before KML, so "<?xml
    // ...?><kml" gives Kml and a root named neither gives Xml.
    if (text.starts_with("<?xml") || text.starts_with("<gpx") || text.starts_with("<kml")) {
        if (text.find("<gpx") != std::string_view::npos) return GisContent::Gpx;
        if (text.find("<kml") != std::string_view::npos) return GisContent::Kml;
        return GisContent::Xml;
    }
    // A KRYN comment opens with "{" too, but never as a JSON member does.
    if (text.starts_with('{') && AfterBlanks(text.substr(1)).starts_with('"')) return GisContent::GeoJson;
    // Empty input, only blanks, or "{" followed by anything but a quote, such as "{ 12", ends
    // here.
    return GisContent::None;
}

std::string GisContentRefusal(GisContent content)
{
    // The hint names the format's first listed extension, such as ".gpx".
    const auto named = [](std::string_view what, FileFormat format) {
        return "it is " + std::string(what) + "; GIS files are read by their name (" +
               std::string(FactsOf(format).extensions.front()) + "), not from standard input";
    };
    switch (content) {
    case GisContent::None: return {};
    case GisContent::Gpx: return named("a GPX file", FileFormat::Gpx);
    case GisContent::Kml: return named("a KML file", FileFormat::Kml);
    case GisContent::GeoJson: return named("a GeoJSON file", FileFormat::GeoJson);
    case GisContent::GeoPackage: return named("a GeoPackage", FileFormat::GeoPackage);
    case GisContent::Shapefile: return named("a Shapefile", FileFormat::Shapefile);
    // No extension is named, since the archive may be a .kmz or a zipped Shapefile.
    case GisContent::Zip: return "it is a zip archive, not text; GIS files are read by their name, not from standard input";
    case GisContent::Xml: return "it is XML, not text of points";
    }
    // Every enumerator returns inside the switch, so only a value outside the enum gets here.
    return {};
}
