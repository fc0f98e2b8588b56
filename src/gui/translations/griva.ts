<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AboutBox</name>
    <message>
        <source>not loaded yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;GRIVA %1&lt;/h3&gt;&lt;p&gt;Converts KRYN boundary files between latitude and longitude and the grid references of eight Transverse Mercator grids.&lt;/p&gt;&lt;p&gt;Copyright 2026 the GRIVA developers. No licence for redistribution has been chosen yet.&lt;/p&gt;&lt;p&gt;Built on:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2, under the GNU LGPL version 3&lt;/li&gt;&lt;li&gt;PROJ %3, under the MIT licence&lt;/li&gt;&lt;li&gt;GDAL %4, under the MIT licence&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Transformation grids, where installed:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;OSTN15 for Britain: Derived from work by Ordnance Survey. &amp;copy; Crown copyright and database rights, under the BSD 2-clause licence.&lt;/li&gt;&lt;li&gt;The Finnish grids: contains data from the National Land Survey of Finland, under CC BY 4.0.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The licences are in the package&apos;s copyright file.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About GRIVA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoundaryCanvas</name>
    <message>
        <source>Drawing…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>KRYN Boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIS file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS or GIS file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GisInput</name>
    <message>
        <source>%1 has several layers. Convert:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>GRIVA %1 Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About GRIVA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputRefusal</name>
    <message>
        <source>%1 is not a file but a pipe, socket or device, which the window cannot read without waiting on it.
Save what it gives to a file and convert that, or give it to griva-convert, which reads pipes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A utility program which reads a latitude+longitude KRYN BDY file and creates a metric Grid Reference BDY file. The file produced is suitable for KRYN V5.0 or later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid references are cut to whole metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central meridian of UTM projection zone; negative number for degrees west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift the projected co-ordinates east or west; negative number for shifting west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift the projected co-ordinates north or south; negative number for shifting south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment (metres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRIVA Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Geographical Area : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central &amp;Meridian (UTM) : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Input File : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Output File : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Easting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Northing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GP&amp;S (WGS 84) input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;TRS89 (survey) input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitudes and longitudes from GNSS survey equipment or an RTK network on ETRS89; in Britain and Finland converted through the official national transformations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read a Grid Reference BDY file and create a latitude+longitude one, with the same area, meridian and adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easting adjustment (metres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Northing adjustment (metres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for the input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for the output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion cancelled: %1 was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the earlier %1 with the part converted before Cancel?

No keeps the earlier file as it was and discards the part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choices of this session could not be saved: the settings file %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Boundary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputRefusal</name>
    <message>
        <source>Output File is empty.
Type the name of the file to write, or choose it with the Browse... button beside Output File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output File names a folder, not a file: %1
Add the name of the file to write, such as %2, or choose it with the Browse... button beside Output File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output File is the Input File: %1
Choose another name for the output: the input cannot be written over while it is read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file cannot be written: %1
It is read-only. Choose another name, or make the file writable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output&apos;s folder does not exist: %1
Choose an existing folder, or create this one first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output&apos;s folder cannot be written to: %1
Choose a folder of your own for the output.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Drag to move, wheel to zoom, double-click to fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name must end in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved a picture of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 %n segments, %2 points to %3</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>GRIVA Boundary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>Conversion Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value for Easting Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value for Northing Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown grid system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value for Central Meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central Meridian is not a UTM Zone Central Meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace existing file %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot convert from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment %1.. please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment %1.. %2 Grid References converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRIVA Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after segment %n: %1 holds its %n complete segments</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No point was read: the input holds no latitude+longitude point; it looks like a grid-reference file: to convert it to latitude and longitude, tick the Reverse box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No point was read: the input holds no latitude+longitude point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No point was read: the input holds no grid reference; it looks like a latitude+longitude file: to convert it to grid references, untick the Reverse box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No point was read: the input holds no grid reference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsErrorBoxes</name>
    <message>
        <source>You typed &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted: a whole number of metres from %1 to %2 (negative for %3), or a hexadecimal number after $.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted: a whole number of degrees from %1 to %2 (negative for west), or a hexadecimal number after $; best a zone&apos;s central meridian: %3, %4, ..., %5, %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (zone %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The nearest zone central meridians are %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The nearest zone central meridian is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input&apos;s first point, at longitude %1, lies in zone %2, central meridian %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the path of an existing file in Input File, or choose it with its Browse... button.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Converts KRYN boundary files to grid references.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boundary file to convert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget the choices of earlier sessions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
