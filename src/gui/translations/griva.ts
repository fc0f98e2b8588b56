<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>GisInput</name>
    <message>
        <location filename="../GisInput.cpp" line="27"/>
        <source>%1 has several layers. Convert:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../HelpWindow.cpp" line="44"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="45"/>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="46"/>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="57"/>
        <source>&amp;About GRIVA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputRefusal</name>
    <message>
        <location filename="../InputRefusal.cpp" line="11"/>
        <source>%1 is not a file but a pipe, socket or device, which the window cannot read without waiting on it.
Save what it gives to a file and convert that, or give it to griva-convert, which reads pipes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../MainWindow.cpp" line="49"/>
        <source>A utility program which reads a latitude+longitude KRYN BDY file and creates a metric Grid Reference BDY file. The file produced is suitable for KRYN V5.0 or later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="52"/>
        <source>Grid references are cut to whole metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="156"/>
        <source>Geographical Area : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="159"/>
        <source>Central Meridian (UTM) : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="161"/>
        <source>Central meridian of UTM projection zone; negative number for degrees west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="162"/>
        <source>Input File : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="164"/>
        <location filename="../MainWindow.cpp" line="167"/>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="165"/>
        <source>Output File : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="168"/>
        <source>&amp;Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="169"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="174"/>
        <source>Shift the projected co-ordinates east or west; negative number for shifting west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="176"/>
        <source>Shift the projected co-ordinates north or south; negative number for shifting south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="177"/>
        <source>Adjustment (metres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="178"/>
        <source>Easting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="179"/>
        <source>Northing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="180"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="184"/>
        <source>GPS (WGS 84) input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="187"/>
        <source>ETRS89 (survey) input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="188"/>
        <source>Latitudes and longitudes from GNSS survey equipment or an RTK network on ETRS89; in Britain and Finland converted through the official national transformations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="227"/>
        <source>&amp;Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="229"/>
        <source>Read a Grid Reference BDY file and create a latitude+longitude one, with the same area, meridian and adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="275"/>
        <source>Easting adjustment (metres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="276"/>
        <source>Northing adjustment (metres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="277"/>
        <source>Browse for the input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="278"/>
        <source>Browse for the output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="474"/>
        <source>Cancelled after segment %1: %2 holds its %1 complete segments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <location filename="../PreviewWindow.cpp" line="57"/>
        <source>Drag to move, wheel to zoom, double-click to fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PreviewWindow.cpp" line="58"/>
        <source>&amp;Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PreviewWindow.cpp" line="59"/>
        <source>&amp;Save Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PreviewWindow.cpp" line="60"/>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PreviewWindow.cpp" line="61"/>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PreviewWindow.cpp" line="111"/>
        <source>%1 %2 segments, %3 points to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PreviewWindow.cpp" line="127"/>
        <source>The name must end in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PreviewWindow.cpp" line="140"/>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PreviewWindow.cpp" line="157"/>
        <source>Saved a picture of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PreviewWindow.cpp" line="174"/>
        <source>Exported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
