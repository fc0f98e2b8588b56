<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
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
    <name>MainWindow</name>
    <message>
        <location filename="../MainWindow.cpp" line="45"/>
        <source>A utility program which reads a latitude+longitude KRYN BDY file and creates a metric Grid Reference BDY file. The file produced is suitable for KRYN V5.0 or later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="48"/>
        <source>Grid references are cut to whole metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="143"/>
        <source>Geographical Area : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="146"/>
        <source>Central Meridian (UTM) : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="148"/>
        <source>Central meridian of UTM projection zone; negative number for degrees west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="149"/>
        <source>Input File : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="151"/>
        <location filename="../MainWindow.cpp" line="154"/>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="152"/>
        <source>Output File : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="155"/>
        <source>&amp;Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="156"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="161"/>
        <source>Shift the projected co-ordinates east or west; negative number for shifting west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="163"/>
        <source>Shift the projected co-ordinates north or south; negative number for shifting south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="164"/>
        <source>Adjustment (metres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="165"/>
        <source>Easting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="166"/>
        <source>Northing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="167"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="171"/>
        <source>GPS (WGS 84) input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="202"/>
        <source>&amp;Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="204"/>
        <source>Read a Grid Reference BDY file and create a latitude+longitude one, with the same area, meridian and adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="249"/>
        <source>Easting adjustment (metres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="250"/>
        <source>Northing adjustment (metres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="251"/>
        <source>Browse for the input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="252"/>
        <source>Browse for the output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="434"/>
        <source>Cancelled after segment %1: %2 holds its %1 complete segments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <location filename="../PreviewWindow.cpp" line="100"/>
        <source>%1 %2 segments, %3 points to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PreviewWindow.cpp" line="139"/>
        <source>Saved a picture of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PreviewWindow.cpp" line="155"/>
        <source>Exported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
