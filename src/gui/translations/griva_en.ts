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
</TS>
