<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>RunMessages</name>
    <message numerus="yes">
        <source>Cancelled after segment %n: %1 holds its %n complete segments</source>
        <translation>
            <numerusform>Cancelled after segment %n: %1 holds its %n complete segment</numerusform>
            <numerusform>Cancelled after segment %n: %1 holds its %n complete segments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message numerus="yes">
        <source>%1 %n segments, %2 points to %3</source>
        <translation>
            <numerusform>%1 %n segment, %2 points to %3</numerusform>
            <numerusform>%1 %n segments, %2 points to %3</numerusform>
        </translation>
    </message>
</context>
</TS>
