#!/usr/bin/perl
# Writes a pseudo-translation of the translators' template: every text
# between the brackets U+2039 and U+203A, its placeholders and mnemonics
# kept. A window that shows a text without them shows one the template
# lacks. Usage: pseudo-translate.pl TEMPLATE.ts > PSEUDO.ts
use strict;
use warnings;

local $/;
my $ts = <>;
my ($open, $close) = ("\xE2\x80\xB9", "\xE2\x80\xBA");
$ts =~ s{<TS version="([^"]*)"[^>]*>}{<TS version="$1" language="en">};
$ts =~ s{(<source>(.*?)</source>(?:(?!</message>).)*?)<translation type="unfinished">(.*?)</translation>}{
    my ($head, $text, $inner) = ($1, $2, $3);
    my $pseudo = "$open$text$close";
    $inner =~ /numerusform/
        ? "$head<translation><numerusform>$pseudo</numerusform><numerusform>$pseudo</numerusform></translation>"
        : "$head<translation>$pseudo</translation>";
}gse;
print $ts;
